// What the animation node sees of a concrete player (still image, GIF, SpriteStudio): playing a
// motion's direction, the motions, and the frame's offset, origin, centre, scale and rotation
// composed with the node values it is given, reported through three callbacks.
#pragma once

#include "animation/AnimationMotion.h"
#include "base/CCDictionary.h"
#include "base/CCPrefetch.h"
#include "data/AnimationData.h"
#include "math/Vec2.h"

#include <functional>

namespace cocos2d {
class Node;
}

namespace vexa {

class BasePlayer {
public:
    enum Type { kTypeNone = 0, kTypeImage = 1, kTypeSpriteStudio = 2, kTypeGif = 3 };
    static const char* const DebugDisplayName;

    std::function<void(float, float)> onPositionChanged;
    std::function<void(float, float)> onScaleChanged;
    std::function<void(float)> onRotationChanged;

    virtual ~BasePlayer();
    virtual void play(int motionId, int directionId, float seconds) = 0;
    virtual void setOffset(float x, float y);
    virtual void setOffset(const cocos2d::Vec2& offset) { setOffset(offset.x, offset.y); }
    virtual const cocos2d::Vec2& getOffset() const { return _offset; }
    virtual void setOrigin(float x, float y);
    virtual void setOrigin(const cocos2d::Vec2& origin) { setOrigin(origin.x, origin.y); }
    virtual const cocos2d::Vec2& getOrigin() const { return _origin; }
    virtual void setCenter(float x, float y);
    virtual void setCenter(const cocos2d::Vec2& center) { setCenter(center.x, center.y); }
    virtual const cocos2d::Vec2& getCenter() const { return _center; }
    virtual void setOriginOffset(const cocos2d::Vec2& offset) { _originOffset = offset; }
    virtual void setInnerScale(float x, float y);
    virtual void setInnerScale(const cocos2d::Vec2& scale) { setInnerScale(scale.x, scale.y); }
    virtual const cocos2d::Vec2& getInnerScale() const { return _innerScale; }
    virtual void setInnerRotation(float rotation);
    virtual float getInnerRotation() const { return _innerRotation; }
    virtual int getFrameNo() const { return _frameNo; }
    virtual void setFrameNo(int frameNo) { _frameNo = frameNo; }
    virtual Type getType() const { return _type; }
    virtual void setType(Type type) { _type = type; }
    virtual data::AnimationData* getAnimationData() const { return _animationData; }
    virtual void setAnimationData(data::AnimationData* data);
    virtual AnimationMotion* getCurrentAnimationMotion() const { return _currentAnimationMotion; }
    // Starts loading what getCurrentAnimationMotion reads: the table pointer and the field.
    void prefetchCurrentMotionField() const
    {
        cocos2d::prefetchBytes(this, 1);
        cocos2d::prefetchBytes(&_currentAnimationMotion, sizeof _currentAnimationMotion);
    }
    virtual void setCurrentAnimationMotion(AnimationMotion* motion);
    virtual cocos2d::__Dictionary* getAnimationMotionList() const { return _animationMotionList; }
    virtual void setAnimationMotionList(cocos2d::__Dictionary* list);
    virtual const cocos2d::Vec2& getOriginOffset() const { return _originOffset; }

    void setOriginOffset(float x, float y) { setOriginOffset(cocos2d::Vec2(x, y)); }
    // Holds the current motion on a frame; a negative frame releases it from the end of the
    // frame it held.
    void setFixedFrameNo(int frameNo);
    // The held frame plus one; -1 without a motion.
    int getFixedFrameNo() const;
    bool isNowPlaying(int motionId, int directionId) const;
    void setDisplayNode(cocos2d::Node* node) { _displayNode = node; }
    cocos2d::Node* getDisplayNode() const { return _displayNode; }
    // The anchor point the concrete player uses for itself (its top-left corner).
    const cocos2d::Vec2& getAnchor() const { return _anchor; }

protected:
    BasePlayer() = default;
    // One motion per motion of the animation, keyed by motion id.
    void buildMotions(data::AnimationData* animation, data::ResourceInfoData* resourceInfo);
    cocos2d::Vec2 getRealPosition() const;
    cocos2d::Vec2 getRealScale() const;
    float getRealRotation() const { return _nodeRotation + _innerRotation; }
    void updateRealPosition();
    void updateRealScale();
    void updateRealRotation();

    cocos2d::Vec2 _nodePosition;
    cocos2d::Vec2 _nodeScale = cocos2d::Vec2::ONE;
    float _nodeRotation = 0.0f;
    cocos2d::Vec2 _anchor = cocos2d::Vec2(0.0f, 1.0f);

private:
    int _frameNo = 0;
    cocos2d::Vec2 _offset;
    cocos2d::Vec2 _origin;
    cocos2d::Vec2 _center;
    cocos2d::Vec2 _innerScale = cocos2d::Vec2::ONE;
    float _innerRotation = 0.0f;
    Type _type = kTypeNone;
    data::AnimationData* _animationData = nullptr;
    AnimationMotion* _currentAnimationMotion = nullptr;
    cocos2d::__Dictionary* _animationMotionList = nullptr;
    cocos2d::Vec2 _originOffset;
    cocos2d::Node* _displayNode = nullptr;
};

} // namespace vexa
