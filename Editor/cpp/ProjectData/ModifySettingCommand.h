#ifndef MODIFYSETTINGCOMMAND_H
#define MODIFYSETTINGCOMMAND_H

#include "tool/PropertyHash.h"

#include <QString>
#include <QUndoCommand>
#include <QVariant>

// An undoable edit of one of the project's settings records (game information, player
// characters, sound settings). Never merges. The push performs the first redo; every later
// redo and every undo shows where the change happened.
class ModifySettingCommand : public QUndoCommand
{
public:
    void undo() override;
    void redo() override;

    // The jump link of the settings records: the project settings.
    static QString settingsLinkJson();
    // Pushes the command as a step of the open transaction, or as a step of its own.
    static void push(ModifySettingCommand *command);

protected:
    ModifySettingCommand(const QString &className, const PropertyHash &target, const QVariant &value);

    // Applies the new value (redo, keeping the old one first) or the old value (undo).
    virtual void apply(bool redo) = 0;

    PropertyHash mTarget;
    QVariant mOldValue;
    QVariant mNewValue;

private:
    QString mJumpLink;
    bool mFirstRedo = true;
};

#endif // MODIFYSETTINGCOMMAND_H
