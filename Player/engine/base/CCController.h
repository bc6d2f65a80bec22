#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace cocos2d {

/**
 * A game pad. Buttons and axes keep the device's own raw numbers (0-based); axis values are
 * in [-1, 1]. Pads are discovered through SDL's joystick interface; a machine without pads
 * simply has none. The device id is the lowest free slot number (0, 1, …), kept while the pad
 * stays connected.
 */
class Controller {
public:
    struct KeyStatus {
        bool isPressed = false;
        float value = 0.0f;
        bool isAnalog = false;
    };

    /** Every connected pad, in the order they connected. */
    static std::vector<Controller*> s_allController;

    /** Opens the pads present now; later arrivals come as connection events. */
    static void startDiscoveryController();
    static void stopDiscoveryController();
    static Controller* getControllerByDeviceId(int deviceId);

    /** Each hat counts as four buttons after the pad's own, in this order. */
    enum HatButton { HAT_UP, HAT_RIGHT, HAT_DOWN, HAT_LEFT, HAT_BUTTONS };

    /**
     * Registers a pad by SDL instance id (the event translator does this on arrival; tests may
     * do it for a pad that does not exist).
     */
    static Controller* attach(const std::string& deviceName, int instanceId, void* joystick = nullptr,
                              int buttonCount = 0);
    static void detach(Controller* controller);
    static Controller* getControllerByInstanceId(int instanceId);

    const std::string& getDeviceName() const { return _deviceName; }
    int getDeviceId() const { return _deviceId; }
    int getInstanceId() const { return _instanceId; }
    /** The pad's own buttons: the button number of hat h's direction d is this + 4h + d. */
    int getButtonCount() const { return _buttonCount; }
    bool isConnected() const { return _connected; }

    /** The state of a raw button number (released for unknown numbers). */
    KeyStatus getKeyStatus(int keyCode) const;
    /** The value of a raw axis number in [-1, 1] (0 for unknown numbers). */
    float getAxisRawStatus(int axisCode) const;

    void setKeyStatus(int keyCode, bool pressed);
    void setAxisRawStatus(int axisCode, float value);

private:
    Controller(const std::string& deviceName, int deviceId, int instanceId, void* joystick, int buttonCount);
    ~Controller();

    std::string _deviceName;
    int _deviceId;
    int _instanceId;
    void* _joystick;
    int _buttonCount;
    bool _connected = true;
    std::unordered_map<int, bool> _buttons;
    std::unordered_map<int, float> _axes;
};

} // namespace cocos2d
