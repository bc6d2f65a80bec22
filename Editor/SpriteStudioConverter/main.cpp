// The SpriteStudio converter: reads a project with everything it names and writes the runtime's
// file beside it, with the project's base name and the extension "ssbp". Exit code 0 on
// success; otherwise 1, with the reason on the standard error stream.
#include "SsbpBaker.h"

#include "SsProject.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

namespace {

// ".sspj" in any case, as the editor takes it.
bool hasProjectSuffix(std::string suffix)
{
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return suffix == ".sspj";
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PROJECT.sspj\n", argc > 0 ? argv[0] : "ss6converter");
        return 1;
    }
    const std::string path = argv[1];
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || !hasProjectSuffix(path.substr(dot))) {
        std::fprintf(stderr, "%s: not a SpriteStudio project file (.sspj)\n", path.c_str());
        return 1;
    }
    std::string error;
    const auto project = loadSsProject(path, &error);
    if (!project)
        return 1; // the reader has printed the reason
    tessal::SsbpData data;
    const std::string output = path.substr(0, dot) + ".ssbp";
    if (!bakeSsProject(*project, &data, &error) || !tessal::SsbpFile::write(output, data, &error)) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
        return 1;
    }
    if (!data.undrawnPartKinds.empty())
        std::printf("%s: kept without drawing: %s parts\n", path.c_str(), data.undrawnPartKinds.c_str());
    return 0;
}
