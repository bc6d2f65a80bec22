#include "gui/GuiManager.h"

#include "gui/Gui.h"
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
    setGuiList(cocos2d::__Array::create());
    return _guiList != nullptr;
}

void GuiManager::setGuiList(cocos2d::__Array* list)
{
    if (list)
        list->retain();
    if (_guiList)
        _guiList->release();
    _guiList = list;
}

void GuiManager::update(float dt)
{
    _objectStop = false;
    _gameStop = false;
    if (!_guiList)
        return;
    // A display's update may end it; the walk keeps its own reference to each entry.
    for (ssize_t i = _guiList->count() - 1; i >= 0; --i) {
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
            _objectStop = _objectStop || gui->getObjectStop();
            _gameStop = _gameStop || gui->getGameStop();
        } else {
            gui->remove();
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
            if (gui && gui->getObject() && objects->containsObject(gui->getObject()))
                gui->remove();
        }
    }
    _guiList->removeAllObjects();
}
