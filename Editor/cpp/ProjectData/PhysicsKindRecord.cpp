/*
 * Gives the kind records one way to store an edit and to convert lists. A setter arrives here with
 * its own assignment as a callback, which runs only when no command is registered for the edit.
 */
#include "PhysicsKindRecord.h"

#include "ModifyPhysicsDataCommand.h"
#include "PhysicsData.h"
#include "ProjectData.h"
#include "UndoRedo.h"

void PhysicsKindRecord::setValue(bool isScene, int id, int scenePartId, const QString &name, const QVariant &value,
                                 const std::function<void()> &assign)
{
    UndoRedo *undoRedo = UndoRedo::instance();
    // A negative id means the record has no owner in the project, so there is nothing a command
    // could address later and the value is assigned directly.
    if (id >= 0 && undoRedo && undoRedo->inTransaction()) {
        ModifyPhysicsDataCommand::Register(isScene, id, scenePartId, PropertyHash("target", name), value,
                                           PhysicsData::getJumpLinkJson(isScene, id, scenePartId));
    } else {
        assign();
    }
    // Comes after either path, so that the sorting sees the new value.
    if (id >= 0)
        applyPriority(isScene, id);
}

void PhysicsKindRecord::applyPriority(bool isScene, int id)
{
    // Only a scene orders its parts by their settings; a layout keeps its own order.
    if (ProjectData *project = ProjectData::instance(); project && isScene && id >= 0)
        project->applyScenePartPriority(true, id);
}

QVariant PhysicsKindRecord::knownValue(const QVariant &value, const char *getter, int line, const QString &key)
{
    if (!value.isValid())
        qWarning() << "cpp/ProjectData" << getter << line << "Unknown propertyName" << key;
    return value;
}

QList<int> PhysicsKindRecord::intList(const QVariant &value)
{
    QList<int> values;
    // A value that is not a list gives an empty result, and an element that cannot be converted
    // counts as 0.
    for (const QVariant &element : value.toList())
        values.append(element.toInt());
    return values;
}

QVariantList PhysicsKindRecord::variantList(const QList<int> &values)
{
    QVariantList list;
    for (int value : values)
        list.append(value);
    return list;
}
