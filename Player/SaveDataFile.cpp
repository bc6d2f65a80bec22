/*
 * Maps numbered slots to JSON files and moves documents between them and memory. read parses into
 * a local document and hands it over only after isValid accepts it, while write serializes the
 * whole document before it touches the disk. copy passes the text on without parsing it, so a
 * broken save is copied as it is and shows up only when the copy is read.
 */
#include "SaveDataFile.h"

#include "FileReadReport.h"
#include "data/JsonDocumentReader.h"
#include "data/PlayData.h"
#include "platform/CCFileUtils.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace vexa {

std::string SaveDataFile::slotPath(const std::string& folder, int slot)
{
    // The folder is joined as it stands, so it must end in a separator: "save/" and slot 3 give
    // "save/play_3.json".
    return folder + "play_" + std::to_string(slot) + ".json";
}

bool SaveDataFile::isValid(const rapidjson::Value& document)
{
    if (!document.IsObject())
        return false;
    const auto scene = document.FindMember("sceneData");
    const auto play = document.FindMember("playData");
    // The kind of sceneData is tested before the search below, because FindMember may only be
    // called on an object.
    if (scene == document.MemberEnd() || !scene->value.IsObject() || play == document.MemberEnd())
        return false;
    const auto sceneId = scene->value.FindMember("sceneId");
    if (sceneId == scene->value.MemberEnd() || !sceneId->value.IsInt())
        return false;
    return data::PlayData::isValidSaveData(play->value);
}

bool SaveDataFile::read(const std::string& folder, int slot, rapidjson::Document& out)
{
    const std::string path = slotPath(folder, slot);
    auto* files = cocos2d::FileUtils::getInstance();
    // A missing file is an ordinary empty slot, so it is not reported.
    if (!files->isFileExist(path))
        return false;
    const std::string text = files->getStringFromFile(path);
    rapidjson::Document document;
    std::string reason;
    // The reason doubles as the failure flag: isValid runs only after a successful parse, and an
    // empty reason is what lets the document through.
    if (text.empty())
        reason = "the file is empty or cannot be read";
    else if (data::JsonDocumentReader::parse(text, document, reason) && !isValid(document))
        reason = "not a save document (a member is missing or of the wrong kind)";
    if (!reason.empty()) {
        FileReadReport::report(path, reason);
        return false;
    }
    // Swapping hands over the values together with the allocator that owns them, without a deep
    // copy.
    out.Swap(document);
    return true;
}

bool SaveDataFile::write(const std::string& folder, int slot, const rapidjson::Value& document)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    // The writer refuses non-finite numbers, so a value that slipped through fails the save
    // instead of writing a file that cannot be read back.
    if (!document.Accept(writer))
        return false;
    auto* files = cocos2d::FileUtils::getInstance();
    // The folder is created only after serializing has worked, so a refused document leaves no new
    // folder behind.
    if (!files->isDirectoryExist(folder) && !files->createDirectory(folder))
        return false;
    return files->writeStringToFile(std::string(buffer.GetString(), buffer.GetSize()), slotPath(folder, slot));
}

bool SaveDataFile::copy(const std::string& folder, int source, int destination)
{
    auto* files = cocos2d::FileUtils::getInstance();
    const std::string from = slotPath(folder, source);
    if (!files->isFileExist(from))
        return false;
    return files->writeStringToFile(files->getStringFromFile(from), slotPath(folder, destination));
}

bool SaveDataFile::remove(const std::string& folder, int slot)
{
    auto* files = cocos2d::FileUtils::getInstance();
    const std::string path = slotPath(folder, slot);
    return files->isFileExist(path) && files->removeFile(path);
}

} // namespace vexa
