/*
 * Works out what each part of an animation looks like at one frame and draws the result through
 * the current renderer. setAnimation must come first: it builds one state per part and gathers the
 * key tracks; update then decodes the frame at nowPlatTime into those states, and draw reads them
 * without changing them. Parts are decoded in index order, because a child reads its parent's
 * finished matrix and opacity, but drawn in priority order through _order, which points into
 * _states. An instance part holds a decoder of its own, which is prepared, decoded and drawn from
 * the outer one.
 */
#include "SsAnimeDecoder.h"

#include "ISsRenderer.h"
#include "SsCellMapList.h"
#include "SsInterpolation.h"
#include "SsProject.h"

#include <algorithm>
#include <cmath>

namespace {

using Tag = SsAttributeTag;

// The key at or before the frame and the one after it; before the first key the first.
struct KeyPair {
    // Null only when the track is missing or has no keys.
    const SsKeyframe *left = nullptr;
    // Null when the left key's value is to be held as it is, with nothing to blend towards.
    const SsKeyframe *right = nullptr;
    bool beforeFirst = false;
};

// The search needs the keys sorted by time. With keys at 0, 10 and 20, frame 5 gives 0 and 10,
// frame 10 gives the key at 10 alone, and frame 25 gives the key at 20 alone.
KeyPair keysAt(const SsAttribute *attribute, int frame)
{
    KeyPair pair;
    if (!attribute || attribute->keys.empty())
        return pair;
    const auto &keys = attribute->keys;
    const auto after = std::upper_bound(keys.begin(), keys.end(), frame,
                                        [](int time, const SsKeyframe &key) { return time < key.time; });
    // Left is filled in even here, so callers that care whether the key is in force yet must test
    // beforeFirst.
    if (after == keys.begin()) {
        pair.left = &keys.front();
        pair.beforeFirst = true;
        return pair;
    }
    pair.left = &*(after - 1);
    if (after != keys.end() && pair.left->time != frame && pair.left->ipType != SsInterpolationType::None)
        pair.right = &*after;
    return pair;
}

// Shown only by a HIDE key of 0 at or before the frame, the setup's keys standing in before the
// animation's first.
bool shownAt(const SsAttribute *current, const SsAttribute *setup, int frame)
{
    // A part without a HIDE key in force in either track stays hidden. The key's value is held and
    // not blended, so showing switches exactly on a key.
    KeyPair hidden = keysAt(current, frame);
    if (!hidden.left || hidden.beforeFirst)
        hidden = keysAt(setup, frame);
    return hidden.left && !hidden.beforeFirst && hidden.left->value == 0;
}

// The keys that give the value: the current animation's, and before its first key the setup's
// first key of the same tag when there is one.
KeyPair valueKeys(const SsAttribute *current, const SsAttribute *setup, int frame)
{
    // The setup track is read at the same frame as the animation's own. When it has no keys, the
    // animation's first key applies already before its time.
    KeyPair pair = keysAt(current, frame);
    if (!pair.left || (pair.beforeFirst && setup && !setup->keys.empty() && setup != current)) {
        KeyPair fromSetup = keysAt(setup, frame);
        if (fromSetup.left)
            return fromSetup;
    }
    return pair;
}

// The blend factor from the left key to the right one, 0 without a right key.
float factor(const KeyPair &pair, int frame)
{
    if (!pair.right)
        return 0;
    // Interpolating from 0 to 1 instead of between key values gives a plain fraction, which
    // corners and colours can share.
    return ssInterpolate(pair.left->ipType, pair.left->curve, static_cast<float>(frame), pair.left->time, 0,
                         pair.right->time, 1);
}

uint8_t blendByte(uint8_t a, uint8_t b, float r)
{
    // Rounds to nearest and clamps before the cast, since a factor outside 0 to 1 could leave the
    // byte range: from 200 to 250 at 1.5 is 275, which becomes 255 instead of wrapping to 19.
    return static_cast<uint8_t>(std::clamp(std::lround(a + r * (b - a)), 0L, 255L));
}

SsPartColor blendColors(const SsPartColor &a, const SsPartColor &b, float r)
{
    // The blend type and the other fields not set below come from the left key; only the corners
    // are mixed, and one side with separate corners is enough to make the result per vertex.
    SsPartColor result = a;
    result.perVertex = a.perVertex || b.perVertex;
    for (size_t i = 0; i < 4; ++i) {
        const SsColorBlendValue &from = a.corners[i], &to = b.corners[i];
        SsColorBlendValue &out = result.corners[i];
        out.r = blendByte(from.r, to.r, r);
        out.g = blendByte(from.g, to.g, r);
        out.b = blendByte(from.b, to.b, r);
        out.a = blendByte(from.a, to.a, r);
        out.rate = std::clamp(from.rate + r * (to.rate - from.rate), 0.0f, 1.0f);
    }
    return result;
}

} // namespace

SsAnimeDecoder::SsAnimeDecoder() = default;

SsAnimeDecoder::~SsAnimeDecoder()
{
    delete _ownedCellMapList;
}

// Takes ownership of the cell map list but keeps plain pointers to the model, animation and
// project, which must outlive their use here. Nested decoders are set up through prepare instead,
// so they borrow the outer decoder's list.
void SsAnimeDecoder::setAnimation(const SsModel *model, const SsAnimation *animation, SsCellMapList *cellMapList,
                                  const SsProject *project)
{
    // Passing the list already owned keeps it alive; deleting it here would leave prepare with a
    // dangling pointer.
    if (_ownedCellMapList != cellMapList)
        delete _ownedCellMapList;
    _ownedCellMapList = cellMapList;
    prepare(model, animation, cellMapList, project, 0);
}

void SsAnimeDecoder::prepare(const SsModel *model, const SsAnimation *animation, const SsCellMapList *cellMapList,
                             const SsProject *project, int depth)
{
    _animation = animation;
    _project = project;
    _cellMapList = cellMapList;
    _startFrame = animation->settings.startFrame;
    _endFrame = animation->settings.endFrame;
    _frameCount = animation->settings.frameCount;
    _fps = animation->settings.fps;
    const size_t count = model->partList.size();
    // Clearing first destroys the old effects and nested decoders, so nothing of the previous
    // animation survives in a reused state.
    _states.clear();
    _states.resize(count);
    _attributes.assign(count, PartAttributes());
    _inheritAlpha.assign(count, true);
    const SsAnimePack *ownPack = nullptr;
    // The pack is recognised by the address of its model, so the caller must pass the model inside
    // the project and not a copy.
    for (const SsAnimePack &pack : project->animeList) {
        if (&pack.model == model)
            ownPack = &pack;
    }
    const SsAnimation *setup = ownPack ? ownPack->setupAnimation() : nullptr;
    const auto collect = [&](const SsAnimation *source, bool isSetup) {
        for (const SsPartAnime &partAnime : source->partAnimes) {
            // The part index is used unchecked and must lie within the model's part list.
            PartAttributes &attributes = _attributes[static_cast<size_t>(partAnime.partIndex)];
            // Set by a track in either the setup or the animation; a part with neither is hidden
            // when decoded.
            attributes.animated = true;
            for (const SsAttribute &attribute : partAnime.attributes)
                (isSetup ? attributes.setup : attributes.current)[static_cast<size_t>(attribute.tag)] = &attribute;
        }
    };
    // When the setup animation itself is played, its keys are gathered once, as the current ones.
    if (setup && setup != animation)
        collect(setup, true);
    collect(animation, false);
    for (size_t i = 0; i < count; ++i) {
        const SsPart &part = model->partList[i];
        SsPartState &state = _states[i];
        state.part = &part;
        state.index = static_cast<int>(i);
        // An inheriting part takes over its parent's setting, so a chain of them ends at the
        // nearest ancestor with rates of its own. This needs each parent to stand before its
        // children in the part list.
        _inheritAlpha[i] = part.inheritFromParent && part.parentIndex >= 0
                               ? _inheritAlpha[static_cast<size_t>(part.parentIndex)]
                               : part.inheritRates.alpha;
        // The part's own seed, for effects whose seed the file leaves open.
        if (part.refEffectIndex >= 0)
            state.effect = std::make_unique<SsEffectRenderer>(project->effectList[static_cast<size_t>(part.refEffectIndex)],
                                                              7573u * static_cast<uint32_t>(1 + i));
        // The loader has refused circles of instances; the depth bounds the nesting all the same.
        if (part.refPackIndex >= 0 && depth < static_cast<int>(project->animeList.size())) {
            const SsAnimePack &target = project->animeList[static_cast<size_t>(part.refPackIndex)];
            // The nested decoder is built once here and only decoded again per frame; it shares
            // the cell map list and project of this one.
            state.instance = std::make_unique<SsAnimeDecoder>();
            state.instance->prepare(&target.model, &target.animeList[static_cast<size_t>(part.refAnimeIndex)],
                                    cellMapList, project, depth + 1);
        }
    }
    // These pointers stay valid only while _states keeps its size, so the order is rebuilt after
    // the states are in place.
    _order.clear();
    for (const SsPartState &state : _states)
        _order.push_back(&state);
    reset();
}

void SsAnimeDecoder::reset()
{
    // Rewinds to the start frame; the states keep their old contents until the next update.
    nowPlatTime = static_cast<float>(_startFrame);
    loopCount = 0;
}

// The argument is not used: the caller moves nowPlatTime itself, and this decodes whatever frame
// that names. Before setAnimation it does nothing.
void SsAnimeDecoder::update(float)
{
    if (!_animation)
        return;
    // Takes the whole frame and holds the ends: with frames 0 to 29, a time of 12.7 decodes frame
    // 12 and a time of 31 decodes frame 29.
    const int frame = std::clamp(static_cast<int>(std::floor(nowPlatTime)), _startFrame, _endFrame);
    decode(frame, SsMatrix(), 1, true);
}

// The root values stand in for a parent at the top of the part tree: identity and full opacity for
// the outermost animation, the instance part's own values for a nested one.
void SsAnimeDecoder::decode(int frame, const SsMatrix &root, float rootAlpha, bool rootInfluence)
{
    for (size_t i = 0; i < _states.size(); ++i)
        decodePart(_states[i], _attributes[i], frame, root, rootAlpha, rootInfluence);
    // Priorities can change from frame to frame, so the order is made anew each time. The index
    // breaks ties, which keeps the result independent of the order left by the previous frame.
    std::stable_sort(_order.begin(), _order.end(), [](const SsPartState *a, const SsPartState *b) {
        return a->priority != b->priority ? a->priority < b->priority : a->index < b->index;
    });
}

// The fallback counts only when neither track has a key. A missing right key holds the left value;
// otherwise keys of 10 at frame 0 and 20 at frame 10 give 15 at frame 5 on a straight line.
float SsAnimeDecoder::valueAt(const PartAttributes &attributes, SsAttributeTag tag, int frame, float fallback)
{
    const size_t i = static_cast<size_t>(tag);
    const KeyPair pair = valueKeys(attributes.current[i], attributes.setup[i], frame);
    if (!pair.left)
        return fallback;
    if (!pair.right)
        return pair.left->value;
    return ssInterpolate(pair.left->ipType, pair.left->curve, static_cast<float>(frame), pair.left->time,
                         pair.left->value, pair.right->time, pair.right->value);
}

void SsAnimeDecoder::decodePart(SsPartState &state, const PartAttributes &attributes, int frame, const SsMatrix &root,
                                float rootAlpha, bool rootInfluence)
{
    const SsPart &part = *state.part;
    const SsPartState *parent = part.parentIndex >= 0 ? &_states[static_cast<size_t>(part.parentIndex)] : nullptr;
    const SsMatrix &parentMatrix = parent ? parent->matrix : root;
    const float parentAlpha = parent ? parent->alpha : rootAlpha;
    // Combines the part's own flag with that of the enclosing instance; the parent part has no say
    // in it.
    state.maskInfluence = part.maskInfluence && rootInfluence;
    // Emptied before any return or type test, so a hidden effect does not keep the particles of an
    // earlier frame.
    state.particles.clear();
    // A part without tracks draws nothing but still passes its parent's matrix on, so its children
    // stay in place.
    if (!attributes.animated) {
        state.matrix = state.drawMatrix = parentMatrix;
        state.alpha = state.drawAlpha = 1;
        state.visible = false;
        state.priority = 0;
        return;
    }
    const auto value = [&](Tag tag, float fallback) { return valueAt(attributes, tag, frame, fallback); };
    const bool bone = part.type == SsPartType::Armature;
    // The product applies from right to left: a point is turned about Z, then Y, then X, and moved
    // last. For an armature part the bone's rest position and angle replace zero where no key
    // gives a value.
    const SsMatrix local = SsMatrix::translation(value(Tag::POSX, bone ? part.bonePosition.x : 0),
                                                 value(Tag::POSY, bone ? part.bonePosition.y : 0), value(Tag::POSZ, 0))
                           * SsMatrix::rotationX(value(Tag::ROTX, 0)) * SsMatrix::rotationY(value(Tag::ROTY, 0))
                           * SsMatrix::rotationZ(value(Tag::ROTZ, bone ? part.boneRotation : 0));
    const float sx = value(Tag::SCLX, 1), sy = value(Tag::SCLY, 1);
    state.matrix = parentMatrix * local * SsMatrix::scale(sx, sy);
    // The local scale goes into the drawing matrix only. Children build on state.matrix, so they
    // do not inherit it.
    state.drawMatrix = parentMatrix * local * SsMatrix::scale(sx * value(Tag::LSCX, 1), sy * value(Tag::LSCY, 1));
    const float alpha = value(Tag::ALPH, 1);
    state.alpha = _inheritAlpha[static_cast<size_t>(state.index)] ? alpha * parentAlpha : alpha;
    const float localAlpha = value(Tag::LALP, 1);
    // A local opacity replaces the inherited one instead of multiplying it: 0.8 over an opacity of
    // 0.5 draws at 0.8. Exactly 1 counts as not set. Children still take state.alpha.
    state.drawAlpha = localAlpha != 1 ? localAlpha : state.alpha;
    state.priority = static_cast<int>(value(Tag::PRIO, 0));
    const size_t hide = static_cast<size_t>(Tag::HIDE);
    state.visible = shownAt(attributes.current[hide], attributes.setup[hide], frame);
    // Cleared for each frame because placeQuad can return without a cell, and drawing takes a null
    // cell to mean nothing to draw.
    state.cell = nullptr;
    state.cellMap = -1;
    if (part.type == SsPartType::Mask) {
        // A mask's own opacity never weakens it; only a local opacity does.
        state.drawAlpha = localAlpha != 1 ? localAlpha : 1;
        state.maskThreshold = std::clamp(static_cast<int>(value(Tag::MASK, 0)), 0, 255);
    }
    // Instances are decoded even while hidden, effects only while shown; the draw methods skip
    // hidden parts either way.
    if (part.type == SsPartType::Normal || part.type == SsPartType::Mask)
        placeQuad(state, attributes, frame);
    else if (state.instance)
        decodeInstance(state, attributes, frame);
    else if (state.effect && state.visible)
        decodeEffect(state, attributes, frame);
}

// The effect time follows the frame from the key in force: (frame - key) x speed + start. An
// independent effect counts its own frames from the key (the first frame shows start + speed),
// only those its part is shown, and repeats after its length, each pass with other particles.
void SsAnimeDecoder::decodeEffect(SsPartState &state, const PartAttributes &attributes, int frame)
{
    const size_t tag = static_cast<size_t>(Tag::EFCT);
    const KeyPair key = valueKeys(attributes.current[tag], attributes.setup[tag], frame);
    SsEffectValue playback;
    int keyTime = 0;
    // Before the first key the default playback applies, counted from frame 0.
    if (key.left && !key.beforeFirst) {
        playback = key.left->effect;
        keyTime = key.left->time;
    }
    const SsEffectRenderer &effect = *state.effect;
    double time = playback.independent ? playback.startTime + playback.speed * shownFrames(attributes, keyTime, frame)
                                       : (frame - keyTime) * static_cast<double>(playback.speed) + playback.startTime;
    int loop = 0;
    // Time wraps only once it is past the length, which must be above zero to divide by. With a
    // length of 30, 65.5 becomes 65, giving loop 2 at time 5, while exactly 30 stays in the first
    // pass.
    if (playback.independent && !effect.infinite() && effect.length() > 0 && time > effect.length()) {
        const double whole = std::trunc(time);
        loop = static_cast<int>(std::trunc(whole / effect.length()));
        time = std::fmod(whole, effect.length());
    }
    effect.particlesAt(time, loop, &state.particles);
}

// The frames from the first to the last, both counted, at which the part is shown.
int SsAnimeDecoder::shownFrames(const PartAttributes &attributes, int first, int last)
{
    const size_t hide = static_cast<size_t>(Tag::HIDE);
    int shown = 0;
    // The count starts again from the key at every decode, so any frame can be decoded without the
    // ones before it, at a cost that grows with the distance from the key. A range that ends
    // before it starts gives 0.
    for (int frame = first; frame <= last; ++frame)
        shown += shownAt(attributes.current[hide], attributes.setup[hide], frame) ? 1 : 0;
    return shown;
}

void SsAnimeDecoder::placeQuad(SsPartState &state, const PartAttributes &attributes, int frame)
{
    const auto keys = [&](Tag tag) {
        const size_t i = static_cast<size_t>(tag);
        return valueKeys(attributes.current[i], attributes.setup[i], frame);
    };
    const auto value = [&](Tag tag, float fallback) { return valueAt(attributes, tag, frame, fallback); };
    const KeyPair cellKey = keys(Tag::CELL);
    // The cell comes from the left key alone; cells switch on their keys and are not blended.
    const SsCellMapList::Entry *entry = cellKey.left ? _cellMapList->entry(cellKey.left->cellMap) : nullptr;
    // Leaves the vertices, UVs and colour of an earlier frame in the state; the null cell keeps
    // them from being drawn.
    if (!entry || cellKey.left->cell < 0)
        return;
    const SsCellMap &map = *entry->cellMap;
    const SsCell &cell = map.cells[static_cast<size_t>(cellKey.left->cell)];
    state.cell = &cell;
    state.cellMap = cellKey.left->cellMap;
    const float w = value(Tag::SIZX, cell.size.x), h = value(Tag::SIZY, cell.size.y);
    // Distances from the quad's left and top edges to the pivot. A cell of 100 by 50 with a
    // centred pivot gives 50 and 25, so the corners run from (-50, 25) to (50, -25).
    const float px = (cell.pivot.x + 0.5f + value(Tag::PVTX, 0)) * w;
    const float py = (0.5f - cell.pivot.y - value(Tag::PVTY, 0)) * h;
    // Top left, top right, bottom left, bottom right, with y up; the vertex offsets, the UVs and
    // the corner colours share this order.
    SsQuadVectors corners { SsVector2 { -px, py }, SsVector2 { w - px, py }, SsVector2 { -px, py - h },
                            SsVector2 { w - px, py - h } };
    // Vertex offsets are added before the drawing matrix is applied, so they turn and scale with
    // the part.
    const KeyPair vert = keys(Tag::VERT);
    const float r = vert.left ? factor(vert, frame) : 0;
    for (size_t i = 0; i < 4 && vert.left; ++i) {
        const SsVector2 &a = vert.left->vertices[i];
        const SsVector2 b = vert.right ? vert.right->vertices[i] : a;
        corners[i].x += a.x + r * (b.x - a.x);
        corners[i].y += a.y + r * (b.y - a.y);
    }
    for (size_t i = 0; i < 4; ++i)
        state.vertices[i] = state.drawMatrix.map(corners[i]);
    // UVs about the centre of the cell's rectangle, with the UV attributes and image flips.
    const float imageW = static_cast<float>(map.imageWidth), imageH = static_cast<float>(map.imageHeight);
    const float uL = cell.pos.x / imageW, uR = (cell.pos.x + cell.size.x) / imageW;
    const float vT = cell.pos.y / imageH, vB = (cell.pos.y + cell.size.y) / imageH;
    // For a rotated cell the quad's top edge runs up the left side of the rectangle in the image,
    // from its bottom to its top, which turns the picture upright again.
    const SsQuadVectors base = cell.rotated
                                   ? SsQuadVectors { SsVector2 { uL, vB }, SsVector2 { uL, vT }, SsVector2 { uR, vB },
                                                     SsVector2 { uR, vT } }
                                   : SsQuadVectors { SsVector2 { uL, vT }, SsVector2 { uR, vT }, SsVector2 { uL, vB },
                                                     SsVector2 { uR, vB } };
    const float cu = (uL + uR) / 2, cv = (vT + vB) / 2;
    // A flip is a negative scale about the cell's centre: with u from 0.25 to 0.5 the left corner
    // moves from 0.25 to 0.5 and stays inside the cell.
    const float su = value(Tag::UVSX, 1) * (value(Tag::IFLH, 0) != 0 ? -1 : 1);
    const float sv = value(Tag::UVSY, 1) * (value(Tag::IFLV, 0) != 0 ? -1 : 1);
    const float angle = value(Tag::UVRZ, 0) * 3.14159265358979f / 180;
    const float c = std::cos(angle), s = std::sin(angle);
    const float tu = value(Tag::UVTX, 0), tv = value(Tag::UVTY, 0);
    for (size_t i = 0; i < 4; ++i) {
        const float du = su * (base[i].x - cu), dv = sv * (base[i].y - cv);
        // Scaled first, then turned about the centre, then shifted by the UV offset.
        state.uvs[i] = { cu + tu + c * du - s * dv, cv + tv + s * du + c * dv };
    }
    const KeyPair color = keys(Tag::PCOL);
    // Reset first, because without a colour key the state would keep the colour of an earlier
    // frame.
    state.color = SsPartColor();
    if (color.left)
        state.color = color.right ? blendColors(color.left->color, color.right->color, factor(color, frame))
                                  : color.left->color;
}

void SsAnimeDecoder::decodeInstance(SsPartState &state, const PartAttributes &attributes, int frame)
{
    SsAnimeDecoder &inner = *state.instance;
    // Only the animation's own track is read here; the setup is not consulted.
    const KeyPair key = keysAt(attributes.current[static_cast<size_t>(Tag::IPRM)], frame);
    // Without a playback key the inner animation loops.
    SsInstanceValue playback;
    playback.infinity = true;
    if (key.left)
        playback = key.left->instance;
    // Before its first key the instance already uses that key's settings, but counts from frame 0.
    const int keyTime = key.left && !key.beforeFirst ? key.left->time : 0;
    // Both ends count: frames 0 to 29 make a length of 30.
    const int length = inner._endFrame - inner._startFrame + 1;
    long long local = static_cast<long long>(std::floor((frame - keyTime) * playback.speed)) + playback.startOffset;
    const long long loops = playback.infinity || playback.loopNum <= 0 ? 0 : playback.loopNum;
    // Holds the last frame of the last pass: with a length of 30 and 2 loops, 75 becomes 59, which
    // the modulo below turns into 29.
    if (loops > 0 && local >= loops * length)
        local = loops * length - 1;
    // Adding the length brings a negative position, from a negative offset for example, back into
    // range: -5 in a length of 30 becomes 25.
    local = ((local % length) + length) % length;
    const int innerFrame = playback.reverse ? inner._endFrame - static_cast<int>(local)
                                            : inner._startFrame + static_cast<int>(local);
    // Must run after the part's own values are set, since they become the root of the inner
    // animation. The drawing matrix is passed, so here the local scale does reach the inner parts.
    inner.decode(innerFrame, state.drawMatrix, state.drawAlpha, state.maskInfluence);
}

// Every mask clips the parts drawn before it: the stencil first holds all masks, and at each
// mask it is cleared and rebuilt from the masks after it, hidden masks keeping their place.
void SsAnimeDecoder::draw()
{
    ISsRenderer *renderer = SsCurrentRenderer::get();
    renderer->renderSetup();
    // Collected in drawing order, so that the count of masks passed is also the index of the next
    // one still in force.
    std::vector<const SsPartState *> masks;
    for (const SsPartState *state : _order) {
        if (state->part->type == SsPartType::Mask)
            masks.push_back(state);
    }
    if (!masks.empty()) {
        renderer->clearMask();
        drawMasks(renderer, masks, 0);
    }
    // With the order part A, mask 1, part B, mask 2, part C, A is drawn under both masks, B under
    // mask 2 and C under none.
    size_t passed = 0;
    for (const SsPartState *state : _order) {
        if (state->part->type == SsPartType::Mask) {
            renderer->clearMask();
            drawMasks(renderer, masks, ++passed);
        } else if (state->visible) {
            drawPart(renderer, *state);
        }
    }
    // Leaves the stencil test off for whatever is drawn next.
    if (!masks.empty())
        renderer->enableMask(false);
}

void SsAnimeDecoder::drawMasks(ISsRenderer *renderer, const std::vector<const SsPartState *> &masks, size_t from)
{
    for (size_t i = from; i < masks.size(); ++i) {
        // A mask that is hidden or has no cell is skipped here but still counted by the caller, so
        // the indices stay in step.
        if (masks[i]->visible && masks[i]->cell)
            renderer->renderPart(*masks[i]);
    }
}

void SsAnimeDecoder::drawPart(ISsRenderer *renderer, const SsPartState &state) const
{
    // The inner parts are drawn in their own order but within this part's place in the outer one.
    // Masks inside an instance are left out, and the inner draw is not called, so the stencil
    // built by the outermost draw stays in force.
    if (state.instance) {
        for (const SsPartState *inner : state.instance->_order) {
            if (inner->visible && inner->part->type != SsPartType::Mask)
                state.instance->drawPart(renderer, *inner);
        }
    } else if (state.effect) {
        drawEffect(renderer, state);
    } else if (state.cell && state.part->type == SsPartType::Normal) {
        renderer->renderPart(state);
    }
}

// Each particle is its emitter's cell, moved by the layout scale, turned and sized, then placed
// by the part; its colour takes the part's opacity.
void SsAnimeDecoder::drawEffect(ISsRenderer *renderer, const SsPartState &state) const
{
    if (state.particles.empty())
        return;
    // Sprites do not go through renderPart, so the stencil use has to be set here before the first
    // one.
    renderer->clipping(state);
    const SsEffectFile &effect = state.effect->effect();
    for (const SsParticle &particle : state.particles) {
        const SsEffectEmitter &emitter = effect.emitters[static_cast<size_t>(particle.emitter)];
        const SsCellMapList::Entry *entry = _cellMapList ? _cellMapList->entry(emitter.cellMap) : nullptr;
        // The first of the four bytes is the alpha: 128 on a part at 0.5 gives about 0.25.
        // Particles that come out fully transparent are skipped.
        const float alpha = particle.argb[0] / 255.0f * state.drawAlpha;
        if (!entry || emitter.cell < 0 || alpha <= 0)
            continue;
        const SsCellMap &map = *entry->cellMap;
        const SsCell &cell = map.cells[static_cast<size_t>(emitter.cell)];
        SsSprite sprite;
        sprite.width = std::trunc(cell.size.x);
        sprite.height = std::trunc(cell.size.y);
        sprite.pivot = { cell.pivot.x * sprite.width, cell.pivot.y * sprite.height };
        // Read from right to left, the sprite is sized, turned, moved and then placed by the part.
        // The layout scale therefore changes where a particle sits, not how large it is.
        sprite.matrix = state.drawMatrix
                        * SsMatrix::translation(effect.layoutScaleX * particle.position.x,
                                                effect.layoutScaleY * particle.position.y, 0)
                        * SsMatrix::rotationZ(particle.rotation) * SsMatrix::scale(particle.scale.x, particle.scale.y);
        const float imageW = static_cast<float>(map.imageWidth), imageH = static_cast<float>(map.imageHeight);
        sprite.uv1 = { cell.pos.x / imageW, cell.pos.y / imageH };
        sprite.uv2 = { (cell.pos.x + cell.size.x) / imageW, (cell.pos.y + cell.size.y) / imageH };
        // The corners are not reordered for a rotated cell as in placeQuad; the flag leaves that
        // to the renderer.
        sprite.rotated = cell.rotated;
        sprite.color = { particle.argb[1] / 255.0f, particle.argb[2] / 255.0f, particle.argb[3] / 255.0f, alpha };
        // Blend mode and texture are state for the sprite that follows, so both must be set before
        // it is drawn.
        renderer->setBlendMode(emitter.additive ? SsBlendType::Add : SsBlendType::Mix);
        renderer->setTexture(emitter.cellMap, &cell);
        renderer->drawSprite(sprite);
    }
}

// The animation's origin in whole pixels from the canvas's top left corner: a canvas of 200 by 100
// with a centred pivot gives (100, 50). Without an animation it is zero.
SsVector2 SsAnimeDecoder::canvasOrigin() const
{
    if (!_animation)
        return {};
    const SsAnimationSettings &s = _animation->settings;
    return { std::trunc((0.5f - s.pivot.x) * s.canvasSize.x), std::trunc((0.5f - s.pivot.y) * s.canvasSize.y) };
}

// Turns y over, as the animation's y points up and the canvas's down: with the origin at (100,
// 50), the point (10, 20) lands on (110, 30).
SsVector2 SsAnimeDecoder::canvasPixel(SsVector2 point) const
{
    const SsVector2 origin = canvasOrigin();
    return { origin.x + point.x, origin.y - point.y };
}
