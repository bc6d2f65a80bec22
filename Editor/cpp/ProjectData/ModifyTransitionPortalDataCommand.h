#ifndef MODIFYTRANSITIONPORTALDATACOMMAND_H
#define MODIFYTRANSITIONPORTALDATACOMMAND_H

#include "TransitionPortalMoveSetting.h"
#include "RecordEditCommand.h"

#include <QString>
#include <QVariant>

class TransitionPortalData;

// The one undoable edit of a portal, found by id at every apply. The target hash names a
// property or an operation ("target") and the selectors that lead to the member: the flag
// "areaSettingList" or "moveSettingList" with "index", and for list items "index2".
// Deleted and replaced list items are kept as their JSON text in the old value.
class ModifyTransitionPortalDataCommand : public RecordEditCommand
{
public:
    using RecordEditCommand::mergeWith;

    static constexpr int kKind = 14;

    ModifyTransitionPortalDataCommand(int portalId, const PropertyHash &target, const QVariant &value,
                                      const QString &jumpLink);

    static void Register(int portalId, const PropertyHash &target, const QVariant &value, const QString &jumpLink);

    int kind() const override { return kKind; }
    bool mergeWith(const UndoMergeableCommand *command) override;
    bool apply(const QVariant &value, bool redo, const UndoMergeableCommand *source) override;
    UndoMergeableCommand *clone() const override;

    // The list items of a move setting by list name, shared with the portal's direct edits.
    // A stale index inserts at the end; the others change nothing for one.
    static bool insertItem(TransitionPortalMoveSetting *setting, const QString &list, int index, const QString &itemJson);
    static void removeItem(TransitionPortalMoveSetting *setting, const QString &list, int index);
    static bool replaceItem(TransitionPortalMoveSetting *setting, const QString &list, int index, const QString &itemJson);
    static int itemCount(const TransitionPortalMoveSetting &setting, const QString &list);
    static QString itemJson(const TransitionPortalMoveSetting &setting, const QString &list, int index);
    // A copy of the item with one property changed, as JSON text; empty when there is no such item.
    static QString changedItemJson(const TransitionPortalMoveSetting &setting, const QString &list, int index,
                                   const QString &name, const QVariant &value);

private:
    ModifyTransitionPortalDataCommand(const ModifyTransitionPortalDataCommand &other) = default;

    bool referenceFixUp(TransitionPortalData *portal, const Step &step);
    bool portalMember(TransitionPortalData *portal, const Step &step);
    bool moveSetting(TransitionPortalMoveSetting *setting, const Step &step);
    void keepReverseInStep(TransitionPortalData *portal, int moveIndex, const Step &step);

    int mPortalId;
    // Move setting 1 as it was before the flag "reverseMoveSettingSame" or an edit of move
    // setting 0 replaced it; mFollowed when the edit did.
    TransitionPortalMoveSetting mSavedMoveSetting;
    bool mFollowed = false;
    bool mApplied = false;
};

#endif // MODIFYTRANSITIONPORTALDATACOMMAND_H
