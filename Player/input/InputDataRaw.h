// Every input device's raw state: the mouse, the keyboard and sixteen pads (by the engine's
// device id 0-15; devices with other ids are ignored).
#pragma once

#include "base/CCDictionary.h"
#include "base/CCRef.h"
#include "input/InputGamepadData.h"
#include "input/InputKeyboardData.h"
#include "input/InputMouseData.h"

namespace cocos2d {
class Controller;
}

class InputDataRaw : public cocos2d::Ref {
public:
    static constexpr int MAX_GAMEPAD = 16;
    static constexpr int MAX_TOUCH = 10;

    static InputDataRaw* create();
    ~InputDataRaw() override;

    virtual bool init();
    virtual InputMouseData* getMouse() const { return _mouse; }
    virtual void setMouse(InputMouseData* mouse);
    virtual cocos2d::__Dictionary* getGamepadList() const { return _gamepadList; }
    virtual void setGamepadList(cocos2d::__Dictionary* list);
    virtual InputKeyboardData* getKeyboard() const { return _keyboard; }
    virtual void setKeyboard(InputKeyboardData* keyboard);

    void reset();
    void update();
    void connected(cocos2d::Controller* controller);
    void disconnected(cocos2d::Controller* controller);
    // Null outside 0-15.
    InputGamepadData* getGamepad(int padNumber) const;
    // The pad record of a device, connecting it first when needed; null for ignored devices.
    InputGamepadData* connectedGamepad(cocos2d::Controller* controller);

protected:
    InputDataRaw() = default;

private:
    InputMouseData* _mouse = nullptr;
    cocos2d::__Dictionary* _gamepadList = nullptr;
    InputKeyboardData* _keyboard = nullptr;
};
