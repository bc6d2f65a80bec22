// The scene's operations over its placed parts: values through the scene, the instances that
// show a motion, the drawing order of joints, the connect search, positions, and the upkeep of
// each object's single-target instance.

#include "SceneData.h"

#include "ModifySceneDataCommand.h"
#include "ObjAction.h"
#include "ObjectData.h"
#include "ProjectData.h"
#include "RecordEdit.h"
#include "SceneLayoutGeometry.h"
#include "quick/Gui.h"
#include "tool/JsonWrapper.h"
#include "tool/PropertyHash.h"

namespace {

// Null when no project is open, so callers test the result before using it.
ObjectData *projectObject(int objectId)
{
    ProjectData *project = ProjectData::instance();
    return project ? project->collection<ObjectData>().getData(objectId) : nullptr;
}

} // namespace

QString SceneData::getLinkJson(const QVariantMap &extra) const
{
    return getSceneLinkJson(id, extra);
}

QString SceneData::getSceneLinkJson(int sceneId, const QVariantMap &extra)
{
    // The caller's extra entries go in first, so the three fixed keys win: an extra "sceneId" is
    // overwritten by the argument.
    QVariantMap link = extra;
    link.insert("region", 0);
    link.insert("sceneId", sceneId);
    link.insert("refresh", true);
    return JsonWrapper::getJsonString(link);
}

QVariant SceneData::getScenePartDataValue(int scenePartId, const QString &property) const
{
    // Only "name" is answered for a negative id; another property goes on to the part list with
    // that id.
    if (scenePartId < 0 && property == "name")
        return name;
    return scenePartList.getDataValue(scenePartId, property);
}

void SceneData::setScenePartValue(int scenePartId, const QString &property, const QVariant &value)
{
    // An id that is not in the part list changes nothing. The scene's own id goes along with the
    // property and value.
    if (ScenePartData *part = scenePartList.getData(scenePartId))
        part->setValue(true, id, property, value);
}

QList<int> SceneData::getScenePartIdListByMotionInfo(int animationId, int motionId, bool visibleOnly) const
{
    QList<int> ids;
    for (const ScenePartData *part : scenePartList.items) {
        // Start points are left out although they are object parts; hidden parts are left out only
        // with visibleOnly.
        if ((visibleOnly && !part->visible) || part->partType != Gui::PartTypeObject || part->sceneObject.isStartPoint())
            continue;
        ObjectData *object = projectObject(part->sceneObject.objectId());
        if (!object || object->field("animationId").toInt() != animationId)
            continue;
        // A negative own action means the instance follows its object. With own = -1 and the
        // object's "initialActionId" 4, action 4 decides the motion. The part with the id
        // kSelfPhysicsPartId takes the object's action whatever its own value is.
        const int own = part->sceneObject.getValue("initialActionId").toInt();
        const int actionId = part->getId() == ObjectData::kSelfPhysicsPartId || own < 0
                ? object->field("initialActionId").toInt() : own;
        const ObjAction *action = object->getAction(actionId);
        if (action && action->intField("animMotionId") == motionId)
            ids.append(part->getId());
    }
    return ids;
}

void SceneData::moveScenePartAfter(int scenePartId, int idA, int idB)
{
    // The list order is the drawing order, so positions are compared here, not ids. qMax picks the
    // later of the two parts, and if just one of them is in the list, that one decides.
    const int position = scenePartList.getDataIndex(scenePartId);
    const int dst = qMax(scenePartList.getDataIndex(idA), scenePartList.getDataIndex(idB));
    if (position < 0 || dst < 0 || position >= dst)
        return;
    if (RecordEdit::isRecorded(this)) {
        PropertyHash target("target", "moveScenePart");
        target.insert("src", position);
        target.insert("dst", dst);
        ModifySceneDataCommand::Register(id, target, 0, getLinkJson());
    } else {
        // The move takes the part out before putting it in at dst, so it lands directly behind the
        // later part: in A B C D, moving 0 to 2 gives B C A D.
        scenePartList.items.move(position, dst);
    }
}

QPointF SceneData::getScenePos(int scenePartId, int subId, double x, double y, double *rotation)
{
    // The geometry helper is built for this one call and dropped after it.
    return SceneLayoutGeometry(*this).getScenePos(scenePartId, subId, x, y, rotation);
}

QPointF SceneData::getScenePartOffset(int scenePartId, double x, double y, bool *hit, int connectingType,
                                      int *physicsPartId)
{
    return SceneLayoutGeometry(*this).getScenePartOffset(scenePartId, x, y, hit, connectingType, physicsPartId);
}

bool SceneData::isPointOnRope(int scenePartId, double x, double y)
{
    return SceneLayoutGeometry(*this).isPointOnRope(scenePartId, x, y);
}

bool SceneData::isExcludedConnect(const ScenePartData &part, int subId, const QPointF &offset,
                                  const ConnectFilter &filter) const
{
    // The same part and sub id as the joint's other end are refused, whatever the offset is.
    if (part.getId() == filter.otherConnectId && subId == filter.otherConnectSubId)
        return true;
    // The remaining test matters only when a rope joint is tried on a rope part; another pairing
    // is accepted here.
    const PhysicsRopeData *rope = part.partType == Gui::PartTypePhysics ? part.physics.liveRope() : nullptr;
    if (!rope || filter.jointType != Gui::PhysicsTypeRope)
        return false;
    // A rope end never attaches where the joint's other end already hangs on that rope.
    const int point = static_cast<int>(offset.x());
    // True when that end of the rope is connected to the same part, sub id and x value as the
    // joint's other end.
    const auto holds = [&](const QString &end) {
        return rope->intField("connectId" + end) == filter.otherConnectId
                && rope->intField("connectSubId" + end) == filter.otherConnectSubId
                && rope->intField("connectX" + end) == filter.otherConnectX;
    };
    // The x of the offset is read as a point number on the rope: 0 is end "1" and the list size
    // plus 1 is end "2". With 3 entries in pointList the ends are 0 and 4, and points 1 to 3 are
    // never refused here.
    return (point == 0 && holds("1")) || (point == rope->pointList.size() + 1 && holds("2"));
}

void SceneData::getConnectTargets(const ConnectFilter &filter, double x, double y, ConnectTarget *first,
                                  ConnectTarget *second)
{
    *first = { false, -1, -1, QPointF(x, y) };
    *second = *first;
    const SceneLayoutGeometry geometry(*this);
    bool skipStop = false;
    // Walks from the end of the list, where the parts drawn last are, so the top-most hit fills
    // first and the next one second. The loop stops once second is found, unless the part just
    // visited was refused.
    for (int i = scenePartList.items.size() - 1; i >= 0 && (skipStop || !second->found); i--) {
        skipStop = false;
        const ScenePartData &part = *scenePartList.items.at(i);
        if (part.layerIndex != filter.layerIndex || part.getId() == filter.excludedId)
            continue;
        if (part.partType == Gui::PartTypeObject) {
            // An object that cannot be looked up is still a candidate, even with withPhysicsOnly.
            ObjectData *object = projectObject(part.sceneObject.objectId());
            if (part.sceneObject.isStartPoint()
                || (filter.withPhysicsOnly && object && !object->field("physicsSettingFlag").toBool()))
                continue;
        } else if (part.partType == Gui::PartTypePhysics) {
            // Disks and rectangles take any joint, while a rope is a candidate only for a rope
            // joint.
            const int type = part.physics.type;
            if (type != Gui::PhysicsTypeDisk && type != Gui::PhysicsTypeRectangle
                && !(type == Gui::PhysicsTypeRope && filter.jointType == Gui::PhysicsTypeRope))
                continue;
        } else {
            continue;
        }
        ConnectTarget *target = first->found ? second : first;
        int subId = -1;
        // The hit test writes straight into the target's found flag; the ids and the offset follow
        // only after the exclusion test has passed.
        const QPointF offset = geometry.getScenePartOffset(part.getId(), x, y, &target->found, filter.jointType, &subId);
        // The place the other end already holds gives the group no part: its flag stays as the
        // test left it (the point itself, in the scene), and the next part is visited.
        if (isExcludedConnect(part, subId, offset, filter)) {
            // Without this, a refused part that set second's flag would end the search; it grants
            // the loop one more part.
            skipStop = true;
            continue;
        }
        if (target->found) {
            target->scenePartId = part.getId();
            target->subId = subId;
            target->offset = offset;
        }
    }
}

int SceneData::getObjectSingleId(int objectId) const
{
    return objectSingleIdHash.value(objectId, -1);
}

void SceneData::updateObjectSingleId(int objectId, int scenePartId)
{
    if (objectId < 0)
        return;
    // Only -1 asks for a search, which takes the first instance in list order. Another negative id
    // goes straight to removing the entry.
    if (scenePartId == -1) {
        for (const ScenePartData *part : scenePartList.items) {
            if (part->partType == Gui::PartTypeObject && part->sceneObject.objectId() == objectId) {
                scenePartId = part->getId();
                break;
            }
        }
    }
    const bool recorded = RecordEdit::isRecorded(this);
    PropertyHash target;
    if (scenePartId < 0) {
        if (!objectSingleIdHash.contains(objectId))
            return;
        target.insert("target", "deleteObjectSingleId");
        target.insert("objectId", objectId);
        if (recorded)
            ModifySceneDataCommand::Register(id, target, 0, getLinkJson());
        else
            objectSingleIdHash.remove(objectId);
        return;
    }
    const ScenePartData *part = scenePartList.getData(scenePartId);
    // Only an instance of the object itself can be its single target.
    if (!part || part->partType != Gui::PartTypeObject || part->sceneObject.objectId() != objectId)
        return;
    // The command name tells replacing an entry from adding one, so it must be chosen before the
    // table changes.
    target.insert("target", objectSingleIdHash.contains(objectId) ? "setObjectSingleId" : "insertObjectSingleId");
    target.insert("objectId", objectId);
    if (recorded)
        ModifySceneDataCommand::Register(id, target, scenePartId,
                                         getLinkJson({ { "scenePartId", scenePartId }, { "partType", part->partType } }));
    else
        objectSingleIdHash.insert(objectId, scenePartId);
}

void SceneData::releaseObjectSingleIds(const QList<int> &scenePartIds)
{
    // Iterates over a copy, because updateObjectSingleId can change the table during the loop.
    const QMap<int, int> table = objectSingleIdHash;
    for (auto it = table.begin(); it != table.end(); ++it) {
        // Entries whose target is not leaving stay as they are.
        if (!scenePartIds.contains(it.value()))
            continue;
        int heir = -1;
        for (const ScenePartData *part : scenePartList.items) {
            if (part->partType == Gui::PartTypeObject && part->sceneObject.objectId() == it.key()
                && !scenePartIds.contains(part->getId())) {
                heir = part->getId();
                break;
            }
        }
        // The leaving parts are still in the list, so -1 would search it and could pick one of
        // them again. -2 skips that search and removes the entry.
        updateObjectSingleId(it.key(), heir < 0 ? -2 : heir);
    }
}
