// An effect file (".ssee"): a tree of emitters, each with the behaviour of its particles.
#ifndef SSEFFECTFILE_H
#define SSEFFECTFILE_H

#include "SsTypes.h"

#include <array>
#include <string>
#include <vector>

// A number drawn between two bounds (in either order): low + (high - low) * r.
struct SsEffectRange {
    float low = 0;
    float high = 0;
    float at(float r) const { return low + (high - low) * r; }
};

// A colour drawn per channel between two colours; channels alpha, red, green, blue.
struct SsEffectColorRange {
    std::array<uint8_t, 4> low { 255, 255, 255, 255 };
    std::array<uint8_t, 4> high { 255, 255, 255, 255 };
};

// The behaviour of one emitter: its Basic element and the optional ones the file lists. The
// values are those an element starts from when it leaves a child out.
struct SsEmitterBehavior {
    int priority = 64;
    int maximumParticle = 50;
    int attimeCreate = 1;
    int interval = 1;
    int lifetime = 30;
    SsEffectRange speed { 5, 5 };
    SsEffectRange lifespan { 30, 30 };
    float angle = 0;         // degrees, 0 up, counter-clockwise
    float angleVariance = 45;

    bool overwriteSeed = false;
    int seed = 0;
    int delay = 0;
    bool gravity = false;
    SsVector2 gravityValue { 0, -3 };
    bool initPosition = false;
    SsEffectRange offsetX, offsetY;
    bool initRotation = false;
    SsEffectRange rotation, rotationAdd;
    bool transRotation = false;
    float rotationFactor = 0;
    float endLifeTimePer = 75;
    bool transSpeed = false;
    SsEffectRange speedChange;
    bool tangentialAcceleration = false;
    SsEffectRange acceleration;
    bool initColor = false;
    SsEffectColorRange initColorValue;
    bool transColor = false;
    SsEffectColorRange transColorValue;
    bool colorFade = false;
    SsEffectRange fadeRange { 25, 75 }; // percent of the life
    bool initSize = false;
    SsEffectRange initSizeX { 1, 1 }, initSizeY { 1, 1 }, initScale { 1, 1 };
    bool transSize = false;
    SsEffectRange transSizeX { 1, 1 }, transSizeY { 1, 1 }, transScale { 1, 1 };
    bool pointGravity = false;
    SsVector2 pointPosition;
    float pointPower = 0;
    bool turnToDirection = false;
    float turnRotation = 0;
    bool infinite = false;
};

struct SsEffectEmitter {
    std::string name;
    int nodeIndex = 0;
    int parent = -1; // the emitter whose particles emit this one; -1 under the root
    std::string cellName;
    std::string cellMapName;
    // Resolved at load: the project's cell map and the cell in it, -1 when the emitter draws nothing.
    int cellMap = -1;
    int cell = -1;
    bool additive = false;
    SsEmitterBehavior behavior;
};

struct SsEffectFile {
    std::string fileName; // as the project lists it
    std::string name;
    int lockRandSeed = 0;
    bool isLockRandSeed = false;
    int fps = 30;
    float layoutScaleX = 1;
    float layoutScaleY = 1;
    std::vector<SsEffectEmitter> emitters; // in node order, parents before their sub-emitters
};

#endif // SSEFFECTFILE_H
