#include "ModifyPhysicsDataCommand.h"

#include "ProjectData.h"
#include "RecordJson.h"
#include "ScenePartData.h"
#include "UndoRedo.h"

#include <QDebug>
#include <QJsonObject>

namespace {

const char *const kSource = "cpp/ProjectData/ModifyPhysicsDataCommand";

// The member of the part that holds the record of its physics type.
QString recordKey(const ScenePartData &part)
{
    static const char *const keys[] = { "disk", "rectangle", "pin", "rope", "spring", "axis", "explosion", "force" };
    const int type = part.keptJson.value("type").toInt(-1);
    return type >= 0 && type < 8 ? QString(keys[type]) : QString();
}

} // namespace

ModifyPhysicsDataCommand::ModifyPhysicsDataCommand(bool inScene, int ownerId, int partId, const PropertyHash &target,
                                                   const QVariant &value, const QString &jumpLink)
    : UndoMergeableCommand(value)
    , mInScene(inScene)
    , mOwnerId(ownerId)
    , mPartId(partId)
    , mTarget(target)
    , mJumpLink(jumpLink)
{
    setText(QString("ModifyPhysicsDataCommand(%1:%2:%3: %4, %5)")
                    .arg(inScene)
                    .arg(ownerId)
                    .arg(partId)
                    .arg(target.getString("target", QString()), value.toString()));
}

ScenePartData *ModifyPhysicsDataCommand::part(bool inScene, int ownerId, int partId)
{
    ProjectData *project = ProjectData::instance();
    TreeDataTemplate<ScenePartData> *parts =
            project ? project->treeData(static_cast<ScenePartData *>(nullptr), QVariantList { inScene, ownerId })
                    : nullptr;
    return parts ? parts->getData(partId) : nullptr;
}

QVariant ModifyPhysicsDataCommand::value(const ScenePartData &part, const QString &key)
{
    const QJsonValue field = part.keptJson.value(recordKey(part)).toObject().value(key);
    return field.isUndefined() ? QVariant() : field.toVariant();
}

bool ModifyPhysicsDataCommand::assign(ScenePartData *part, const QString &key, const QVariant &value)
{
    const QString record = part ? recordKey(*part) : QString();
    if (record.isEmpty())
        return false;
    QJsonObject fields = part->keptJson.value(record).toObject();
    fields.insert(key, QJsonValue::fromVariant(value));
    part->keptJson.insert(record, fields);
    return true;
}

void ModifyPhysicsDataCommand::setValue(bool inScene, int ownerId, int partId, const QString &key,
                                        const QVariant &value)
{
    ScenePartData *target = part(inScene, ownerId, partId);
    if (!target) {
        qWarning() << kSource << "ModifyPhysicsDataCommand::setValue" << __LINE__ << "scenePartData not found"
                   << inScene << ownerId << partId;
        return;
    }
    UndoRedo *undoRedo = UndoRedo::instance();
    if (ownerId < 0 || !undoRedo || !undoRedo->inTransaction()) {
        assign(target, key, value);
        return;
    }
    const QString link = inScene ? JsonWrapper::getJsonString(QVariantMap { { "region", 0 }, { "sceneId", ownerId },
                                                                            { "scenePartId", partId },
                                                                            { "refresh", true } })
                                 : RecordJson::linkJson(3, 21, { { "objectId", ownerId }, { "scenePartId", partId } });
    undoRedo->addCommand(new ModifyPhysicsDataCommand(inScene, ownerId, partId, PropertyHash("target", key), value, link));
}

void ModifyPhysicsDataCommand::redoCommand()
{
    apply(mValue, true, nullptr);
    showRedoJumpLink(mJumpLink);
}

void ModifyPhysicsDataCommand::undoCommand()
{
    apply(mOldValue, false, nullptr);
    UndoRedo::showJumpLink(mJumpLink);
}

bool ModifyPhysicsDataCommand::mergeWith(const UndoMergeableCommand *command)
{
    Q_UNUSED(command)
    return false;
}

bool ModifyPhysicsDataCommand::apply(const QVariant &value, bool redo, const UndoMergeableCommand *source)
{
    if (source)
        return false;
    mAcceptsMerge = false;
    ScenePartData *target = part(mInScene, mOwnerId, mPartId);
    const QString key = mTarget.getString("target", QString());
    if (!target) {
        qWarning() << kSource << "ModifyPhysicsDataCommand::apply" << __LINE__ << "scenePartData not found" << text();
        return false;
    }
    if (redo)
        mOldValue = ModifyPhysicsDataCommand::value(*target, key);
    assign(target, key, value);
    return false;
}
