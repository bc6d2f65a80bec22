// Shows an animated GIF: the GIF advances its own pictures while the motion supplies flip,
// opacity, colour, scale, rotation, offset and centre.
#pragma once

#include "animation/GifAnimation.h"
#include "animation/SpritePlayer.h"

namespace vexa {

class GifPlayer : public SpritePlayer {
public:
    static GifPlayer* createWithAnimationData(data::AnimationData* animation, data::ResourceInfoData* resourceInfo);
    ~GifPlayer() override;

    virtual bool initWithFilename(const std::string& path);
    virtual bool initWithAnimationData(data::AnimationData* animation, data::ResourceInfoData* resourceInfo);
    virtual GifAnimation* getGifAnimation() const { return _gifAnimation; }
    virtual void setGifAnimation(GifAnimation* gif);
    void play(int motionId, int directionId, float seconds) override;
    void update(float dt) override;

protected:
    GifPlayer() = default;

private:
    void showBitmap(const GifFrame::Bitmap* bitmap);

    GifAnimation* _gifAnimation = nullptr;
};

} // namespace vexa
