// Shows an animation whose frames are cells of one still image.
#pragma once

#include "animation/SpritePlayer.h"

namespace vexa {

// Made through a replaceable function pointer, since a static method cannot be overridden in a
// subclass.
class ImagePlayer : public SpritePlayer {
public:
    using CreateFunc = ImagePlayer* (*)(data::AnimationData*, data::ResourceInfoData*);
    static CreateFunc createWithAnimationData;
    // Affects the players made afterwards. func must not be null, as the pointer is called without
    // a check.
    static void setCreateWithAnimationData(CreateFunc func) { createWithAnimationData = func; }
    static ImagePlayer* _createWithAnimationData(data::AnimationData* animation, data::ResourceInfoData* resourceInfo);

    virtual bool initWithAnimationData(data::AnimationData* animation, data::ResourceInfoData* resourceInfo);
    void play(int motionId, int directionId, float seconds) override;
    void update(float dt) override;

protected:
    ImagePlayer() = default;
};

} // namespace vexa
