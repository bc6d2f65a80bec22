// One game pad's raw state: 32 input records (buttons 0-17, axes or half axes from 18, stick
// directions 24-31 for the two known pad kinds) and the device it is attached to.
#pragma once

#include "base/CCDictionary.h"
#include "base/CCRef.h"
#include "base/CCString.h"
#include "base/ccMacros.h"
#include "input/InputRevision.h"

class InputGamepadData : public cocos2d::Ref {
public:
    enum EnumGamepadType { kXbox360 = 0, kWirelessController = 1, kOther = 2 };
    static constexpr int INPUT_COUNT = 32;
    static constexpr int FIRST_AXIS = 18;

    class InputData : public cocos2d::Ref {
    public:
        enum EnumType { kButton = 0, kAxis = 1, kHalfAxis = 2 };

        static InputData* create(int type);

        virtual bool init(int type);
        virtual int getType() const { return _type; }
        virtual void setType(int type)
        {
            _type = type;
            InputRevision::bump();
        }
        virtual bool getTrigger() const { return _trigger; }
        virtual bool getPress() const { return _press; }
        virtual void setPress(bool press)
        {
            _press = press;
            InputRevision::bump();
        }
        virtual bool getRelease() const { return _release; }

        float getValue() const { return _value; }
        bool isIdle() const { return !_trigger && !_press && !_release; }
        void down();
        void up();
        void update();
        // An analogue value: a change past half way (from rest, -1 for a trigger axis) presses,
        // a change at or below it releases; an unchanged value does nothing.
        void applyValue(float value, bool triggerAxis);
        void reset();

    protected:
        InputData() = default;

    private:
        int _type = kButton;
        bool _trigger = false;
        bool _press = false;
        bool _release = false;
        float _oldValue = 0.0f;
        float _value = 0.0f;
        bool _triggerSeen = true;
        bool _releaseSeen = true;
        bool _valueSet = false;
    };

    static InputGamepadData* create();
    static EnumGamepadType gamepadTypeOf(const char* name);
    ~InputGamepadData() override;

    virtual const char* getName() const { return _name ? _name->getCString() : nullptr; }
    virtual bool init();
    virtual bool getConnected() const { return _connected; }
    virtual void setConnected(bool connected)
    {
        _connected = connected;
        InputRevision::bump();
    }
    virtual bool getIgnored() const { return _ignored; }
    virtual void setIgnored(bool ignored)
    {
        _ignored = ignored;
        InputRevision::bump();
    }
    virtual void setName(cocos2d::__String* name);
    virtual cocos2d::__Dictionary* getInputList() const { return _inputList; }
    virtual void setInputList(cocos2d::__Dictionary* list);

    void setup(int gamepadType);
    void reset();
    void setNameWithChar(const char* name);
    EnumGamepadType getGamepadType() const { return gamepadTypeOf(getName()); }
    // Null for ids outside 0-31.
    InputData* getInput(int id) const;
    void update();
    // A raw axis value of the device (the dead zone is applied here).
    void applyAxis(int axis, float value);

protected:
    InputGamepadData() = default;

private:
    void deriveStickDirections(EnumGamepadType type);

    bool _connected = false;
    bool _ignored = false;
    cocos2d::__String* _name = nullptr;
    cocos2d::__Dictionary* _inputList = nullptr;
};
