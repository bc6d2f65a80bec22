// Answers the project's operation keys for one device: the keyboard and mouse together
// (controller 0) or one game pad (controllers 1-16, pad numbers 0-15).
#pragma once

#include "base/CCArray.h"
#include "base/CCDictionary.h"
#include "base/CCRef.h"
#include "input/InputDataRaw.h"
#include "input/InputRevision.h"
#include "math/Vec2.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace vexa {
namespace data {
class InputMapping;
class InputMappingData;
}
}

class InputController : public cocos2d::Ref {
public:
    enum EnumController { kNone = -1, kXbox360 = 0, kWirelessController = 1, kOtherPad = 2, kKeyboardMouse = 3 };
    // Directions in keypad layout.
    enum EnumMove { kMoveDownLeft = 1, kMoveDown = 2, kMoveDownRight = 3, kMoveLeft = 4, kMoveRight = 6,
                    kMoveUpLeft = 7, kMoveUp = 8, kMoveUpRight = 9 };
    static constexpr int CANCEL_KEY_ID = 27;

    // One template slot of the keyboard and mouse inputs and the key it stands for.
    class ReservedKeyCodeData : public cocos2d::Ref {
    public:
        static ReservedKeyCodeData* create(int id, int keyCode);
        int getId() const { return _id; }
        int getKeyCode() const { return _keyCode; }

    private:
        ReservedKeyCodeData() = default;
        int _id = 0;
        int _keyCode = 0;
    };

    static InputController* create(int id, vexa::data::InputMappingData* mapping, InputDataRaw* raw);
    // The display name of a keyboard and mouse input value.
    static std::string getKeyCodeNamePc(int inputValue);
    // Empties the name lists built on first use.
    static void purgeNameLists();
    ~InputController() override;

    virtual bool init(int id, vexa::data::InputMappingData* mapping, InputDataRaw* raw);
    virtual void update(float seconds);
    virtual int getId() const { return _id; }
    virtual void setId(int id)
    {
        _id = id;
        InputRevision::bump();
    }
    virtual int getController() const { return _controller; }
    virtual void setController(int controller)
    {
        _controller = controller;
        InputRevision::bump();
    }
    virtual int getGamepadNo() const { return _gamepadNo; }
    virtual void setGamepadNo(int number)
    {
        _gamepadNo = number;
        InputRevision::bump();
    }
    virtual vexa::data::InputMappingData* getInputMappingData() const { return _inputMappingData; }
    virtual void setInputMappingData(vexa::data::InputMappingData* mapping);
    virtual InputDataRaw* getInputDataRaw() const { return _inputDataRaw; }
    virtual void setInputDataRaw(InputDataRaw* raw);
    virtual InputGamepadData* getInputGamepadData() const { return _inputGamepadData; }
    virtual void setInputGamepadData(InputGamepadData* pad);
    virtual InputKeyboardData* getInputKeyboardData() const { return _inputKeyboardData; }
    virtual void setInputKeyboardData(InputKeyboardData* keyboard);
    virtual InputMouseData* getInputMouseData() const { return _inputMouseData; }
    virtual void setInputMouseData(InputMouseData* mouse);
    virtual cocos2d::__Dictionary* getReservedKeyCodePc() const { return _reservedKeyCodePc; }
    virtual void setReservedKeyCodePc(cocos2d::__Dictionary* list);
    virtual cocos2d::__Dictionary* getReservedKeyCodePcBase() const { return _reservedKeyCodePcBase; }
    virtual void setReservedKeyCodePcBase(cocos2d::__Dictionary* list);

    void setGamepad(int padNumber);
    bool isActive() const { return _controller != kNone; }
    bool isPressed(int operationKeyId);
    bool isPressed(EnumMove move, const cocos2d::Vec2& position, int operationKeyId);
    // Whether a mapping of the key reads the mouse, whose answer then depends on where it points.
    bool pointsWithMouse(int operationKeyId) const;
    bool isTriggered(int operationKeyId);
    bool isReleased(int operationKeyId);
    // Idle: neither triggered, held nor released.
    bool isReleasing(int operationKeyId);
    bool isNonePressedAll();
    // Whether an operation key is in use; the last key in use decides, and with the flag CANCEL
    // counts as not in use.
    bool isPressedOr(bool ignoreCancel);
    bool isKeyPressed(int inputId);
    float getValue(int inputId);
    // The mouse in scene coordinates (origin top-left); false with (-1, -1) outside the scene.
    bool calcSceneMousePoint(cocos2d::Vec2& point) const;

protected:
    InputController() = default;

private:
    enum class Question { Pressed, Triggered, Released, Releasing };

    // Calls visit with each input bound to the key until it returns true; whether one did.
    template <class Visit>
    bool anyInput(int operationKeyId, Visit visit) const;
    // The mappings that give the key, in list order; taken again from the list whenever the
    // list or a mapping's key has changed.
    const std::vector<const vexa::data::InputMapping*>& mappingsOf(int operationKeyId) const;
    bool getReservedKeyCode(int templateId, const char** name, int* keyCode) const;
    // The key code an input value stands for; 0 for none.
    int resolvePcInput(int inputValue) const;
    bool askPc(Question question, int inputValue);
    bool askPad(Question question, int inputId) const;
    bool ask(Question question, int operationKeyId);
    bool isPressedPc(EnumMove move, const cocos2d::Vec2& position, int inputValue);

    int _id = 0;
    int _controller = kNone;
    int _gamepadNo = -1;
    vexa::data::InputMappingData* _inputMappingData = nullptr;
    InputDataRaw* _inputDataRaw = nullptr;
    InputGamepadData* _inputGamepadData = nullptr;
    InputKeyboardData* _inputKeyboardData = nullptr;
    InputMouseData* _inputMouseData = nullptr;
    cocos2d::__Dictionary* _reservedKeyCodePc = nullptr;
    cocos2d::__Dictionary* _reservedKeyCodePcBase = nullptr;
    mutable std::unordered_map<int, std::vector<const vexa::data::InputMapping*>> _mappingsByKey;
    mutable const cocos2d::__Dictionary* _indexedList = nullptr;
    mutable unsigned int _indexedCount = 0;
    mutable unsigned int _indexedRevision = 0;
};
