/*
 * Compares and rewrites file names purely as text, without touching the disk. The central step is
 * cleanRelativePath, which resolves a path on a stack of steps and answers with an empty string
 * for what it refuses. The staged folder is one string shared by the whole process:
 * setStagedFolder stores it only if cleanRelativePath leaves its text unchanged, and stagedFile
 * sends the part after that folder through the same function.
 */
#include "data/FileNames.h"

#include <cctype>
#include <sstream>
#include <vector>

namespace vexa {
namespace data {
namespace fileNames {

bool hasExtension(const std::string& path, const std::string& extension)
{
    if (path.size() < extension.size())
        return false;
    const size_t start = path.size() - extension.size();
    for (size_t i = 0; i < extension.size(); ++i) {
        // The casts are needed because tolower is undefined for negative values, which a plain
        // char of a non-ASCII name can have.
        if (std::tolower(static_cast<unsigned char>(path[start + i])) !=
            std::tolower(static_cast<unsigned char>(extension[i])))
            return false;
    }
    return true;
}

std::string replaceExtension(const std::string& path, const std::string& extension)
{
    const size_t dot = path.rfind('.');
    // The dot stays in the stem: "a/b.png" with "jpg" keeps "a/b." and gives "a/b.jpg", while
    // "readme" first gets a dot.
    const std::string stem = dot == std::string::npos ? path + "." : path.substr(0, dot + 1);
    return stem + extension;
}

std::string cleanRelativePath(const std::string& path)
{
    std::string slashed = path;
    for (char& c : slashed) {
        if (c == '\\')
            c = '/';
    }
    const bool driveLetter = slashed.size() > 1 && std::isalpha(static_cast<unsigned char>(slashed[0])) && slashed[1] == ':';
    if (slashed.empty() || slashed[0] == '/' || driveLetter || slashed.find('\0') != std::string::npos)
        return std::string();
    std::vector<std::string> steps;
    std::istringstream parts(slashed);
    for (std::string step; std::getline(parts, step, '/');) {
        // Doubled and trailing slashes yield empty steps, so "a//b/./c/../d/" becomes "a/b/d".
        if (step.empty() || step == ".")
            continue;
        if (step == "..") {
            if (steps.empty())
                return std::string();
            steps.pop_back();
        } else {
            steps.push_back(step);
        }
    }
    std::string result;
    for (const std::string& step : steps)
        result += (result.empty() ? "" : "/") + step;
    // A path that resolves to nothing, such as "a/..", gives the same empty result as a refused
    // one.
    return result;
}

namespace {

std::string& stagedFolderText()
{
    static std::string folder;
    return folder;
}

} // namespace

void setStagedFolder(const std::string& folder)
{
    std::string clean = folder;
    while (clean.size() > 1 && clean.back() == '/')
        clean.pop_back();
    // Only a plain absolute folder: a relative one or one with steps could name anything.
    const bool plain = clean.size() > 1 && clean[0] == '/' && cleanRelativePath(clean.substr(1)) == clean.substr(1);
    // A refused folder also clears the one set before.
    stagedFolderText() = plain ? clean : std::string();
}

const std::string& stagedFolder() { return stagedFolderText(); }

std::string stagedFile(const std::string& path)
{
    const std::string& folder = stagedFolder();
    // The "/" is part of the comparison, so that folder "/stage" does not match "/stage2/x".
    if (folder.empty() || path.compare(0, folder.size() + 1, folder + "/") != 0)
        return std::string();
    const std::string relative = cleanRelativePath(path.substr(folder.size() + 1));
    return relative.empty() ? std::string() : folder + "/" + relative;
}

} // namespace fileNames
} // namespace data
} // namespace vexa
