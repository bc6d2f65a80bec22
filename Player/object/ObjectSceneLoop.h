// A second drawing of an object on the far side of a horizontally looping scene, shown while the
// object straddles the scene's left or right edge.
#pragma once

#include "2d/CCNode.h"
#include "data/Retained.h"

namespace vexa {

class Object;
class Player;

class ObjectSceneLoop : public cocos2d::Node {
public:
    // Adds itself to the object's node; without an animation it has no player and draws nothing.
    static ObjectSceneLoop* create(Object* object);

    // Plays what the object plays, at the same frame and time.
    void update(float seconds) override;
    // Draws the copy one scene width away (shift: +width or -width) from the object.
    void place(float shift);

    Player* getPlayer() const;
    void setPlayer(Player* player);

protected:
    ObjectSceneLoop() = default;
    ~ObjectSceneLoop() override;
    virtual bool init(Object* object);

private:
    Object* _object = nullptr;
    data::Retained<Player> _player;
};

} // namespace vexa
