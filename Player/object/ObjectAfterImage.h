// The after-images of an object: snapshots of its look left behind at a fixed interval, each
// shown for a while, tinted (shader kind 13) and fading out as the object's settings ask. The
// layer's drawing shows them behind the object. An after-image animation of the effect or the
// particle kind leaves that effect or those particles behind instead of a snapshot.
#pragma once

#include "base/CCArray.h"
#include "base/CCRef.h"
#include "data/RecordMacros.h"
#include "data/Retained.h"
#include "math/Mat4.h"

namespace cocos2d {
class Renderer;
} // namespace cocos2d

namespace vexa {

class EffectAnimation;
class Object;
class ParticleGroup;
class Player;

class ObjectAfterImage : public cocos2d::Ref {
public:
    // One snapshot, with a player of its own (none when the animation is missing: it draws nothing).
    class AfterImage : public cocos2d::Ref {
    public:
        static AfterImage* create(Object* object);
        ~AfterImage() override;
        virtual bool init(Object* object);
        // Takes the object's look now and shows it for the after-image's duration.
        void start();
        void update(float seconds);
        void end();
        VEXA_VALUE(bool, Active, false)

    public:
        Player* getPlayer() const { return _player.get(); }
        int getRemaining() const { return _remaining; }
        // What this after-image left behind, while its manager still shows it.
        EffectAnimation* getEffect() const;
        ParticleGroup* getParticles() const;
        // Asks its particles to stop emitting.
        void stopParticles();

    protected:
        AfterImage() = default;

    private:
        void startSnapshot();
        void startEffect();
        void startParticles();
        void fade();

        // The owner holds this: it is not counted.
        Object* _object = nullptr;
        data::Retained<Player> _player;
        data::Retained<EffectAnimation> _effect;
        data::Retained<ParticleGroup> _particles;
        // The after-image animation's motion and direction; -1 for the object's own.
        int _motionId = -1;
        int _directionId = -1;
        int _remaining = 0;
        bool _shown = false;
        bool _usesEffect = false;
        bool _usesParticles = false;
    };

    // Gives the copy the look of the player: its turn, place, scale, and motion held at its frame;
    // the motion and direction given instead of the player's when both are set.
    static void copyLook(Player* to, Player* from, int moveType, int motionId = -1, int directionId = -1);

    static ObjectAfterImage* create(Object* object);
    ~ObjectAfterImage() override;
    virtual bool init(Object* object);
    void update(float seconds);
    // Every after-image's particles stop emitting.
    void stop();
    // Each shown after-image, with the transform its parent's drawing goes by.
    void drawAfterimage(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform);
    int getIntervalCounter() const { return _counter; }

    // The alpha of an after-image that fades out from start on over its duration, elapsed units
    // (1/300 s) after it was taken; false while it has not started to fade.
    static bool fadeAlpha(int duration300, double start300, int elapsed300, float& alpha);

    VEXA_RETAIN(cocos2d::__Array, AfterImageList)

protected:
    ObjectAfterImage() = default;

private:
    Object* _object = nullptr;
    int _counter = 0;
    int _interval = 0;
};

} // namespace vexa
