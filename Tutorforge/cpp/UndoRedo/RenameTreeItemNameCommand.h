#ifndef TUTORFORGE_RENAMETREEITEMNAMECOMMAND_H
#define TUTORFORGE_RENAMETREEITEMNAMECOMMAND_H

#include <QString>
#include <QUndoCommand>
#include <QVariantMap>

// Renames a step or folder; the name lives in the record only.
class RenameTreeItemNameCommand : public QUndoCommand
{
public:
    RenameTreeItemNameCommand(int id, const QString &newName, const QString &jumpLink, const QVariantMap &parameters);

    static void Register(int id, const QString &newName, const QString &jumpLink, const QVariantMap &parameters);

    void undo() override;
    void redo() override;

private:
    // False, with a warning, when no record has the id.
    bool assignName(const QString &name, const char *function) const;

    int mId;
    QString mNewName;
    QString mJumpLink;
    QString mOldName;
    QVariantMap mParameters;
    bool mFirstRedo = true;
};

#endif // TUTORFORGE_RENAMETREEITEMNAMECOMMAND_H
