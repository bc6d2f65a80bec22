/*
 * Carries out undoable edits of the project's screen flow, choosing the record and the member from
 * a hash of names, flags and ids. redoCommand and undoCommand both run through apply, one with
 * mValue and the other with mOldValue, so a property edit writes either value along the same path.
 * apply looks the record up in the live project on every run and keeps no pointer to it.
 * Structural edits are pairs of lambdas, one for redo and one for undo, which may share mApplied,
 * mSaved or mOldValue; the undo counts on finding the flow as the redo left it. After either
 * direction notifyChanged tells the views.
 */
#include "ModifyTransitionFlowDataCommand.h"

#include "ProjectData.h"
#include "RecordListJson.h"
#include "SceneChangeFields.h"
#include "TransitionFlowData.h"
#include "UndoRedo.h"
#include "quick/ActionGraphChanges.h"
#include "quick/Gui.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/ProjectData/ModifyTransitionFlowDataCommand";

template<class List>
bool isIndex(const List &list, int index)
{
    // With three items 0 to 2 pass while -1 and 3 fail; on an empty list nothing passes.
    return index >= 0 && index < list.size();
}

// The link members a property edit may set, besides the effect settings.
const QStringList kLinkMembers = { "priority", "startPointGroup", "changeConditionType", "timeElapsed300", "num",
                                   "noInput", "useInput", "sceneTerminated", "timeElapsed", "switchVariableChanged",
                                   "visible", "memo", "postMoveChangeSwitchVariable", "postMoveExecuteObjectAction" };

const QStringList kInputConditionMembers = { "id", "operationKeyId", "triggerType", "directionInputType",
                                             "directionBit", "useKey", "condAnd" };

// An insert position within the list: a stale one appends.
template<class List>
int insertPosition(const List &list, int index)
{
    // The size itself is a valid position here, unlike in isIndex: with three items 3 stays 3, and
    // both 5 and appendItem's default of -1 become 3.
    return index >= 0 && index <= list.size() ? index : list.size();
}

} // namespace

ModifyTransitionFlowDataCommand::ModifyTransitionFlowDataCommand(const PropertyHash &target, const QVariant &value,
                                                                 const QString &jumpLink)
    : RecordEditCommand(target, value, jumpLink)
{
    setText(QString("ModifyTransitionFlowDataCommand(%1, %2)").arg(targetText(target), value.toString()));
}

// The copy shares the saved record with the original through mSaved instead of duplicating it. A
// reset in one command only drops that command's reference, but a change made to the saved record
// itself would show in both.
ModifyTransitionFlowDataCommand::ModifyTransitionFlowDataCommand(const ModifyTransitionFlowDataCommand &other)
    : RecordEditCommand(other)
    , mSaved(other.mSaved)
    , mApplied(other.mApplied)
{
}

UndoMergeableCommand *ModifyTransitionFlowDataCommand::clone() const
{
    return new ModifyTransitionFlowDataCommand(*this);
}

void ModifyTransitionFlowDataCommand::Register(const PropertyHash &target, const QVariant &value,
                                               const QString &jumpLink)
{
    // Without an UndoRedo instance no command is built, and the edit is dropped rather than
    // applied directly.
    if (UndoRedo *undoRedo = UndoRedo::instance())
        undoRedo->addCommand(new ModifyTransitionFlowDataCommand(target, value, jumpLink));
}

void ModifyTransitionFlowDataCommand::redoCommand()
{
    // The result of apply is not looked at, so the views are told even when the edit found nothing
    // to change.
    apply(mValue, true, nullptr);
    notifyChanged();
    showRedoJumpLink(mJumpLink);
}

void ModifyTransitionFlowDataCommand::undoCommand()
{
    // An undo hands over mOldValue, so an operation that still needs its original argument, such
    // as the position to delete, has to read mValue.
    apply(mOldValue, false, nullptr);
    notifyChanged();
    UndoRedo::showJumpLink(mJumpLink);
}

// Views of the flow (its canvas) redraw after every step, undo and redo included. A replaced
// link is told to the live graph items, which redraw just that link.
void ModifyTransitionFlowDataCommand::notifyChanged() const
{
    ProjectData *project = ProjectData::instance();
    if (!project)
        return;
    TransitionFlowData &flow = project->transitionFlowData();
    // Every target but setLink takes the general signal and returns here, so a replaced link does
    // not emit changed on the flow.
    if (mTarget.getString("target", QString()) != "setLink") {
        emit flow.changed(-1);
        return;
    }
    // The id is read from the list after the step, so it is the id of the link that now stands
    // there: the new one after a redo, the old one after an undo. A position outside the list
    // announces nothing.
    const int linkIndex = mTarget.getInt("linkIndex", -1);
    if (isIndex(flow.flowLinkList, linkIndex))
        ActionGraphChanges::notifyGraphItemChanged(Gui::TypeActionLink, flow.flowLinkList[linkIndex].id(), -1);
}

bool ModifyTransitionFlowDataCommand::mergeWith(const UndoMergeableCommand *command)
{
    // The cast gives null for another type of command, which refuses the merge before any targets
    // are compared.
    const auto *other = dynamic_cast<const ModifyTransitionFlowDataCommand *>(command);
    return other && mergeSameTarget(*other);
}

// Finds the handler for the target and returns its answer. Reference fix-ups are recognised by
// their flags before anything else, because they name their link by transitionFlowLinkId, which
// the id tests further down do not look at.
bool ModifyTransitionFlowDataCommand::apply(const QVariant &value, bool redo, const UndoMergeableCommand *source)
{
    ProjectData *project = ProjectData::instance();
    if (!project)
        return false;
    TransitionFlowData *flow = &project->transitionFlowData();
    const Step step = makeStep(value, redo, source);
    if (step.flag("postMoveSwitchVariableAssign") || step.flag("switchVariableCondition")
            || step.flag("postMoveObjectAction"))
        return referenceFixUp(flow, step);
    // handled separates a target that graph does not know from one that it knows but answered with
    // false. Only the first kind may go on to the record handlers.
    bool handled = false;
    const bool merged = graph(flow, step, &handled);
    if (handled)
        return merged;
    // The first id of 0 or more decides, in the order link, screen, group: a hash with linkId 4
    // and groupId 2 edits link 4. When the lookup finds no link, the link method returns false.
    if (step.id("linkId") >= 0)
        return link(flow, flow->findLinkById(step.id("linkId")), step);
    if (step.id("screenId") >= 0)
        return screen(flow, step);
    if (step.id("groupId") >= 0)
        return group(flow, step);
    return false;
}

// Swaps a whole list item for the one parsed from the step's value. Redo keeps the old item as
// JSON text in mOldValue, and undo comes through the same code with that text as its value.
// Parsing comes before any change, so text that gives no item leaves the list as it was.
template<class T>
bool ModifyTransitionFlowDataCommand::replaceItem(QList<T> &list, int index, const Step &step)
{
    if (!isIndex(list, index))
        return false;
    std::unique_ptr<T> item = RecordListJson::fromText<T>(step.value.toString());
    if (!item)
        return false;
    // Has to come before the assignment below, or the new item would be kept as the old one.
    if (step.redo)
        mOldValue = list[index].toJson();
    list[index] = *item;
    // A merging step brings the value of a later edit; taking it into mValue makes the next redo
    // apply that one.
    if (step.merging)
        mValue = step.value;
    return true;
}

// Rewrites one id inside an assignment, a condition or an object action of a link. The flag picks
// the list, index picks the item, and recordField is given the name of the id member to write.
bool ModifyTransitionFlowDataCommand::referenceFixUp(TransitionFlowData *flow, const Step &step)
{
    TransitionFlowLink *link = flow->findLinkById(step.id("transitionFlowLinkId"));
    const int index = step.id("index");
    if (!link)
        return false;
    if (step.flag("postMoveSwitchVariableAssign")) {
        if (!isIndex(link->postMoveSwitchVariableAssignList, index))
            return false;
        return recordField(&link->postMoveSwitchVariableAssignList[index], SwitchVariableAssign::findIdField(step.hash),
                           step);
    }
    if (step.flag("switchVariableCondition")) {
        if (!isIndex(link->switchVariableConditionList, index))
            return false;
        return recordField(&link->switchVariableConditionList[index], SwitchVariableCondition::findIdField(step.hash),
                           step);
    }
    if (step.target != "objectId" || !isIndex(link->postMoveObjectActionList, index))
        return false;
    QString key;
    // The first flag found wins, so with actionId and commonActionId both set the key becomes
    // actionId.
    for (const char *member : { "objectId", "actionId", "commonActionId" }) {
        if (step.flag(member)) {
            key = member;
            break;
        }
    }
    return recordField(&link->postMoveObjectActionList[index], key, step);
}

// Handles the edits of the flow's own lists of screens, links and groups. handled starts as true
// and is cleared only when no target matched, so each earlier return counts as handled, whatever
// its result.
bool ModifyTransitionFlowDataCommand::graph(TransitionFlowData *flow, const Step &step, bool *handled)
{
    *handled = true;
    // The delete targets carry a list position as their value. It is taken from mValue because an
    // undo passes mOldValue to apply; the other targets do not use this number.
    const int index = mValue.toInt();
    if (step.target == "addScreen") {
        return structural(step, [&] {
            std::unique_ptr<TransitionFlowScreen> screen = RecordListJson::fromText<TransitionFlowScreen>(step.value.toString());
            mApplied = screen != nullptr;
            if (mApplied)
                flow->flowScreenList.append(*screen);
        }, [&] {
            // Removing the last screen is right only while commands are undone in reverse order,
            // which leaves the added screen at the end. mApplied keeps the undo from removing some
            // other screen when the redo's text gave no item.
            if (mApplied && !flow->flowScreenList.isEmpty())
                flow->flowScreenList.removeLast();
        });
    }
    if (step.target == "addLink") {
        return structural(step, [&] {
            std::unique_ptr<TransitionFlowLink> link = RecordListJson::fromText<TransitionFlowLink>(step.value.toString());
            mApplied = link != nullptr;
            if (mApplied)
                flow->flowLinkList.append(*link);
        }, [&] {
            if (mApplied && !flow->flowLinkList.isEmpty())
                flow->flowLinkList.removeLast();
        });
    }
    if (step.target == "addGroup") {
        return structural(step, [&] {
            std::unique_ptr<TransitionFlowGroup> group = RecordListJson::fromText<TransitionFlowGroup>(step.value.toString());
            mApplied = group != nullptr;
            if (mApplied)
                flow->flowGroupList.append(*group);
        }, [&] {
            if (mApplied && !flow->flowGroupList.isEmpty())
                flow->flowGroupList.removeLast();
        });
    }
    // T is derived from the list, so the cast in the undo names the very type that make_shared
    // stored. A shared_ptr<void> cannot check this itself.
    const auto deleteAt = [&](auto &list) {
        using T = typename std::decay_t<decltype(list)>::value_type;
        return structural(step, [&] {
            mApplied = isIndex(list, index);
            if (mApplied)
                mSaved = std::make_shared<T>(list.takeAt(index));
        }, [&] {
            // An index equal to the size is allowed so that a deleted last item can return: taking
            // index 2 out of three leaves two, and 2 <= 2 inserts at the end. Dereferencing mSaved
            // relies on mApplied, which is true only if the redo filled it.
            if (mApplied && index <= list.size())
                list.insert(index, *std::static_pointer_cast<T>(mSaved));
            mSaved.reset();
        });
    };
    if (step.target == "deleteScreen")
        return deleteAt(flow->flowScreenList);
    if (step.target == "deleteLink")
        return deleteAt(flow->flowLinkList);
    if (step.target == "deleteGroup")
        return deleteAt(flow->flowGroupList);
    if (step.target == "setLink") {
        // The link is found by position and not by id, so the undo reaches it even when the
        // replacement carries another id.
        const int linkIndex = step.id("linkIndex");
        return structural(step, [&] {
            std::unique_ptr<TransitionFlowLink> link = RecordListJson::fromText<TransitionFlowLink>(step.value.toString());
            mApplied = link && isIndex(flow->flowLinkList, linkIndex);
            if (!mApplied)
                return;
            mSaved = std::make_shared<TransitionFlowLink>(flow->flowLinkList[linkIndex]);
            flow->flowLinkList[linkIndex] = *link;
        }, [&] {
            if (mApplied && isIndex(flow->flowLinkList, linkIndex))
                flow->flowLinkList[linkIndex] = *std::static_pointer_cast<TransitionFlowLink>(mSaved);
            mSaved.reset();
        });
    }
    *handled = false;
    return false;
}

// Edits one link. List targets are offered to linkList first, then come the points, the two ends
// and the direction, and last the plain members; a name that fits none of them gets false.
bool ModifyTransitionFlowDataCommand::link(TransitionFlowData *flow, TransitionFlowLink *link, const Step &step)
{
    Q_UNUSED(flow)
    if (!link)
        return false;
    bool handled = false;
    const bool merged = linkList(link, step, &handled);
    if (handled)
        return merged;
    const int index = step.id("index");
    if (step.target == "addCoord") {
        return structural(step, [&] {
            const QVariantList point = step.value.toList();
            // value() gives an empty variant past the end of the list, so a missing coordinate
            // becomes 0: a list holding just 12 appends the point (12, 0).
            link->coordList.append(QPoint(point.value(0).toInt(), point.value(1).toInt()));
        }, [&] {
            if (!link->coordList.isEmpty())
                link->coordList.removeLast();
        });
    }
    if (step.target == "coord") {
        return structural(step, [&] {
            if (!isIndex(link->coordList, index))
                return;
            QPoint &point = link->coordList[index];
            // One command changes one axis, and mOldValue keeps just that number. With the flag
            // first and the value 15, the point (10, 20) becomes (15, 20) and 10 is kept; undo
            // writes it back to x by the same flag.
            mOldValue = step.flag("first") ? point.x() : point.y();
            (step.flag("first") ? point.rx() : point.ry()) = step.value.toInt();
        }, [&] {
            if (isIndex(link->coordList, index))
                (step.flag("first") ? link->coordList[index].rx() : link->coordList[index].ry()) = mOldValue.toInt();
        });
    }
    const int end = step.flag("second") ? 1 : 0;
    if (step.target == "typeId") {
        // A nonzero type selects endType, otherwise a nonzero id selects endId, and with neither
        // the edit is refused. Together with the flag second, a nonzero type addresses endType[1].
        const bool type = step.hash.getInt("type", 0) != 0;
        if (!type && step.hash.getInt("id", 0) == 0)
            return false;
        int &member = type ? link->endType[end] : link->endId[end];
        return editField([&] { return QVariant(member); },
                         [&](const QVariant &value) { member = value.toInt(); return true; }, step);
    }
    if (step.target == "reverseLink") {
        // Undo makes the same call as redo, so it relies on a second reverse cancelling the first.
        return structural(step, [&] { link->reverse(); }, [&] { link->reverse(); });
    }
    if (step.target == "endPointFactor") {
        int &member = link->endPointFactor[end];
        return editField([&] { return QVariant(member); },
                         [&](const QVariant &value) { member = value.toInt(); return true; }, step);
    }
    if (kLinkMembers.contains(step.target))
        return recordField(link, step.target, step);
    // Names outside kLinkMembers are translated by SceneChangeFields, and the prefix test then
    // keeps this route to the preMove and postMove members. Another link member has to be listed
    // in kLinkMembers before it can be edited.
    const QString member = SceneChangeFields::member(step.hash, step.target);
    if (member.startsWith("preMove") || member.startsWith("postMove"))
        return recordField(link, member, step);
    return false;
}

bool ModifyTransitionFlowDataCommand::linkList(TransitionFlowLink *link, const Step &step, bool *handled)
{
    *handled = true;
    const int index = step.id("index");
    static const QList<QPair<QString, QString>> lists = {
        { "addInputCondition", "inputConditionList" },
        { "addSwitchVariableCondition", "switchVariableConditionList" },
        { "addPostMoveSwitchVariableAssign", "postMoveSwitchVariableAssignList" },
        { "addPostMoveObjectAction", "postMoveObjectActionList" },
    };
    for (const auto &list : lists) {
        // mid(3) cuts off the leading "add", so the row for addInputCondition also yields
        // deleteInputCondition.
        const QString remove = "delete" + list.first.mid(3);
        if (step.target == list.first) {
            // No index is passed, so the item goes to the end, and the undo removes the one at the
            // count minus 1.
            return structural(step, [&] { mApplied = appendItem(link, list.second, step.value.toString()); }, [&] {
                if (mApplied)
                    removeItem(link, list.second, itemCount(*link, list.second) - 1);
            });
        }
        if (step.target == remove) {
            return structural(step, [&] {
                mApplied = index >= 0 && index < itemCount(*link, list.second);
                if (!mApplied)
                    return;
                // Here mSaved holds the item's JSON text and not the item, since the undo goes
                // through appendItem, which takes text. The text has to be read before removeItem,
                // because afterwards index would name the following item.
                if (list.second == "inputConditionList")
                    mSaved = std::make_shared<QString>(link->inputConditionList[index].toJson());
                else if (list.second == "switchVariableConditionList")
                    mSaved = std::make_shared<QString>(link->switchVariableConditionList[index].toJson());
                else if (list.second == "postMoveSwitchVariableAssignList")
                    mSaved = std::make_shared<QString>(link->postMoveSwitchVariableAssignList[index].toJson());
                else
                    mSaved = std::make_shared<QString>(link->postMoveObjectActionList[index].toJson());
                removeItem(link, list.second, index);
            }, [&] {
                if (mApplied)
                    appendItem(link, list.second, *std::static_pointer_cast<QString>(mSaved), index);
                mSaved.reset();
            });
        }
    }
    // handled is still true here, so a name missing from kInputConditionMembers is refused for
    // good and not tried as a member of the link.
    if (step.id("inputConditionId") >= 0) {
        LinkInputCondition *condition = link->findInputConditionById(step.id("inputConditionId"));
        return kInputConditionMembers.contains(step.target) && recordField(condition, step.target, step);
    }
    if (step.flag("switchVariableConditionList"))
        return replaceItem(link->switchVariableConditionList, index, step);
    if (step.flag("postMoveSwitchVariableAssignList"))
        return replaceItem(link->postMoveSwitchVariableAssignList, index, step);
    if (step.flag("postMoveObjectActionList"))
        return replaceItem(link->postMoveObjectActionList, index, step);
    *handled = false;
    return false;
}

bool ModifyTransitionFlowDataCommand::screen(TransitionFlowData *flow, const Step &step)
{
    static const QStringList members = { "scene", "sceneMenuId", "x", "y", "width", "height" };
    TransitionFlowScreen *screen = flow->findScreenById(step.id("screenId"));
    // The name is tested first, so one outside the list ends the edit before recordField is
    // called.
    return members.contains(step.target) && recordField(screen, step.target, step);
}

bool ModifyTransitionFlowDataCommand::group(TransitionFlowData *flow, const Step &step)
{
    TransitionFlowGroup *group = flow->findGroupById(step.id("groupId"));
    if (!group)
        return false;
    QList<int> &ids = group->screenIdList;
    if (step.target == "addScreenId") {
        return structural(step, [&] { ids.append(step.value.toInt()); }, [&] {
            if (!ids.isEmpty())
                ids.removeLast();
        });
    }
    if (step.target == "insertScreenId") {
        const int index = insertPosition(ids, step.id("index"));
        return structural(step, [&] { ids.insert(index, step.value.toInt()); }, [&] {
            if (isIndex(ids, index))
                ids.removeAt(index);
        });
    }
    if (step.target == "deleteScreenId") {
        // The value is a position in the list, not a screen id. With the ids 7, 8, 9 and the value
        // 1, redo removes 8 and keeps it in mOldValue; undo is then handed that 8, so the position
        // must come from mValue.
        const int index = mValue.toInt();
        return structural(step, [&] {
            mApplied = isIndex(ids, index);
            if (mApplied)
                mOldValue = ids.takeAt(index);
        }, [&] {
            if (mApplied && index <= ids.size())
                ids.insert(index, mOldValue.toInt());
        });
    }
    static const QStringList members = { "name", "x", "y", "width", "height", "collapsed" };
    return members.contains(step.target) && recordField(group, step.target, step);
}

bool ModifyTransitionFlowDataCommand::appendItem(TransitionFlowLink *link, const QString &list, const QString &itemJson,
                                                 int index)
{
    // The item type follows from the list, so the text is parsed as whatever that list holds.
    // False means that nothing was inserted, either because the text gave no item or because the
    // list name is unknown; an add in linkList keeps this answer in mApplied for its undo.
    const auto insert = [&](auto &items) {
        using T = typename std::decay_t<decltype(items)>::value_type;
        std::unique_ptr<T> item = RecordListJson::fromText<T>(itemJson);
        if (item)
            items.insert(insertPosition(items, index), *item);
        return item != nullptr;
    };
    if (list == "inputConditionList")
        return insert(link->inputConditionList);
    if (list == "switchVariableConditionList")
        return insert(link->switchVariableConditionList);
    if (list == "postMoveSwitchVariableAssignList")
        return insert(link->postMoveSwitchVariableAssignList);
    if (list == "postMoveObjectActionList")
        return insert(link->postMoveObjectActionList);
    return false;
}

void ModifyTransitionFlowDataCommand::removeItem(TransitionFlowLink *link, const QString &list, int index)
{
    // An index outside the list is ignored, including the -1 that the count minus 1 gives for an
    // empty list.
    const auto remove = [index](auto &items) {
        if (isIndex(items, index))
            items.removeAt(index);
    };
    if (list == "inputConditionList")
        remove(link->inputConditionList);
    else if (list == "switchVariableConditionList")
        remove(link->switchVariableConditionList);
    else if (list == "postMoveSwitchVariableAssignList")
        remove(link->postMoveSwitchVariableAssignList);
    else if (list == "postMoveObjectActionList")
        remove(link->postMoveObjectActionList);
}

int ModifyTransitionFlowDataCommand::itemCount(const TransitionFlowLink &link, const QString &list)
{
    if (list == "inputConditionList")
        return link.inputConditionList.size();
    if (list == "switchVariableConditionList")
        return link.switchVariableConditionList.size();
    if (list == "postMoveSwitchVariableAssignList")
        return link.postMoveSwitchVariableAssignList.size();
    if (list == "postMoveObjectActionList")
        return link.postMoveObjectActionList.size();
    // An unknown name counts as an empty list, so a position checked against the count is refused.
    return 0;
}
