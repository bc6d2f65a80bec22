/*
 * Carries out undoable edits of one transition portal, which apply looks up by id on every run. A
 * target reaches its data by one of four routes: an id fix-up inside a move setting's lists, an
 * area setting, a member of the portal itself, or a move setting. Redo and undo take the same
 * route, and the step tells them apart. An edit of move setting 0 can also change move setting 1,
 * so keepReverseInStep has to run after the edit itself. The list helpers work with list names and
 * item JSON, and check the name before they call onList.
 */
#include "ModifyTransitionPortalDataCommand.h"

#include "ProjectData.h"
#include "RecordListJson.h"
#include "SceneChangeFields.h"
#include "TransitionPortalData.h"
#include "TreeItem.h"
#include "UndoRedo.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/ProjectData/ModifyTransitionPortalDataCommand";

// The names serve twice: moveSetting derives its insert and delete targets from them, and the list
// helpers refuse a name that is not among them. A new list needs an entry here and a branch in
// onList, which would otherwise take it for postMoveObjectActionList.
const QStringList kLists = { "preMoveSwitchVariableConditionList", "preMoveSwitchVariableAssignList",
                             "preMoveTouchedSwitchVariableConditionList", "postMoveSwitchVariableAssignList",
                             "postMoveObjectActionList" };

bool isSide(int index)
{
    // Area settings, move settings and the movable flags are addressed as pairs, so 0 and 1 are
    // the only valid positions.
    return index == 0 || index == 1;
}

// Runs use on the list the name stands for.
template<class Use>
auto onList(TransitionPortalMoveSetting &s, const QString &list, Use use)
{
    // The return type is deduced, so use has to return the same type for each list even though the
    // item types differ.
    if (list == "preMoveSwitchVariableConditionList")
        return use(s.preMoveSwitchVariableConditionList);
    if (list == "preMoveTouchedSwitchVariableConditionList")
        return use(s.preMoveTouchedSwitchVariableConditionList);
    if (list == "preMoveSwitchVariableAssignList")
        return use(s.preMoveSwitchVariableAssignList);
    if (list == "postMoveSwitchVariableAssignList")
        return use(s.postMoveSwitchVariableAssignList);
    return use(s.postMoveObjectActionList);
}

} // namespace

ModifyTransitionPortalDataCommand::ModifyTransitionPortalDataCommand(int portalId, const PropertyHash &target,
                                                                     const QVariant &value, const QString &jumpLink)
    : RecordEditCommand(target, value, jumpLink)
    , mPortalId(portalId)
{
    setText(QString("ModifyTransitionPortalDataCommand(%1: %2, %3)")
                    .arg(portalId)
                    .arg(targetText(target), value.toString()));
}

UndoMergeableCommand *ModifyTransitionPortalDataCommand::clone() const
{
    return new ModifyTransitionPortalDataCommand(*this);
}

void ModifyTransitionPortalDataCommand::Register(int portalId, const PropertyHash &target, const QVariant &value,
                                                 const QString &jumpLink)
{
    // Without an UndoRedo instance no command is created and the portal stays as it is.
    if (UndoRedo *undoRedo = UndoRedo::instance())
        undoRedo->addCommand(new ModifyTransitionPortalDataCommand(portalId, target, value, jumpLink));
}

bool ModifyTransitionPortalDataCommand::mergeWith(const UndoMergeableCommand *command)
{
    const auto *other = dynamic_cast<const ModifyTransitionPortalDataCommand *>(command);
    if (!other)
        return false;
    // The portal id is kept beside the target and not in it, so a comparison of targets alone
    // could take the same member of two portals for one place.
    if (other->mPortalId != mPortalId) {
        qDebug() << kSource << "ModifyTransitionPortalDataCommand::mergeWith" << "unmerged(2)" << mPortalId
                 << other->mPortalId;
        return false;
    }
    return mergeSameTarget(*other);
}

bool ModifyTransitionPortalDataCommand::apply(const QVariant &value, bool redo, const UndoMergeableCommand *source)
{
    ProjectData *project = ProjectData::instance();
    // The command holds only the id and no pointer to the portal. If the project or the portal is
    // gone, the step ends with a warning and changes nothing.
    TransitionPortalData *portal = project ? project->collection<TransitionPortalData>().getData(mPortalId) : nullptr;
    if (!portal) {
        qWarning() << kSource << "ModifyTransitionPortalDataCommand::apply" << "portalData not found" << mPortalId;
        return false;
    }
    const Step step = makeStep(value, redo, source);
    // A fix-up names its move setting by moveSettingIndex and uses index for the item within the
    // list, while the edits below use index for the side. The flags therefore have to be tested
    // before index is read as a side.
    for (const char *flag : { "preMoveSwitchVariableAssign", "postMoveSwitchVariableAssign",
                              "preMoveSwitchVariableCondition", "preMoveTouchedSwitchVariableCondition",
                              "postMoveObjectAction" }) {
        if (step.flag(flag)) {
            const bool merged = referenceFixUp(portal, step);
            keepReverseInStep(portal, step.id("moveSettingIndex"), step);
            return merged;
        }
    }
    const int index = step.id("index");
    if (step.flag("areaSettingList"))
        return isSide(index) && recordField(&portal->areaSettingList[index], step.target, step);
    if (!step.flag("moveSettingList"))
        return portalMember(portal, step);
    const bool merged = isSide(index) && moveSetting(&portal->moveSettingList[index], step);
    keepReverseInStep(portal, index, step);
    return merged;
}

// The redo of an edit of move setting 0 has move setting 1 follow it while the portal uses the
// first for both ways, keeping the one it replaced; the undo, once move setting 0 is back, puts
// that back. A merge only takes over the value of an edit that has already followed.
void ModifyTransitionPortalDataCommand::keepReverseInStep(TransitionPortalData *portal, int moveIndex,
                                                          const Step &step)
{
    if (moveIndex != 0 || step.merging)
        return;
    // Each redo records anew whether setting 1 followed and what it held before, so an undo
    // reverses the latest redo. If it did not follow, the undo leaves setting 1 alone.
    if (step.redo)
        mFollowed = portal->followMoveSetting(&mSavedMoveSetting);
    else if (mFollowed)
        portal->moveSettingList[1] = mSavedMoveSetting;
}

bool ModifyTransitionPortalDataCommand::referenceFixUp(TransitionPortalData *portal, const Step &step)
{
    const int moveIndex = step.id("moveSettingIndex");
    const int index = step.id("index");
    if (!isSide(moveIndex))
        return false;
    TransitionPortalMoveSetting &setting = portal->moveSettingList[moveIndex];
    // recordField gets an item only when index lies within the list; a stale position gives false.
    const auto fix = [&](auto &list, const QString &key) {
        return index >= 0 && index < list.size() && recordField(&list[index], key, step);
    };
    if (step.flag("preMoveSwitchVariableAssign"))
        return fix(setting.preMoveSwitchVariableAssignList, SwitchVariableAssign::findIdField(step.hash));
    if (step.flag("postMoveSwitchVariableAssign"))
        return fix(setting.postMoveSwitchVariableAssignList, SwitchVariableAssign::findIdField(step.hash));
    if (step.flag("preMoveSwitchVariableCondition"))
        return fix(setting.preMoveSwitchVariableConditionList, SwitchVariableCondition::findIdField(step.hash));
    if (step.flag("preMoveTouchedSwitchVariableCondition"))
        return fix(setting.preMoveTouchedSwitchVariableConditionList, SwitchVariableCondition::findIdField(step.hash));
    if (step.target != "objectId")
        return false;
    // The flags are tried in this order and the first one set names the member to write. With none
    // set the edit is refused.
    for (const char *member : { "objectId", "actionId", "commonActionId" }) {
        if (step.flag(member))
            return fix(setting.postMoveObjectActionList, member);
    }
    return false;
}

bool ModifyTransitionPortalDataCommand::portalMember(TransitionPortalData *portal, const Step &step)
{
    if (step.target == "reverseMoveSettingSame") {
        return structural(step, [&] {
            // The copy has to be taken before updateReverseMoveSetting, which may replace setting
            // 1.
            mSavedMoveSetting = portal->moveSettingList[1];
            mOldValue = portal->reverseMoveSettingSame;
            portal->reverseMoveSettingSame = step.value.toBool();
            portal->updateReverseMoveSetting();
        }, [&] {
            // The old flag arrives as the step's value. updateReverseMoveSetting is not called
            // again, so setting 1 ends up exactly as it was saved.
            portal->reverseMoveSettingSame = step.value.toBool();
            portal->moveSettingList[1] = mSavedMoveSetting;
        });
    }
    if (step.target == "name") {
        return editField([&] { return QVariant(portal->getName()); },
                         [&](const QVariant &value) { portal->setName(value.toString()); }, step);
    }
    // Commands name the movable flags by "movableList" and "index".
    if (!TransitionPortalData::isOwnMember(step.target) || step.target == "movableRight" || step.target == "movableLeft")
        return false;
    const int index = step.id("index");
    // Only movableList needs a valid index, to pick one of its two flags; the other members pass
    // with whatever index the step holds.
    if (step.target == "movableList" && !isSide(index))
        return false;
    return editField([&] { return portal->ownMember(step.target, index); },
                     [&](const QVariant &value) { portal->assignOwnMember(step.target, index, value); }, step);
}

bool ModifyTransitionPortalDataCommand::moveSetting(TransitionPortalMoveSetting *setting, const Step &step)
{
    // apply already uses index for the move setting, so the position within a list travels as
    // index2.
    const int index = step.id("index2");
    for (const QString &list : kLists) {
        // The length minus 5 leaves out the first letter and the four of "List".
        // postMoveObjectActionList has 24 characters, so mid takes 19 and the targets become
        // insertPostMoveObjectAction and deletePostMoveObjectAction.
        const QString item = list.left(1).toUpper() + list.mid(1, list.size() - 5);
        if (step.target == "insert" + item) {
            return structural(step, [&] { mApplied = insertItem(setting, list, index, step.value.toString()); }, [&] {
                if (mApplied)
                    removeItem(setting, list, qBound(0, index, itemCount(*setting, list) - 1));
            });
        }
        if (step.target == "delete" + item) {
            return structural(step, [&] {
                // Reading the text before the removal doubles as the range check: for an index
                // outside the list it is empty, mApplied becomes false, and neither removeItem nor
                // the undo changes anything.
                mOldValue = itemJson(*setting, list, index);
                mApplied = !mOldValue.toString().isEmpty();
                removeItem(setting, list, index);
            }, [&] {
                if (mApplied)
                    insertItem(setting, list, index, mOldValue.toString());
            });
        }
        if (step.flag(list)) {
            // The old text is read ahead of the replacement but stored only once that has
            // succeeded. Undo also comes through here, with the old text as its value, and then
            // leaves mOldValue alone.
            const QString before = itemJson(*setting, list, index);
            if (before.isEmpty() || !replaceItem(setting, list, index, step.value.toString()))
                return false;
            if (step.redo)
                mOldValue = before;
            if (step.merging)
                mValue = step.value;
            return true;
        }
    }
    return recordField(setting, SceneChangeFields::member(step.hash, step.target), step);
}

bool ModifyTransitionPortalDataCommand::insertItem(TransitionPortalMoveSetting *setting, const QString &list, int index,
                                                   const QString &itemJson)
{
    if (!kLists.contains(list))
        return false;
    return onList(*setting, list, [&](auto &items) {
        using T = typename std::decay_t<decltype(items)>::value_type;
        std::unique_ptr<T> item = RecordListJson::fromText<T>(itemJson);
        // With two items, the positions 2 and 7 both insert at the end. Text that gives no item
        // leaves the list unchanged and returns false.
        if (item)
            items.insert(index >= 0 && index <= items.size() ? index : items.size(), *item);
        return item != nullptr;
    });
}

void ModifyTransitionPortalDataCommand::removeItem(TransitionPortalMoveSetting *setting, const QString &list, int index)
{
    if (!kLists.contains(list))
        return;
    onList(*setting, list, [&](auto &items) {
        if (index >= 0 && index < items.size())
            items.removeAt(index);
    });
}

bool ModifyTransitionPortalDataCommand::replaceItem(TransitionPortalMoveSetting *setting, const QString &list, int index,
                                                    const QString &itemJson)
{
    if (!kLists.contains(list))
        return false;
    return onList(*setting, list, [&](auto &items) {
        using T = typename std::decay_t<decltype(items)>::value_type;
        std::unique_ptr<T> item = RecordListJson::fromText<T>(itemJson);
        // An index equal to the size is refused here, unlike in insertItem, as there is no item to
        // replace. Both checks precede the assignment, so false means an unchanged list.
        if (!item || index < 0 || index >= items.size())
            return false;
        items[index] = *item;
        return true;
    });
}

int ModifyTransitionPortalDataCommand::itemCount(const TransitionPortalMoveSetting &setting, const QString &list)
{
    if (!kLists.contains(list))
        return 0;
    // onList takes a setting that can be changed, hence the cast. The lambda must do no more than
    // read, because callers hand the setting over as const.
    return onList(const_cast<TransitionPortalMoveSetting &>(setting), list, [](auto &items) { return items.size(); });
}

QString ModifyTransitionPortalDataCommand::itemJson(const TransitionPortalMoveSetting &setting, const QString &list,
                                                    int index)
{
    if (!kLists.contains(list))
        return QString();
    return onList(const_cast<TransitionPortalMoveSetting &>(setting), list, [&](auto &items) {
        // An empty string stands for "no such item", and moveSetting relies on that both when it
        // deletes and when it replaces.
        return index >= 0 && index < items.size() ? items[index].toJson() : QString();
    });
}

QString ModifyTransitionPortalDataCommand::changedItemJson(const TransitionPortalMoveSetting &setting,
                                                           const QString &list, int index, const QString &name,
                                                           const QVariant &value)
{
    if (!kLists.contains(list))
        return QString();
    return onList(const_cast<TransitionPortalMoveSetting &>(setting), list, [&](auto &items) {
        if (index < 0 || index >= items.size())
            return QString();
        // The change is made to a copy, so the setting itself stays as it is. The returned JSON
        // can then serve as the new item text for replaceItem.
        auto item = items[index];
        item.setValue(name, value);
        return item.toJson();
    });
}
