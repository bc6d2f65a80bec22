/*
 * Tells problems with game files on stderr and in the action log, and works out why a picture
 * failed. Both reporting calls end in tell, which drops a pair of file and text it has already
 * seen and keeps the finished line for repeatToActionLog. beginLoad must empty both stores
 * together: a pair left behind would silence the same problem in the new load.
 */
#include "FileReadReport.h"

#include "GameManager.h"

#include "platform/CCFileUtils.h"
#include "renderer/CCImage.h"

#include <cstdio>
#include <set>
#include <utility>
#include <vector>

namespace vexa {

namespace {

// What was told since the project's last load, in order, and as pairs to tell each only once.
std::vector<std::string>& toldLines()
{
    static std::vector<std::string> lines;
    return lines;
}

std::set<std::pair<std::string, std::string>>& toldProblems()
{
    static std::set<std::pair<std::string, std::string>> told;
    return told;
}

} // namespace

void FileReadReport::beginLoad()
{
    toldLines().clear();
    toldProblems().clear();
}

namespace {

void tell(const std::string& file, const std::string& text, const std::string& line)
{
    // The second member is false when the pair was already there, so a file asked for in each
    // frame gives one line, while another text for the same file is still told.
    if (!toldProblems().emplace(file, text).second)
        return;
    toldLines().push_back(line);
    std::fprintf(stderr, "player: %s\n", line.c_str());
    GameManager::getInstance()->addActionLog(line, true);
}

} // namespace

void FileReadReport::report(const std::string& file, const std::string& reason)
{
    tell(file, reason, "Could not read \"" + file + "\": " + reason);
}

void FileReadReport::notice(const std::string& file, const std::string& text)
{
    tell(file, text, "Note on \"" + file + "\": " + text);
}

void FileReadReport::repeatToActionLog()
{
    for (const std::string& line : toldLines())
        GameManager::getInstance()->addActionLog(line, true);
}

std::string FileReadReport::pictureProblem(const std::string& file)
{
    auto* files = cocos2d::FileUtils::getInstance();
    if (file.empty())
        return "no file name";
    if (!files->isFileExist(file))
        return "the file does not exist";
    const cocos2d::Data contents = files->getDataFromFile(file);
    if (contents.isNull())
        return "the file is empty or cannot be read";
    if (cocos2d::Image::detectFormat(contents.getBytes(), static_cast<size_t>(contents.getSize()))
        == cocos2d::Image::Format::UNKNOWN)
        return "not a picture (PNG, JPEG, BMP, TGA or WebP)";
    // The checks above leave only this case: the bytes are there and their format is known.
    return "the picture cannot be decoded (damaged, or wider or taller than "
        + std::to_string(cocos2d::Image::MAX_SIDE) + " pixels)";
}

} // namespace vexa
