#ifndef PARTFLAGCOMMAND_H
#define PARTFLAGCOMMAND_H

#include <QJsonValue>
#include <QString>
#include <QUndoCommand>
#include <QVariant>

// The undoable change of a scene part's "locked" or "visible" flag. The record
// is found again through its collection at every run, so the command never holds a pointer
// that a deletion may have left dangling.
class PartFlagCommand : public QUndoCommand
{
public:
    // treeKey: the parts of [isScene, ownerId].
    PartFlagCommand(const QVariant &treeKey, int id, const QString &flag, bool value);

    // Sets the flag of the record; an edit of a record of the open project is recorded.
    static void Register(const QVariant &treeKey, int id, const QString &flag, bool value);
    // The flag as the record holds it: "locked" false and "visible" true when never set.
    static bool flagOf(const QJsonValue &value, const QString &flag);

    void undo() override;
    void redo() override;

private:
    bool apply(bool value);

    QVariant mTreeKey;
    int mId;
    QString mFlag;
    bool mValue;
};

#endif // PARTFLAGCOMMAND_H
