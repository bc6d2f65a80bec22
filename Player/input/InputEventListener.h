// The mix-in that registers the keyboard, mouse and pad listeners of a scene's base layer; the
// listeners write every event into the input manager's raw records.
#pragma once

namespace cocos2d {
class EventDispatcher;
class Node;
}

class InputEventListener {
public:
    void registerInputListener(cocos2d::EventDispatcher* dispatcher, cocos2d::Node* node);
    void registerGamepadListener(cocos2d::EventDispatcher* dispatcher, cocos2d::Node* node);
    void registerMouseListener(cocos2d::EventDispatcher* dispatcher, cocos2d::Node* node);
    void registerKeyboardListener(cocos2d::EventDispatcher* dispatcher, cocos2d::Node* node);
};
