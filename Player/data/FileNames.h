// File name rules for paths that come from project data.
#pragma once

#include <string>

namespace vexa {
namespace data {
namespace fileNames {

// Whether path ends in extension (given with its dot), in any letter case.
bool hasExtension(const std::string& path, const std::string& extension);

// path up to and including its last "." followed by extension (given without a dot).
std::string replaceExtension(const std::string& path, const std::string& extension);

// A relative path with "." and ".." steps resolved and "\" taken as "/"; empty when the path is
// absolute (a leading "/" or a drive letter), climbs above its start or holds a NUL byte.
std::string cleanRelativePath(const std::string& path);

// The one folder besides the project's from which a test play started by the editor reads files
// the editor has not yet saved into the project (absolute, without a trailing "/"). Empty, as in
// every game, means none: absolute names are then always refused.
void setStagedFolder(const std::string& folder);
const std::string& stagedFolder();

// path, an absolute name of a file in the staged folder, cleaned; empty for any other name or
// when there is no staged folder.
std::string stagedFile(const std::string& path);

} // namespace fileNames
} // namespace data
} // namespace vexa
