// Shows a SpriteStudio animation from the converted file (".ssbp"): the animation named by the
// motion's direction, at the frame the motion's play position gives, each frame drawn as the
// quads the converter baked. The motion supplies flip, opacity, colour, scale, rotation, offset
// and centre as for the other players; the Player draws it through its render texture with the
// alpha mask this player fills.
#pragma once

#include "animation/SSPartColor.h"
#include "animation/SSPlayerMasks.h"
#include "animation/SpritePlayer.h"
#include "base/CCString.h"
#include "data/AnimationOnlyData.h"
#include "math/CCGeometry.h"
#include "renderer/CCTrianglesCommand.h"

#include <memory>
#include <string>
#include <vector>

namespace tessal {
struct SsbpAnimation;
struct SsbpData;
struct SsbpQuad;
}

namespace cocos2d {
class GLProgramState;
class Texture2D;
}

namespace vexa {

class SSPlayer : public SpritePlayer {
public:
    static SSPlayer* createWithAnimationData(data::AnimationData* animation, data::ResourceInfoData* resourceInfo);
    ~SSPlayer() override;

    // The name the data is held under: the file name without folder and extension.
    static std::string dataNameOf(const std::string& path);
    // False, with a line naming the record, for a canvas size no texture holds.
    static bool isSizeAccepted(const data::AnimationOnlyData* file, const data::AnimationInfoData* info);
    // Tells that an animation's resource info names no animation-only resource of the project.
    static void tellMissingFile(const data::AnimationData* animation, const data::ResourceInfoData* resourceInfo);

    virtual bool init(const std::string& path);
    virtual bool initWithAnimationData(data::AnimationData* animation, data::ResourceInfoData* resourceInfo);
    // Plays the named animation from the start frame, limited to its last frame; false when the
    // file has no such animation.
    virtual bool play(const std::string& name, int loop, int startFrame);
    void play(int motionId, int directionId, float seconds) override;
    void update(float dt) override;
    void draw(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform, uint32_t flags) override;

    virtual cocos2d::__String* getDataName() const { return _dataName; }
    virtual void setDataName(cocos2d::__String* name);
    virtual data::AnimationOnlyData* getAnimationOnlyData() const { return _animationOnlyData; }
    virtual void setAnimationOnlyData(data::AnimationOnlyData* data);
    virtual const cocos2d::Rect& getRect() const { return _rect; }
    virtual void setRect(const cocos2d::Rect& rect) { _rect = rect; }

    bool createMaskTexture(int width, int height);
    cocos2d::Texture2D* getMaskTexture() const { return _maskTexture; }
    void fillMask(int width, int height);

    int getCurrentFrame() const { return _frame; }
    int getLastFrame() const;
    // The frame shown at this play time of the direction.
    int frameAt(float seconds) const;
    const tessal::SsbpAnimation* getCurrentAnimation() const { return _animation; }

protected:
    SSPlayer() = default;

private:
    data::AnimationInfoData* describedAnimation(const std::string& name) const;
    void buildFrameQuads();
    void addCentreFan(unsigned short base);
    cocos2d::GLProgramState* programStateOf(const tessal::SsbpQuad& quad);

    cocos2d::__String* _dataName = nullptr;
    data::AnimationOnlyData* _animationOnlyData = nullptr;
    cocos2d::Texture2D* _maskTexture = nullptr;
    std::vector<uint8_t> _maskPixels;
    cocos2d::Rect _rect;
    std::shared_ptr<const tessal::SsbpData> _data;
    std::vector<cocos2d::Texture2D*> _textures; // retained, one per image of the file
    const tessal::SsbpAnimation* _animation = nullptr;
    int _frame = 0;
    bool _flipX = false;
    bool _flipY = false;
    // The current frame's quads and one command per run of quads sharing texture and blend.
    std::vector<cocos2d::V3F_C4B_T2F> _vertices;
    std::vector<unsigned short> _indices;
    std::vector<uint32_t> _indexStarts; // where each drawn quad's indices start, and the end
    std::vector<cocos2d::TrianglesCommand> _commands;
    SSPartColor _partColor;
    SSPlayerMasks _masks;
};

} // namespace vexa
