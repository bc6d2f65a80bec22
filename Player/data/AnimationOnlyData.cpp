/*
 * Builds an animation-only record from project JSON, with its details either inline or in a
 * separate numbered file. init settles folders first, then picks the source, and readFiles fills
 * the record from whichever JSON object it is handed. The file name's extension then fixes the
 * data type and any companion file name. A failure in the separate file is reported to the current
 * DataEnvironment with a reason.
 */
#include "data/AnimationOnlyData.h"

#include "data/DataEnvironment.h"
#include "data/FieldReaders.h"
#include "data/FileNames.h"
#include "data/JsonDocumentReader.h"
#include "data/ListReading.h"
#include "platform/CCFileUtils.h"

#include <cstdio>

namespace vexa {
namespace data {

AnimationOnlyData* AnimationOnlyData::create(const rapidjson::Value& json, const std::string& projectFolder)
{
    return createRecord<AnimationOnlyData>(json, projectFolder);
}

bool AnimationOnlyData::init(const rapidjson::Value& json, const std::string& projectFolder)
{
    if (!json.IsObject())
        return false;
    // A folder is finished here: it succeeds without a file name, a data type or an animation list
    // being read by readFiles.
    if (readFolderHead(*this, json, projectFolder))
        return true;
    if (checked::has(json, "animationInfoList"))
        return readFiles(json, projectFolder);
    // Without its list in the project JSON the record lives in a file of its own.
    char name[32];
    // The id is padded to at least three digits: 7 gives animations/007.json and 1234 gives
    // animations/1234.json. Even a ten-digit id needs only 27 bytes with the terminator. The name
    // is appended directly, so projectFolder must bring its own trailing separator.
    std::snprintf(name, sizeof(name), "animations/%03u.json", getId());
    const std::string file = projectFolder + name;
    const std::string text = cocos2d::FileUtils::getInstance()->getStringFromFile(file);
    rapidjson::Document document;
    std::string reason;
    if (text.empty())
        reason = cocos2d::FileUtils::getInstance()->isFileExist(file) ? "the file is empty or cannot be read"
                                                                        : "the file does not exist";
    else if (JsonDocumentReader::parse(text, document, reason) && !document.IsObject())
        reason = "not a JSON object";
    // An empty reason means that no step has failed so far, so the list is read only from a
    // document that passed the checks above.
    if (reason.empty() && !readFiles(document, projectFolder))
        reason = "its animation list cannot be read";
    if (reason.empty())
        return true;
    DataEnvironment::current().fileUnreadable(file, "the animation-only resource " + std::to_string(getId()) + ": "
                                                        + reason);
    return false;
}

bool AnimationOnlyData::readFiles(const rapidjson::Value& json, const std::string& projectFolder)
{
    setFilename(projectFile(projectFolder, json, "filename"));
    setSrcFilename(checked::text(json, "srcFilename"));
    // Must follow setFilename, because the type is worked out from the stored file name.
    applyDataType();
    auto* infos = cocos2d::__Array::create();
    const rapidjson::Value* list = checked::findArray(json, "animationInfoList");
    if (list) {
        for (const auto& entry : list->GetArray()) {
            AnimationInfoData* info = AnimationInfoData::create(entry);
            // One unreadable entry rejects the whole list, and the list is not stored; a missing
            // list gives an empty array and still succeeds.
            if (!info)
                return false;
            infos->addObject(info);
        }
    }
    setAnimationInfoList(infos);
    return true;
}

// The kind follows the file name's extension, in any case; a folder name never decides it.
void AnimationOnlyData::applyDataType()
{
    const std::string path = getFilename();
    if (fileNames::hasExtension(path, ".sspj")) {
        setDataType(SpriteStudio);
        // The test takes the extension with its dot and the replacement without it: hero.sspj
        // gives the companion hero.ssbp.
        setBinFilename(cocos2d::__String::create(fileNames::replaceExtension(path, "ssbp")));
    } else if (fileNames::hasExtension(path, ".gif")) {
        setDataType(Gif);
    } else if (fileNames::hasExtension(path, ".json")) {
        setDataType(JsonAtlas);
        setAtlasFilename(cocos2d::__String::create(fileNames::replaceExtension(path, "atlas")));
    } else {
        setDataType(Other);
    }
}

AnimationInfoData* AnimationOnlyData::getAnimationInfoData(int index) const
{
    return elementAs<AnimationInfoData>(getAnimationInfoList(), index);
}

AnimationInfoData* AnimationOnlyData::getAnimationInfoData(const std::string& name) const
{
    // Searches in list order, so the first of several animations with the same name wins; no match
    // gives null.
    for (int i = 0; i < elementCount(getAnimationInfoList()); ++i) {
        AnimationInfoData* info = getAnimationInfoData(i);
        if (info && name == info->getName())
            return info;
    }
    return nullptr;
}

} // namespace data
} // namespace vexa
