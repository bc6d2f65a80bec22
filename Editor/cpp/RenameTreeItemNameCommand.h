#ifndef RENAMETREEITEMNAMECOMMAND_H
#define RENAMETREEITEMNAMECOMMAND_H

#include <QString>
#include <QUndoCommand>
#include <QVariantMap>

class NameData;

// Gives a folder or item of a resource tree a new name, with undo. The name is assigned
// to the record directly, so no nested command or change signal arises.
class RenameTreeItemNameCommand : public QUndoCommand
{
public:
    RenameTreeItemNameCommand(int dataType, int id, const QString &newName, const QString &jumpLink,
                              const QVariantMap &params);

    static QUndoCommand *Register(int dataType, int id, const QString &newName, const QString &jumpLink,
                                  const QVariantMap &params);

    void redo() override;
    void undo() override;

private:
    NameData *findRecord(const char *function) const;

    int mDataType;
    int mId;
    QString mNewName;
    QString mJumpLink;
    QString mOldName;
    QVariantMap mParams;
    bool mFirstRedo = true;
};

#endif // RENAMETREEITEMNAMECOMMAND_H
