// The input state by operation key and controller that objects read: pressed this frame, and
// how that changed since the previous frame. The devices feed it through setPressed.
#pragma once

#include <map>
#include <set>

class InputManager {
public:
    static InputManager* getInstance();
    static void destroyInstance();

    // With a controller id above 0 that controller's answer (false when it does not exist);
    // otherwise whether any controller answers true.
    bool isPressed(int operationKeyId, int controllerId) const;
    bool isTriggered(int operationKeyId, int controllerId) const;
    bool isReleased(int operationKeyId, int controllerId) const;
    bool isReleasing(int operationKeyId, int controllerId) const;
    // Nothing pressed on the controller (every controller for ids of 0 or less); true for a
    // controller that does not exist.
    bool isNoneInput(int controllerId) const;
    // The controller a controller variable value selects: values above 0 name one, others all.
    int getPlayControllerId(int controllerValue) const;

    void setControllerCount(int count);
    int getControllerCount() const { return _controllerCount; }
    void setPressed(int controllerId, int operationKeyId, bool pressed);
    // Ends a frame: this frame's state becomes the previous one.
    void update();

private:
    InputManager() = default;
    template <class Test>
    bool anyController(int controllerId, Test test) const;
    bool pressedNow(int controllerId, int key) const;
    bool pressedBefore(int controllerId, int key) const;

    int _controllerCount = 1;
    std::map<int, std::set<int>> _pressed;
    std::map<int, std::set<int>> _previous;
};
