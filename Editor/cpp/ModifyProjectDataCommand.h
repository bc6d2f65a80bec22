#ifndef MODIFYPROJECTDATACOMMAND_H
#define MODIFYPROJECTDATACOMMAND_H

#include "tool/PropertyHash.h"

#include <QString>
#include <QUndoCommand>
#include <QVariant>

// An undoable change of one project setting, named by the target's "target" entry
// ("index" selects a screen effect). The game icon is a file: its change keeps copies
// of the old and the new icon in an undo temporary folder so both can be restored.
// Never merges; undo and redo tell the project, which emits the setting's signals.
class ModifyProjectDataCommand : public QUndoCommand
{
public:
    ModifyProjectDataCommand(const PropertyHash &target, const QVariant &value, const QString &jumpLink);
    ~ModifyProjectDataCommand() override;

    static void Register(const PropertyHash &target, const QVariant &value, const QString &jumpLink);
    // True, or the failure text; nothing is pushed on failure.
    static QVariant RegisterChangeGameIconImage(const QString &srcFilename, const QString &jumpLink);

    void undo() override;
    void redo() override;

private:
    bool isGameIconChange() const;
    void apply(const QVariant &value, bool recordOld);
    void setGameIconPath(const QString &path) const;
    void notifyApplied() const;
    void queueReplacedIcon() const;
    // Copies an icon file into the command's folder, with its digest entry.
    bool copyIcon(const QString &srcFilename, const QString &copyFilename) const;
    void removeIconCopy(const QString &copyFilename) const;
    // Undoes a half-made icon change and gives the failure text.
    QVariant abandonIconChange();

    QVariant mOldValue;
    QVariant mValue;
    PropertyHash mTarget;
    QString mJumpLink;
    bool mFirstRedo = true;
    // Game icon only: the undo temporary sub-folder and the copies in it.
    QString mTemporaryDir;
    QString mLastIconCopy;
    QString mNewIconCopy;
};

#endif // MODIFYPROJECTDATACOMMAND_H
