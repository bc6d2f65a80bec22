#ifndef MODIFYOBJECTDATACOMMAND_H
#define MODIFYOBJECTDATACOMMAND_H

#include "ObjCommandPayload.h"
#include "RecordEditCommand.h"

#include <QString>
#include <QVariant>

#include <memory>

class ObjectData;

// The one undoable edit of an object: the target hash names a property or an operation
// ("target") and the keys that address the record inside the object. Field edits keep the old
// value and take later edits of the same target into themselves; structural edits (insert,
// delete, move, replace) keep what they removed or replaced, so that undo restores it exactly,
// and never merge.
class ModifyObjectDataCommand : public RecordEditCommand
{
public:
    using RecordEditCommand::mergeWith;

    static constexpr int kKind = 5;

    ModifyObjectDataCommand(int objectId, const PropertyHash &target, const QVariant &value, const QString &linkJson);

    // Pushes the edit onto the history, inside the open transaction or as a step of its own.
    static void Register(int objectId, const PropertyHash &target, const QVariant &value, const QString &linkJson);
    // The same edit on an object outside the project (being built or read): applied at once.
    static void applyDirectly(ObjectData *object, const PropertyHash &target, const QVariant &value);
    // The value an edit made outside a transaction stores: the place and size of an action or
    // group box in whole numbers, any other value as given.
    static QVariant directValue(const PropertyHash &target, const QVariant &value);

    int kind() const override { return kKind; }
    void redoCommand() override;
    bool mergeWith(const UndoMergeableCommand *command) override;
    bool apply(const QVariant &value, bool redo, const UndoMergeableCommand *source) override;
    UndoMergeableCommand *clone() const override;

    QVariant oldValue() const { return mOldValue; }

private:
    ModifyObjectDataCommand(const ModifyObjectDataCommand &other);

    ObjectData *object() const;
    bool dispatch(ObjectData *object, const Step &step);
    bool objectProperty(ObjectData *object, const Step &step);
    bool filterEffectField(ObjectData *object, const Step &step);
    static class FilterEffect *commandFilterEffect(class ObjCommand *command);
    bool replaceFilterEffect(FilterEffect &target, const Step &step);
    bool graphList(ObjectData *object, const Step &step);
    void notifyLinkChanged(const class ObjActionLink &link) const;
    bool commandList(ObjectData *object, const Step &step);
    bool command(ObjectData *object, const Step &step);
    static ObjCommand *findCommand(ObjectData *object, const Step &step);
    bool resetEntryField(QList<ObjCommandPayload::ResetEntry> &entries, const Step &step);
    static QList<class ObjCommand> *commandsOf(ObjectData *object, const Step &step);
    bool link(ObjectData *object, const Step &step);
    bool linkCondition(class ObjActionLink *link, const Step &step);
    bool action(ObjectData *object, const Step &step);
    bool group(ObjectData *object, const Step &step);
    bool settingsList(ObjectData *object, const Step &step);
    bool settingsField(ObjectData *object, const Step &step, bool *handled);
    bool physics(ObjectData *object, const Step &step);
    bool replaceReference(ObjectData *object, const Step &step);

    template<class T, class List>
    bool insertFromJson(List &list, int index, const Step &step);
    template<class T, class List>
    bool deleteAt(List &list, int index, const Step &step);
    template<class List>
    bool moveIn(List &list, int from, int to, const Step &step);

    int mObjectId;
    // What a structural edit removed or replaced, by value, to put back on undo.
    std::shared_ptr<void> mSaved;
    // Whether the structural edit changed anything, so that undo reverses only that.
    bool mApplied = false;
    // Set only while an edit is applied directly to an object outside the project.
    ObjectData *mDetached = nullptr;
};

#endif // MODIFYOBJECTDATACOMMAND_H
