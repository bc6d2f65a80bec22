// What the plain and the scrolling message window share: their object and locked object, their
// background and their text, and how they leave the screen.
#pragma once

#include "gui/Gui.h"

namespace vexa {

class MessageWindowNode;
class TextGui;
namespace data {
class TextData;
}

class MessageWindowUi : public Gui {
public:
    void remove() override;
    // Also true for the locked object, which takes the window with it.
    bool checkRemove(Object* object) override;
    bool getObjectStop() override { return getGameStop() || stopsObjects(); }

    TextGui* getTextGui() const { return _textGui; }
    void setTextGui(TextGui* textGui) { _textGui = textGui; }
    MessageWindowNode* getMessageWindowNode() const { return _windowNode; }
    void setMessageWindowNode(MessageWindowNode* node) { _windowNode = node; }
    Object* getLockedObject() const { return _lockedObject; }

protected:
    virtual bool stopsObjects() const = 0;
    // Remembers the objects and shows the background (none when it cannot be made).
    void open(Object* object, Object* lockedObject, MessageWindowNode* windowNode);
    // Adds the text, or false when it cannot be made.
    bool addText(TextGui* textGui);
    // The background's size; zero without one.
    cocos2d::Size windowSize() const;
    // The project's text of that id, or none, told as the named command's, when the project lacks it.
    data::TextData* textNamedBy(int textId, const char* command) const;
    // The id of the object's current action, -1 without one.
    int currentActionId() const;
    // The object has a current action, and it is not the one of that id.
    bool actionChangedFrom(int actionId) const;

private:
    // The object the window stands at with position type 1; it removes the window when it goes.
    Object* _lockedObject = nullptr;
    // Children of the window.
    TextGui* _textGui = nullptr;
    MessageWindowNode* _windowNode = nullptr;
};

} // namespace vexa
