/*
 * Takes the poses reported by the test play and turns them into edits of scene parts or of an
 * object's layout. The report is parsed and checked as a whole before the first edit, then each
 * entry goes down the scene or the object path. Sub-entries arrive in the coordinates of the whole
 * simulation and are brought into the frame of the part that holds them by using that part's
 * reported pose. Since edits may run through the undo stack, parts are looked up again by id at
 * several points instead of being held across edits.
 */
#include "PhysicsInfoApply.h"

#include "ObjectData.h"
#include "ProjectData.h"
#include "SceneData.h"
#include "ScenePartData.h"
#include "ScenePhysicsUpkeep.h"
#include "quick/Gui.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace {

const char *const kSource = "cpp/ProjectData/PhysicsInfoApply";

// Text that does not parse leaves a null document, whose object and list are empty, so the caller
// then has no entries to apply.
QJsonArray entries(const QString &physicsInfo)
{
    const QJsonDocument document = QJsonDocument::fromJson(physicsInfo.toUtf8());
    if (document.isArray())
        return document.array();
    return document.object().value("physicsPartList").toArray();
}

// Whether every position and rotation the report gives is a number: the runtime is another
// program, and a text or null read as 0 would move the part to the origin. Walked with a list
// of its own, so a deep report cannot exhaust the stack.
bool holdsOnlyNumbers(const QJsonArray &report)
{
    QList<QJsonValue> pending(report.begin(), report.end());
    while (!pending.isEmpty()) {
        const QJsonValue value = pending.takeLast();
        if (value.isArray()) {
            // A nested list is flattened onto the pending list. The order in which values are
            // visited does not matter, because one bad value rejects the whole report.
            const QJsonArray array = value.toArray();
            pending.append(QList<QJsonValue>(array.begin(), array.end()));
            continue;
        }
        const QJsonObject entry = value.toObject();
        // A missing key passes and only a present one of another type fails: {"x": null} rejects
        // the report, while an entry with only "y" does not.
        for (const char *key : { "x", "y", "rotation" }) {
            if (entry.contains(key) && !entry.value(key).isDouble())
                return false;
        }
        // The list itself is queued, not its elements; a later round unpacks it in the array
        // branch above.
        for (const char *key : { "physicsPartList", "pointList" }) {
            if (entry.contains(key))
                pending.append(entry.value(key));
        }
    }
    return true;
}

bool isBody(int type)
{
    return type == Gui::PhysicsTypeDisk || type == Gui::PhysicsTypeRectangle;
}

} // namespace

PhysicsInfoApply::PhysicsInfoApply(ProjectData &project, bool isScene, int id)
    : mProject(project)
    , mIsScene(isScene)
    , mId(id)
{
}

PhysicsInfoApply::Pose PhysicsInfoApply::pose(const QJsonObject &entry)
{
    // A key the entry lacks reads as 0. Callers that must tell a missing value from a real 0 ask
    // entry.contains themselves.
    return { entry.value("x").toDouble(), entry.value("y").toDouble(), entry.value("rotation").toDouble() };
}

QPointF PhysicsInfoApply::local(const Pose &pose, double x, double y)
{
    // Undoes the holder's turn, hence the minus sign, after its position is taken off. With a pose
    // at 100, 50 turned by 90 degrees, the point 100, 60 has dx 0 and dy 10 and comes out as 10, 0
    // in the layout.
    const double angle = -pose.rotation * M_PI / 180.0;
    const double dx = x - pose.x;
    const double dy = y - pose.y;
    return { std::cos(angle) * dx - std::sin(angle) * dy, std::cos(angle) * dy + std::sin(angle) * dx };
}

void PhysicsInfoApply::apply(const QString &physicsInfo)
{
    qDebug() << kSource << "PhysicsInfoApply::apply" << mIsScene << mId;
    // The owner is checked before anything is parsed, and scene also serves below as the choice
    // between the two kinds of entry.
    SceneData *scene = mIsScene ? mProject.collection<SceneData>().getData(mId) : nullptr;
    if (mIsScene && !scene) {
        qWarning() << kSource << "PhysicsInfoApply::apply" << "sceneData not found" << mId;
        return;
    }
    if (!mIsScene && !mProject.collection<ObjectData>().getData(mId)) {
        qWarning() << kSource << "PhysicsInfoApply::apply" << "objectData not found" << mId;
        return;
    }
    const QJsonArray report = entries(physicsInfo);
    // Must come before the loop: a bad number found halfway would leave the earlier entries
    // already applied.
    if (!holdsOnlyNumbers(report)) {
        qWarning() << kSource << "PhysicsInfoApply::apply" << "not a number" << physicsInfo;
        return;
    }
    for (const QJsonValue &value : report) {
        if (scene)
            applySceneEntry(*scene, value.toObject());
        else
            applyObjectEntry(value.toObject());
    }
    // Runs once after all entries, and only when an object's own layout was edited; the scene path
    // writes the copies held by the instances itself.
    if (!mIsScene)
        ScenePhysicsUpkeep::clearSceneObjectPhysicsPartHash(mId);
    qDebug() << kSource << "PhysicsInfoApply::apply" << physicsInfo;
}

// Works in two steps: first the part's own position or rope points, then, for a placed object, the
// copies of its layout's physics parts. An entry without "physicsPartList" ends after the first
// step.
void PhysicsInfoApply::applySceneEntry(SceneData &scene, const QJsonObject &entry)
{
    const int partId = entry.value("scenePartId").toInt(-1);
    ScenePartData *part = scene.scenePartList.getData(partId);
    if (!part) {
        qWarning() << kSource << "PhysicsInfoApply::applySceneEntry" << "scenePartData not found" << partId;
        return;
    }
    // Kept for the second step too, where the sub-entries are converted relative to this reported
    // pose.
    const Pose instancePose = pose(entry);
    if (part->partType == Gui::PartTypeObject) {
        SceneObjectData &instance = part->sceneObject;
        if (entry.contains("x"))
            instance.setX(mId, partId, instancePose.x);
        if (entry.contains("y"))
            instance.setY(mId, partId, instancePose.y);
        if (entry.contains("rotation"))
            instance.setRotation(mId, partId, instancePose.rotation);
    } else if (part->partType == Gui::PartTypePhysics && isBody(part->physics.type)) {
        // A value the report leaves out is kept rather than zeroed.
        for (const char *key : { "x", "y", "rotation" }) {
            if (entry.contains(key))
                part->physics.setValue(true, mId, partId, key, entry.value(key).toDouble());
        }
    } else if (PhysicsRopeData *rope = part->partType == Gui::PartTypePhysics ? part->physics.liveRope() : nullptr) {
        // Points of a rope placed directly in the scene are already in scene coordinates, so they
        // are written without conversion.
        for (const QJsonValue &point : entry.value("pointList").toArray()) {
            const QJsonObject item = point.toObject();
            // The report counts points from 1 and the rope's list from 0, so idx 3 writes the
            // element at 2.
            rope->setPoint(true, mId, partId, item.value("idx").toInt() - 1, item.value("x").toDouble(),
                           item.value("y").toDouble());
        }
    }
    if (!entry.contains("physicsPartList"))
        return;
    // The part is found again: the edits above may have run through the undo stack.
    part = scene.scenePartList.getData(partId);
    // Sub-entries make sense only for a placed object, as only its instance holds copies of a
    // layout. A part that is gone is logged with type -1.
    if (!part || part->partType != Gui::PartTypeObject) {
        qWarning() << kSource << "PhysicsInfoApply::applySceneEntry" << "partType is not SceneObject"
                   << (part ? part->partType : -1);
        return;
    }
    for (const QJsonValue &value : entry.value("physicsPartList").toArray()) {
        const QJsonObject sub = value.toObject();
        const int subId = sub.value("scenePartId").toInt(-1);
        SceneObjectData &instance = part->sceneObject;
        const auto copy = instance.physicsPartList.constFind(subId);
        if (copy == instance.physicsPartList.constEnd()) {
            qWarning() << kSource << "PhysicsInfoApply::applySceneEntry" << "scenePartData not found" << subId;
            continue;
        }
        if (copy->partType != Gui::PartTypePhysics) {
            qWarning() << kSource << "PhysicsInfoApply::applySceneEntry" << "not physics" << subId;
            continue;
        }
        // Read out before the first write, so nothing below goes through the iterator once the
        // instance's copies are being changed.
        const int type = copy->physics.type;
        if (isBody(type)) {
            // Both coordinates are converted together, since each result depends on both inputs
            // once the holder is turned. The rotation is a plain difference: a body reported at
            // 120 on an instance at 90 is stored as 30, and the result is not wrapped into a
            // range.
            const QPointF at = local(instancePose, sub.value("x").toDouble(), sub.value("y").toDouble());
            instance.setPhysicsPartValue(mId, partId, subId, "x", at.x());
            instance.setPhysicsPartValue(mId, partId, subId, "y", at.y());
            instance.setPhysicsPartValue(mId, partId, subId, "rotation",
                                         sub.value("rotation").toDouble() - instancePose.rotation);
        } else if (type == Gui::PhysicsTypeRope) {
            for (const QJsonValue &point : sub.value("pointList").toArray()) {
                const QJsonObject item = point.toObject();
                const QPointF at = local(instancePose, item.value("x").toDouble(), item.value("y").toDouble());
                instance.setPhysicsRopePoint(mId, partId, subId, item.value("idx").toInt() - 1, at.x(), at.y());
            }
        }
    }
}

// The entry stands for the simulated object itself: only its sub-entries name the object's parts
// that move. An entry whose part the object's layout lacks is not of this object.
void PhysicsInfoApply::applyObjectEntry(const QJsonObject &entry)
{
    // This id only tells whether the entry belongs to the object being edited; no value is written
    // to the part it names.
    const int partId = entry.value("scenePartId").toInt(-1);
    const ObjectData *owner = mProject.collection<ObjectData>().getData(mId);
    if (!owner || !owner->physicsPartList.getData(partId)) {
        qWarning() << kSource << "PhysicsInfoApply::applyObjectEntry" << "scenePartData not found" << partId;
        return;
    }
    const Pose objectPose = pose(entry);
    for (const QJsonValue &value : entry.value("physicsPartList").toArray()) {
        const QJsonObject sub = value.toObject();
        const int subId = sub.value("scenePartId").toInt(-1);
        // Object and part are fetched anew for every sub-entry, because the edits of the previous
        // one may have replaced them.
        ObjectData *object = mProject.collection<ObjectData>().getData(mId);
        ScenePartData *part = object ? object->physicsPartList.getData(subId) : nullptr;
        if (!part) {
            qWarning() << kSource << "PhysicsInfoApply::applyObjectEntry" << "scenePartData not found" << subId;
            continue;
        }
        if (part->partType != Gui::PartTypePhysics) {
            qWarning() << kSource << "PhysicsInfoApply::applyObjectEntry" << "not physics" << subId;
            continue;
        }
        if (isBody(part->physics.type)) {
            const QPointF at = local(objectPose, sub.value("x").toDouble(), sub.value("y").toDouble());
            part->physics.setValue(false, mId, subId, "x", at.x());
            // Each setValue may run a command, so the part is looked up again before the next
            // write, and that write is skipped if the part is gone. The converted point was
            // computed beforehand and stays valid.
            if ((part = object->physicsPartList.getData(subId)))
                part->physics.setValue(false, mId, subId, "y", at.y());
            if ((part = object->physicsPartList.getData(subId)))
                part->physics.setValue(false, mId, subId, "rotation",
                                       sub.value("rotation").toDouble() - objectPose.rotation);
        } else if (part->physics.type == Gui::PhysicsTypeRope) {
            for (const QJsonValue &point : sub.value("pointList").toArray()) {
                const QJsonObject item = point.toObject();
                const QPointF at = local(objectPose, item.value("x").toDouble(), item.value("y").toDouble());
                // Looked up for every point, for the same reason; if the part has vanished or is
                // no longer a rope, the point is passed over.
                if (PhysicsRopeData *rope = (part = object->physicsPartList.getData(subId)) ? part->physics.liveRope()
                                                                                             : nullptr)
                    rope->setPoint(false, mId, subId, item.value("idx").toInt() - 1, at.x(), at.y());
            }
        }
    }
}
