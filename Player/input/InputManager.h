// The runtime's one entry to input: owns the raw records and the 17 controllers (0 keyboard and
// mouse, 1-16 the pads), ages the input at the start of every frame, gives up to four players
// their controllers and answers operation-key questions per player (1-4) or for all controllers
// (player 0 or less).
#pragma once

#include "base/CCArray.h"
#include "base/CCDictionary.h"
#include "base/CCRef.h"
#include "input/InputController.h"
#include "input/InputDataRaw.h"
#include "math/Vec2.h"

#include <array>
#include <vector>

namespace vexa {
namespace data {
class InputMappingData;
}
}

class InputManager : public cocos2d::Ref {
public:
    using EnumTypeInput = InputGamepadData::EnumGamepadType;
    static constexpr int CONTROLLER_COUNT = 17;
    // The player number that asks all controllers.
    static constexpr int ALL_CONTROLLERS = -1;

    // Made on first use, with its frame steps scheduled; questions answer as idle until init.
    static InputManager* getInstance();
    static void purge();
    ~InputManager() override;

    bool init(vexa::data::InputMappingData* mapping);
    // Before the game logic: ages the input, follows pads, refreshes the players' controllers and
    // publishes the mouse position.
    void update(float seconds);
    // After the game logic: the first controller used by a player without one is claimed for it.
    void afterUpdate(float seconds);

    virtual InputDataRaw* getInputDataRaw() const { return _inputDataRaw; }
    virtual void setInputDataRaw(InputDataRaw* raw);
    virtual vexa::data::InputMappingData* getInputMappingData() const { return _inputMappingData; }
    virtual void setInputMappingData(vexa::data::InputMappingData* mapping);
    // The mapping of a game that starts (none when it stops), for the manager and every controller.
    void useInputMapping(vexa::data::InputMappingData* mapping);
    virtual cocos2d::__Dictionary* getInputControllerList() const { return _inputControllerList; }
    virtual void setInputControllerList(cocos2d::__Dictionary* list);
    virtual cocos2d::__Dictionary* getSelectInputControllerList() const { return _selectInputControllerList; }
    virtual void setSelectInputControllerList(cocos2d::__Dictionary* list);

    bool isPressed(int operationKeyId, int player);
    bool isPressed(InputController::EnumMove move, const cocos2d::Vec2& position, int operationKeyId, int player);
    // Whether some controller reads the key from the mouse: only such a key holds in a direction.
    bool pointsWithMouse(int operationKeyId);
    // The keys held for the player, bit i for keys[i] (a negative key is never held), and whether
    // a controller reads one of the held keys from the mouse: the answers of isPressed and
    // pointsWithMouse asked key by key, with the kept answers checked once for the lot.
    struct HeldKeys {
        unsigned int held;
        bool pointing;
    };
    HeldKeys heldKeys(const int* operationKeyIds, int count, int player);
    bool isTriggered(int operationKeyId, int player);
    bool isReleased(int operationKeyId, int player);
    // Idle; for all controllers every one must be idle, a player without a controller is not.
    bool isReleasing(int operationKeyId, int player);
    bool isNoneInput(int player);
    bool isNoneInputWithin(cocos2d::__Array* operationKeyIds, int player);
    bool isNoneInputWithout(cocos2d::__Array* mappingIds, int padNumber);
    const char* getInputName(int mappingId) const;

    bool isPressedKeyboard(int keyCode);
    bool isTriggeredKeyboard(int keyCode);
    bool isReleasedKeyboard(int keyCode);
    cocos2d::__Array* getPressedKeyboard() const;
    cocos2d::__Array* getTriggeredKeyboard() const;
    cocos2d::__Array* getReleasedKeyboard() const;

    InputGamepadData* getGamepad(int padNumber) const;
    int getGamepadCount() const { return InputDataRaw::MAX_GAMEPAD; }
    EnumTypeInput getTypeInput(int padNumber) const;
    void reset();
    bool setIgnored(int padNumber, bool ignored);
    InputController* getController(int controllerId) const;
    InputController* getSelectController(int player) const;
    // The player that uses the controller, claiming a free player for it; -1 for none.
    int getPlayControllerId(int controllerId);

protected:
    InputManager() = default;

private:
    static InputManager* _inputManager;

    int getInputIdByName(const char* padName, int mappingId, int padNumber) const;
    int playerCount() const;
    // The active controller whose id is the variable value; null for none.
    InputController* findActiveController(double value) const;
    double playerVariable(int player) const;
    void setPlayerVariable(int player, double value) const;
    bool heldByOtherPlayer(InputController* controller, int player) const;
    void refreshSelection();
    void publishMousePosition();
    template <class Ask>
    bool askAny(int player, Ask ask);
    // The answers worked out afresh.
    bool askPressed(int operationKeyId, int player);
    bool askPointsWithMouse(int operationKeyId) const;
    // The answer to a question about a key for a player, worked out once per input revision:
    // every object asks the same few questions each frame.
    template <class Work>
    bool keptAnswer(int question, int operationKeyId, int player, Work work);
    // The same within a run of questions whose kept answers were checked before the first.
    template <class Work>
    bool keptAnswerInRun(int question, int operationKeyId, int player, Work work);
    // Forgets the kept answers when the input or the mappings changed since they were given.
    void checkKeptAnswers();
    // Where the answer to a question about a small key id for a player up to the fourth (less
    // than 1 for all controllers) is kept; null for the others, which are worked out every time.
    unsigned int* keptSlot(int question, int operationKeyId, int player);
    void forgetKeptAnswers();
    cocos2d::__Array* keyboardCodes(bool (InputButtonState::*flag)() const) const;

    InputDataRaw* _inputDataRaw = nullptr;
    vexa::data::InputMappingData* _inputMappingData = nullptr;
    cocos2d::__Dictionary* _inputControllerList = nullptr;
    cocos2d::__Dictionary* _selectInputControllerList = nullptr;
    // The controllers of the list by id, for the many questions of a frame.
    std::vector<InputController*> _controllers;
    static constexpr int kKeptQuestions = 5;
    static constexpr int kKeptKeys = 64;
    static constexpr int kKeptPlayers = 5; // all controllers, then players 1 to 4
    // Answers given since the input, the mapping list or a mapping's key last changed: a slot
    // holds the answer in its low bit and above it the generation it was given in, so that
    // moving to the next generation forgets them all at once.
    std::array<unsigned int, kKeptQuestions * kKeptKeys * kKeptPlayers> _keptAnswers {};
    unsigned int _keptGeneration = 0;
    unsigned int _keptRevision = 0;
    unsigned int _keptKeyRevision = 0;
    cocos2d::__Dictionary* _keptMappingList = nullptr;
    unsigned int _keptMappingCount = 0;
};
