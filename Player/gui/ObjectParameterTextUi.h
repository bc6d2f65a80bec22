// A parameter display that shows a text resource, or a variable's value as text.
#pragma once

#include "gui/ObjectParameterUi.h"

namespace vexa {

class TextGui;

class ObjectParameterTextUi : public ObjectParameterUi {
public:
    // Null, without a word, when the text or its font is missing.
    static ObjectParameterTextUi* create(Object* object, data::ObjectAdditionalDisplayData* settings);

    void update(float dt) override;
    void remove() override;

    virtual TextGui* getTextGui() const { return _textGui; }
    virtual void setTextGui(TextGui* textGui) { _textGui = textGui; }

protected:
    ObjectParameterTextUi() = default;
    virtual bool init(Object* object, data::ObjectAdditionalDisplayData* settings);

private:
    void layOut(const std::string& text, int letterSpace, int lineSpace);

    // A child of this display.
    TextGui* _textGui = nullptr;
};

} // namespace vexa
