// A display configured on an object that shows a text or one of its variables (as text or gauge)
// and follows the object.
#pragma once

#include "gui/Gui.h"

namespace vexa {

namespace data {
class ObjectAdditionalDisplayData;
class PlayVariableData;
} // namespace data

class ObjectParameterUi : public Gui {
public:
    data::ObjectAdditionalDisplayData* getSettings() const { return _settings; }

    // The variable the display shows; null when there is none.
    data::PlayVariableData* getPlayVariableData() const;

protected:
    void setSettings(data::ObjectAdditionalDisplayData* settings) { _settings = settings; }
    // The object's scene position moved by the display's adjustment, in the layer's node space.
    cocos2d::Vec2 displayPosition() const;

private:
    // Owned by the object's definition, which outlives the display.
    data::ObjectAdditionalDisplayData* _settings = nullptr;
};

} // namespace vexa
