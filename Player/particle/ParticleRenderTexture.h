// An off-screen picture of the window's size for particles, whose pixels can be read back at
// their place in a frame.
#pragma once

#include "2d/CCRenderTexture.h"
#include "data/RecordMacros.h"
#include "renderer/CCCustomCommand.h"

#include <functional>

namespace cocos2d {
class Image;
class Node;
} // namespace cocos2d

namespace vexa {

class ParticleRenderTexture : public cocos2d::RenderTexture {
public:
    // Receives the pixels (rows top first) and the node the texture was made for; the image goes
    // after the call unless the callback retains it.
    using CaptureCallback = std::function<void(cocos2d::Image* image, cocos2d::Node* node)>;

    // RGBA8888 without a depth buffer; null for a size the backend refuses.
    static ParticleRenderTexture* create(int width, int height);

    // Reads the texture once everything queued before has been drawn; at once when nothing
    // renders (a headless run).
    void capture(const CaptureCallback& callback);

    VEXA_RETAIN(cocos2d::Node, Node)
    VEXA_VALUE(int, Width, 0)
    VEXA_VALUE(int, Height, 0)

protected:
    ParticleRenderTexture() = default;

private:
    void readInto(const CaptureCallback& callback);

    cocos2d::CustomCommand _captureCommand;
};

} // namespace vexa
