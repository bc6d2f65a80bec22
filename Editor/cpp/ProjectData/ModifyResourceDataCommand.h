#ifndef MODIFYRESOURCEDATACOMMAND_H
#define MODIFYRESOURCEDATACOMMAND_H

#include "RecordEditCommand.h"
#include "tool/PropertyHash.h"

#include <QString>
#include <QVariant>

#include <memory>

class ResourceFileCopies;

// The edit of one property of a resource record: the target's "target" member names the
// property, the old value is taken at the first redo. Later edits of the same property of the
// same record take over their value (merge) when the property allows it; a replacement of the
// record's file switches it between the copies of its ResourceFileCopies and never merges.
class ModifyResourceDataCommand : public RecordEditCommand
{
public:
    using RecordEditCommand::mergeWith;

    bool mergeWith(const UndoMergeableCommand *command) override;
    bool apply(const QVariant &value, bool recordOld, const UndoMergeableCommand *source) override;

protected:
    // recordText names the record in the command text ("3", or the owner and the id).
    ModifyResourceDataCommand(const QString &className, const QString &recordText, int recordId,
                              const PropertyHash &target, const QVariant &value, const QString &jumpLink);
    ModifyResourceDataCommand(const ModifyResourceDataCommand &other) = default;

    QString targetName() const { return mTarget.getString("target", QString()); }

    // The property's current value; invalid when the record or the property does not exist.
    virtual QVariant readProperty(const QString &name) const = 0;
    // False when the record or the property does not exist, or the property cannot be set.
    virtual bool writeProperty(const QString &name, const QVariant &value) = 0;
    virtual bool isMergeable(const QString &name) const = 0;
    // The same class, record and target: a later edit may then take over this one.
    virtual bool isSameEdit(const ModifyResourceDataCommand &other) const;

    // Pushes the command, inside the open transaction or as a step of its own; a file
    // replacement comes with the copies it switches between. Takes ownership.
    static void push(ModifyResourceDataCommand *command, std::shared_ptr<ResourceFileCopies> copies = nullptr);

    int mRecordId;

private:
    std::shared_ptr<ResourceFileCopies> mFileCopies;
};

#endif // MODIFYRESOURCEDATACOMMAND_H
