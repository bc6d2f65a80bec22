// The silhouette of an object: a flat-coloured copy of its animation (shader kind 14) that the
// layers drawn over the object show where they hide it, as its around-character view asks.
#pragma once

#include "base/CCRef.h"
#include "data/Retained.h"
#include "math/Mat4.h"
#include "renderer/CCCustomCommand.h"

namespace cocos2d {
class Renderer;
} // namespace cocos2d

namespace vexa {

class Object;
class Player;

class ObjectSilhouetteImage : public cocos2d::Ref {
public:
    static ObjectSilhouetteImage* create(Object* object);
    ~ObjectSilhouetteImage() override;
    virtual bool init(Object* object);
    // Takes the object's look, with the silhouette's colour.
    void update(float seconds);
    void updateShader();
    // Draws the copy with all four colour channels written, then stops writing alpha again.
    void visit(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform);
    void setVisible(bool visible);
    Player* getPlayer() const { return _player.get(); }

protected:
    ObjectSilhouetteImage() = default;

private:
    // The owner holds this: it is not counted.
    Object* _object = nullptr;
    data::Retained<Player> _player;
    cocos2d::CustomCommand _beforeDraw;
    cocos2d::CustomCommand _afterDraw;
};

} // namespace vexa
