/*
 * Holds what message windows share: their object, a locked object, the background and the text.
 * open comes first, since the action checks and the report of a missing text reach the object
 * through it. remove takes everything apart again.
 */
#include "gui/MessageWindowUi.h"

#include "FileReadReport.h"
#include "GameManager.h"
#include "data/ObjectData.h"
#include "data/ProjectData.h"
#include "data/TextData.h"
#include "gui/MessageWindowNode.h"
#include "gui/TextGui.h"
#include "object/Object.h"
#include "object/ObjectAction.h"

namespace vexa {

void MessageWindowUi::open(Object* object, Object* lockedObject, MessageWindowNode* windowNode)
{
    setObject(object);
    _lockedObject = lockedObject;
    // A window may have no background, and windowSize is then zero. Adding it before the text
    // keeps it behind the text.
    if (windowNode) {
        addChild(windowNode);
        _windowNode = windowNode;
    }
}

bool MessageWindowUi::addText(TextGui* textGui)
{
    if (!textGui)
        return false;
    _textGui = textGui;
    addChild(textGui);
    return true;
}

cocos2d::Size MessageWindowUi::windowSize() const
{
    return _windowNode ? _windowNode->getContentSize() : cocos2d::Size::ZERO;
}

data::TextData* MessageWindowUi::textNamedBy(int textId, const char* command) const
{
    GameManager* game = GameManager::getInstance();
    data::TextData* text = game->getProjectData() ? game->getProjectData()->getTextData(textId) : nullptr;
    // A missing text is reported and still returned as null, so the caller has to check. The
    // report shows -1 for an object without a definition.
    if (!text) {
        const data::ObjectData* definition = getObject() ? getObject()->getObjectData() : nullptr;
        FileReadReport::report(game->getProjectFilePath(),
                               std::string("a ") + command + " command of the object "
                                   + std::to_string(definition ? static_cast<int>(definition->getId()) : -1)
                                   + " names the text " + std::to_string(textId)
                                   + ", which the project does not have; it is not shown");
    }
    return text;
}

int MessageWindowUi::currentActionId() const
{
    ObjectAction* action = getObject() ? getObject()->getCurrentObjectAction() : nullptr;
    return action ? action->getId() : -1;
}

bool MessageWindowUi::actionChangedFrom(int actionId) const
{
    ObjectAction* action = getObject() ? getObject()->getCurrentObjectAction() : nullptr;
    // Having no current action does not count as a change.
    return action && action->getId() != actionId;
}

void MessageWindowUi::remove()
{
    removeAllChildrenWithCleanup(true);
    _textGui = nullptr;
    _windowNode = nullptr;
    // Leaving the parent comes last, because it may drop the last reference to this window; no
    // member may be touched after it.
    removeFromParentAndCleanup(true);
}

bool MessageWindowUi::checkRemove(Object* object)
{
    // The window also goes when its locked object is removed, so it does not stay open for an
    // object that is gone.
    return Gui::checkRemove(object) || (_lockedObject && _lockedObject->isSameObject(object));
}

} // namespace vexa
