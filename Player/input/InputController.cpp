/*
 * Answers whether an operation key is pressed, triggered, released or idle on one device. A
 * question goes from ask through anyInput, which walks the mappings of the key and picks the input
 * value each one holds for the current controller, to askPc or askPad, which read the device
 * records. The controller starts as none, and everything counts as idle until setGamepad chooses
 * the keyboard and mouse or a pad; update then follows a pad's connection. Setters whose values
 * affect the answers bump the shared input revision.
 */
#include "input/InputController.h"

#include "GameManager.h"
#include "GeometryUtils.h"
#include "RetainInto.h"
#include "data/InputMapping.h"
#include "data/InputMappingData.h"
#include "data/ProjectData.h"
#include "scene/Scene.h"

#include <new>
#include <vector>

namespace {

using vexa::retainInto;

// Mouse inputs share one number range with the keyboard: key codes are above 0, 0 stands for no
// key, and the mouse is negative. The right button is -2, covered by range checks from
// kMouseMiddle to kMouseLeft.
constexpr int kMouseLeft = -1, kMouseMiddle = -3, kMouseMove = -4, kWheelUp = -5, kWheelDown = -6;
// Input values below this are template slots; a value from here up is a key code plus this count.
constexpr int kTemplateCount = 32;

// The id doubles as an index into the template names, so it must stay from 0 to 31 and be unique.
struct ReservedKey {
    int id;
    const char* name;
    int keyCode;
};

const ReservedKey reservedKeys[] = {
    {0, "W", 115},           {1, "A", 93},          {2, "S", 111},     {3, "D", 96},
    {4, "Left click", -1},   {5, "Right click", -2}, {10, "Up", 28},   {11, "Right", 27},
    {12, "Down", 29},        {13, "Left", 26},      {22, "Middle click", -3}, {24, "Wheel(Up)", -5},
    {26, "Wheel(Down)", -6}, {28, "Mouse", -4},
};

// Null for an id in a gap of the table, such as 6.
const ReservedKey* findReservedKey(int templateId)
{
    for (const ReservedKey& key : reservedKeys) {
        if (key.id == templateId)
            return &key;
    }
    return nullptr;
}

// Display names of the runtime's key codes 0-165.
const char* const keyNames[166] = {
    "*", "Pause", "Scrol Lock", "Print", "SysRq", "Break", "Esc", "Backspace", "Tab", "Back Tab",
    "Return", "Caps Lock", "Shift", "*", "Ctrl", "*", "Alt", "*", "Menu", "Hyper",
    "Insert", "Home", "Page Up", "Delete", "End", "Page Down", "\u2190", "\u2192", "\u2191", "\u2193",
    "Num Lock", "*", "*", "*", "*", "Enter", "*", "*", "*", "*",
    "*", "*", "*", "*", "*", "*", "*", "F1", "F2", "F3",
    "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "Space",
    "!", "\"", "#", "$", "%", "CIRCUMFLEX", "&", "'", "(", ")",
    "*", "+", ",", "-", ".", "/", "0", "1", "2", "3",
    "4", "5", "6", "7", "8", "9", ":", ";", "<", "=",
    ">", "?", "@", "A", "B", "C", "D", "E", "F", "G",
    "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q",
    "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "[",
    "\\", "]", "_", "`", "*", "*", "*", "*", "*", "*",
    "*", "*", "*", "*", "*", "*", "*", "*", "*", "*",
    "*", "*", "*", "*", "*", "*", "*", "*", "*", "*",
    "{", "|", "}", "~", "*", "*", "Yen", "Middle Dot", "Search", "*",
    "*", "*", "*", "*", "*", "Play",
};

// The template key names by template id, translated once.
std::vector<std::string>& templateNames()
{
    static std::vector<std::string> names;
    return names;
}

// A mapping holds one input per kind of controller. The default branch serves the keyboard and
// mouse.
int pcInputOf(const vexa::data::InputMapping* mapping, int controller)
{
    switch (controller) {
    case InputController::kXbox360: return mapping->getCustom1Input();
    case InputController::kWirelessController: return mapping->getCustom2Input();
    case InputController::kOtherPad: return mapping->getDiInput();
    default: return mapping->getPcInput();
    }
}

} // namespace

// The result is autoreleased, so it lasts only if a list or another owner retains it.
InputController::ReservedKeyCodeData* InputController::ReservedKeyCodeData::create(int id, int keyCode)
{
    auto* result = new (std::nothrow) ReservedKeyCodeData();
    if (!result)
        return nullptr;
    result->_id = id;
    result->_keyCode = keyCode;
    result->autorelease();
    return result;
}

InputController* InputController::create(int id, vexa::data::InputMappingData* mapping, InputDataRaw* raw)
{
    auto* result = new (std::nothrow) InputController();
    if (result && result->init(id, mapping, raw)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

// Slots give translated names and direct key codes give fixed ones: value 10 is the translated
// "Up", while 79 is key code 47, "F1". A negative value, a slot without a table entry and a value
// above 197 give an empty string.
std::string InputController::getKeyCodeNamePc(int inputValue)
{
    if (inputValue < 0)
        return std::string();
    if (inputValue < kTemplateCount) {
        std::vector<std::string>& names = templateNames();
        // Filled on first use, and again after purgeNameLists, so the names follow the translation
        // in force at that moment.
        if (names.empty()) {
            names.resize(kTemplateCount);
            for (const ReservedKey& key : reservedKeys)
                names[key.id] = GameManager::tr(key.name, "InputController");
        }
        return names[inputValue];
    }
    const int keyCode = inputValue - kTemplateCount;
    return keyCode < 166 ? keyNames[keyCode] : std::string();
}

void InputController::purgeNameLists()
{
    templateNames().clear();
}

// Balances the retains taken by the setters; any of the members may still be null here.
InputController::~InputController()
{
    CC_SAFE_RELEASE(_inputMappingData);
    CC_SAFE_RELEASE(_inputDataRaw);
    CC_SAFE_RELEASE(_inputGamepadData);
    CC_SAFE_RELEASE(_inputKeyboardData);
    CC_SAFE_RELEASE(_inputMouseData);
    CC_SAFE_RELEASE(_reservedKeyCodePc);
    CC_SAFE_RELEASE(_reservedKeyCodePcBase);
}

// Only stores the sources. No device is chosen yet, so isActive stays false until setGamepad or
// setController is called.
bool InputController::init(int id, vexa::data::InputMappingData* mapping, InputDataRaw* raw)
{
    _id = id;
    setInputMappingData(mapping);
    setInputDataRaw(raw);
    _controller = kNone;
    _gamepadNo = -1;
    return true;
}

void InputController::setInputMappingData(vexa::data::InputMappingData* mapping)
{
    retainInto(_inputMappingData, mapping);
    InputRevision::bump();
}
void InputController::setInputDataRaw(InputDataRaw* raw)
{
    retainInto(_inputDataRaw, raw);
    InputRevision::bump();
}
void InputController::setInputGamepadData(InputGamepadData* pad)
{
    retainInto(_inputGamepadData, pad);
    InputRevision::bump();
}
void InputController::setInputKeyboardData(InputKeyboardData* keyboard)
{
    retainInto(_inputKeyboardData, keyboard);
    InputRevision::bump();
}
void InputController::setInputMouseData(InputMouseData* mouse)
{
    retainInto(_inputMouseData, mouse);
    InputRevision::bump();
}
void InputController::setReservedKeyCodePc(cocos2d::__Dictionary* list)
{
    retainInto(_reservedKeyCodePc, list);
    InputRevision::bump();
}
// No revision bump here, because none of the key questions read the base list; they read only
// _reservedKeyCodePc.
void InputController::setReservedKeyCodePcBase(cocos2d::__Dictionary* list) { retainInto(_reservedKeyCodePcBase, list); }

// Binds the controller to a device: a negative number takes the keyboard and mouse, any other
// number a pad. The records of the other kind are set to null, so _controller must always match
// the records that are held.
void InputController::setGamepad(int padNumber)
{
    InputRevision::bump();
    if (padNumber < 0) {
        setInputGamepadData(nullptr);
        setInputKeyboardData(_inputDataRaw ? _inputDataRaw->getKeyboard() : nullptr);
        setInputMouseData(_inputDataRaw ? _inputDataRaw->getMouse() : nullptr);
        _controller = kKeyboardMouse;
        // Two separate lists with their own entries, so replacing an entry in the working list
        // leaves the base list as it was. Both start as copies of the fixed table.
        auto* reserved = cocos2d::__Dictionary::create();
        auto* base = cocos2d::__Dictionary::create();
        for (const ReservedKey& key : reservedKeys) {
            reserved->setObject(ReservedKeyCodeData::create(key.id, key.keyCode), key.id);
            base->setObject(ReservedKeyCodeData::create(key.id, key.keyCode), key.id);
        }
        setReservedKeyCodePc(reserved);
        setReservedKeyCodePcBase(base);
        return;
    }
    setInputGamepadData(_inputDataRaw ? _inputDataRaw->getGamepad(padNumber) : nullptr);
    setInputKeyboardData(nullptr);
    setInputMouseData(nullptr);
    // Kept even when the pad is missing or unconnected, because update uses it to try again.
    _gamepadNo = padNumber;
    // A pad's type numbers are the controller numbers of the same pads.
    _controller = _inputGamepadData && _inputGamepadData->getConnected()
        ? static_cast<int>(_inputGamepadData->getGamepadType()) : static_cast<int>(kNone);
}

// Tracks the pad's connection. The keyboard and mouse have none to follow, so they return at once.
void InputController::update(float /*seconds*/)
{
    if (_controller == kKeyboardMouse)
        return;
    if (_controller == kNone) {
        // The pad has connected since the last step; going through setGamepad again reads its
        // type, which may differ from the one it had before.
        if (_gamepadNo >= 0 && _inputGamepadData && _inputGamepadData->getConnected())
            setGamepad(_gamepadNo);
        return;
    }
    if (!_inputGamepadData || !_inputGamepadData->getConnected()) {
        // Only the controller is reset. The pad record and number stay, so a later update can pick
        // the same pad up again.
        _controller = kNone;
        InputRevision::bump();
    }
}

// Stops at the first input for which visit returns true. A key without mappings visits nothing and
// gives false.
template <class Visit>
bool InputController::anyInput(int operationKeyId, Visit visit) const
{
    for (const vexa::data::InputMapping* mapping : mappingsOf(operationKeyId)) {
        if (visit(pcInputOf(mapping, _controller)))
            return true;
    }
    return false;
}

// Builds an index from key id to mappings so that a question need not walk the whole list. The
// returned reference points into that index, or to a static empty list, and is good only until the
// next rebuild, so a visitor must not change the mappings while looping.
const std::vector<const vexa::data::InputMapping*>& InputController::mappingsOf(int operationKeyId) const
{
    static const std::vector<const vexa::data::InputMapping*> none;
    cocos2d::__Dictionary* list = _inputMappingData ? _inputMappingData->getInputMappingList() : nullptr;
    const unsigned int count = list ? list->count() : 0;
    const unsigned int revision = vexa::data::InputMapping::getKeyRevision();
    // The pointer catches a replaced list, the count an added or removed mapping, and the revision
    // a key id changed inside a mapping, which the other two would miss.
    if (list != _indexedList || count != _indexedCount || revision != _indexedRevision) {
        _mappingsByKey.clear();
        cocos2d::DictElement* element = nullptr;
        CCDICT_FOREACH(list, element)
        {
            auto* mapping = static_cast<vexa::data::InputMapping*>(element->getObject());
            _mappingsByKey[mapping->getKeyId()].push_back(mapping);
        }
        _indexedList = list;
        _indexedCount = count;
        _indexedRevision = revision;
    }
    const auto found = _mappingsByKey.find(operationKeyId);
    return found == _mappingsByKey.end() ? none : found->second;
}

// The key code comes from this controller's own list and the name from the fixed table. Both must
// know the slot, otherwise the call fails.
bool InputController::getReservedKeyCode(int templateId, const char** name, int* keyCode) const
{
    auto* entry = _reservedKeyCodePc
                      ? static_cast<ReservedKeyCodeData*>(_reservedKeyCodePc->objectForKey(templateId))
                      : nullptr;
    const ReservedKey* key = findReservedKey(templateId);
    if (!entry || !key) {
        *name = nullptr;
        *keyCode = -1;
        return false;
    }
    *name = key->name;
    *keyCode = entry->getKeyCode();
    return true;
}

// Slot 10 and direct value 60 both end at key code 28, the first through the reserved list and the
// second as 60 - 32. Replacing a slot's entry therefore changes only mappings that use the slot.
int InputController::resolvePcInput(int inputValue) const
{
    if (inputValue < 0)
        return 0;
    if (inputValue >= kTemplateCount)
        return inputValue - kTemplateCount;
    const char* name = nullptr;
    int keyCode = 0;
    return getReservedKeyCode(inputValue, &name, &keyCode) ? keyCode : 0;
}

// Resolves the input value, then reads a key or button record, the mouse movement or the wheel.
// Whatever resolves to nothing, or has no record, is idle and answers no to the other questions.
bool InputController::askPc(Question question, int inputValue)
{
    const int keyCode = resolvePcInput(inputValue);
    InputButtonState* record = nullptr;
    if (keyCode > 0)
        record = _inputKeyboardData->getInputData(keyCode);
    else if (keyCode <= kMouseLeft && keyCode >= kMouseMiddle)
        record = _inputMouseData->getInputData(-keyCode - 1);
    if (record) {
        switch (question) {
        case Question::Pressed: return record->getPress();
        case Question::Triggered: return record->getTrigger();
        case Question::Released: return record->getRelease();
        case Question::Releasing: return record->isIdle();
        }
    }
    const InputMouseData* mouse = _inputMouseData;
    // Movement always counts as idle, and so does the wheel below, so neither can keep a key in
    // use for isNonePressedAll or isPressedOr.
    if (keyCode == kMouseMove) {
        switch (question) {
        case Question::Pressed:
        case Question::Triggered: return mouse->getMove();
        case Question::Released: return !mouse->getMove();
        case Question::Releasing: return true;
        }
    }
    if (keyCode == kWheelUp || keyCode == kWheelDown) {
        // Turning up gives a negative y.
        const float sign = keyCode == kWheelUp ? -1.0f : 1.0f;
        // The sign makes the wanted direction positive: a scroll of y = -2 gives 2 for the
        // wheel-up code and -2 for the wheel-down code, so only the first is pressed.
        const bool now = mouse->getScrollPoint().y * sign > 0.0f;
        const bool before = mouse->getOldScrollPoint().y * sign > 0.0f;
        switch (question) {
        case Question::Pressed: return now;
        case Question::Triggered: return mouse->getWheelTrigger() && now;
        // The old scroll point is checked too, because the current one may already have lost its
        // direction when the wheel stops.
        case Question::Released: return mouse->getWheelRelease() && (now || before);
        case Question::Releasing: return true;
        }
    }
    return question == Question::Releasing;
}

// A missing pad or an input the pad does not have is idle, the same rule as in askPc.
bool InputController::askPad(Question question, int inputId) const
{
    InputGamepadData::InputData* record = _inputGamepadData ? _inputGamepadData->getInput(inputId) : nullptr;
    if (!record)
        return question == Question::Releasing;
    switch (question) {
    case Question::Pressed: return record->getPress();
    case Question::Triggered: return record->getTrigger();
    case Question::Released: return record->getRelease();
    case Question::Releasing: return record->isIdle();
    }
    return false;
}

// Without a device only the idle question is true.
bool InputController::ask(Question question, int operationKeyId)
{
    if (_controller == kNone)
        return question == Question::Releasing;
    // Idle needs every input idle; the other questions need one input that answers.
    const bool all = question == Question::Releasing;
    // For the idle question the visit looks for an input that is not idle, and the result is
    // turned round at the end. With inputs idle, held, idle the search stops at the second and the
    // key is not idle. A key without mappings is idle.
    const bool decided = anyInput(operationKeyId, [&](int input) {
        const bool answer = _controller == kKeyboardMouse ? askPc(question, input) : askPad(question, input);
        return all ? !answer : answer;
    });
    return all ? !decided : decided;
}

bool InputController::isPressed(int operationKeyId) { return ask(Question::Pressed, operationKeyId); }
bool InputController::isTriggered(int operationKeyId) { return ask(Question::Triggered, operationKeyId); }
bool InputController::isReleased(int operationKeyId) { return ask(Question::Released, operationKeyId); }
bool InputController::isReleasing(int operationKeyId) { return ask(Question::Releasing, operationKeyId); }

// Only the keyboard and mouse use the direction and position; on a pad this is the plain press
// question.
bool InputController::isPressed(EnumMove move, const cocos2d::Vec2& position, int operationKeyId)
{
    if (_controller != kKeyboardMouse)
        return isPressed(operationKeyId);
    return anyInput(operationKeyId, [&](int input) { return isPressedPc(move, position, input); });
}

// The wheel is left out, since its answer does not depend on where the mouse points. The code
// ranges must stay in step with isPressedPc.
bool InputController::pointsWithMouse(int operationKeyId) const
{
    return _controller == kKeyboardMouse && anyInput(operationKeyId, [this](int input) {
               const int keyCode = resolvePcInput(input);
               return keyCode == kMouseMove || (keyCode <= kMouseLeft && keyCode >= kMouseMiddle);
           });
}

// A key or the wheel answers as usual. A held mouse button or a moving mouse counts only when the
// pointer lies in the asked direction from the position, which is in scene coordinates.
bool InputController::isPressedPc(EnumMove move, const cocos2d::Vec2& position, int inputValue)
{
    const int keyCode = resolvePcInput(inputValue);
    const bool mouseButton = keyCode <= kMouseLeft && keyCode >= kMouseMiddle;
    if (keyCode != kMouseMove && !mouseButton)
        return askPc(Question::Pressed, inputValue);
    if (mouseButton && !askPc(Question::Pressed, inputValue))
        return false;
    if (keyCode == kMouseMove && !_inputMouseData->getMove())
        return false;
    cocos2d::Vec2 mouse;
    if (!calcSceneMousePoint(mouse))
        return false;
    const vexa::Scene* scene = GameManager::getInstance()->getCurrentScene();
    // Both points pass through the same conversion before they are subtracted, so the angle is
    // taken in cocos2d coordinates.
    const cocos2d::Vec2 from = vexa::Scene::getPositionCocos2dFromScene(position, scene);
    const cocos2d::Vec2 to = vexa::Scene::getPositionCocos2dFromScene(mouse, scene);
    return vexa::getDirectionNoFromDegree(vexa::getDegreeFromVector(to - from)) == move;
}

// A key triggered or released in this frame also counts as in use. Without mappings the answer is
// true.
bool InputController::isNonePressedAll()
{
    cocos2d::__Dictionary* list = _inputMappingData ? _inputMappingData->getInputMappingList() : nullptr;
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(list, element)
    {
        if (!isReleasing(static_cast<vexa::data::InputMapping*>(element->getObject())->getKeyId()))
            return false;
    }
    return true;
}

bool InputController::isPressedOr(bool ignoreCancel)
{
    bool answer = false;
    cocos2d::__Dictionary* list = _inputMappingData ? _inputMappingData->getInputMappingList() : nullptr;
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(list, element)
    {
        const int key = static_cast<vexa::data::InputMapping*>(element->getObject())->getKeyId();
        // There is no early exit, because each key in use overwrites the answer. With the flag
        // set, key 5 followed by 27 gives false, and 27 followed by 5 gives true.
        if (!isReleasing(key))
            answer = !(ignoreCancel && key == CANCEL_KEY_ID);
    }
    return answer;
}

// Takes an input of the current device, not an operation key: a slot or shifted key code on the
// keyboard and mouse, an input id on a pad. No mapping is consulted.
bool InputController::isKeyPressed(int inputId)
{
    if (_controller == kNone)
        return false;
    return _controller == kKeyboardMouse ? askPc(Question::Pressed, inputId) : askPad(Question::Pressed, inputId);
}

float InputController::getValue(int inputId)
{
    if (_controller == kNone)
        return 0.0f;
    // Keys, buttons, the wheel and the mouse's movement alike: 1 while pressed.
    if (_controller == kKeyboardMouse)
        return askPc(Question::Pressed, inputId) ? 1.0f : 0.0f;
    // A pad reports its record's own value; a missing pad or input gives 0.
    InputGamepadData::InputData* record = _inputGamepadData ? _inputGamepadData->getInput(inputId) : nullptr;
    return record ? record->getValue() : 0.0f;
}

bool InputController::calcSceneMousePoint(cocos2d::Vec2& point) const
{
    GameManager* manager = GameManager::getInstance();
    const vexa::Scene* scene = manager->getCurrentScene();
    vexa::data::ProjectData* project = manager->getProjectData();
    // Without a scene, project or mouse the point stays as the caller passed it.
    if (!scene || !project || !_inputMouseData)
        return true;
    const cocos2d::Size screen(static_cast<float>(project->getScreenWidth()),
                               static_cast<float>(project->getScreenHeight()));
    const cocos2d::Vec2 sceneSize = scene->getSceneSize();
    const cocos2d::Vec2 layer = manager->getCurrentLayer() ? manager->getCurrentLayer()->getPosition() : cocos2d::Vec2::ZERO;
    cocos2d::Vec2 p = InputMouseData::CalcTransLeftUp(_inputMouseData->getPoint(), screen);
    p.x -= layer.x;
    // A layer at y = 0 shows the bottom of the scene. With a scene 1000 high, a screen 600 high,
    // the layer at (-100, -200) and a translated point of (50, 40), the result is x = 50 + 100 =
    // 150 and y = 1000 - 600 - 200 + 40 = 240.
    p.y = sceneSize.y - screen.height + layer.y + p.y;
    // The far edges are outside: in a scene 800 wide, x = 799 is accepted and x = 800 is not.
    if (p.x < 0.0f || p.x >= sceneSize.x || p.y < 0.0f || p.y >= sceneSize.y) {
        point = cocos2d::Vec2(-1.0f, -1.0f);
        return false;
    }
    point = p;
    return true;
}
