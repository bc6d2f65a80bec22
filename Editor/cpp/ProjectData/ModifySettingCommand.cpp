/*
 * Gives settings edits one undo path: push queues the command inside a RecordEdit scope, while
 * redo and undo delegate to the subclass's apply and then show the settings jump link.
 */
#include "ModifySettingCommand.h"

#include "RecordEdit.h"
#include "UndoRedo.h"
#include "tool/JsonWrapper.h"

#include <QStringList>
#include <QVariantMap>

ModifySettingCommand::ModifySettingCommand(const QString &className, const PropertyHash &target,
                                           const QVariant &value)
    : mTarget(target)
    , mNewValue(value)
    , mJumpLink(settingsLinkJson())
{
    setText(QString("%1(%2, %3)").arg(className, target.getKeys().join(':'), value.toString()));
}

QString ModifySettingCommand::settingsLinkJson()
{
    return JsonWrapper::getJsonString(QVariantMap { { "region", 0 }, { "refresh", true } });
}

void ModifySettingCommand::push(ModifySettingCommand *command)
{
    UndoRedo *undoRedo = UndoRedo::instance();
    // push owns the command from here on; without an undo manager the edit is dropped unapplied
    // and the command deleted.
    if (!undoRedo) {
        delete command;
        return;
    }
    RecordEdit edit(command->text());
    undoRedo->addCommand(command);
}

void ModifySettingCommand::redo()
{
    apply(true);
    UndoRedo::showRedoJumpLink(&mFirstRedo, mJumpLink);
}

void ModifySettingCommand::undo()
{
    apply(false);
    UndoRedo::showJumpLink(mJumpLink);
}
