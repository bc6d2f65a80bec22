// A small on-screen display that belongs to an object (parameter displays, message windows).
// While shown it may ask the game to stop its objects or the whole game.
#pragma once

#include "2d/CCNode.h"

namespace vexa {

class Object;

class Gui : public cocos2d::Node {
public:
    // Takes the display off the screen; the manager drops it from its list afterwards.
    virtual void remove() = 0;
    // Whether the given object is the display's own object.
    virtual bool checkRemove(Object* object);
    virtual bool getObjectStop() { return false; }
    virtual bool getGameStop() { return false; }
    // A scene position (y down) in the node space of the display's layer: on the menu scene the
    // menu's full height mirrors it, elsewhere the current scene's.
    cocos2d::Vec2 getPositionTransform(const cocos2d::Vec2& position) const;

    Object* getObject() const { return _object; }
    void setObject(Object* object) { _object = object; }
    bool isDelete() const { return _isDelete; }
    void setDelete(bool value) { _isDelete = value; }

private:
    // The owner outlives its displays: removing an object removes them first.
    Object* _object = nullptr;
    bool _isDelete = false;
};

} // namespace vexa
