// A SpriteStudio project (".sspj") with every pack and cell map it lists, read by loadSsProject.
#ifndef SSPROJECT_H
#define SSPROJECT_H

#include "SsAnimePack.h"
#include "SsCellMap.h"
#include "SsEffectFile.h"

#include <memory>
#include <string>
#include <vector>

class SsProject {
public:
    virtual ~SsProject() = default;

    std::string filePath;
    std::string name;
    std::vector<std::string> cellmapNames;
    std::vector<std::string> animepackNames;
    std::vector<std::string> effectFileNames;
    std::vector<SsAnimePack> animeList;   // in the order of animepackNames
    std::vector<SsCellMap> cellmapList;   // in the order of cellmapNames
    std::vector<SsEffectFile> effectList; // in the order of effectFileNames

    int packIndex(const std::string &packName) const;
    int effectIndex(const std::string &effectName) const;
};

// Bounds on what a project may hold; larger files or counts are refused as malformed.
struct SsProjectLimits {
    static constexpr long long kMaxFileBytes = 64LL * 1024 * 1024;
    static constexpr int kMaxFrames = 65536;
    static constexpr int kMaxFps = 1000;
    static constexpr float kMaxCanvas = 16384;
    static constexpr int kMaxImageSide = 16384;
    static constexpr int kMaxParts = 4096;
    static constexpr int kMaxKeysPerPack = 262144;
    static constexpr int kMaxFiles = 1024;
    // All files of one project together.
    static constexpr long long kMaxProjectBytes = 256LL * 1024 * 1024;
    // What one animation decodes, with the parts of the animations its instance parts play, and
    // the particle slots of its effects (a sub-emitter's slots once for each of its parent's).
    static constexpr int kMaxDecodedParts = 16384;
    static constexpr int kMaxParticleSlots = 65536;
    // Masks of one animation: each one rebuilds the stencil from the masks after it.
    static constexpr int kMaxMasks = 256;
    // One emitter's particles, and its frames (times, lives, delays).
    static constexpr int kMaxParticlesPerEmitter = 16384;
    static constexpr int kMaxEffectNodes = 1024;
};

// Reads the project and everything it lists. None, with the reason in error, when a file is
// missing, not well-formed or out of bounds, or when a reference in it leads nowhere or in a
// circle.
std::unique_ptr<SsProject> loadSsProject(const std::string &path, std::string *error);


// The kinds of part the project holds that the kit keeps without drawing ("mesh, armature"),
// empty when it draws them all.
std::string ssUndrawnPartKinds(const SsProject &project);

#endif // SSPROJECT_H
