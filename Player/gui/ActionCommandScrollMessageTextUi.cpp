/*
 * Scrolls a text resource through a message window and marks the window for deletion once the text
 * has passed. init() lays the text out once to measure it, derives the start and end offsets from
 * its height and draws it at the start. Each update() then moves the offset by one step, redraws,
 * repositions the window and tests for the end. init(), update() and passed() must agree on the
 * sign: the offset grows when scrolling up and shrinks when scrolling down.
 */
#include "gui/ActionCommandScrollMessageTextUi.h"

#include "GameManager.h"
#include "data/ObjectCommandScrollMessageShowData.h"
#include "data/ProjectData.h"
#include "data/TextData.h"
#include "gui/MessageWindowNode.h"
#include "gui/MessageWindowPlacement.h"
#include "gui/TextGui.h"
#include "input/InputManager.h"
#include "object/Object.h"
#include "object/ObjectAction.h"

#include <new>

namespace vexa {

ActionCommandScrollMessageTextUi* ActionCommandScrollMessageTextUi::create(
    Object* object, Object* lockedObject, data::ObjectCommandScrollMessageShowData* settings)
{
    auto* window = new (std::nothrow) ActionCommandScrollMessageTextUi();
    if (window && window->init(object, lockedObject, settings)) {
        window->autorelease();
        return window;
    }
    // init() can fail after the window is opened; the window is not in the autorelease pool at
    // that point, so it is deleted here.
    delete window;
    return nullptr;
}

bool ActionCommandScrollMessageTextUi::init(Object* object, Object* lockedObject,
                                            data::ObjectCommandScrollMessageShowData* settings)
{
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    if (!object || !settings || !project)
        return false;
    _settings.reset(settings);
    open(object, lockedObject, MessageWindowNode::create(settings));
    data::TextData* text = settings->getTextId() >= 0 ? textNamedBy(settings->getTextId(), "show-scrolling-message")
                                                      : nullptr;
    // An id of 0 or more that finds no text fails, while a negative id means no text was chosen
    // and goes on with an empty TextData, which supplies the font id and spacings read below.
    if (settings->getTextId() >= 0 && !text)
        return false;
    if (!text)
        text = data::TextData::create();
    TextGui* textGui = text ? TextGui::create(static_cast<int>(text->getFontId()),
                                              cocos2d::Color3B(static_cast<uint8_t>(settings->getColorR()),
                                                               static_cast<uint8_t>(settings->getColorG()),
                                                               static_cast<uint8_t>(settings->getColorB())),
                                              static_cast<uint8_t>(settings->getColorA()))
                            : nullptr;
    if (!addText(textGui))
        return false;
    MessageWindowPlacement(settings).open(this, object, false);
    textGui->setAlign(MessageWindowPlacement::alignFactor(settings->getHorzAlign()), 0.0f);
    const cocos2d::Size size = windowSize();
    const auto margin = static_cast<float>(settings->getTopBottomMargin());
    // This layout comes before the offsets because getRealHeight() is read from it. It also gives
    // the TextGui the string and spacings that drawText() reads back.
    textGui->updateText(text->getText(), text->getLetterSpacing(), text->getLineSpacing(), size.width, size.height,
                        static_cast<float>(settings->getLeftRightMargin()), margin);
    const auto realHeight = static_cast<float>(textGui->getRealHeight());
    // With a window height of 200, a margin of 10 and a text height of 300, scrolling up runs from
    // -190 to 310 and scrolling down from 310 to -190, 500 units either way.
    if (settings->getScrollUp()) {
        _scrollOffset = -(size.height - margin);
        _scrollEnd = margin + realHeight;
    } else {
        _scrollOffset = margin + realHeight;
        _scrollEnd = -(size.height - margin);
    }
    drawText();
    if (settings->getActionChangeHide())
        _actionId = currentActionId();
    // False when the key is already down at opening, so that holding it on from before does not
    // speed up the text.
    if (settings->getSpeedUpByKey() && settings->getKeyId() >= 0)
        _keyReleased = !InputManager::getInstance()->isPressed(settings->getKeyId(), InputManager::ALL_CONTROLLERS);
    return true;
}

// Repeats the layout with the current offset, taking string and spacings from the TextGui itself.
// It therefore relies on the first updateText() in init().
void ActionCommandScrollMessageTextUi::drawText()
{
    const cocos2d::Size size = windowSize();
    TextGui* text = getTextGui();
    text->updateText(text->getString(), text->getLetterSpace(), text->getLineSpace(), size.width, size.height,
                     static_cast<float>(getData()->getLeftRightMargin()),
                     static_cast<float>(getData()->getTopBottomMargin()), _scrollOffset);
}

// Gives 2 while the key is held and 1 otherwise. If the key was down at opening, the factor stays
// 1 until a release is seen, and in that update too; after that _keyReleased remains true.
float ActionCommandScrollMessageTextUi::speedFactor()
{
    data::ObjectCommandScrollMessageShowData* settings = getData();
    if (!settings->getSpeedUpByKey() || settings->getKeyId() < 0)
        return 1.0f;
    InputManager* input = InputManager::getInstance();
    if (!_keyReleased) {
        _keyReleased = input->isReleased(settings->getKeyId(), InputManager::ALL_CONTROLLERS);
        return 1.0f;
    }
    return input->isPressed(settings->getKeyId(), InputManager::ALL_CONTROLLERS) ? 2.0f : 1.0f;
}

bool ActionCommandScrollMessageTextUi::passed() const
{
    // Compares by range because a step can jump over the end: from -190 with a step of 3, the
    // 167th update reaches 311, past an end of 310.
    return getData()->getScrollUp() ? _scrollOffset >= _scrollEnd : _scrollOffset <= _scrollEnd;
}

void ActionCommandScrollMessageTextUi::update(float /*dt*/)
{
    data::ObjectCommandScrollMessageShowData* settings = getData();
    cocos2d::Vec2 position;
    // The object is tested before position() is called with it, and position is used below only
    // after that call has succeeded.
    if (!getObject() || !MessageWindowPlacement(settings).position(this, getObject(), getLockedObject(), position)) {
        setDelete(true);
        return;
    }
    // The step is per update and does not depend on the frame time: a speed of 3 moves 3 units, or
    // 6 with the key held.
    const float step = static_cast<float>(settings->getScrollSpeed()) * speedFactor();
    _scrollOffset += settings->getScrollUp() ? step : -step;
    drawText();
    // Only the horizontal alignment shifts the text node. Its vertical movement comes from the
    // offset given to drawText().
    getTextGui()->setPosition(
        position.x + MessageWindowPlacement::horizontalOffset(settings->getHorzAlign(), windowSize().width), position.y);
    if (getMessageWindowNode())
        getMessageWindowNode()->setPosition(position);
    if (passed()) {
        setDelete(true);
        return;
    }
    if (settings->getActionChangeHide() && actionChangedFrom(_actionId))
        setDelete(true);
}

} // namespace vexa
