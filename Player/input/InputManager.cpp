/*
 * Answers whether operation keys are held, triggered or released, for one player or for all
 * controllers, and decides which controller each player uses. Each frame update() ages the raw
 * records, updates the controllers, matches the selected controllers to the game variables and
 * publishes the mouse position; afterUpdate() later offers a pressed controller to a player who
 * has none. Key questions go through keptAnswer(), which stores results until InputRevision or the
 * key mapping changes. Code that changes the input or the selection must therefore bump the
 * revision. init() has to follow getInstance() before there is any input to read.
 */
#include "input/InputManager.h"

#include "GameManager.h"
#include "IntConversion.h"
#include "RetainInto.h"
#include "base/CCController.h"
#include "base/CCDirector.h"
#include "base/CCInteger.h"
#include "base/CCScheduler.h"
#include "data/InputMapping.h"
#include "data/InputMappingData.h"
#include "data/OperationKey.h"
#include "data/PlayData.h"
#include "data/PlayVariableData.h"
#include "data/ProjectData.h"
#include "input/InputRevision.h"
#include "scene/Scene.h"

#include <algorithm>
#include <cstring>
#include <new>

InputManager* InputManager::_inputManager = nullptr;

namespace {

using vexa::retainInto;

// "1P controller ID" is variable 18; "Mouse X" and "Mouse Y" are 22 and 23.
constexpr int kControllerVariableBase = 17;
constexpr int kMouseXVariable = 22;
constexpr int kMouseYVariable = 23;
// The players' controllers are variables 18 to 21, directly below the mouse variables. A fifth
// player would land on 17 + 5 = 22, which is Mouse X.
constexpr int kMaxPlayers = 4;
const char* const kAfterUpdateKey = "afterUpdate";
// The values are the row numbers of the kept answers, so kAskCount has to match kKeptQuestions.
enum { kAskPressed, kAskTriggered, kAskReleased, kAskReleasing, kAskPointsWithMouse, kAskCount };

} // namespace

InputManager* InputManager::getInstance()
{
    if (_inputManager)
        return _inputManager;
    _inputManager = new (std::nothrow) InputManager();
    cocos2d::Scheduler* scheduler = cocos2d::Director::getInstance()->getScheduler();
    scheduler->scheduleUpdate(_inputManager, 0, false);
    // An interval of 0 calls this every frame, and the scheduler runs such timers after the update
    // callbacks, so afterUpdate() comes after update() in the same frame.
    scheduler->schedule([](float seconds) { _inputManager->afterUpdate(seconds); }, _inputManager, 0.0f, false,
                        kAfterUpdateKey);
    return _inputManager;
}

void InputManager::purge()
{
    InputController::purgeNameLists();
    if (!_inputManager)
        return;
    cocos2d::Scheduler* scheduler = cocos2d::Director::getInstance()->getScheduler();
    // The scheduler holds the manager without retaining it, so both callbacks must be cancelled
    // before the release.
    scheduler->unscheduleUpdate(_inputManager);
    scheduler->unschedule(kAfterUpdateKey, _inputManager);
    _inputManager->release();
    _inputManager = nullptr;
}

InputManager::~InputManager()
{
    CC_SAFE_RELEASE(_inputDataRaw);
    CC_SAFE_RELEASE(_inputMappingData);
    CC_SAFE_RELEASE(_inputControllerList);
    CC_SAFE_RELEASE(_selectInputControllerList);
}

// The raw data must exist before the loop, because each controller is created with it. A failure
// part way returns false and leaves the controllers made so far in place.
bool InputManager::init(vexa::data::InputMappingData* mapping)
{
    setInputMappingData(mapping);
    setInputDataRaw(InputDataRaw::create());
    setInputControllerList(cocos2d::__Dictionary::create());
    setSelectInputControllerList(cocos2d::__Dictionary::create());
    if (!_inputDataRaw || !_inputControllerList || !_selectInputControllerList)
        return false;
    _controllers.clear();
    for (int id = 0; id < CONTROLLER_COUNT; ++id) {
        InputController* controller = InputController::create(id, mapping, _inputDataRaw);
        if (!controller)
            return false;
        // Controller ids are one above pad numbers: controller 1 gets pad 0, and controller 0 gets
        // -1. refreshSelection() relies on this offset when it compares a variable with a pad
        // number.
        controller->setGamepad(id - 1);
        _inputControllerList->setObject(controller, id);
        _controllers.push_back(controller);
    }
    return true;
}

void InputManager::setInputDataRaw(InputDataRaw* raw)
{
    retainInto(_inputDataRaw, raw);
    InputRevision::bump();
}
// Replaces only the manager's own mapping; useInputMapping() also hands the new one to the
// controllers.
void InputManager::setInputMappingData(vexa::data::InputMappingData* mapping)
{
    retainInto(_inputMappingData, mapping);
    InputRevision::bump();
}

void InputManager::useInputMapping(vexa::data::InputMappingData* mapping)
{
    setInputMappingData(mapping);
    for (InputController* controller : _controllers)
        controller->setInputMappingData(mapping);
}
void InputManager::setInputControllerList(cocos2d::__Dictionary* list)
{
    retainInto(_inputControllerList, list);
    InputRevision::bump();
    // _controllers is a flat copy of the list for quick access and holds no references; the
    // dictionary keeps the controllers alive. getController() uses the position as the id, so the
    // list has to be filled in id order.
    _controllers.clear();
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(list, element)
    {
        _controllers.push_back(static_cast<InputController*>(element->getObject()));
    }
}
void InputManager::setSelectInputControllerList(cocos2d::__Dictionary* list)
{
    retainInto(_selectInputControllerList, list);
    InputRevision::bump();
}

void InputManager::update(float seconds)
{
    // Whatever arrived between frames is asked afresh.
    InputRevision::bump();
    if (!_inputDataRaw)
        return;
    // Runs every frame over all controllers the engine lists, so connected() is called again and
    // again for the same device.
    for (cocos2d::Controller* controller : cocos2d::Controller::s_allController)
        _inputDataRaw->connected(controller);
    // The raw records age first, then the controllers update, and the selection is refreshed last,
    // so that it sees the state of this frame.
    _inputDataRaw->update();
    for (int id = 0; id < CONTROLLER_COUNT; ++id)
        getController(id)->update(seconds);
    refreshSelection();
    publishMousePosition();
}

// Brings the selected controllers in line with the players' variables, where a negative value
// means no choice. Once as many controllers are selected as there are players, it returns without
// comparing them.
void InputManager::refreshSelection()
{
    if (!GameManager::getInstance()->getPlayData() || static_cast<int>(_selectInputControllerList->count()) >= playerCount())
        return;
    InputRevision::bump();
    for (int player = 1; player <= playerCount(); ++player) {
        const double value = playerVariable(player);
        InputController* selected = getSelectController(player);
        if (!selected) {
            if (value >= 0.0)
                if (InputController* found = findActiveController(value))
                    _selectInputControllerList->setObject(found, player);
        } else if (value < 0.0) {
            // The variable was set back to no choice, so the player loses the controller and
            // afterUpdate() may offer a new one.
            _selectInputControllerList->removeObjectForKey(player);
        } else if (vexa::IntConversion::truncate(value) != selected->getGamepadNo() + 1) {
            // The variable names another controller than the selected one. With 3 in the variable,
            // controller 3 on pad 2 matches and stays, while controller 1 on pad 0 is replaced.
            // NaN also arrives here, finds no controller and clears the selection.
            if (InputController* found = findActiveController(value))
                _selectInputControllerList->setObject(found, player);
            else
                _selectInputControllerList->removeObjectForKey(player);
        }
    }
}

void InputManager::publishMousePosition()
{
    GameManager* manager = GameManager::getInstance();
    const vexa::Scene* scene = manager->getCurrentScene();
    vexa::data::ProjectData* project = manager->getProjectData();
    vexa::data::PlayData* play = manager->getPlayData();
    if (!scene || !project || !play)
        return;
    const cocos2d::Size screen(static_cast<float>(project->getScreenWidth()),
                               static_cast<float>(project->getScreenHeight()));
    const cocos2d::Vec2 sceneSize = scene->getSceneSize();
    const cocos2d::Vec2 layer = manager->getCurrentLayer() ? manager->getCurrentLayer()->getPosition() : cocos2d::Vec2::ZERO;
    // Subtracting the layer position turns a screen point into a scene point: with the layer at
    // -100, a point at x 50 is scene x 150.
    cocos2d::Vec2 p = InputMouseData::CalcTransLeftUp(_inputDataRaw->getMouse()->getPoint(), screen) - layer;
    // The far edges are outside: in a scene 800 wide, 799 is kept and 800 is not. Leaving on one
    // axis sets both variables to -1.
    if (p.x < 0.0f || p.x >= sceneSize.x || p.y < 0.0f || p.y >= sceneSize.y)
        p = cocos2d::Vec2(-1.0f, -1.0f);
    if (vexa::data::PlayVariableData* x = play->getCommonVariableData(kMouseXVariable))
        x->setValue(p.x);
    if (vexa::data::PlayVariableData* y = play->getCommonVariableData(kMouseYVariable))
        y->setValue(p.y);
}

// Gives a player without a choice the controller on which something is pressed. Only the variable
// is written here; refreshSelection() makes the selection in the next update().
void InputManager::afterUpdate(float /*seconds*/)
{
    if (!_inputControllerList || !GameManager::getInstance()->getPlayData() ||
        static_cast<int>(_selectInputControllerList->count()) >= playerCount())
        return;
    for (int player = 1; player <= playerCount(); ++player) {
        if (playerVariable(player) >= 0.0 || getSelectController(player))
            continue;
        for (int id = 0; id < CONTROLLER_COUNT; ++id) {
            InputController* controller = getController(id);
            // heldByOtherPlayer() reads the variables, so a controller given to player 1 earlier
            // in this loop is already taken for player 2.
            if (controller->isPressedOr(true) && !heldByOtherPlayer(controller, player))
                setPlayerVariable(player, id);
        }
    }
}

// Limits the project's count to 0 to 4, and takes 1 when there is no project. With 0 players the
// selection code returns at once, as its count check is already met.
int InputManager::playerCount() const
{
    vexa::data::ProjectData* project = GameManager::getInstance()->getProjectData();
    const int count = project ? project->getPlayerCount() : 1;
    return count < 0 ? 0 : (count > kMaxPlayers ? kMaxPlayers : count);
}

double InputManager::playerVariable(int player) const
{
    vexa::data::PlayData* play = GameManager::getInstance()->getPlayData();
    vexa::data::PlayVariableData* variable = play ? play->getCommonVariableData(kControllerVariableBase + player) : nullptr;
    // A missing variable reads as -1, the same as no choice.
    return variable ? variable->getValue() : -1.0;
}

void InputManager::setPlayerVariable(int player, double value) const
{
    vexa::data::PlayData* play = GameManager::getInstance()->getPlayData();
    if (vexa::data::PlayVariableData* variable = play ? play->getCommonVariableData(kControllerVariableBase + player) : nullptr)
        variable->setValue(value);
}

InputController* InputManager::findActiveController(double value) const
{
    // The choice is a game variable: NaN or a value past the int range chooses none.
    const std::optional<int> id = vexa::IntConversion::truncate(value);
    InputController* controller = id ? getController(*id) : nullptr;
    return controller && controller->isActive() ? controller : nullptr;
}

// Goes by the variables and not by the selection, so a choice that is not yet selected counts too.
// The controller must not be null, because a player without a choice also yields null and would
// match.
bool InputManager::heldByOtherPlayer(InputController* controller, int player) const
{
    for (int other = 1; other <= playerCount(); ++other) {
        if (other != player && findActiveController(playerVariable(other)) == controller)
            return true;
    }
    return false;
}

// Player 1 and up ask only the selected controller, and without one the answer is false. Lower
// numbers ask the active controllers until one says yes.
template <class Ask>
bool InputManager::askAny(int player, Ask ask)
{
    if (!_inputControllerList)
        return false;
    if (player >= 1) {
        InputController* selected = getSelectController(player);
        return selected && ask(selected);
    }
    // Controllers without a device answer every question as idle.
    for (InputController* controller : _controllers) {
        if (controller->isActive() && ask(controller))
            return true;
    }
    return false;
}

// Finds the table cell for a question, key and player. Null means the answer cannot be kept, for a
// key out of range or a player above 4, and the caller then works it out each time.
unsigned int* InputManager::keptSlot(int question, int key, int player)
{
    static_assert(kAskCount == kKeptQuestions);
    if (key < 0 || key >= kKeptKeys || player > kMaxPlayers)
        return nullptr;
    // Every number below 1 asks all controllers: they share one answer.
    const int column = std::max(player, 0);
    return &_keptAnswers[static_cast<size_t>((question * kKeptKeys + key) * kKeptPlayers + column)];
}

// Raising the generation makes all stored answers stale without touching the table. A slot holds
// the generation shifted left by one bit, so only 31 bits are usable; past that the table is
// cleared and counting restarts at 1.
void InputManager::forgetKeptAnswers()
{
    // Generation 0 is never current: a slot never written is never taken for an answer.
    if (++_keptGeneration > (~0u >> 1)) {
        _keptAnswers.fill(0);
        _keptGeneration = 1;
    }
}

void InputManager::checkKeptAnswers()
{
    cocos2d::__Dictionary* list = _inputMappingData ? _inputMappingData->getInputMappingList() : nullptr;
    const unsigned int count = list ? list->count() : 0;
    // The list pointer and its count are compared as well, so that a mapping list that was
    // swapped, or that grew or shrank in place, also drops the answers.
    if (_keptGeneration == 0 || InputRevision::get() != _keptRevision ||
        vexa::data::InputMapping::getKeyRevision() != _keptKeyRevision || list != _keptMappingList ||
        count != _keptMappingCount) {
        forgetKeptAnswers();
        _keptRevision = InputRevision::get();
        _keptKeyRevision = vexa::data::InputMapping::getKeyRevision();
        _keptMappingList = list;
        _keptMappingCount = count;
    }
}

template <class Work>
bool InputManager::keptAnswer(int question, int key, int player, Work work)
{
    checkKeptAnswers();
    unsigned int* slot = keptSlot(question, key, player);
    if (!slot)
        return work();
    // A slot is the generation times two plus the answer: in generation 5 a yes is stored as 11,
    // and 11 >> 1 gives 5 back while the low bit gives the yes.
    if (*slot >> 1 == _keptGeneration)
        return (*slot & 1u) != 0;
    const bool answer = work();
    // The work may have asked other questions that found the input changed: the answer belongs
    // to the generation current now.
    *slot = _keptGeneration << 1 | (answer ? 1u : 0u);
    return answer;
}

// Like keptAnswer(), but a kept answer is returned without checking the revisions first. The
// caller must have called checkKeptAnswers() at the start of its run of questions.
template <class Work>
bool InputManager::keptAnswerInRun(int question, int key, int player, Work work)
{
    const unsigned int* slot = keptSlot(question, key, player);
    if (slot && *slot >> 1 == _keptGeneration)
        return (*slot & 1u) != 0;
    const bool answer = keptAnswer(question, key, player, work);
    // The work may have found the input changed: the next question of the run checks afresh.
    checkKeptAnswers();
    return answer;
}

bool InputManager::askPressed(int key, int player)
{
    return askAny(player, [key](InputController* c) { return c->isPressed(key); });
}

// Asks all controllers, whether active or not and whoever they belong to, so its answers are kept
// under player 0.
bool InputManager::askPointsWithMouse(int key) const
{
    return std::any_of(_controllers.begin(), _controllers.end(),
                       [key](InputController* c) { return c->pointsWithMouse(key); });
}

bool InputManager::isPressed(int key, int player)
{
    return keptAnswer(kAskPressed, key, player, [&] { return askPressed(key, player); });
}

// Answers for a whole list of keys with one check up front. Bit i of held stands for keys[i]: with
// keys 4, -1 and 7, of which 4 and 7 are held, held is 1 + 4 = 5. The bits limit count to 32, and
// negative keys are skipped.
InputManager::HeldKeys InputManager::heldKeys(const int* keys, int count, int player)
{
    checkKeptAnswers();
    HeldKeys found {0u, false};
    for (int i = 0; i < count; ++i) {
        const int key = keys[i];
        if (key >= 0 && keptAnswerInRun(kAskPressed, key, player, [&] { return askPressed(key, player); }))
            found.held |= 1u << i;
    }
    // Only held keys are asked about the mouse, and the first one that points with it ends the
    // loop.
    for (int i = 0; i < count && !found.pointing; ++i) {
        const int key = keys[i];
        found.pointing = (found.held >> i & 1u) &&
                         keptAnswerInRun(kAskPointsWithMouse, key, 0, [&] { return askPointsWithMouse(key); });
    }
    return found;
}

bool InputManager::isPressed(InputController::EnumMove move, const cocos2d::Vec2& position, int key, int player)
{
    // Keys and pad buttons hold in every direction: only a key read from the mouse asks where it points.
    if (!pointsWithMouse(key))
        return isPressed(key, player);
    // This answer depends on the position, which is no part of a slot's address, so it is worked
    // out each time.
    return askAny(player, [&](InputController* c) { return c->isPressed(move, position, key); });
}

bool InputManager::pointsWithMouse(int key)
{
    return keptAnswer(kAskPointsWithMouse, key, 0, [&] { return askPointsWithMouse(key); });
}

bool InputManager::isTriggered(int key, int player)
{
    return keptAnswer(kAskTriggered, key, player,
                      [&] { return askAny(player, [key](InputController* c) { return c->isTriggered(key); }); });
}

bool InputManager::isReleased(int key, int player)
{
    return keptAnswer(kAskReleased, key, player,
                      [&] { return askAny(player, [key](InputController* c) { return c->isReleased(key); }); });
}

// For one player the selected controller must confirm it, so a player without a controller gets
// false. For all players it is enough that no active controller denies it, so with no active
// controller the answer is true.
bool InputManager::isReleasing(int key, int player)
{
    return keptAnswer(kAskReleasing, key, player, [&] {
        if (player >= 1) {
            InputController* selected = getSelectController(player);
            return selected && selected->isReleasing(key);
        }
        return !askAny(player, [key](InputController* c) { return !c->isReleasing(key); });
    });
}

// No controller counts as no input, both for a player without a selection and when no controller
// is active.
bool InputManager::isNoneInput(int player)
{
    if (player >= 1) {
        InputController* selected = getSelectController(player);
        return !selected || selected->isNonePressedAll();
    }
    return !askAny(player, [](InputController* c) { return !c->isNonePressedAll(); });
}

// True when all listed keys are releasing. A null or empty list gives true, and entries that are
// not integers are passed over.
bool InputManager::isNoneInputWithin(cocos2d::__Array* operationKeyIds, int player)
{
    for (ssize_t i = 0; operationKeyIds && i < operationKeyIds->count(); ++i) {
        auto* key = dynamic_cast<cocos2d::__Integer*>(operationKeyIds->getObjectAtIndex(i));
        if (key && !isReleasing(key->getValue(), player))
            return false;
    }
    return true;
}

// Looks at the raw records of one pad, leaving out the inputs that the given mappings use on that
// kind of pad. An unknown mapping adds -1, which matches none of the ids 0 to 31. A missing pad
// counts as having no input.
bool InputManager::isNoneInputWithout(cocos2d::__Array* mappingIds, int padNumber)
{
    InputGamepadData* pad = getGamepad(padNumber);
    if (!pad)
        return true;
    std::vector<int> excluded;
    for (ssize_t i = 0; mappingIds && i < mappingIds->count(); ++i) {
        if (auto* id = dynamic_cast<cocos2d::__Integer*>(mappingIds->getObjectAtIndex(i)))
            excluded.push_back(getInputIdByName(pad->getName(), id->getValue(), padNumber));
    }
    for (int input = 0; input < InputGamepadData::INPUT_COUNT; ++input) {
        if (std::find(excluded.begin(), excluded.end(), input) != excluded.end())
            continue;
        // An input released in this frame is not idle yet, so it still counts.
        if (!pad->getInput(input)->isIdle())
            return false;
    }
    return true;
}

// A mapping holds one input id for each pad kind, and the pad's name picks which. A null name
// takes the same path as a name that is not recognised.
int InputManager::getInputIdByName(const char* padName, int mappingId, int /*padNumber*/) const
{
    vexa::data::InputMapping* mapping = _inputMappingData ? _inputMappingData->getInputMapping(mappingId) : nullptr;
    if (!mapping)
        return -1;
    switch (InputGamepadData::gamepadTypeOf(padName)) {
    case InputGamepadData::kXbox360: return mapping->getCustom1Input();
    case InputGamepadData::kWirelessController: return mapping->getCustom2Input();
    default: return mapping->getDiInput();
    }
}

const char* InputManager::getInputName(int mappingId) const
{
    vexa::data::InputMapping* mapping = _inputMappingData ? _inputMappingData->getInputMapping(mappingId) : nullptr;
    vexa::data::OperationKey* key = mapping ? _inputMappingData->getOperationKey(mapping->getKeyId()) : nullptr;
    return key && key->getNameString() ? key->getName() : nullptr;
}

// Reads the keyboard record directly, past the controllers, the key mapping and the kept answers.
// The code must be a runtime key code, as given by InputKeyboardData::runtimeKeyCode().
bool InputManager::isPressedKeyboard(int keyCode)
{
    return _inputDataRaw && _inputDataRaw->getKeyboard()->getInputData(keyCode)->getPress();
}

bool InputManager::isTriggeredKeyboard(int keyCode)
{
    return _inputDataRaw && _inputDataRaw->getKeyboard()->getInputData(keyCode)->getTrigger();
}

bool InputManager::isReleasedKeyboard(int keyCode)
{
    return _inputDataRaw && _inputDataRaw->getKeyboard()->getInputData(keyCode)->getRelease();
}

// Collects the ids of the records for which the given getter is true. Keys that never got a record
// are not visited, and without raw data the loop is skipped and the array is empty. The array is
// autoreleased, so a caller that keeps it must retain it.
cocos2d::__Array* InputManager::keyboardCodes(bool (InputButtonState::*flag)() const) const
{
    auto* codes = cocos2d::__Array::create();
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(_inputDataRaw ? _inputDataRaw->getKeyboard()->getInputList() : nullptr, element)
    {
        auto* record = static_cast<InputButtonState*>(element->getObject());
        if ((record->*flag)())
            codes->addObject(cocos2d::__Integer::create(record->getId()));
    }
    return codes;
}

cocos2d::__Array* InputManager::getPressedKeyboard() const { return keyboardCodes(&InputButtonState::getPress); }
cocos2d::__Array* InputManager::getTriggeredKeyboard() const { return keyboardCodes(&InputButtonState::getTrigger); }
cocos2d::__Array* InputManager::getReleasedKeyboard() const { return keyboardCodes(&InputButtonState::getRelease); }

InputGamepadData* InputManager::getGamepad(int padNumber) const
{
    return _inputDataRaw ? _inputDataRaw->getGamepad(padNumber) : nullptr;
}

InputManager::EnumTypeInput InputManager::getTypeInput(int padNumber) const
{
    InputGamepadData* pad = getGamepad(padNumber);
    return InputGamepadData::gamepadTypeOf(pad ? pad->getName() : nullptr);
}

// Clears only the raw data; the selected controllers and the players' variables stay.
void InputManager::reset()
{
    if (_inputDataRaw)
        _inputDataRaw->reset();
}

// Returns the earlier setting so that a caller can put it back. False may also mean that there is
// no such pad.
bool InputManager::setIgnored(int padNumber, bool ignored)
{
    InputGamepadData* pad = getGamepad(padNumber);
    if (!pad)
        return false;
    const bool previous = pad->getIgnored();
    pad->setIgnored(ignored);
    return previous;
}

InputController* InputManager::getController(int controllerId) const
{
    // The list holds ids 0 to 16 in order.
    if (controllerId < 0 || controllerId >= static_cast<int>(_controllers.size()))
        return nullptr;
    return _controllers[static_cast<size_t>(controllerId)];
}

InputController* InputManager::getSelectController(int player) const
{
    return _selectInputControllerList
               ? static_cast<InputController*>(_selectInputControllerList->objectForKey(player))
               : nullptr;
}

// Tells which player uses a controller and, when nobody does, gives it to the first free player.
// With controller 2 on player 1 of two, asking for 3 passes over player 1, selects 3 for player 2,
// sets variable 19 to 3 and returns 2. It returns -1 when no player is free.
int InputManager::getPlayControllerId(int controllerId)
{
    if (controllerId == 0 || controllerId == -2 || !_selectInputControllerList)
        return -1;
    for (int player = 1; player <= playerCount(); ++player) {
        InputController* selected = getSelectController(player);
        if (selected && selected->getId() == controllerId)
            return player;
    }
    if (controllerId < 1)
        return -1;
    InputController* controller = getController(controllerId);
    if (!controller)
        return -1;
    for (int player = 1; player <= playerCount(); ++player) {
        if (playerVariable(player) >= 0.0 || getSelectController(player))
            continue;
        // Another player's variable may already name this controller although refreshSelection()
        // has not selected it yet.
        if (heldByOtherPlayer(controller, player))
            continue;
        _selectInputControllerList->setObject(controller, player);
        // Answers kept for this player came from having no controller, so they must not outlive
        // the new selection.
        InputRevision::bump();
        // The variable has to agree with the selection: if it stayed negative, refreshSelection()
        // could take the controller away again.
        setPlayerVariable(player, controllerId);
        return player;
    }
    return -1;
}
