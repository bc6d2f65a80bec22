/*
 * Changes a flag in a scene part's kept JSON and can take the change back. Register checks the
 * record and the flag name, drops a change that would alter nothing, and then writes directly when
 * there is no UndoRedo or adds a command when there is one. Both redo and undo go through apply,
 * which looks the record up anew by tree key and id.
 */
#include "PartFlagCommand.h"

#include "ProjectData.h"
#include "RecordEdit.h"
#include "UndoRedo.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/ProjectData/PartFlagCommand";

// The pointer leads into the record, so it is for immediate use and must not be stored.
KeptJson *keptJsonOf(const QVariant &treeKey, int id)
{
    ProjectData *project = ProjectData::instance();
    if (!project)
        return nullptr;
    TreeDataTemplate<ScenePartData> *list = project->treeData(static_cast<ScenePartData *>(nullptr), treeKey);
    ScenePartData *record = list ? list->getData(id) : nullptr;
    return record ? &record->keptJson : nullptr;
}

} // namespace

PartFlagCommand::PartFlagCommand(const QVariant &treeKey, int id, const QString &flag, bool value)
    : mTreeKey(treeKey)
    , mId(id)
    , mFlag(flag)
    , mValue(value)
{
    setText(QString("PartFlagCommand(%1: %2 %3)").arg(id).arg(flag).arg(value));
}

bool PartFlagCommand::flagOf(const QJsonValue &value, const QString &flag)
{
    // The argument of toBool is the default for a value that is no boolean, such as one never set:
    // true for "visible", false for any other flag.
    return value.toBool(flag == QLatin1String("visible"));
}

void PartFlagCommand::Register(const QVariant &treeKey, int id, const QString &flag, bool value)
{
    KeptJson *kept = keptJsonOf(treeKey, id);
    if (!kept || (flag != QLatin1String("locked") && flag != QLatin1String("visible"))) {
        qWarning() << kSource << "PartFlagCommand::Register" << __LINE__ << "no record or flag" << id << flag;
        return;
    }
    if (flagOf(kept->value(flag), flag) == value)
        return;
    if (!UndoRedo::instance()) {
        kept->insert(flag, value);
        return;
    }
    RecordEdit edit("PartFlagCommand");
    UndoRedo::instance()->addCommand(new PartFlagCommand(treeKey, id, flag, value));
}

bool PartFlagCommand::apply(bool value)
{
    KeptJson *kept = keptJsonOf(mTreeKey, mId);
    if (!kept) {
        qWarning() << kSource << "PartFlagCommand::apply" << __LINE__ << "record not found" << mId;
        return false;
    }
    kept->insert(mFlag, value);
    return true;
}

void PartFlagCommand::redo()
{
    apply(mValue);
}

void PartFlagCommand::undo()
{
    // The old value is not stored. Its opposite is enough because Register adds a command only
    // when the flag really changes.
    apply(!mValue);
}
