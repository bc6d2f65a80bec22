// Evaluates every part of one animation at a frame and draws the visible ones in priority order
// through the current renderer.
#ifndef SSANIMEDECODER_H
#define SSANIMEDECODER_H

#include "SsAnimePack.h"
#include "SsPartState.h"

#include <array>
#include <vector>

class ISsRenderer;
class SsCellMapList;
class SsProject;
struct SsAnimation;
struct SsAttribute;
struct SsModel;

class SsAnimeDecoder {
public:
    SsAnimeDecoder();
    virtual ~SsAnimeDecoder();

    // Prepares the part states; takes over the cell map list.
    void setAnimation(const SsModel *model, const SsAnimation *animation, SsCellMapList *cellMapList,
                      const SsProject *project);
    void reset();
    // Computes every part at the play time (frames); the step is what was advanced since the
    // last update.
    virtual void update(float step = 0);
    virtual void draw();

    float nowPlatTime = 0;
    int loopCount = 0;
    int getStartFrame() const { return _startFrame; }
    int getEndFrame() const { return _endFrame; }
    int getFrameCount() const { return _frameCount; }
    int getFps() const { return _fps; }
    const std::vector<SsPartState> &partStates() const { return _states; }
    // The states in drawing order: priority, then part index.
    const std::vector<const SsPartState *> &drawOrder() const { return _order; }
    const SsCellMapList *cellMapList() const { return _cellMapList; }
    const SsAnimation *animation() const { return _animation; }
    // The animation's origin in its canvas, in pixels from the left and top edges.
    SsVector2 canvasOrigin() const;
    // A point of the animation (y up) in canvas pixels (y down).
    SsVector2 canvasPixel(SsVector2 point) const;

    // Every visible normal part, in drawing order, with those of instance parts in their place.
    template <typename Visit>
    void visitDrawn(const Visit &visit) const
    {
        for (const SsPartState *state : _order) {
            if (!state->visible)
                continue;
            if (state->instance)
                state->instance->visitDrawn(visit);
            else if (state->cell && state->part->type == SsPartType::Normal)
                visit(*state);
        }
    }

private:
    struct PartAttributes {
        std::array<const SsAttribute *, kSsAttributeCount> current {};
        std::array<const SsAttribute *, kSsAttributeCount> setup {};
        bool animated = false;
    };

    void prepare(const SsModel *model, const SsAnimation *animation, const SsCellMapList *cellMapList,
                 const SsProject *project, int depth);
    static float valueAt(const PartAttributes &attributes, SsAttributeTag tag, int frame, float fallback);
    void decode(int frame, const SsMatrix &root, float rootAlpha, bool rootInfluence);
    void decodePart(SsPartState &state, const PartAttributes &attributes, int frame, const SsMatrix &root,
                    float rootAlpha, bool rootInfluence);
    void placeQuad(SsPartState &state, const PartAttributes &attributes, int frame);
    void decodeInstance(SsPartState &state, const PartAttributes &attributes, int frame);
    void decodeEffect(SsPartState &state, const PartAttributes &attributes, int frame);
    static int shownFrames(const PartAttributes &attributes, int first, int last);
    // Masks from the one given on into the stencil, in drawing order.
    static void drawMasks(ISsRenderer *renderer, const std::vector<const SsPartState *> &masks, size_t from);
    // A part drawn to the screen: its quad, its effect's particles or its instance's parts (whose
    // masks play no part).
    void drawPart(ISsRenderer *renderer, const SsPartState &state) const;
    void drawEffect(ISsRenderer *renderer, const SsPartState &state) const;

    const SsAnimation *_animation = nullptr;
    const SsProject *_project = nullptr;
    const SsCellMapList *_cellMapList = nullptr;
    SsCellMapList *_ownedCellMapList = nullptr;
    std::vector<SsPartState> _states;
    std::vector<PartAttributes> _attributes;
    std::vector<bool> _inheritAlpha;
    std::vector<const SsPartState *> _order;
    int _startFrame = 0;
    int _endFrame = 0;
    int _frameCount = 0;
    int _fps = 0;
};

#endif // SSANIMEDECODER_H
