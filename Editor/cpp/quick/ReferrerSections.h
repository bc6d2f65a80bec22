#ifndef REFERRERSECTIONS_H
#define REFERRERSECTIONS_H

#include <functional>

class ObjActionLinkCondition;
class ObjAdditionalDisplay;
class ObjCommand;
class ObjectData;
class ReferrerWalk;
class SceneData;
class ScenePartData;
class TransitionFlowLink;

// The sections of the "used by" list, one per kind of item; each walks the project in its
// kind's order and appends a row per referring place.
namespace ReferrerSections {

// owner: 0 for the project's own switch or variable, else the object whose own it is.
void variables(ReferrerWalk &walk, int owner, int variableId);
void switches(ReferrerWalk &walk, int owner, int switchId);
// dataType: a ProjectData data type of BGM, sound effect or voice.
void sounds(ReferrerWalk &walk, int dataType, int id);
void images(ReferrerWalk &walk, int imageId);
void fonts(ReferrerWalk &walk, int fontId);
void texts(ReferrerWalk &walk, int textId);
void movies(ReferrerWalk &walk, int movieId);
void animOnly(ReferrerWalk &walk, int animOnlyId);

// The project's objects (under "region" 3, "objectId" and their names) and scenes (under
// "region" 0, "sceneId" and their names), in collection order.
void forEachObject(ReferrerWalk &walk, const std::function<void(ObjectData &)> &visit);
void forEachScene(ReferrerWalk &walk, const std::function<void(SceneData &)> &visit);

// The flow's links between two screens, under "Transition"'s "Flow" ("subRegion" 10), each
// named "first->second" by its screens and keyed by "transitionFlowLinkId".
void forEachScreenLink(ReferrerWalk &walk, const std::function<void(const TransitionFlowLink &)> &visit);
// The word of a portal's move setting: 0 "A->B", 1 "B->A".
QString portalDirection(int direction);

// Whether a command or a link condition held by the object (its id) refers to the item.
using CommandTest = std::function<bool(int holderId, const ObjCommand &command)>;
using ConditionTest = std::function<bool(int holderId, const ObjActionLinkCondition &condition)>;

// What an object's action program shows of the item.
struct ObjectPlaces {
    CommandTest command;
    // Also the conditions of the links into and out of common actions and between two actions;
    // none when empty.
    ConditionTest condition;
    // The key set true on common action and action program rows (none when null).
    const char *flagKey = nullptr;
};

// Its common actions, action program and disappear setting, under "region" and "objectId".
void objectCommands(ReferrerWalk &walk, ObjectData &object, const ObjectPlaces &places);

// The object's additional displays that refer to the item, under its "Display and parent-child
// relationship" page, each row keyed by "additionalDisplayId" (and flagKey set true, if given).
void additionalDisplays(ReferrerWalk &walk, const ObjectData &object,
                        const std::function<bool(const ObjAdditionalDisplay &)> &uses, const char *flagKey);

// What placed instances' command copies show of the item.
struct InstancePlaces {
    CommandTest command;
    // The function a warning names when an instance's object is missing.
    const char *function;
    bool sceneObject = true;
    // The rows name the copy's common action or action ("commonActionId", "actionId").
    bool containerIds = false;
    // A copy counts only where its object's command of the same id may be set per instance.
    bool configurableOnly = false;
};

// The command copies of a placed instance (any other part gives nothing), under "region" 0
// and "sceneId".
void instanceCommands(ReferrerWalk &walk, ScenePartData &part, const InstancePlaces &places);

} // namespace ReferrerSections

#endif // REFERRERSECTIONS_H
