/*
 * Runs a message window that shows either a text resource or the current value of a variable.
 * create() goes through init(), which opens the window, adds the text node and prepares the
 * conditions for closing. On each update() a changed variable value is laid out again, the window
 * is placed, and then duration, action and key are checked in that order. Closing means setting
 * the delete flag; nothing is destroyed here.
 */
#include "gui/ActionCommandMessageTextUi.h"

#include "GameManager.h"
#include "data/ObjectCommandMessageShowData.h"
#include "data/PlayData.h"
#include "data/PlayObjectData.h"
#include "data/PlayVariableData.h"
#include "data/ProjectData.h"
#include "data/TextData.h"
#include "gui/MessageWindowNode.h"
#include "gui/MessageWindowPlacement.h"
#include "gui/TextGui.h"
#include "gui/ValueText.h"
#include "input/InputManager.h"
#include "object/Object.h"
#include "object/ObjectAction.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

#include <cmath>
#include <new>

namespace vexa {

namespace {

// Special values of the settings' variable owner. Positive owners are looked up through the game
// manager instead, and other negative ones yield no variable.
enum EnumVariableOwner { kCommonVariable = 0, kOwnVariable = -2, kLockingObjectVariable = -5 };

// Vertical factor for TextGui::setAlign: -0.5 for top, 0.5 for bottom, and 0 for any other
// setting.
float vertAlignFactor(int vertAlign)
{
    switch (vertAlign) {
    case MessageWindowPlacement::kVertTop:
        return -0.5f;
    case MessageWindowPlacement::kVertBottom:
        return 0.5f;
    default:
        return 0.0f;
    }
}

} // namespace

ActionCommandMessageTextUi* ActionCommandMessageTextUi::create(Object* object, Object* lockedObject,
                                                               data::ObjectCommandMessageShowData* settings)
{
    auto* window = new (std::nothrow) ActionCommandMessageTextUi();
    if (window && window->init(object, lockedObject, settings)) {
        window->autorelease();
        return window;
    }
    // A window whose init() failed has not entered the autorelease pool yet, so it is deleted
    // directly. One that succeeded must be retained by its user to outlive the pool's next drain.
    delete window;
    return nullptr;
}

bool ActionCommandMessageTextUi::init(Object* object, Object* lockedObject, data::ObjectCommandMessageShowData* settings)
{
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    if (!object || !settings || !project)
        return false;
    // Stored before anything else because layOut() and the getters for game and object stop read
    // the settings through getData().
    setData(settings);
    open(object, lockedObject, MessageWindowNode::create(settings));
    const cocos2d::Color3B color(static_cast<uint8_t>(settings->getColorR()), static_cast<uint8_t>(settings->getColorG()),
                                 static_cast<uint8_t>(settings->getColorB()));
    const auto opacity = static_cast<uint8_t>(settings->getColorA());
    data::TextData* text = nullptr;
    int fontId = settings->getFontId();
    // With the flag set, a negative text id opens a window without text and with font id -1, while
    // an id that finds no text makes init() fail. With the flag clear, the settings' own font is
    // used and update() lays out the variable's value.
    if (settings->getTextFlag()) {
        fontId = -1;
        if (settings->getTextId() >= 0) {
            text = textNamedBy(settings->getTextId(), "show-message");
            if (!text)
                return false;
            fontId = static_cast<int>(text->getFontId());
        }
    }
    TextGui* textGui = TextGui::create(fontId, color, opacity);
    if (!addText(textGui))
        return false;
    SceneLayer* layer = object->getSceneLayer();
    const MessageWindowPlacement placement(settings);
    placement.open(this, object, layer && layer->getType() == SceneLayer::kTypeMenu);
    const float alignX = MessageWindowPlacement::alignFactor(settings->getHorzAlign());
    textGui->setAlign(alignX, vertAlignFactor(settings->getVertAlign()));
    if (text)
        layOut(text->getText(), text->getLetterSpacing(), text->getLineSpacing());
    if (!settings->getDurationUnlimited())
        _remaining300 = static_cast<float>(settings->getDuration300());
    if (settings->getActionChangeHide())
        _actionId = currentActionId();
    // Makes the first update() pass over its key check, so a key triggered in the frame that
    // opened the window does not close it at once.
    _skipCloseKey = settings->getCloseByKey();
    return true;
}

void ActionCommandMessageTextUi::layOut(const std::string& text, int letterSpace, int lineSpace)
{
    const cocos2d::Size size = windowSize();
    getTextGui()->updateText(text, letterSpace, lineSpace, size.width, size.height,
                             static_cast<float>(getData()->getLeftRightMargin()),
                             static_cast<float>(getData()->getTopBottomMargin()));
}

// The owner setting decides where to look: 0 takes the common variables, -2 the object's own, -5
// those of an object that reports a lock with this one, and a positive owner is searched for
// together with the qualifier id. Needs getObject() to be non-null, which update() checks first.
data::PlayVariableData* ActionCommandMessageTextUi::findVariable() const
{
    data::ObjectCommandMessageShowData* settings = getData();
    Object* object = getObject();
    GameManager* game = GameManager::getInstance();
    const int owner = settings->getVariableObjectId();
    const int id = settings->getVariableId();
    if (owner == kCommonVariable)
        return game->getPlayData() ? game->getPlayData()->getCommonVariableData(id) : nullptr;
    if (owner == kOwnVariable)
        return object->getPlayObjectData() ? object->getPlayObjectData()->getVariableData(id) : nullptr;
    if (owner == kLockingObjectVariable) {
        Scene* scene = game->getCurrentScene();
        SceneLayer* layer = object->getSceneLayer();
        if (!scene || !layer)
            return nullptr;
        // Only objects on this object's type of layer are searched, and the first match decides,
        // even if it has no variable with this id.
        cocos2d::__Array* objects = scene->getObjectAll(layer->getType());
        for (ssize_t i = 0; i < objects->count(); ++i) {
            auto* other = static_cast<Object*>(objects->getObjectAtIndex(i));
            data::PlayObjectData* play = other->getPlayObjectData();
            if (play && play->isLocked(object->getInstanceId()))
                return play->getVariableData(id);
        }
        return nullptr;
    }
    if (owner <= 0)
        return nullptr;
    cocos2d::__Array* found = cocos2d::__Array::create();
    game->getSwitchVariableDataList(settings->getVariableQualifierId(), owner, id, false, found);
    // The first entry found is used. The cast gives null if that entry is not a variable.
    return found->count() > 0 ? dynamic_cast<data::PlayVariableData*>(found->getObjectAtIndex(0)) : nullptr;
}

std::string ActionCommandMessageTextUi::variableText() const
{
    data::PlayVariableData* variable = findVariable();
    // A missing variable or a NaN value gives empty text; the window itself stays open.
    if (!variable || std::isnan(variable->getValue()))
        return std::string();
    data::ObjectCommandMessageShowData* settings = getData();
    ValueText::Format format;
    format.digitFlag = settings->getDigitFlag();
    format.digits = settings->getDigits();
    format.zeroPadding = settings->getZeroPadding();
    format.comma = settings->getComma();
    format.withoutDecimalPlaces = settings->getWithoutDecimalPlaces();
    return ValueText::message(variable->getValue(), format);
}

// The background sits at the computed position, while the text is shifted from it by the alignment
// offsets for the window's size. On failure neither is moved.
bool ActionCommandMessageTextUi::place()
{
    cocos2d::Vec2 position;
    if (!MessageWindowPlacement(getData()).position(this, getObject(), getLockedObject(), position))
        return false;
    const cocos2d::Size size = windowSize();
    const cocos2d::Vec2 offset(MessageWindowPlacement::horizontalOffset(getData()->getHorzAlign(), size.width),
                               MessageWindowPlacement::verticalOffset(getData()->getVertAlign(), size.height));
    getTextGui()->setPosition(position + offset);
    if (getMessageWindowNode())
        getMessageWindowNode()->setPosition(position);
    return true;
}

void ActionCommandMessageTextUi::update(float dt)
{
    data::ObjectCommandMessageShowData* settings = getData();
    // Must come first: findVariable() and place() below both work on the object.
    if (!getObject()) {
        setDelete(true);
        return;
    }
    if (!settings->getTextFlag()) {
        const std::string text = variableText();
        // Lays out again only when the formatted value differs from the shown string, so an
        // unchanged variable costs no new layout. Both spacings are 0 because a variable has no
        // text resource to supply them.
        if (text != getTextGui()->getString())
            layOut(text, 0, 0);
    }
    if (!place()) {
        setDelete(true);
        return;
    }
    if (!settings->getDurationUnlimited()) {
        // dt is in seconds, so 300 units make one second: a duration of 450 lasts 1.5 seconds, and
        // a frame of 0.02 seconds takes off 6.
        _remaining300 -= dt * 300.0f;
        if (_remaining300 <= 0.0f) {
            setDelete(true);
            return;
        }
    }
    if (settings->getActionChangeHide() && actionChangedFrom(_actionId)) {
        setDelete(true);
        return;
    }
    if (settings->getCloseByKey()) {
        // The first update with this setting only clears the flag; the key counts from the second
        // one on.
        if (_skipCloseKey)
            _skipCloseKey = false;
        else if (InputManager::getInstance()->isTriggered(settings->getKeyId(), InputManager::ALL_CONTROLLERS))
            setDelete(true);
    }
}

} // namespace vexa
