/*
 * Shows a fixed text resource or a variable's value as text at an object. init() chooses font and
 * colour for one of the two modes and attaches the display to the object. A fixed text is laid out
 * there, once; a variable's text is laid out in update(), and only when the formatted string
 * differs from the one shown. The position is renewed in update() for both modes.
 */
#include "gui/ObjectParameterTextUi.h"

#include "GameManager.h"
#include "data/ObjectAdditionalDisplayData.h"
#include "data/PlayVariableData.h"
#include "data/ProjectData.h"
#include "data/TextData.h"
#include "gui/TextGui.h"
#include "gui/ValueText.h"
#include "object/Object.h"

#include <cmath>
#include <new>
#include <string>

namespace vexa {

ObjectParameterTextUi* ObjectParameterTextUi::create(Object* object, data::ObjectAdditionalDisplayData* settings)
{
    auto* display = new (std::nothrow) ObjectParameterTextUi();
    if (display && display->init(object, settings)) {
        display->autorelease();
        return display;
    }
    delete display;
    return nullptr;
}

bool ObjectParameterTextUi::init(Object* object, data::ObjectAdditionalDisplayData* settings)
{
    if (!object || !settings)
        return false;
    setObject(object);
    setSettings(settings);
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    if (!project)
        return false;
    data::TextData* text = nullptr;
    int fontId = -1;
    cocos2d::Color3B color;
    uint8_t opacity = 0;
    if (settings->getShowText()) {
        // A negative id means no text resource, and init() then fails.
        text = settings->getTextId() >= 0 ? project->getTextData(settings->getTextId()) : nullptr;
        if (!text || static_cast<int>(text->getFontId()) < 0)
            return false;
        // The font belongs to the text resource, but its colour comes from the display's settings.
        fontId = static_cast<int>(text->getFontId());
        color = cocos2d::Color3B(settings->getTextColorR(), settings->getTextColorG(), settings->getTextColorB());
        opacity = settings->getTextColorA();
    } else {
        fontId = settings->getParamTextFontId();
        color = cocos2d::Color3B(settings->getParamTextColorR(), settings->getParamTextColorG(),
                                 settings->getParamTextColorB());
        opacity = settings->getParamTextColorA();
    }
    // Checked here as well: the text node would tell of a missing font, and a display tells nothing.
    TextGui* textGui = fontId >= 0 && project->getFontData(fontId) ? TextGui::create(fontId, color, opacity) : nullptr;
    if (!textGui)
        return false;
    setTextGui(textGui);
    addChild(textGui);
    // Attached only after the text exists, so a failed init() leaves nothing on the object.
    object->addChild(this);
    // With a variable the text stays empty until the first update().
    if (text)
        layOut(text->getText(), text->getLetterSpacing(), text->getLineSpacing());
    return true;
}

void ObjectParameterTextUi::layOut(const std::string& text, int letterSpace, int lineSpace)
{
    data::ObjectAdditionalDisplayData* settings = getSettings();
    // Box sides of -1 let the text take its own size, here without padding.
    _textGui->updateText(text, letterSpace, lineSpace, -1.0f, -1.0f, 0.0f, 0.0f);
    _textGui->setRotation(static_cast<float>(settings->getRotation()));
    // The scale is a percentage, so 100 draws the text at its normal size. It acts on the finished
    // texture, not on the font.
    _textGui->setScaleX(static_cast<float>(settings->getScaleX() * 0.01));
    _textGui->setScaleY(static_cast<float>(settings->getScaleY() * 0.01));
}

void ObjectParameterTextUi::update(float /*dt*/)
{
    if (!getObject()) {
        setDelete(true);
        return;
    }
    if (!getSettings()->getShowText()) {
        // A missing variable or a NaN value becomes an empty string, which empties the display.
        data::PlayVariableData* variable = getPlayVariableData();
        const std::string text =
            variable && !std::isnan(variable->getValue()) ? ValueText::parameter(variable->getValue()) : std::string();
        // Each layout builds new labels and a new texture, so an equal string is skipped. A change
        // from 3.141 to 3.142 gives "3.14" both times and costs nothing.
        if (text != _textGui->getString())
            layOut(text, 0, 0);
    }
    _textGui->setPosition(displayPosition());
}

void ObjectParameterTextUi::remove()
{
    // The text is a child of this display and leaves the scene with it.
    if (getParent())
        getParent()->removeChild(this, true);
}

} // namespace vexa
