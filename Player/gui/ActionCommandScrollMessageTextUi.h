// The window of the scrolling-text command: a text that scrolls up or down through its window,
// faster while a key is held, until it has passed completely.
#pragma once

#include "gui/MessageWindowUi.h"

#include "data/ObjectCommandScrollMessageShowData.h"
#include "data/Retained.h"

namespace vexa {

class ActionCommandScrollMessageTextUi : public MessageWindowUi {
public:
    static ActionCommandScrollMessageTextUi* create(Object* object, Object* lockedObject,
                                                    data::ObjectCommandScrollMessageShowData* settings);

    void update(float dt) override;
    bool getGameStop() override { return getData()->getGameStop(); }

    data::ObjectCommandScrollMessageShowData* getData() const { return _settings.get(); }
    float getScrollOffset() const { return _scrollOffset; }
    float getScrollEnd() const { return _scrollEnd; }

protected:
    ActionCommandScrollMessageTextUi() = default;
    bool init(Object* object, Object* lockedObject, data::ObjectCommandScrollMessageShowData* settings);
    bool stopsObjects() const override { return getData()->getObjectStop(); }

private:
    float speedFactor();
    void drawText();
    bool passed() const;

    int _actionId = -1;
    float _scrollOffset = 0.0f;
    float _scrollEnd = 0.0f;
    // The speed-up key counts only once it has been let go after the window opened.
    bool _keyReleased = true;
    data::Retained<data::ObjectCommandScrollMessageShowData> _settings;
};

} // namespace vexa
