#include "ModifyTutorialItemDataCommand.h"

#include "Tutorial/TutorialManager.h"
#include "TutorialEditor/Manager.h"
#include "TutorialEditor/TutorialItemData.h"
#include "UndoRedo.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/TutorialEditor/ModifyTutorialItemDataCommand";

TutorialItemData *findItem(int id)
{
    TutorialManager *manager = TutorialManager::instance();
    return manager ? manager->document()->findItem(id) : nullptr;
}

} // namespace

ModifyTutorialItemDataCommand::ModifyTutorialItemDataCommand(int targetId, const PropertyHash &target,
                                                             const QVariant &value, const QString &jumpLink)
    : UndoMergeableCommand(value)
    , mTargetId(targetId)
    , mTarget(target)
    , mJumpLink(jumpLink)
{
    QStringList entries;
    for (const QString &key : target.getKeys())
        entries.append(QString("%1:%2").arg(key, target.value(key).toString()));
    setText(QString("ModifyTutorialItemDataCommand(%1: %2, %3)").arg(targetId).arg(entries.join(','), value.toString()));
}

ModifyTutorialItemDataCommand::ModifyTutorialItemDataCommand(const ModifyTutorialItemDataCommand &other)
    : UndoMergeableCommand(other)
    , mTargetId(other.mTargetId)
    , mOldValue(other.mOldValue)
    , mTarget(other.mTarget)
    , mJumpLink(other.mJumpLink)
{
    setText(other.text());
}

void ModifyTutorialItemDataCommand::redoCommand()
{
    apply(mValue, true, nullptr);
    showRedoJumpLink(mJumpLink);
}

void ModifyTutorialItemDataCommand::undoCommand()
{
    apply(mOldValue, false, nullptr);
    UndoRedo::showJumpLink(mJumpLink);
}

bool ModifyTutorialItemDataCommand::mergeWith(const UndoMergeableCommand *command)
{
    const auto *other = dynamic_cast<const ModifyTutorialItemDataCommand *>(command);
    const UndoRedo *undoRedo = UndoRedo::instance();
    qDebug() << kSource << "ModifyTutorialItemDataCommand::mergeWith" << __LINE__ << command << id() << command->id()
             << (undoRedo && undoRedo->mergeable());
    if (!other || !undoRedo || !undoRedo->mergeable() || other->mTargetId != mTargetId || other->mTarget != mTarget)
        return false;
    return apply(other->mValue, false, other);
}

bool ModifyTutorialItemDataCommand::apply(const QVariant &value, bool recordOld, const UndoMergeableCommand *source)
{
    TutorialItemData *item = findItem(mTargetId);
    const QString key = mTarget.getString("target", QString());
    if (!item || !item->getValue(key).isValid())
        return false;
    if (recordOld)
        mOldValue = item->getValue(key);
    item->assign(key, value);
    if (!source)
        return false;
    mValue = value;
    return true;
}

UndoMergeableCommand *ModifyTutorialItemDataCommand::clone() const
{
    return new ModifyTutorialItemDataCommand(*this);
}
