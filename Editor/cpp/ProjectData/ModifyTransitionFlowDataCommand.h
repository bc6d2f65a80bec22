#ifndef MODIFYTRANSITIONFLOWDATACOMMAND_H
#define MODIFYTRANSITIONFLOWDATACOMMAND_H

#include "RecordEditCommand.h"

#include <QString>
#include <QVariant>

#include <memory>

class TransitionFlowData;
class TransitionFlowLink;

// The one undoable edit of the project's screen flow. The target hash names a property or an
// operation ("target") and the ids and positions that lead to the record. Property edits keep
// the old value and take later edits of the same place into themselves; structural edits keep
// what they removed or replaced, so that undo restores it exactly, and never merge.
class ModifyTransitionFlowDataCommand : public RecordEditCommand
{
public:
    using RecordEditCommand::mergeWith;

    static constexpr int kKind = 15;

    ModifyTransitionFlowDataCommand(const PropertyHash &target, const QVariant &value, const QString &jumpLink);

    static void Register(const PropertyHash &target, const QVariant &value, const QString &jumpLink);

    void undoCommand() override;
    void redoCommand() override;
    int kind() const override { return kKind; }
    bool mergeWith(const UndoMergeableCommand *command) override;
    bool apply(const QVariant &value, bool redo, const UndoMergeableCommand *source) override;
    UndoMergeableCommand *clone() const override;

    // The list items of a link by list name, shared with the flow's direct edits.
    // A stale or negative index appends.
    static bool appendItem(TransitionFlowLink *link, const QString &list, const QString &itemJson, int index = -1);
    static void removeItem(TransitionFlowLink *link, const QString &list, int index);
    static int itemCount(const TransitionFlowLink &link, const QString &list);

private:
    void notifyChanged() const;

    ModifyTransitionFlowDataCommand(const ModifyTransitionFlowDataCommand &other);

    bool referenceFixUp(TransitionFlowData *flow, const Step &step);
    bool graph(TransitionFlowData *flow, const Step &step, bool *handled);
    bool link(TransitionFlowData *flow, TransitionFlowLink *link, const Step &step);
    bool linkList(TransitionFlowLink *link, const Step &step, bool *handled);
    bool screen(TransitionFlowData *flow, const Step &step);
    bool group(TransitionFlowData *flow, const Step &step);

    template<class T>
    bool replaceItem(QList<T> &list, int index, const Step &step);

    // What a structural edit removed or replaced, by value, to put back on undo.
    std::shared_ptr<void> mSaved;
    // Whether the structural edit's redo changed anything, so that its undo does exactly that.
    bool mApplied = false;
};

#endif // MODIFYTRANSITIONFLOWDATACOMMAND_H
