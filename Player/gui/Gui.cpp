/*
 * Tells whether a display belongs to a given object, and turns scene positions into node
 * positions, with a mirror of its own for the menu scene.
 */
#include "gui/Gui.h"

#include "GameManager.h"
#include "data/ProjectData.h"
#include "data/SceneData.h"
#include "object/Object.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

namespace vexa {

bool Gui::checkRemove(Object* object)
{
    return _object && _object->isSameObject(object);
}

cocos2d::Vec2 Gui::getPositionTransform(const cocos2d::Vec2& position) const
{
    SceneLayer* layer = _object ? _object->getSceneLayer() : nullptr;
    data::SceneData* sceneData = layer ? layer->getSceneData() : nullptr;
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    if (sceneData && project && sceneData->getId() == data::SceneData::MENU_SCENE_ID) {
        const float height =
            static_cast<float>(project->getScreenHeight()) * static_cast<float>(sceneData->getVertScreenCount());
        // With a screen height of 480 and 2 screens down, y = 100 becomes 960 - 100 = 860.
        return cocos2d::Vec2(position.x, height - position.y);
    }
    return Scene::getPositionCocos2dFromScene(position);
}

} // namespace vexa
