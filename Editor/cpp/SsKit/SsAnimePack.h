// An animation pack (".ssae"): the part hierarchy (its model) and the animations keyed on it.
#ifndef SSANIMEPACK_H
#define SSANIMEPACK_H

#include "SsTypes.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

// The inheritance settings of one part ("ineheritRates").
struct SsInheritRates {
    bool alpha = true;
};

struct SsPart {
    std::string name;
    int arrayIndex = 0;
    int parentIndex = -1;
    SsPartType type = SsPartType::Null;
    bool inheritFromParent = false;
    SsInheritRates inheritRates;
    SsBlendType blend = SsBlendType::Mix;
    bool maskInfluence = true; // masks above it in the drawing order clip it
    std::string refAnimePack;
    std::string refAnime;
    SsVector2 bonePosition;
    float boneRotation = 0;
    // Resolved at load: the pack and animation an instance part plays.
    int refPackIndex = -1;
    int refAnimeIndex = -1;
    // Effect parts: the effect's name, and the project's effect it names (-1 for none).
    std::string refEffectName;
    int refEffectIndex = -1;
};

struct SsModel {
    std::vector<SsPart> partList;
};

// Playback of an instance part's inner animation.
struct SsInstanceValue {
    int startOffset = 0;
    float speed = 1;
    int loopNum = 1;
    bool infinity = false;
    bool reverse = false;
    bool pingpong = false;
    bool independent = false;
};

// Playback of an effect part's effect.
struct SsEffectValue {
    int startTime = 0;
    float speed = 1;
    bool independent = false;
};

struct SsKeyframe {
    int time = 0;
    SsInterpolationType ipType = SsInterpolationType::None;
    std::array<float, 4> curve { 0, 0, 0, 0 };
    float value = 0;
    // CELL: the project's cell map and the cell in it; -1 for no cell.
    int cellMap = -1;
    int cell = -1;
    SsQuadVectors vertices {};
    SsPartColor color;
    SsInstanceValue instance;
    SsEffectValue effect;
};

struct SsAttribute {
    SsAttributeTag tag = SsAttributeTag::POSX;
    std::vector<SsKeyframe> keys; // sorted by time
};

struct SsPartAnime {
    std::string partName;
    int partIndex = -1;
    std::vector<SsAttribute> attributes;

    const SsAttribute *attribute(SsAttributeTag tag) const;
};

struct SsAnimationSettings {
    int fps = 30;
    int frameCount = 1;
    int startFrame = 0;
    int endFrame = 0;
    SsVector2 canvasSize;
    SsVector2 pivot;
};

struct SsAnimation {
    std::string name;
    SsAnimationSettings settings;
    bool isSetup = false;
    std::vector<SsPartAnime> partAnimes;
};

struct SsAnimePack {
    std::string fileName; // as the project lists it
    std::string name;
    std::vector<std::string> cellmapNames;
    std::vector<int> cellMapIndices; // the project's cell map of each name
    SsModel model;
    std::vector<SsAnimation> animeList;

    int animationIndex(const std::string &animationName) const;
    const SsAnimation *setupAnimation() const;
};

#endif // SSANIMEPACK_H
