// The window of the show-text command: a text resource or a variable's formatted value on a
// background, shown for a time, until the object's action changes or until a key is pressed.
#pragma once

#include "gui/MessageWindowUi.h"

#include "data/ObjectCommandMessageShowData.h"
#include "data/Retained.h"

namespace vexa {

namespace data {
class PlayVariableData;
}

class ActionCommandMessageTextUi : public MessageWindowUi {
public:
    static ActionCommandMessageTextUi* create(Object* object, Object* lockedObject,
                                              data::ObjectCommandMessageShowData* settings);

    void update(float dt) override;
    bool getGameStop() override { return getData()->getGameStop(); }

    data::ObjectCommandMessageShowData* getData() const { return _settings.get(); }
    void setData(data::ObjectCommandMessageShowData* settings) { _settings.reset(settings); }

    // The variable of a variable window; null when there is none.
    data::PlayVariableData* findVariable() const;

protected:
    ActionCommandMessageTextUi() = default;
    bool init(Object* object, Object* lockedObject, data::ObjectCommandMessageShowData* settings);
    bool stopsObjects() const override { return getData()->getObjectStop(); }

private:
    std::string variableText() const;
    // Lays the text out in the window, inside its margins.
    void layOut(const std::string& text, int letterSpace, int lineSpace);
    // Positions the window and its text; false when its locked object is gone.
    bool place();

    int _actionId = -1;
    float _remaining300 = 0.0f;
    bool _skipCloseKey = false;
    data::Retained<data::ObjectCommandMessageShowData> _settings;
};

} // namespace vexa
