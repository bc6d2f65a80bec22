/*
 * Keeps the shown displays in one list and walks it on each update. The add functions create a
 * display and append it, and the list's reference keeps it alive. An update runs the live
 * displays, gathers their wishes to stop the game, and takes away those already marked as deleted.
 * removeGui and clearGui take displays away sooner, for one object or at the end of a scene. A
 * display's own code may shorten the list during a walk, so the walks run backwards and check the
 * index again, or use a copy.
 */
#include "gui/GuiManager.h"

#include "data/ObjectAdditionalDisplayData.h"
#include "data/ObjectData.h"
#include "gui/ActionCommandMessageTextUi.h"
#include "gui/ActionCommandScrollMessageTextUi.h"
#include "gui/Gui.h"
#include "gui/ObjectParameterGaugeUi.h"
#include "gui/ObjectParameterTextUi.h"
#include "object/Object.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

#include <new>

namespace {
GuiManager* s_sharedGuiManager = nullptr;
}

GuiManager* GuiManager::getInstance()
{
    if (!s_sharedGuiManager) {
        s_sharedGuiManager = new (std::nothrow) GuiManager();
        // A manager without a list is never handed out: when init fails it is deleted and the
        // caller gets null.
        if (s_sharedGuiManager && !s_sharedGuiManager->init()) {
            delete s_sharedGuiManager;
            s_sharedGuiManager = nullptr;
        }
    }
    return s_sharedGuiManager;
}

void GuiManager::purge()
{
    if (s_sharedGuiManager)
        s_sharedGuiManager->release();
    s_sharedGuiManager = nullptr;
}

GuiManager::~GuiManager()
{
    if (_guiList)
        _guiList->release();
}

bool GuiManager::init()
{
    // The new array is autoreleased; the retain in setGuiList is what keeps it past the current
    // pool.
    setGuiList(cocos2d::__Array::create());
    return _guiList != nullptr;
}

void GuiManager::setGuiList(cocos2d::__Array* list)
{
    // Retaining before releasing matters when the list already held is passed in again: the other
    // order could free it in between.
    if (list)
        list->retain();
    if (_guiList)
        _guiList->release();
    _guiList = list;
}

void GuiManager::addObjectParameterGui(vexa::Object* object)
{
    cocos2d::__Dictionary* displays =
        object && object->getObjectData() ? object->getObjectData()->getAdditionalDisplayList() : nullptr;
    if (!displays)
        return;
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(displays, element)
    {
        auto* settings = dynamic_cast<vexa::data::ObjectAdditionalDisplayData*>(element->getObject());
        if (!settings || settings->getHide())
            continue;
        vexa::Gui* display = nullptr;
        // A gauge needs both conditions. Display type 0 gives a text display even when the text
        // flag is off, and with the flag on the type does not matter.
        if (!settings->getShowText() && settings->getParamDisplayType() != 0)
            display = vexa::ObjectParameterGaugeUi::create(object, settings);
        else
            display = vexa::ObjectParameterTextUi::create(object, settings);
        if (display)
            _guiList->addObject(display);
    }
}

void GuiManager::addActionCommandMessageGui(vexa::Object* object, vexa::data::ObjectCommandMessageShowData* settings)
{
    // Without a locked object, MessageWindowPlacement::position returns false for a window that is
    // set to stand at one.
    addActionCommandMessageGui(object, nullptr, settings);
}

void GuiManager::addActionCommandMessageGui(vexa::Object* object, vexa::Object* lockedObject,
                                            vexa::data::ObjectCommandMessageShowData* settings)
{
    if (auto* window = vexa::ActionCommandMessageTextUi::create(object, lockedObject, settings))
        _guiList->addObject(window);
}

void GuiManager::addActionCommandScrollMessageGui(vexa::Object* object,
                                                  vexa::data::ObjectCommandScrollMessageShowData* settings)
{
    addActionCommandScrollMessageGui(object, nullptr, settings);
}

void GuiManager::addActionCommandScrollMessageGui(vexa::Object* object, vexa::Object* lockedObject,
                                                  vexa::data::ObjectCommandScrollMessageShowData* settings)
{
    if (auto* window = vexa::ActionCommandScrollMessageTextUi::create(object, lockedObject, settings))
        _guiList->addObject(window);
}

void GuiManager::update(float dt)
{
    // The flags are built anew on each update, so a stop ends once no display asks for it, and a
    // value given through setObjectStop or setGameStop lasts only until here.
    _objectStop = false;
    _gameStop = false;
    if (!_guiList)
        return;
    // A display's update may end it; the walk keeps its own reference to each entry.
    for (ssize_t i = _guiList->count() - 1; i >= 0; --i) {
        // One update may remove several entries. If 5 entries shrink to 2 while i is 4, the
        // indices 3 and 2 are skipped and the walk goes on at 1.
        if (i >= _guiList->count())
            continue;
        cocos2d::Ref* entry = _guiList->getObjectAtIndex(i);
        auto* gui = dynamic_cast<vexa::Gui*>(entry);
        if (!gui) {
            _guiList->removeObjectAtIndex(i);
            continue;
        }
        gui->retain();
        if (!gui->isDelete()) {
            gui->update(dt);
            // A display that marks itself deleted in its update still counts for this frame; it is
            // taken away on the next walk.
            _objectStop = _objectStop || gui->getObjectStop();
            _gameStop = _gameStop || gui->getGameStop();
        } else {
            gui->remove();
            // Removal goes by pointer, not by index, because remove may already have shifted the
            // entries.
            _guiList->removeObject(gui);
        }
        gui->release();
    }
}

void GuiManager::removeGui(vexa::Object* object)
{
    if (!_guiList)
        return;
    for (ssize_t i = _guiList->count() - 1; i >= 0; --i) {
        if (i >= _guiList->count())
            continue;
        auto* gui = dynamic_cast<vexa::Gui*>(_guiList->getObjectAtIndex(i));
        if (!object || !gui) {
            _guiList->removeObjectAtIndex(i);
        } else if (gui->checkRemove(object)) {
            // remove detaches the node and removeObject drops the list's reference, so without
            // this retain the pointer could be dead between the two calls.
            gui->retain();
            gui->remove();
            _guiList->removeObject(gui);
            gui->release();
        }
    }
}

void GuiManager::clearGui(vexa::Scene* scene)
{
    if (!_guiList)
        return;
    if (scene) {
        cocos2d::__Array* objects = scene->getObjectAll(vexa::SceneLayer::kTypeBoth);
        // Every entry leaves the list below; the walk runs over a copy.
        cocos2d::__Array* shown = cocos2d::__Array::createWithArray(_guiList);
        for (ssize_t i = shown->count() - 1; i >= 0; --i) {
            auto* gui = dynamic_cast<vexa::Gui*>(shown->getObjectAtIndex(i));
            // Only displays whose object is in the ending scene get their remove call; the others
            // just leave the list, as do all of them when no scene is given.
            if (gui && gui->getObject() && objects->containsObject(gui->getObject()))
                gui->remove();
        }
    }
    _guiList->removeAllObjects();
}
