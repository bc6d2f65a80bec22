// Reads the project files with tinyxml2. Elements are looked up by name and unknown ones are
// skipped, as optional elements differ between versions; every count and size is bounded
// before it is used, and every index is checked, so a damaged file is refused with a reason.
#include "SsProject.h"

#include "SsEffectReader.h"
#include "SsImageInfo.h"
#include "SsXmlReader.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

using namespace ssxml;

namespace {

// Where the project's files are looked up: folder is the directory of the project file itself, the
// others are the base directories as its settings write them. confinedPath joins a pair of them
// with a file name.
struct ProjectFolders {
    std::string folder;
    std::string anime;
    std::string cellMap;
    std::string image;
    std::string effect;
};

// A word other than "repeat" or "mirror" means Clamp; it is not an error.
SsCellMap::Wrap wrapOf(const std::string &mode)
{
    if (mode == "repeat")
        return SsCellMap::Wrap::Repeat;
    return mode == "mirror" ? SsCellMap::Wrap::Mirror : SsCellMap::Wrap::Clamp;
}

// Reads one cell map and the size of its image. The image comes before the cells because their
// rectangles are checked against its size. The budget is passed by reference, so what this file
// uses up counts for the files read after it.
SsCellMap readCellMap(const ProjectFolders &folders, const std::string &fileName, ReadBudget &budget)
{
    const Document document(confinedPath(folders.folder, folders.cellMap, fileName), "SpriteStudioCellMap", budget);
    const XMLElement *root = document.root();
    SsCellMap map;
    map.fileName = fileName;
    map.name = text(root, "name");
    map.imagePath = text(root, "imagePath");
    map.wrap = wrapOf(text(root, "wrapMode"));
    map.filterLinear = text(root, "filterMode") == "linear";
    map.imageFile = confinedPath(folders.folder, folders.image, map.imagePath);
    std::string reason;
    if (!ssImageSize(map.imageFile, &map.imageWidth, &map.imageHeight, &reason))
        fail(fileName + ": " + reason);
    if (map.imageWidth > SsProjectLimits::kMaxImageSide || map.imageHeight > SsProjectLimits::kMaxImageSide)
        fail(fileName + ": the image \"" + map.imagePath + "\" is larger than "
             + std::to_string(SsProjectLimits::kMaxImageSide) + " pixels a side");
    const XMLElement *cells = root->FirstChildElement("cells");
    // The conditional makes an absent list the same as an empty one; the other list loops here
    // follow the same pattern.
    for (const XMLElement *cell = cells ? cells->FirstChildElement("cell") : nullptr; cell;
         cell = cell->NextSiblingElement("cell")) {
        // The bound on parts serves for cells too: with 4096 cells held, one more is refused.
        if (map.cells.size() >= static_cast<size_t>(SsProjectLimits::kMaxParts))
            fail(fileName + ": too many cells");
        SsCell entry;
        entry.name = text(cell, "name");
        const std::string where = fileName + " cell " + entry.name;
        entry.pos = pairOr(cell, "pos", {}, where);
        entry.size = pairOr(cell, "size", {}, where);
        entry.pivot = pairOr(cell, "pivot", {}, where);
        entry.rotated = text(cell, "rotated") == "1";
        // Touching the border is allowed: in an image 256 wide, a cell at x 192 may be 64 wide
        // (192 + 64 = 256) but not 65. Later code can therefore take a cell's rectangle to lie
        // within the image.
        if (entry.pos.x < 0 || entry.pos.y < 0 || entry.size.x < 0 || entry.size.y < 0
                || entry.pos.x + entry.size.x > map.imageWidth || entry.pos.y + entry.size.y > map.imageHeight)
            fail(where + ": the rectangle lies outside the image");
        map.cells.push_back(entry);
    }
    return map;
}

// position is the number of parts already read, which becomes this part's place in partList.
SsPart readPart(const XMLElement *value, int position, const std::string &pack)
{
    SsPart part;
    part.name = text(value, "name");
    const std::string where = pack + " part " + part.name;
    // A written arrayIndex must equal the position, so it can index partList directly; partIndex
    // returns it for that purpose. For the parent, part 3 accepts 0 to 2, while part 0 accepts
    // only -1, which makes it the one root.
    part.arrayIndex = integerIn(value, "arrayIndex", position, position, position, where);
    // Parents come before their children: a part that names itself or a later part as its
    // parent would close a circle.
    part.parentIndex = integerIn(value, "parentIndex", -1, position == 0 ? -1 : 0, position - 1, where);
    if (!ssPartTypeFromWord(text(value, "type"), &part.type) && !text(value, "type").empty())
        part.type = SsPartType::Other;
    part.inheritFromParent = text(value, "inheritType") == "parent";
    const XMLElement *rates = value->FirstChildElement("ineheritRates");
    // Alpha is inherited unless ALPH is written as "0"; a part without the rates element inherits
    // it as well.
    part.inheritRates.alpha = !rates || text(rates, "ALPH") != "0";
    part.blend = ssBlendTypeFromWord(text(value, "alphaBlendType"));
    part.refAnimePack = text(value, "refAnimePack");
    part.refAnime = text(value, "refAnime");
    part.refEffectName = text(value, "refEffectName");
    part.maskInfluence = text(value, "maskInfluence") != "0";
    part.bonePosition = pairOr(value, "bonePosition", {}, where);
    part.boneRotation = numberOr(value, "boneRotation", 0, where);
    return part;
}


SsColorBlendValue colorValue(const XMLElement *element, const std::string &where)
{
    const std::string rgba = text(element, "rgba");
    if (rgba.size() != 8)
        fail(where + ": \"" + rgba + "\" is not a colour");
    SsColorBlendValue color;
    color.a = hexByte(rgba, 0, where);
    color.r = hexByte(rgba, 2, where);
    color.g = hexByte(rgba, 4, where);
    color.b = hexByte(rgba, 6, where);
    color.rate = std::clamp(numberOr(element, "rate", 1, where), 0.0f, 1.0f);
    return color;
}

// Same corner order as SsSprite::corners and uvCorners: left top, right top, left bottom, right
// bottom. Changing it here would attach vertices and colours to the wrong corners.
const char *const kCorners[] = { "LT", "RT", "LB", "RB" };

// What key reading needs from outside the key. Both members are references, so the context must
// not outlive the pack being built in readPack. keys runs on across the animations of that pack,
// which makes the key bound one per pack.
struct PackContext {
    const SsProject &project;
    const SsAnimePack &pack;
    int keys = 0;
};

// Fills the one field of the key that belongs to the tag; tags without a case of their own hold a
// single number in value. Cell keys need the project's cell maps and the pack's cellMapIndices to
// be complete by now.
void readKeyValue(const XMLElement *value, SsAttributeTag tag, SsKeyframe *key, PackContext &context,
                  const std::string &where)
{
    switch (tag) {
    case SsAttributeTag::CELL: {
        // mapId counts within the pack's own list, and cellMapIndices turns it into a place in the
        // project's list. If the project lists maps a, b, c and the pack lists c, a, then mapId 0
        // becomes 2 and mapId 1 becomes 0.
        const int mapId = integerIn(value, "mapId", 0, 0, static_cast<int>(context.pack.cellMapIndices.size()) - 1, where);
        key->cellMap = context.pack.cellMapIndices[static_cast<size_t>(mapId)];
        const std::string name = text(value, "name");
        // The cell is stored as an index into that map, found by name, so later use needs no
        // lookup by text. An unknown name ends the load.
        key->cell = context.project.cellmapList[static_cast<size_t>(key->cellMap)].cellIndex(name);
        if (key->cell < 0)
            fail(where + ": no cell \"" + name + "\" in " + context.pack.cellmapNames[static_cast<size_t>(mapId)]);
        return;
    }
    case SsAttributeTag::VERT:
        // A corner that is not written stays at zero.
        for (size_t i = 0; i < 4; ++i)
            key->vertices[i] = pairOr(value, kCorners[i], {}, where);
        return;
    case SsAttributeTag::PCOL: {
        key->color.present = true;
        key->color.blend = ssBlendTypeFromWord(text(value, "blendType"));
        key->color.perVertex = text(value, "target") == "vertex";
        for (size_t i = 0; i < 4; ++i) {
            // With a single colour the same element is read for each of the four corners, so
            // corners is filled in both cases and a reader of it need not look at perVertex.
            const XMLElement *corner = value->FirstChildElement(key->color.perVertex ? kCorners[i] : "color");
            if (!corner)
                fail(where + ": a colour is missing");
            key->color.corners[i] = colorValue(corner, where);
        }
        return;
    }
    case SsAttributeTag::IPRM:
        // A negative offset is accepted, down to the same distance as a positive one.
        key->instance.startOffset = integerIn(value, "startOffset", 0, -SsProjectLimits::kMaxFrames,
                                              SsProjectLimits::kMaxFrames, where);
        key->instance.speed = numberOr(value, "speed", 1, where);
        // The upper bound, 1073741824, still fits an int with room to double it short of one step.
        key->instance.loopNum = integerIn(value, "loopNum", 1, 0, 1 << 30, where);
        key->instance.infinity = text(value, "infinity") == "1";
        key->instance.reverse = text(value, "reverse") == "1";
        key->instance.pingpong = text(value, "pingpong") == "1";
        key->instance.independent = text(value, "independent") == "1";
        return;
    case SsAttributeTag::EFCT:
        key->effect.startTime = integerIn(value, "startTime", 0, -SsProjectLimits::kMaxFrames,
                                          SsProjectLimits::kMaxFrames, where);
        key->effect.speed = numberOr(value, "speed", 1, where);
        key->effect.independent = text(value, "independent") == "1";
        return;
    default:
        // GetText returns null for an element without text, which must not reach number as a
        // pointer.
        key->value = number(value->GetText() ? value->GetText() : "", where);
    }
}

// Reads the keys of one attribute and leaves them sorted by time, whatever their order in the
// file.
SsAttribute readAttribute(const XMLElement *element, SsAttributeTag tag, PackContext &context, const std::string &where)
{
    SsAttribute attribute;
    attribute.tag = tag;
    for (const XMLElement *key = element->FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        // Counts before comparing, so key 262144 of the pack is still read and the next one is
        // refused.
        if (++context.keys > SsProjectLimits::kMaxKeysPerPack)
            fail(where + ": more than " + std::to_string(SsProjectLimits::kMaxKeysPerPack) + " keys");
        SsKeyframe frame;
        // A missing or non-numeric time yields -1 and is refused by the range check along with
        // real negatives.
        const int time = key->IntAttribute("time", -1);
        if (time < 0 || time >= SsProjectLimits::kMaxFrames)
            fail(where + ": a key time is outside 0 to " + std::to_string(SsProjectLimits::kMaxFrames - 1));
        frame.time = time;
        // A key without ipType holds its value until the next key, as "none" does.
        frame.ipType = ssInterpolationFromWord(key->Attribute("ipType") ? key->Attribute("ipType") : "none");
        const std::string curve = text(key, "curve");
        if (!curve.empty()) {
            // parseFloat moves at past each number it reads, so the loop takes them one after
            // another; running out of numbers early is an error. An absent or empty curve leaves
            // the default in place.
            const char *at = curve.c_str();
            for (float &c : frame.curve) {
                if (!parseFloat(at, &c, &at))
                    fail(where + ": \"" + curve + "\" is not a curve");
            }
        }
        const XMLElement *value = key->FirstChildElement("value");
        if (!value)
            fail(where + ": a key has no value");
        readKeyValue(value, tag, &frame, context, where);
        attribute.keys.push_back(frame);
    }
    // Stable, so keys that share a time keep the order of the file.
    std::stable_sort(attribute.keys.begin(), attribute.keys.end(),
                     [](const SsKeyframe &a, const SsKeyframe &b) { return a.time < b.time; });
    return attribute;
}

// Finds a part by name, -1 if there is none. Where two parts share a name, the first one gets the
// animation data.
int partIndex(const SsModel &model, const std::string &name)
{
    for (const SsPart &part : model.partList) {
        if (part.name == name)
            return part.arrayIndex;
    }
    return -1;
}

// Reads one animation against a pack whose parts are already complete, as its tracks are tied to
// parts by name. It takes only the model, the cell map lists and the file name from the pack, so
// the pack's animeList may still be growing.
SsAnimation readAnimation(const XMLElement *element, PackContext &context)
{
    SsAnimation animation;
    animation.name = text(element, "name");
    const std::string where = context.pack.fileName + " animation " + animation.name;
    const XMLElement *settings = element->FirstChildElement("settings");
    if (!settings)
        fail(where + ": no settings");
    SsAnimationSettings &s = animation.settings;
    s.fps = integerIn(settings, "fps", 30, 1, SsProjectLimits::kMaxFps, where);
    // The frame count starts at 1, which keeps the default for endFrame from going below 0.
    s.frameCount = integerIn(settings, "frameCount", 1, 1, SsProjectLimits::kMaxFrames, where);
    s.startFrame = integerIn(settings, "startFrame", 0, 0, SsProjectLimits::kMaxFrames - 1, where);
    // Without an endFrame the last frame counts: 60 frames end at 59. A written one may not come
    // before startFrame.
    s.endFrame = integerIn(settings, "endFrame", s.frameCount - 1, s.startFrame, SsProjectLimits::kMaxFrames - 1, where);
    s.canvasSize = pairOr(settings, "canvasSize", { 0, 0 }, where);
    s.pivot = pairOr(settings, "pivot", {}, where);
    if (s.canvasSize.x < 0 || s.canvasSize.y < 0 || s.canvasSize.x > SsProjectLimits::kMaxCanvas
            || s.canvasSize.y > SsProjectLimits::kMaxCanvas)
        fail(where + ": the canvas size is outside 0 to " + std::to_string(static_cast<int>(SsProjectLimits::kMaxCanvas)));
    animation.isSetup = text(element, "isSetup") == "1";
    const XMLElement *partAnimes = element->FirstChildElement("partAnimes");
    for (const XMLElement *partAnime = partAnimes ? partAnimes->FirstChildElement("partAnime") : nullptr; partAnime;
         partAnime = partAnime->NextSiblingElement("partAnime")) {
        SsPartAnime entry;
        entry.partName = text(partAnime, "partName");
        entry.partIndex = partIndex(context.pack.model, entry.partName);
        // Data for an unknown part is an error, unlike an unknown attribute, which is passed over
        // below.
        if (entry.partIndex < 0)
            fail(where + ": no part \"" + entry.partName + "\"");
        const XMLElement *attributes = partAnime->FirstChildElement("attributes");
        for (const XMLElement *attribute = attributes ? attributes->FirstChildElement("attribute") : nullptr; attribute;
             attribute = attribute->NextSiblingElement("attribute")) {
            SsAttributeTag tag;
            const char *word = attribute->Attribute("tag");
            // tag is set only when the word is known, so it must not be read before this test
            // succeeds. Keys of skipped attributes are not read and do not count towards the key
            // bound.
            if (word && ssAttributeTagFromWord(word, &tag))
                entry.attributes.push_back(readAttribute(attribute, tag, context, where + " " + entry.partName + " " + word));
        }
        animation.partAnimes.push_back(std::move(entry));
    }
    return animation;
}

// Reads one pack in the order its contents depend on each other: cell map names, then parts, then
// animations. References to other packs and to effects stay as names here and are resolved once
// the whole project is loaded.
SsAnimePack readPack(const ProjectFolders &folders, const std::string &fileName, const SsProject &project,
                     ReadBudget &budget)
{
    const Document document(confinedPath(folders.folder, folders.anime, fileName), "SpriteStudioAnimePack", budget);
    const XMLElement *root = document.root();
    // versionNumber packs the version into one integer, so 2.00.01 compares as 20001.
    if (versionNumber(root) < 20001)
        fail(fileName + ": packs below version 2.00.01 are not read");
    SsAnimePack pack;
    pack.fileName = fileName;
    pack.name = text(root, "name");
    pack.cellmapNames = valueList(root, "cellmapNames");
    for (const std::string &name : pack.cellmapNames) {
        const auto found = std::find(project.cellmapNames.begin(), project.cellmapNames.end(), name);
        if (found == project.cellmapNames.end())
            fail(fileName + ": the cell map \"" + name + "\" is not one of the project's");
        // Pushed once per name, which keeps cellMapIndices parallel to cellmapNames; readKeyValue
        // indexes both with the same mapId.
        pack.cellMapIndices.push_back(static_cast<int>(found - project.cellmapNames.begin()));
    }
    const XMLElement *model = root->FirstChildElement("Model");
    const XMLElement *partList = model ? model->FirstChildElement("partList") : nullptr;
    for (const XMLElement *value = partList ? partList->FirstChildElement("value") : nullptr; value;
         value = value->NextSiblingElement("value")) {
        if (pack.model.partList.size() >= static_cast<size_t>(SsProjectLimits::kMaxParts))
            fail(fileName + ": more than " + std::to_string(SsProjectLimits::kMaxParts) + " parts");
        // The size is taken before the push, so the first part gets position 0.
        pack.model.partList.push_back(readPart(value, static_cast<int>(pack.model.partList.size()), fileName));
    }
    // Also catches a pack without a Model or partList element.
    if (pack.model.partList.empty())
        fail(fileName + ": no parts");
    // Made once for all the animations below; a new one for each would restart the key count.
    PackContext context { project, pack };
    const XMLElement *animeList = root->FirstChildElement("animeList");
    for (const XMLElement *anime = animeList ? animeList->FirstChildElement("anime") : nullptr; anime;
         anime = anime->NextSiblingElement("anime"))
        pack.animeList.push_back(readAnimation(anime, context));
    return pack;
}

// Instance parts name a pack and an animation by name; each must exist, and no animation may
// reach itself through them.
void resolveInstances(SsProject *project)
{
    // Needs the complete animeList, since a part may name a pack that is listed after its own.
    for (SsAnimePack &pack : project->animeList) {
        for (SsPart &part : pack.model.partList) {
            if (part.type != SsPartType::Instance)
                continue;
            part.refPackIndex = project->packIndex(part.refAnimePack);
            if (part.refPackIndex < 0)
                fail(pack.fileName + " part " + part.name + ": no pack \"" + part.refAnimePack + "\"");
            // Relies on fail not returning: a negative index would otherwise be used here.
            const SsAnimePack &target = project->animeList[static_cast<size_t>(part.refPackIndex)];
            part.refAnimeIndex = target.animationIndex(part.refAnime);
            if (part.refAnimeIndex < 0)
                fail(pack.fileName + " part " + part.name + ": no animation \"" + part.refAnime + "\" in "
                     + part.refAnimePack);
        }
    }
    // An instance part plays its target in every animation of its pack, so the circle is one
    // between packs. 0 unvisited, 1 on the path, 2 done.
    std::vector<int> state(project->animeList.size(), 0);
    // A depth-first walk along the instance references. If pack A plays B and B plays A, visiting
    // A marks it 1, B is visited from it, and B's part then meets A still at 1, which is the
    // circle. A std::function is used because the lambda has to call itself.
    std::function<void(size_t)> visit = [&](size_t index) {
        state[index] = 1;
        for (const SsPart &part : project->animeList[index].model.partList) {
            if (part.refPackIndex < 0)
                continue;
            const size_t next = static_cast<size_t>(part.refPackIndex);
            if (state[next] == 1)
                fail(project->animeList[index].fileName + " part " + part.name + ": the instance leads back to "
                     + project->animeList[next].name);
            // A pack in state 2 is not walked again, so two parts may share a target without it
            // being taken for a circle.
            if (state[next] == 0)
                visit(next);
        }
        state[index] = 2;
    };
    // Starts from each pack not yet reached, as packs need not be connected to one another.
    for (size_t i = 0; i < state.size(); ++i) {
        if (state[i] == 0)
            visit(i);
    }
}

// An emitter names its cell map by file name (or by the map's name and ".ssce") among all the
// project's maps; one that names none, or no cell in it, draws nothing.
void resolveEffectCells(SsProject *project)
{
    for (SsEffectFile &effect : project->effectList) {
        for (SsEffectEmitter &emitter : effect.emitters) {
            // The search ends at the first map that has the cell, as cellMap then is no longer
            // negative.
            for (size_t i = 0; i < project->cellmapList.size() && emitter.cellMap < 0; ++i) {
                const SsCellMap &map = project->cellmapList[i];
                // A map named "body" in a file "sub/body.ssce" is found under "body.ssce" as well
                // as under its file name.
                if (!emitter.cellMapName.empty()
                        && (map.fileName == emitter.cellMapName || map.name + ".ssce" == emitter.cellMapName)) {
                    emitter.cell = map.cellIndex(emitter.cellName);
                    // A map that matches but lacks the cell leaves cellMap at -1, so the search
                    // goes on to the maps after it.
                    emitter.cellMap = emitter.cell >= 0 ? static_cast<int>(i) : -1;
                }
            }
        }
    }
}

// An effect part names an effect of the project by its name; an empty name plays nothing.
void resolveEffects(SsProject *project)
{
    for (SsAnimePack &pack : project->animeList) {
        for (SsPart &part : pack.model.partList) {
            if (part.type != SsPartType::Effect || part.refEffectName.empty())
                continue;
            // The index, not the name, is what checkDecodedSizes goes by, so this has to run
            // before it.
            part.refEffectIndex = project->effectIndex(part.refEffectName);
            if (part.refEffectIndex < 0)
                fail(pack.fileName + " part " + part.name + ": no effect \"" + part.refEffectName + "\"");
        }
    }
}

// The particle slots one effect simulates: each sub-emitter's once for each slot of its parent.
long long particleSlots(const SsEffectFile &effect)
{
    // With a parent of 50 particles and a sub-emitter of 10, the sum is 50 + 50 * 10 = 550. own is
    // a long long so that the product is formed in 64 bits.
    long long slots = 0;
    for (const SsEffectEmitter &emitter : effect.emitters) {
        const long long own = emitter.behavior.maximumParticle;
        slots += emitter.parent < 0 ? own
                                    : own * effect.emitters[static_cast<size_t>(emitter.parent)].behavior.maximumParticle;
    }
    return slots;
}

// What each pack's animations decode, with the packs their instance parts play (instances may
// fan out: every count saturates at its bound), so that no animation decodes past the bounds.
void checkDecodedSizes(const SsProject &project)
{
    // parts doubles as the marker for work done: -1 means the pack is not yet counted. A counted
    // pack has 0 or more.
    struct Size {
        long long parts = -1;
        long long slots = 0;
    };
    // Sized once and never grown, because sizeOf hands out references into it and holds one across
    // its recursive calls.
    std::vector<Size> sizes(project.animeList.size());
    const long long partBound = SsProjectLimits::kMaxDecodedParts, slotBound = SsProjectLimits::kMaxParticleSlots;
    // Packs that others play come first in no particular order: the circles are refused, so the
    // walk ends.
    std::function<const Size &(size_t)> sizeOf = [&](size_t index) -> const Size & {
        Size &size = sizes[index];
        if (size.parts >= 0)
            return size;
        // Summed apart from the stored entry, which is written only when complete. A pack of 3
        // parts, one of them playing a pack of 5, counts 3 + 5 = 8: the instance part itself is
        // included.
        Size total { 0, 0 };
        for (const SsPart &part : project.animeList[index].model.partList) {
            ++total.parts;
            if (part.refEffectIndex >= 0)
                total.slots += particleSlots(project.effectList[static_cast<size_t>(part.refEffectIndex)]);
            if (part.refPackIndex >= 0) {
                const Size &inner = sizeOf(static_cast<size_t>(part.refPackIndex));
                total.parts += inner.parts;
                total.slots += inner.slots;
            }
            // Capped after each part at one past the bound, which is enough to fail the check
            // below. Without it, a chain of packs that each play the previous one twice would
            // double the count at each step until it overflowed.
            total.parts = std::min(total.parts, partBound + 1);
            total.slots = std::min(total.slots, slotBound + 1);
        }
        size = total;
        return size;
    };
    for (size_t i = 0; i < sizes.size(); ++i) {
        const SsAnimePack &pack = project.animeList[i];
        // Results are remembered, so a pack already counted for another one is not counted again.
        const Size &size = sizeOf(i);
        if (size.parts > partBound)
            fail(pack.fileName + ": its animations decode more than " + std::to_string(partBound)
                 + " parts with those of the animations its instance parts play");
        if (size.slots > slotBound)
            fail(pack.fileName + ": its effects simulate more than " + std::to_string(slotBound) + " particles");
        // Only the pack's own mask parts count here, not those of packs it plays.
        const long long masks = std::count_if(pack.model.partList.begin(), pack.model.partList.end(),
                                              [](const SsPart &part) { return part.type == SsPartType::Mask; });
        if (masks > SsProjectLimits::kMaxMasks)
            fail(pack.fileName + ": more than " + std::to_string(SsProjectLimits::kMaxMasks) + " mask parts");
    }
}

// Loads the files in the order they depend on one another, then links them and checks the totals.
// Errors leave through exceptions, and the unique_ptr frees what was built so far.
std::unique_ptr<SsProject> readProject(const std::string &path)
{
    // One budget for the project file and all the files it lists.
    ReadBudget budget { SsProjectLimits::kMaxProjectBytes };
    const Document document(path, "SpriteStudioProject", budget);
    const XMLElement *root = document.root();
    if (versionNumber(root) < 20000)
        fail(path + ": projects below version 2.00.00 are not read");
    auto project = std::make_unique<SsProject>();
    project->filePath = path;
    project->name = text(root, "name");
    const XMLElement *settings = root->FirstChildElement("settings");
    // "art/hero.sspj" gives the folder "art"; a bare file name gives ".", the current directory.
    const size_t slash = path.find_last_of('/');
    const ProjectFolders folders { slash == std::string::npos ? "." : path.substr(0, slash),
                                   text(settings, "animeBaseDirectory"), text(settings, "cellMapBaseDirectory"),
                                   text(settings, "imageBaseDirectory"), text(settings, "effectBaseDirectory") };
    project->cellmapNames = valueList(root, "cellmapNames");
    project->animepackNames = valueList(root, "animepackNames");
    project->effectFileNames = valueList(root, "effectFileNames");
    // Cell maps come first: packs look up their cells by name while their keys are read. Each list
    // is filled in the order of its names, so an index into the names is also an index into the
    // loaded files.
    for (const std::string &name : project->cellmapNames)
        project->cellmapList.push_back(readCellMap(folders, name, budget));
    for (const std::string &name : project->effectFileNames)
        project->effectList.push_back(ssReadEffectFile(confinedPath(folders.folder, folders.effect, name), name, budget));
    // Needs both the cell maps and the effects, which are complete at this point.
    resolveEffectCells(project.get());
    for (const std::string &name : project->animepackNames)
        project->animeList.push_back(readPack(folders, name, *project, budget));
    resolveInstances(project.get());
    resolveEffects(project.get());
    // Must stay last. It follows the indices set by the two calls before it, and its recursion
    // ends only because resolveInstances has refused circles.
    checkDecodedSizes(*project);
    return project;
}

} // namespace

// Names are compared exactly; of two cells with the same name the first is found, and -1 means
// none.
int SsCellMap::cellIndex(const std::string &cellName) const
{
    for (size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].name == cellName)
            return static_cast<int>(i);
    }
    return -1;
}

// Null when the part has no keys of this kind listed. The pointer leads into attributes, so it is
// valid only while that vector is unchanged.
const SsAttribute *SsPartAnime::attribute(SsAttributeTag tag) const
{
    for (const SsAttribute &entry : attributes) {
        if (entry.tag == tag)
            return &entry;
    }
    return nullptr;
}

int SsAnimePack::animationIndex(const std::string &animationName) const
{
    for (size_t i = 0; i < animeList.size(); ++i) {
        if (animeList[i].name == animationName)
            return static_cast<int>(i);
    }
    return -1;
}

// The first animation marked as setup, or null; the pointer is valid as long as animeList is not
// changed.
const SsAnimation *SsAnimePack::setupAnimation() const
{
    for (const SsAnimation &animation : animeList) {
        if (animation.isSetup)
            return &animation;
    }
    return nullptr;
}

// Compares the name stored inside the effect file, not the file name the project lists.
int SsProject::effectIndex(const std::string &effectName) const
{
    for (size_t i = 0; i < effectList.size(); ++i) {
        if (effectList[i].name == effectName)
            return static_cast<int>(i);
    }
    return -1;
}

// Compares the pack's own name, not its file name, and takes the first match. As it searches
// animeList, it finds only packs that are already loaded.
int SsProject::packIndex(const std::string &packName) const
{
    for (size_t i = 0; i < animeList.size(); ++i) {
        if (animeList[i].name == packName)
            return static_cast<int>(i);
    }
    return -1;
}

// The boundary where the reader's exceptions become a null result. error may be null and is left
// untouched on success, so test the returned pointer rather than the text.
std::unique_ptr<SsProject> loadSsProject(const std::string &path, std::string *error)
{
    try {
        return readProject(path);
    } catch (const LoadError &e) {
        if (error)
            *error = e.reason;
        std::fprintf(stderr, "SpriteStudio: %s\n", e.reason.c_str());
    } catch (const std::bad_alloc &) {
        if (error)
            *error = path + ": out of memory";
    }
    return nullptr;
}

// Kinds appear once each, in the order they are first met: parts of type mesh, armature, mesh give
// "mesh, armature".
std::string ssUndrawnPartKinds(const SsProject &project)
{
    std::vector<SsPartType> kinds;
    for (const SsAnimePack &pack : project.animeList) {
        for (const SsPart &part : pack.model.partList) {
            // Extend this list when another kind gets drawn, or it will still be reported. Null
            // parts count as drawn so that they are not named.
            const bool drawn = part.type == SsPartType::Normal || part.type == SsPartType::Instance
                               || part.type == SsPartType::Null || part.type == SsPartType::Mask
                               || part.type == SsPartType::Effect;
            if (!drawn && std::find(kinds.begin(), kinds.end(), part.type) == kinds.end())
                kinds.push_back(part.type);
        }
    }
    std::string text;
    for (SsPartType kind : kinds)
        text += (text.empty() ? "" : ", ") + std::string(ssPartTypeWord(kind));
    return text;
}
