// The portals of a scene layer: made from the project's transition portals that have an end on
// this layer, updated every tick, and offered to the objects that stand in them.
#include "scene/SceneLayer.h"

#include "GameManager.h"
#include "collision/ObjectCollision.h"
#include "data/AreaSettingData.h"
#include "data/ProjectData.h"
#include "data/SceneData.h"
#include "data/TransitionPortalData.h"
#include "object/Object.h"
#include "object/Portal.h"
#include "scene/Scene.h"

namespace vexa {

// Needs the portal list, the project and the scene data; with one missing the layer simply gets no
// portals. A portal is made for each end of a transition that lies here, so a transition with both
// ends on this layer gives two.
void SceneLayer::createPortals()
{
    cocos2d::__Array* portals = getPortalObjectList();
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    data::SceneData* sceneData = getSceneData();
    if (!portals || !project || !sceneData)
        return;
    auto* found = cocos2d::__Array::create();
    data::ProjectData::getPortalDataList(project->getTransitionPortalList(), sceneData->getId(), getLayerId(), found);
    int number = 0;
    for (ssize_t i = 0; i < found->count(); ++i) {
        auto* transition = static_cast<data::TransitionPortalData*>(found->getObjectAtIndex(i));
        cocos2d::__Array* areas = transition->getAreaSettingList();
        cocos2d::__Array* moves = transition->getMoveSettingList();
        // A transition has at most two ends, and the index of an end picks its area and its move
        // setting alike. A null area list ends the loop before it starts.
        for (int end = 0; areas && end < 2 && end < areas->count(); ++end) {
            auto* area = dynamic_cast<data::AreaSettingData*>(areas->getObjectAtIndex(end));
            // Layer ids count from one and the layer index of an area from zero: index 0 belongs
            // to layer id 1.
            if (!area || area->getSceneId() != sceneData->getId() || area->getLayerIndex() + 1 != getLayerId())
                continue;
            // The move setting is optional: a missing or shorter list gives null, and the portal
            // is still made.
            auto* move = moves && moves->count() > end ? dynamic_cast<data::MoveSettingData*>(moves->getObjectAtIndex(end))
                                                       : nullptr;
            // The number goes up even when create() fails, so numbers can have gaps but are not
            // repeated within the layer.
            if (Portal* portal =
                    Portal::create(number++, end, areas, transition->getMovableList(), move, sceneData)) {
                portals->addObject(portal);
                addChild(portal);
                // updatePortals() drives the portals by hand; a scheduled update on top of that
                // would advance them twice per tick.
                portal->unscheduleUpdate();
            }
        }
    }
}

void SceneLayer::updatePortals(float seconds)
{
    cocos2d::__Array* portals = getPortalObjectList();
    for (ssize_t i = 0; portals && i < portals->count(); ++i)
        static_cast<Portal*>(portals->getObjectAtIndex(i))->update(seconds);
}

// Only adds to the object's portal list and takes nothing out of it. The object must not be null,
// but it may lack a collision or a portal list.
void SceneLayer::offerPortals(Object* object)
{
    cocos2d::__Array* portals = getPortalObjectList();
    ObjectCollision* collision = object->getObjectCollision();
    if (!portals || portals->count() == 0 || !collision || !collision->getPortalList())
        return;
    const cocos2d::Vec2 at = Scene::getPositionCocos2dFromScene(object->getPosition(), getScene());
    for (ssize_t i = 0; i < portals->count(); ++i) {
        auto* portal = static_cast<Portal*>(portals->getObjectAtIndex(i));
        // The second test keeps a portal from being listed twice while the object stays inside it.
        // It also means that the name below is set only when a portal is newly added; where two
        // portals overlap, the first in the list with a name wins.
        if (!portal->getBoundingBox().containsPoint(at) || collision->getPortalList()->containsObject(portal))
            continue;
        collision->getPortalList()->addObject(portal);
        // An object that came through a portal learns which one it came out of.
        if (object->getIsPortalWarped() && object->getPortalWarpedName().empty())
            object->setPortalWarpedName(portal->getName());
    }
}

} // namespace vexa
