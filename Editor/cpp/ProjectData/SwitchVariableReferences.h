#ifndef SWITCHVARIABLEREFERENCES_H
#define SWITCHVARIABLEREFERENCES_H

#include <QJsonObject>

#include <functional>

class ObjCommand;
class ObjectData;
class ProjectData;
class SceneData;
class ScenePartData;
class SwitchVariableAssign;
class SwitchVariableCondition;
class TransitionFlowData;
class TransitionPortalData;
class TilesetData;

// Every place of the project that names a switch or a variable, as (owner object id, id)
// pairs; owner 0 is the project's own collection. Each record kind has its walk here;
// records still kept as read are walked in their JSON, so that a kind that gets modelled
// replaces its JSON walk with one over its fields.
namespace SwitchVariableReferences {

enum Kind { Switch, Variable };

// The owner reported for an id that names the item of every owner (a lock command's on a group).
constexpr int kAnyOwner = -100;

// Called once per reference; may change the id.
using Visitor = std::function<void(Kind kind, int objectId, int *id)>;

// Transition portals, then the flow, the tilesets, the objects' commands, the scenes and the
// objects' physics layouts, each in collection order.
void walkProject(ProjectData *project, const Visitor &visit);

void walkPortal(TransitionPortalData *portal, const Visitor &visit);
void walkTransitionFlow(TransitionFlowData *flow, const Visitor &visit);
void walkTileset(TilesetData *tileset, const Visitor &visit);
// The placed instances' command copies, the cameras' switches, the switches of axis,
// explosion and force parts and the course points' assignments.
void walkScene(SceneData *scene, const Visitor &visit);
// One part of a scene or of an object's physics layout.
void walkScenePart(ScenePartData *part, const Visitor &visit);
// The commands of the object's actions, common actions and disappear setting.
void walkObjectCommands(ObjectData *object, const Visitor &visit);
// Every payload of the command that names a switch or variable; an owner of SelfObject is
// reported as selfId.
void walkCommand(ObjCommand *command, int selfId, const Visitor &visit);

void walkCondition(SwitchVariableCondition *condition, const Visitor &visit);
void walkAssign(SwitchVariableAssign *assign, const Visitor &visit);
// The same on the records' JSON, whose keys are the field names.
void walkConditionJson(QJsonObject *condition, const Visitor &visit);
void walkAssignJson(QJsonObject *assign, const Visitor &visit);

} // namespace SwitchVariableReferences

#endif // SWITCHVARIABLEREFERENCES_H
