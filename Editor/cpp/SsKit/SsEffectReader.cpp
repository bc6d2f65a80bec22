/*
 * Turns one effect XML file into an SsEffectFile. ssReadEffectFile opens the document, reads the
 * settings under effectData and hands the node list to readNodes, which walks it once in file
 * order and appends the emitters it keeps. For a kept emitter, readEmitter runs through the
 * behavior list and readElement fills the behavior by element name. Order matters twice: a node's
 * parent must come before it, and a Basic element wipes what was read before it. The where strings
 * grow on the way down, so a refusal can name the file, node and element.
 */
#include "SsEffectReader.h"

#include "SsProject.h"

#include <climits>
#include <cmath>

using namespace ssxml;

namespace {

// Counts the emitter nodes directly under one root or particle node. The tenth is kept, the
// eleventh is dropped without an error.
constexpr int kMaxEmittersPerParent = 10;

// Passes a null parent on as null, so lookups can be chained: with no behavior element, the list
// is null too and readEmitter's loop does not run.
const XMLElement *child(const XMLElement *parent, const char *name)
{
    return parent ? parent->FirstChildElement(name) : nullptr;
}

float attributeNumber(const XMLElement *element, const char *name, float fallback, const std::string &where)
{
    const char *value = element->Attribute(name);
    return value ? number(value, where + " " + element->Name() + " " + name) : fallback;
}

// A range: an element whose "value" and "subvalue" are its bounds.
SsEffectRange range(const XMLElement *parent, const char *name, SsEffectRange fallback, const std::string &where)
{
    const XMLElement *element = child(parent, name);
    if (!element)
        return fallback;
    // The bounds fall back separately: with a fallback of 5 to 5, an element holding just a value
    // of 2 gives 2 to 5.
    return { attributeNumber(element, "value", fallback.low, where), attributeNumber(element, "subvalue", fallback.high, where) };
}

// A range of whole frames within 0 to the frame bound.
SsEffectRange frameRange(const XMLElement *parent, const char *name, SsEffectRange fallback, const std::string &where)
{
    // The bounds are checked before they are cut to whole frames, so -0.5 is refused although it
    // would truncate to 0, while 30.9 becomes 30.
    const SsEffectRange value = range(parent, name, fallback, where);
    for (float bound : { value.low, value.high }) {
        if (bound < 0 || bound > SsProjectLimits::kMaxFrames)
            fail(where + ": " + name + " " + std::to_string(static_cast<long long>(bound)) + " is outside 0 to "
                 + std::to_string(SsProjectLimits::kMaxFrames));
    }
    return { std::trunc(value.low), std::trunc(value.high) };
}

// Eight hex digits, two per channel, in the order alpha, red, green, blue: "80FF0000" gives 128,
// 255, 0, 0. A missing attribute gives the fallback; any other length is refused.
std::array<uint8_t, 4> argb(const char *digits, std::array<uint8_t, 4> fallback, const std::string &where)
{
    if (!digits)
        return fallback;
    const std::string text = digits;
    if (text.size() != 8)
        fail(where + ": \"" + text + "\" is not a colour");
    return { hexByte(text, 0, where), hexByte(text, 2, where), hexByte(text, 4, where), hexByte(text, 6, where) };
}

SsEffectColorRange colorRange(const XMLElement *parent, const char *name, const std::string &where)
{
    SsEffectColorRange value;
    if (const XMLElement *element = child(parent, name)) {
        value.low = argb(element->Attribute("value"), value.low, where);
        value.high = argb(element->Attribute("subvalue"), value.high, where);
    }
    return value;
}

int frames(const XMLElement *parent, const char *name, int fallback, const std::string &where)
{
    return integerIn(parent, name, fallback, 0, SsProjectLimits::kMaxFrames, where);
}

void readBasic(const XMLElement *element, SsEmitterBehavior *behavior, const std::string &where)
{
    // Basic starts every emitter afresh: what came before it is forgotten.
    *behavior = SsEmitterBehavior();
    // Taken after the reset, so the fallbacks below are the struct's defaults, not values from an
    // earlier element. Flags go too: a Gravity element listed before Basic has no effect.
    SsEmitterBehavior &b = *behavior;
    b.priority = integerIn(element, "priority", b.priority, -1000000, 1000000, where);
    // The renderer sizes its tables by this number (at least eight lives and three seeds per
    // particle), so the bound also limits its memory. 0 is allowed and gives an emitter without
    // particles.
    b.maximumParticle = integerIn(element, "maximumParticle", b.maximumParticle, 0,
                                  SsProjectLimits::kMaxParticlesPerEmitter, where);
    b.attimeCreate = integerIn(element, "attimeCreate", b.attimeCreate, 0, SsProjectLimits::kMaxParticlesPerEmitter, where);
    b.interval = frames(element, "interval", b.interval, where);
    b.lifetime = frames(element, "lifetime", b.lifetime, where);
    b.speed = range(element, "speed", b.speed, where);
    b.lifespan = frameRange(element, "lifespan", b.lifespan, where);
    b.angle = numberOr(element, "angle", b.angle, where);
    b.angleVariance = numberOr(element, "angleVariance", b.angleVariance, where);
}

// One element of an emitter's list, by its name; names the format does not know are passed by.
void readElement(const XMLElement *element, SsEmitterBehavior *behavior, const std::string &where)
{
    const std::string name = element->Attribute("name") ? element->Attribute("name") : "";
    SsEmitterBehavior &b = *behavior;
    const std::string at = where + " " + name;
    if (name == "Basic") {
        readBasic(element, behavior, at);
    } else if (name == "OverWriteSeed") {
        b.overwriteSeed = true;
        b.seed = integerIn(element, "Seed", 0, INT_MIN / 2, INT_MAX / 2, at);
    } else if (name == "Delay") {
        b.delay = frames(element, "DelayTime", 0, at);
    } else if (name == "Gravity") {
        b.gravity = true;
        // The fallback is the current value, so a second Gravity element without its child keeps
        // the first one's vector. Branches with a constant fallback go back to that constant
        // instead.
        b.gravityValue = pairOr(element, "Gravity", b.gravityValue, at);
    } else if (name == "init_position") {
        b.initPosition = true;
        b.offsetX = range(element, "OffsetX", {}, at);
        b.offsetY = range(element, "OffsetY", {}, at);
    } else if (name == "init_rotation") {
        b.initRotation = true;
        b.rotation = range(element, "Rotation", {}, at);
        b.rotationAdd = range(element, "RotationAdd", {}, at);
    } else if (name == "trans_rotation") {
        b.transRotation = true;
        // The renderer looks at these two values just when init_rotation is present as well; alone
        // they turn nothing.
        b.rotationFactor = numberOr(element, "RotationFactor", 0, at);
        b.endLifeTimePer = numberOr(element, "EndLifeTimePer", 75, at);
    } else if (name == "trans_speed") {
        b.transSpeed = true;
        b.speedChange = range(element, "Speed", {}, at);
    } else if (name == "add_tangentiala") {
        b.tangentialAcceleration = true;
        b.acceleration = range(element, "Acceleration", {}, at);
    } else if (name == "init_vertexcolor") {
        b.initColor = true;
        b.initColorValue = colorRange(element, "Color", at);
    } else if (name == "trans_vertexcolor") {
        b.transColor = true;
        b.transColorValue = colorRange(element, "Color", at);
    } else if (name == "trans_colorfade") {
        b.colorFade = true;
        b.fadeRange = range(element, "disprange", b.fadeRange, at);
    } else if (name == "init_size") {
        b.initSize = true;
        // Sizes and factors fall back to 1, not 0, because the renderer multiplies them: a 0 would
        // shrink the particle to nothing.
        b.initSizeX = range(element, "SizeX", b.initSizeX, at);
        b.initSizeY = range(element, "SizeY", b.initSizeY, at);
        b.initScale = range(element, "ScaleFactor", b.initScale, at);
    } else if (name == "trans_size") {
        b.transSize = true;
        b.transSizeX = range(element, "SizeX", b.transSizeX, at);
        b.transSizeY = range(element, "SizeY", b.transSizeY, at);
        b.transScale = range(element, "ScaleFactor", b.transScale, at);
    } else if (name == "add_pointgravity") {
        b.pointGravity = true;
        b.pointPosition = pairOr(element, "Position", b.pointPosition, at);
        b.pointPower = numberOr(element, "Power", 0, at);
    } else if (name == "TurnToDirection") {
        b.turnToDirection = true;
        b.turnRotation = numberOr(element, "Rotation", 0, at);
    } else if (name == "InfiniteEmit") {
        b.infinite = true;
    }
}

SsEffectEmitter readEmitter(const XMLElement *node, int index, const std::string &where)
{
    SsEffectEmitter emitter;
    emitter.name = text(node, "name");
    emitter.nodeIndex = index;
    const XMLElement *behavior = child(node, "behavior");
    emitter.cellName = text(behavior, "CellName");
    emitter.cellMapName = text(behavior, "CellMapName");
    emitter.additive = text(behavior, "BlendType") == "Add";
    const XMLElement *list = child(behavior, "list");
    for (const XMLElement *value = list ? list->FirstChildElement("value") : nullptr; value;
         value = value->NextSiblingElement("value"))
        readElement(value, &emitter.behavior, where + " emitter " + emitter.name);
    return emitter;
}

// The file holds a percentage: 150 gives 1.5. A written 0 gives 1, the same as leaving the element
// out.
float layoutScale(const XMLElement *data, const char *name, const std::string &where)
{
    const int percent = integerIn(data, name, 100, 0, 100000, where);
    return percent == 0 ? 1.0f : percent / 100.0f;
}

// The node tree: the root first, every emitter under the root or under a particle node, every
// particle node under an emitter, parents before their children. Emitters past the tenth of one
// parent, and sub-emitters of sub-emitters, play no part.
void readNodes(const XMLElement *nodeList, SsEffectFile *effect, const std::string &where)
{
    enum class Kind { Root, Emitter, Particle };
    struct Node {
        Kind kind;
        int emitter; // the emitter this node is (emitters) or belongs to (particles); -1 dropped
        int children;
    };
    // One entry per node read, dropped ones included, so that a node's position in this vector
    // equals its arrayIndex and parentIndex can serve as a subscript.
    std::vector<Node> nodes;
    for (const XMLElement *node = nodeList ? nodeList->FirstChildElement("node") : nullptr; node;
         node = node->NextSiblingElement("node")) {
        const int index = static_cast<int>(nodes.size());
        if (index >= SsProjectLimits::kMaxEffectNodes)
            fail(where + ": more than " + std::to_string(SsProjectLimits::kMaxEffectNodes) + " nodes");
        const std::string at = where + " node " + text(node, "name");
        // The range has a single value, the position in the list, so a node numbered out of order
        // is refused. The call is made for this check; its result is not used.
        integerIn(node, "arrayIndex", index, index, index, at);
        // A parent past the node itself would close a circle.
        const int parent = integerIn(node, "parentIndex", -1, index == 0 ? -1 : 0, index - 1, at);
        const std::string type = text(node, "type");
        if (index == 0) {
            if (type != "Root")
                fail(at + ": the first node is not the root");
            nodes.push_back({ Kind::Root, -1, 0 });
            continue;
        }
        Node &up = nodes[static_cast<size_t>(parent)];
        // Copied out because push_back below can move the vector's storage and leave up dangling.
        // For the same reason ++up.children comes before the push.
        const Kind upKind = up.kind;
        const int upEmitter = up.emitter;
        if (type == "Particle") {
            if (upKind != Kind::Emitter)
                fail(at + ": a particle node hangs under no emitter");
            // Hands down the emitter's index, or -1 if that emitter was dropped, so that emitters
            // hanging below a dropped one are dropped too.
            nodes.push_back({ Kind::Particle, upEmitter, 0 });
        } else if (type == "Emmiter") {
            if (upKind == Kind::Emitter)
                fail(at + ": an emitter hangs under an emitter");
            // Sub-emitters go one level deep. With emitter 0 under the root, its particle node can
            // hold emitter 1 (parent 0); an emitter under emitter 1's particle node finds parent
            // >= 0 and is dropped.
            const bool underSub = upKind == Kind::Particle
                                  && (upEmitter < 0 || effect->emitters[static_cast<size_t>(upEmitter)].parent >= 0);
            const bool kept = !underSub && ++up.children <= kMaxEmittersPerParent;
            nodes.push_back({ Kind::Emitter, kept ? static_cast<int>(effect->emitters.size()) : -1, 0 });
            if (!kept)
                continue;
            // Reached by kept emitters alone; the behavior of a dropped one is not read, so bad
            // values in it raise no error.
            SsEffectEmitter emitter = readEmitter(node, index, at);
            emitter.parent = upKind == Kind::Particle ? upEmitter : -1;
            effect->emitters.push_back(std::move(emitter));
        } else {
            fail(at + ": \"" + type + "\" is not a node type");
        }
    }
    if (nodes.empty())
        fail(where + ": no nodes");
}

} // namespace

SsEffectFile ssReadEffectFile(const std::string &path, const std::string &fileName, ReadBudget &budget)
{
    const Document document(path, "SpriteStudioEffect", budget);
    const XMLElement *root = document.root();
    if (versionNumber(root) < 10000)
        fail(fileName + ": an effect file of no known version");
    SsEffectFile effect;
    effect.fileName = fileName;
    effect.name = text(root, "name");
    const XMLElement *data = child(root, "effectData");
    if (!data)
        fail(fileName + ": no effect data");
    effect.lockRandSeed = integerIn(data, "lockRandSeed", 0, INT_MIN / 2, INT_MAX / 2, fileName);
    effect.isLockRandSeed = text(data, "isLockRandSeed") == "1";
    effect.fps = integerIn(data, "fps", 30, 0, SsProjectLimits::kMaxFps, fileName);
    // Treats a written 0 like a missing value, so the effect does not leave here with a rate of 0.
    if (effect.fps == 0)
        effect.fps = 30;
    effect.layoutScaleX = layoutScale(data, "layoutScaleX", fileName);
    effect.layoutScaleY = layoutScale(data, "layoutScaleY", fileName);
    readNodes(child(data, "nodeList"), &effect, fileName);
    return effect;
}
