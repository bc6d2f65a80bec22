/*
 * Applies one edit to one object record, and takes it back, under an undo stack. apply finds the
 * record and packs the call into a Step; dispatch then picks a handler from the keys of the target
 * hash, so the order of its tests is part of the format. Field edits go through editField or
 * recordField, while list and whole-record edits hand structural a redo and an undo lambda. What
 * undo needs lives in mOldValue, mSaved and mApplied, written by redo, so undo has to follow the
 * matching redo. applyDirectly runs the same handlers on a given object, without the stack or
 * signals.
 */
#include "ModifyObjectDataCommand.h"

#include "ObjectData.h"
#include "ObjectUpkeep.h"
#include "ProjectData.h"
#include "UndoRedo.h"
#include "tool/DataSupport.h"
#include "tool/JsonWrapper.h"
#include "quick/ActionGraphChanges.h"
#include "quick/Gui.h"

#include <QDebug>

#include <algorithm>

namespace {

const char *const kSource = "cpp/ProjectData/ModifyObjectDataCommand";
// The source an edit of a command's or a link condition's settings names when its kind has none.
const char *const kApplySource = "..\\Editor\\cpp\\ProjectData\\ObjectData";

int gCommandCount = 0;

// The list positions of a list edit, checked before use: a stale position changes nothing.
template<class List>
bool isIndex(const List &list, int index)
{
    // The bound is strict because this serves reads, removals and moves. An insert also accepts
    // the position just past the end, so the insert paths test index <= size themselves.
    return index >= 0 && index < list.size();
}

// The member an edit names: "connectionPointId" is the older name of "connectionId", and the
// id of a record is no edit target.
QString memberKey(const QString &target)
{
    // Commands don't use this mapping: their field for the same target is called "connectId",
    // which command() translates itself.
    if (target == "connectionPointId")
        return "connectionId";
    // A null string stands for "no such member", and the callers pass it on as the field name.
    return target == "id" ? QString() : target;
}

// "2,5", a list of numbers, or an empty text.
QList<int> groupList(const QVariant &value)
{
    QList<int> groups;
    // A list has to be taken apart here, since a QVariant holding a list converts to an empty
    // string and the groups would be lost.
    if (value.type() == QVariant::List) {
        for (const QVariant &group : value.toList())
            groups.append(group.toInt());
        return groups;
    }
    const QString text = value.toString();
    // Splitting an empty text still yields one empty piece, which toInt would turn into a group 0.
    // The test keeps "" as no groups at all, while "2, 5" is trimmed and read as 2 and 5.
    if (!text.isEmpty()) {
        for (const QString &piece : text.split(','))
            groups.append(piece.trimmed().toInt());
    }
    return groups;
}

// The inverse of groupList for the text form: 2 and 5 become "2,5", and an empty list becomes "",
// which reads back as an empty list.
QString groupText(const QList<int> &groups)
{
    QStringList pieces;
    for (int group : groups)
        pieces.append(QString::number(group));
    return pieces.join(',');
}

} // namespace

// One call of apply: the value, whether it is a redo, and whether it merges a later edit.
ModifyObjectDataCommand::ModifyObjectDataCommand(int objectId, const PropertyHash &target, const QVariant &value,
                                                 const QString &linkJson)
    : RecordEditCommand(target, value, linkJson)
    , mObjectId(objectId)
{
    // The running number at the end sets apart two commands with the same object, target and
    // value. It also counts the short-lived commands that applyDirectly builds.
    setText(QString("ModifyObjectDataCommand(%1: %2, %3)%4")
                    .arg(objectId)
                    .arg(targetText(target, QLatin1Char(':')), value.toString())
                    .arg(gCommandCount++));
}

// The copy shares the record behind mSaved with the original rather than duplicating it, so a
// handler must put a new record in mSaved and not alter the one already there. The text takes
// "-copy" and uses up no new number.
ModifyObjectDataCommand::ModifyObjectDataCommand(const ModifyObjectDataCommand &other)
    : RecordEditCommand(other)
    , mObjectId(other.mObjectId)
    , mSaved(other.mSaved)
    , mApplied(other.mApplied)
{
    setText(other.text() + "-copy");
}

UndoMergeableCommand *ModifyObjectDataCommand::clone() const
{
    return new ModifyObjectDataCommand(*this);
}

// Checks that the object exists before a command is made, so an unknown id leaves the undo history
// as it was. The edit itself isn't applied here; it happens when the command is redone and reaches
// apply.
void ModifyObjectDataCommand::Register(int objectId, const PropertyHash &target, const QVariant &value,
                                       const QString &linkJson)
{
    UndoRedo *undoRedo = UndoRedo::instance();
    ProjectData *project = ProjectData::instance();
    if (!undoRedo || !project || !project->collection<ObjectData>().getData(objectId)) {
        qWarning() << kSource << "ModifyObjectDataCommand::Register" << __LINE__ << "objectData not found" << objectId;
        return;
    }
    undoRedo->addCommand(new ModifyObjectDataCommand(objectId, target, value, linkJson));
}

namespace {

// Whether the target names the place or size of an action or group box.
bool isBoxGeometry(const PropertyHash &target)
{
    static const QStringList kKeys { "x", "y", "width", "height" };
    // An action box counts only when the hash names no command or link inside it. With actionId 3
    // and target "x" this is box geometry; with commandId 7 added, "width" is a field of that
    // command and isn't rounded.
    const bool box = target.contains("groupId") || target.contains("commonActionGroup")
                     || (target.contains("actionId") && !target.contains("commandId") && !target.contains("linkId"));
    return box && kKeys.contains(target.value("target").toString());
}

} // namespace

// Box places and sizes are rounded to whole numbers but kept as double, so 12.6 becomes 13.0.
// Other values pass through with their type unchanged.
QVariant ModifyObjectDataCommand::directValue(const PropertyHash &target, const QVariant &value)
{
    return isBoxGeometry(target) ? QVariant(static_cast<double>(qRound(value.toDouble()))) : value;
}

// Runs the edit once, as a redo, on an object passed by the caller. The command lives on the stack
// and is gone on return, so nothing remains to undo with; a caller that wants the old value has to
// read it first.
void ModifyObjectDataCommand::applyDirectly(ObjectData *object, const PropertyHash &target, const QVariant &value)
{
    const QVariant applied = directValue(target, value);
    ModifyObjectDataCommand command(object->getId(), target, applied, QString());
    // Has to be set before apply: it makes object() return this pointer instead of looking the id
    // up in the project, where another record, or none, may carry that id.
    command.mDetached = object;
    command.apply(applied, true, nullptr);
}

ObjectData *ModifyObjectDataCommand::object() const
{
    if (mDetached)
        return mDetached;
    // The command keeps the id and not a pointer, so every undo, redo and merge looks up the
    // record that holds the id at that moment. The result is null when the project or the record
    // is gone.
    ProjectData *project = ProjectData::instance();
    return project ? project->collection<ObjectData>().getData(mObjectId) : nullptr;
}

void ModifyObjectDataCommand::redoCommand()
{
    // An edit of a common action names its link in the log when it is made.
    if (beforeFirstRedo() && mJumpLink.contains("CommonAction"))
        qWarning().noquote() << kSource << "ModifyObjectDataCommand::redoCommand" << __LINE__ << mJumpLink;
    // The base class does the work. The log line above has to come first, as beforeFirstRedo can
    // only tell a fresh command from a repeated one until this redo has run.
    RecordEditCommand::redoCommand();
}

// Folds a later edit into this one. Both must be object edits of the same object; whether the
// targets agree is then left to mergeSameTarget. False keeps the two as separate commands.
bool ModifyObjectDataCommand::mergeWith(const UndoMergeableCommand *command)
{
    const auto *other = dynamic_cast<const ModifyObjectDataCommand *>(command);
    if (!other)
        return false;
    // Compared apart from the target because the id isn't part of the hash: two objects can both
    // be edited at "name" with equal hashes.
    if (other->mObjectId != mObjectId) {
        qDebug() << kSource << "ModifyObjectDataCommand::mergeWith" << __LINE__ << "unmerged(2)" << mObjectId
                 << other->mObjectId;
        return false;
    }
    if (!mergeSameTarget(*other))
        return false;
    qDebug() << kSource << "ModifyObjectDataCommand::mergeWith" << __LINE__ << "merged(2)!" << keepsCopies();
    return true;
}

// The one way in for redo, undo and merge alike; they differ in the value passed, the redo flag
// and the source command. The result says whether a merge was taken.
bool ModifyObjectDataCommand::apply(const QVariant &value, bool redo, const UndoMergeableCommand *source)
{
    ObjectData *target = object();
    // The object can be missing by the time of an undo or redo, so this is tested again although
    // Register checked it.
    if (!target) {
        qWarning() << kSource << "ModifyObjectDataCommand::apply" << __LINE__ << "objectData not found" << mObjectId;
        return false;
    }
    // A running test play is sent the object again, whatever the edit, its undo or its merge.
    if (ProjectData *project = ProjectData::instance(); project && !mDetached)
        project->setPlayerObjectDataDirty(mObjectId);
    const Step step = makeStep(value, redo, source);
    const bool merged = dispatch(target, step);
    // Sent after dispatch, so that listeners read the new state. It goes out for undo and merge
    // too, and also when a handler found nothing to change. A detached object stays silent.
    if (!mDetached)
        emit target->changed(mObjectId);
    return merged;
}

// The first matching test wins, and many hashes match several. A command's field carries both
// "actionId" and "commandId", for instance, so the narrower key must be tested before the wider
// one. Put a new target above each test that would otherwise catch it.
bool ModifyObjectDataCommand::dispatch(ObjectData *object, const Step &step)
{
    // These numbers must agree with the cases of the switch in replaceReference. One missing here
    // never reaches its case; one missing there ends in the default and changes nothing.
    static const QList<int> referenceRegions = { 12, 15, 16, 17, 18, 19, 20, 21, 22, 23, 25, 26 };
    static const QStringList graphTargets = { "addAction", "deleteAction", "addLink", "deleteLink", "setLink",
                                              "addGroup", "deleteGroup" };
    static const QStringList listTargets = { "insertCommonAction", "deleteCommonAction", "moveCommonAction",
                                             "insertAdditionalDisplay", "deleteAdditionalDisplay" };
    // Comes first because such a hash also holds "actionId", "commandId" or "linkId", which the
    // later tests would take for an ordinary field edit.
    if (referenceRegions.contains(step.id("subRegion")))
        return replaceReference(object, step);
    // Must precede the "commandId" test, since a field inside a command's effect also names its
    // command; command() would look for the field on the command itself.
    if (step.flag("filterEffect"))
        return filterEffectField(object, step);
    if (step.target == "addCommand" || step.target == "deleteCommand" || step.target == "moveCommand")
        return commandList(object, step);
    if (step.has("commandId"))
        return command(object, step);
    // These targets act on the object's own lists. Testing them before "linkId" and "actionId"
    // keeps an id in the hash from sending them to a single link or action.
    if (graphTargets.contains(step.target))
        return graphList(object, step);
    if (step.target == "moveScenePart")
        return moveIn(object->physicsPartList.items, step.id("baseIndex"), step.id("refIndex"), step);
    if (step.has("linkId"))
        return link(object, step);
    if (step.has("actionId"))
        return action(object, step);
    if (step.has("groupId") || step.flag("commonActionGroup"))
        return group(object, step);
    if (listTargets.contains(step.target))
        return settingsList(object, step);
    // The return value already says whether a merge was taken, so a separate flag reports whether
    // a settings handler claimed the step. Only an unclaimed step is tried as a property of the
    // object.
    bool handled = false;
    const bool merged = settingsField(object, step, &handled);
    return handled ? merged : objectProperty(object, step);
}

// Redo parses the record from its text and inserts a copy; undo removes it. A negative index
// appends. In a list of 3, index 3 and -1 both append, while 4 is refused and leaves the list
// alone. The lambdas refer to locals and are good only until this call returns, so whatever undo
// needs later has to be in a member.
template<class T, class List>
bool ModifyObjectDataCommand::insertFromJson(List &list, int index, const Step &step)
{
    return structural(step, [&] {
        std::unique_ptr<T> record(T::fromJson(JsonWrapper(step.value.toString())));
        // Remembers whether anything went in. Text that can't be read or a position out of range
        // leaves this false, and undo then removes nothing that belongs to another edit.
        mApplied = record && (index < 0 || index <= list.size());
        if (mApplied)
            list.insert(index < 0 ? list.size() : index, *record);
    }, [&] {
        // An appended record is taken from the end again. For a given index, qMin holds the
        // position inside the list should it have become shorter.
        if (mApplied && !list.isEmpty())
            list.removeAt(index < 0 ? list.size() - 1 : qMin(index, list.size() - 1));
        mApplied = false;
    });
}

// Redo takes the record out and keeps it whole in mSaved; undo puts it back in its old place.
// Deleting index 1 of A, B, C saves B and leaves A, C, and undo restores A, B, C.
template<class T, class List>
bool ModifyObjectDataCommand::deleteAt(List &list, int index, const Step &step)
{
    return structural(step, [&] {
        mApplied = isIndex(list, index);
        if (mApplied)
            mSaved = std::make_shared<T>(list.takeAt(index));
    }, [&] {
        // index may equal the size here, because the removed record may have been the last. The
        // cast relies on mSaved holding a T, which it does when the same branch ran for redo.
        if (mApplied && index <= list.size())
            list.insert(index, *std::static_pointer_cast<T>(mSaved));
        mApplied = false;
    });
}

// "to" is the position after the move: moving 0 to 2 in A, B, C, D gives B, C, A, D, and moving 2
// to 0 restores it. A move leaves the size alone, so the same check answers alike for redo and
// undo and no flag is needed.
template<class List>
bool ModifyObjectDataCommand::moveIn(List &list, int from, int to, const Step &step)
{
    return structural(step, [&] {
        if (isIndex(list, from) && isIndex(list, to))
            list.move(from, to);
    }, [&] {
        if (isIndex(list, from) && isIndex(list, to))
            list.move(to, from);
    });
}

bool ModifyObjectDataCommand::objectProperty(ObjectData *object, const Step &step)
{
    if (step.target == "name") {
        // editField receives a reader and a writer for the field instead of a pointer, so it can
        // serve any type of member. The writer reports whether the field took the value, which a
        // plain member does in each case.
        return editField([&] { return QVariant(object->name); },
                         [&](const QVariant &value) { object->name = value.toString(); return true; }, step);
    }
    if (step.target == "previewCommandJson") {
        return editField([&] { return QVariant(object->previewCommand); },
                         [&](const QVariant &value) { object->previewCommand = value.toString(); return true; }, step);
    }
    if (step.target == "previewObjectSimulation") {
        return editField([&] { return QVariant(object->previewObjectSimulation); },
                         [&](const QVariant &value) { object->previewObjectSimulation = value.toBool(); return true; },
                         step);
    }
    // "animationId" with the flag edits the afterimage's animation.
    const QString key = step.target != "type" && step.flag("afterimageAnimationId") ? "afterimageAnimationId"
                                                                                     : step.target;
    // All remaining names are resolved by the object itself through field and assignField, so a
    // new plain property needs no branch here.
    return editField([&] { return object->field(key); },
                     [&](const QVariant &value) { return object->assignField(key, value); }, step);
}

// The filter effect of an object's or a scene's effect command, or null for any other command.
FilterEffect *ModifyObjectDataCommand::commandFilterEffect(ObjCommand *command)
{
    // A null command gets type -1, so that one test covers a missing command and a command of
    // another type.
    const int type = command ? command->commandType() : -1;
    const bool effectCommand = type == ProjectData::ActionCommandObjectFilterEffect
            || type == ProjectData::ActionCommandSceneEffect;
    return effectCommand && command->payload() ? &command->payload()->filterEffect : nullptr;
}

// Edits one field inside a filter effect. The effect belongs to a command, an invincible setting
// or a damaged setting, tried in that order by the ids in the hash; it stays null if none is
// found.
bool ModifyObjectDataCommand::filterEffectField(ObjectData *object, const Step &step)
{
    FilterEffect *effect = nullptr;
    if (step.has("commandId"))
        effect = commandFilterEffect(findCommand(object, step));
    else if (ObjInvincibleSetting *setting = step.has("invincibleSettingId") ? object->getInvincible(step.id("invincibleSettingId")) : nullptr)
        effect = &setting->filterEffect;
    else if (ObjDamagedSetting *damaged = step.has("damagedSettingId") ? object->getDamaged(step.id("damagedSettingId")) : nullptr)
        effect = &damaged->filterEffect;
    // Outside the project the effect takes the value itself, and reports a name it lacks.
    if (mDetached && effect) {
        // This path records no old value, which fits a detached edit that is never undone.
        effect->setValue(step.target, step.value);
        return false;
    }
    return recordField(effect, step.target, step);
}

// Finds the command list an edit means. The flags are tested before the plain action because
// "actionId" has two meanings: with "commonActionSetting" it is the id of a common action setting,
// otherwise that of an action of the object. Null means there is no such owner.
QList<ObjCommand> *ModifyObjectDataCommand::commandsOf(ObjectData *object, const Step &step)
{
    if (step.flag("commonActionSetting")) {
        ObjCommonActionSetting *setting = object->getCommonActionSetting(step.id("actionId"));
        return setting ? &setting->objAction.objCommandList : nullptr;
    }
    if (step.flag("disappearSetting"))
        return &object->disappearSetting.objCommandList;
    ObjAction *action = object->getAction(step.id("actionId"));
    return action ? &action->objCommandList : nullptr;
}

bool ModifyObjectDataCommand::commandList(ObjectData *object, const Step &step)
{
    QList<ObjCommand> *commands = commandsOf(object, step);
    if (!commands)
        return false;
    // The -1 appends, and undo then removes the last command. Delete and move take their positions
    // from the hash instead.
    if (step.target == "addCommand")
        return insertFromJson<ObjCommand>(*commands, -1, step);
    if (step.target == "deleteCommand")
        return deleteAt<ObjCommand>(*commands, step.id("index"), step);
    // Reached only for "moveCommand", the last of the three targets that dispatch sends here.
    return moveIn(*commands, step.id("src"), step.id("dst"), step);
}

// The pointer leads into the list itself, so an insert or removal makes it stale. It is looked up
// afresh for each step and must not be stored in the command.
ObjCommand *ModifyObjectDataCommand::findCommand(ObjectData *object, const Step &step)
{
    QList<ObjCommand> *commands = commandsOf(object, step);
    const int commandId = step.id("commandId");
    auto found = commands ? std::find_if(commands->begin(), commands->end(),
                                         [commandId](const ObjCommand &c) { return c.id() == commandId; })
                          : QList<ObjCommand>::iterator();
    return commands && found != commands->end() ? &*found : nullptr;
}

// One field of one command, its payload replaced from the text of its kind's settings page, or
// the whole filter effect of an effect command.
bool ModifyObjectDataCommand::command(ObjectData *object, const Step &step)
{
    ObjCommand *command = findCommand(object, step);
    if (!command)
        return false;
    // Replaces the whole effect from its text. Edits of a single effect field carry the
    // "filterEffect" flag and went to filterEffectField before this.
    if (step.target == "filterEffect") {
        FilterEffect *effect = commandFilterEffect(command);
        return effect && replaceFilterEffect(*effect, step);
    }
    if (step.target == "applyJson") {
        return structural(step, [&] {
            ObjCommandPayload *payload = command->payload();
            // Cleared before the checks, so that each early return leaves undo with nothing to
            // restore.
            mApplied = false;
            if (!payload) {
                qWarning() << kApplySource << "ModifyObjectDataCommand::apply" << __LINE__ << "not implemented"
                           << command->commandType();
                return;
            }
            // The text is read as the kind the command has now, so settings written for another
            // kind of command are not what it expects. Unreadable text ends the step before
            // anything is changed.
            std::unique_ptr<ObjCommandPayload> read(
                    payload ? ObjCommandPayload::fromJson(payload->kind(), JsonWrapper(step.value.toString())) : nullptr);
            if (!read)
                return;
            // The old settings are copied before the payload is overwritten in place, as this is
            // the only record of them.
            mSaved = std::make_shared<ObjCommandPayload>(*payload);
            *payload = *read;
            mApplied = true;
        }, [&] {
            if (mApplied) {
                const auto saved = std::static_pointer_cast<ObjCommandPayload>(mSaved);
                // Undo reaches the payload by the saved kind, so the old settings go back to the
                // place they were taken from.
                command->payloadOfKind(saved->kind()) = *saved;
            }
            mApplied = false;
        });
    }
    // The common fields come before the payload's, whatever the kind.
    if (command->commandType() == ProjectData::ActionCommandSwitchVariableReset && !command->hasField(step.target))
        return resetEntryField(command->payload()->resetList, step);
    // A command's connection point is also named "connectionPointId".
    const QString name = step.target == "connectionPointId" ? QString("connectId") : step.target;
    return editField([&] { return command->getValue(name); },
                     [&](const QVariant &value) { return command->assignValue(name, value); }, step);
}

// One setting of the entry at "index" of a switch/variable reset list.
bool ModifyObjectDataCommand::resetEntryField(QList<ObjCommandPayload::ResetEntry> &entries, const Step &step)
{
    // The entry is chosen by its position in the reset list, not by an id, and a position out of
    // range changes nothing.
    const int index = step.id("index");
    if (!isIndex(entries, index))
        return false;
    ObjCommandPayload::ResetEntry &entry = entries[index];
    if (step.target == "swtch") {
        return editField([&] { return QVariant(entry.swtch); },
                         [&](const QVariant &value) { entry.swtch = value.toBool(); return true; }, step);
    }
    // Two int members share one editField call through this pointer. Any target other than these
    // two leaves it null, and the step ends without an edit.
    int *number = step.target == "objectId" ? &entry.objectId : step.target == "itemId" ? &entry.itemId : nullptr;
    return number && editField([&] { return QVariant(*number); },
                               [&](const QVariant &value) { *number = value.toInt(); return true; }, step);
}

bool ModifyObjectDataCommand::graphList(ObjectData *object, const Step &step)
{
    // Delete targets carry the position as the value of the edit, not under "index" in the hash.
    // It is read from mValue because step.value differs between redo and undo, while undo needs
    // the same position. The add branches ignore it.
    const int position = mValue.toInt();
    if (step.target == "addAction")
        return insertFromJson<ObjAction>(object->actionList, -1, step);
    if (step.target == "deleteAction")
        return deleteAt<ObjAction>(object->actionList, position, step);
    if (step.target == "addLink")
        return insertFromJson<ObjActionLink>(object->actionLinkList, -1, step);
    if (step.target == "deleteLink")
        return deleteAt<ObjActionLink>(object->actionLinkList, position, step);
    if (step.target == "addGroup")
        return insertFromJson<ObjActionGroup>(object->actionGroupList, -1, step);
    if (step.target == "deleteGroup")
        return deleteAt<ObjActionGroup>(object->actionGroupList, position, step);
    // "setLink": the whole link replaced from its text, the old one kept for undo.
    const int index = step.id("linkIndex");
    QList<ObjActionLink> &links = object->actionLinkList;
    return structural(step, [&] {
        // Parsed in full before the list is touched, so bad text leaves the old link in place.
        std::unique_ptr<ObjActionLink> replacement(ObjActionLink::fromJson(JsonWrapper(step.value.toString())));
        mApplied = replacement && isIndex(links, index);
        if (mApplied) {
            mSaved = std::make_shared<ObjActionLink>(links[index]);
            links[index] = *replacement;
            // Told after the assignment, so a view that reads the link back gets the new one; undo
            // keeps the same order and names the id of the restored link.
            notifyLinkChanged(links[index]);
        }
    }, [&] {
        if (mApplied && isIndex(links, index)) {
            links[index] = *std::static_pointer_cast<ObjActionLink>(mSaved);
            notifyLinkChanged(links[index]);
        }
        mApplied = false;
    });
}

// An open graph view redraws a link replaced in a project's object.
void ModifyObjectDataCommand::notifyLinkChanged(const ObjActionLink &link) const
{
    // The views show links of the project, so a detached object, which may carry the same ids,
    // must not make them redraw.
    if (!mDetached)
        ActionGraphChanges::notifyGraphItemChanged(Gui::TypeActionLink, link.id(), -1);
}

// Edits a link of the object or, when "commonActionSettingId" is present, a link of that common
// action setting. Input conditions and the end's shortcut are dealt with here, and everything else
// goes on to linkCondition.
bool ModifyObjectDataCommand::link(ObjectData *object, const Step &step)
{
    ObjActionLink *link = nullptr;
    if (step.has("commonActionSettingId")) {
        if (ObjCommonActionSetting *setting = object->getCommonActionSetting(step.id("commonActionSettingId")))
            link = setting->link(step.id("linkId"));
    } else {
        link = object->getActionLink(step.id("linkId"));
    }
    if (!link)
        return false;
    if (step.target == "addInputCondition")
        return insertFromJson<LinkInputCondition>(link->inputConditionList, -1, step);
    if (step.target == "deleteInputCondition")
        return deleteAt<LinkInputCondition>(link->inputConditionList, step.id("index"), step);
    if (step.target == "shortcutIndex") {
        // A field that never merges: the link's end moves between boxes.
        if (step.merging)
            return false;
        // Set while the edit is applied, so a later edit of the same end starts a command of its
        // own.
        mAcceptsMerge = false;
        // Entry 0 is the start of the link and entry 1 its last end, chosen by "isLast".
        ObjActionLink::End &end = link->ends[step.flag("isLast") ? 1 : 0];
        // Only redo notes the old index. Undo arrives here as well, with the old index as its
        // value, and would otherwise overwrite it with the one it is undoing.
        if (step.redo)
            mOldValue = end.shortcutIndex;
        end.shortcutIndex = step.value.toInt();
        return false;
    }
    if (step.has("inputConditionId")) {
        // The key field of an input condition is stored as "operationKeyId", though edits call it
        // "keyId".
        const QString key = step.target == "keyId" ? "operationKeyId" : step.target;
        return recordField(link->getInputCondition(step.id("inputConditionId")), key, step);
    }
    return linkCondition(link, step);
}

// Handles the link conditions first, then the points, the set of link ids and the ends, and last
// the link's plain fields. A hash with "linkConditionId" is settled before the point and end
// targets are looked at, so those must come without it.
bool ModifyObjectDataCommand::linkCondition(ObjActionLink *link, const Step &step)
{
    QList<ObjActionLinkCondition> &conditions = link->linkConditionList;
    if (step.target == "addLinkCondition")
        return insertFromJson<ObjActionLinkCondition>(conditions, -1, step);
    if (step.target == "deleteLinkCondition")
        return deleteAt<ObjActionLinkCondition>(conditions, step.id("index"), step);
    if (step.target == "clearLinkConditionList") {
        return structural(step, [&] {
            // The whole list is kept, so undo restores the conditions in order and with their ids.
            // Redo can't fail here, hence no mApplied.
            mSaved = std::make_shared<QList<ObjActionLinkCondition>>(conditions);
            conditions.clear();
        }, [&] { conditions = *std::static_pointer_cast<QList<ObjActionLinkCondition>>(mSaved); });
    }
    // May be null, either because the hash names no condition or because the id is unknown; the
    // branches below test it before use.
    ObjActionLinkCondition *condition = step.has("linkConditionId") ? link->getLinkCondition(step.id("linkConditionId"))
                                                                     : nullptr;
    if (step.target == "applyLinkConditionJson") {
        return structural(step, [&] {
            const ObjActionLinkConditionPayload *payload = condition ? condition->payload() : nullptr;
            mApplied = false;
            if (!payload) {
                qWarning() << kApplySource << "ModifyObjectDataCommand::apply" << __LINE__ << "not implemented"
                           << (condition ? condition->intField("type") : -1);
                return;
            }
            std::unique_ptr<ObjActionLinkConditionPayload> read(
                    ObjActionLinkConditionPayload::fromJson(payload->kind(), JsonWrapper(step.value.toString())));
            if (!read)
                return;
            mSaved = std::make_shared<ObjActionLinkCondition>(*condition);
            // The payload is reached again after the copy: the copy shares the payloads, and
            // only a fresh reach parts the condition's own from the saved ones.
            *condition->payload() = *read;
            mApplied = true;
        }, [&] {
            // Undo puts back the whole condition and not just its payload, matching what redo
            // saved.
            if (mApplied && condition)
                *condition = *std::static_pointer_cast<ObjActionLinkCondition>(mSaved);
            mApplied = false;
        });
    }
    if (step.has("linkConditionId")) {
        if (!condition)
            return false;
        // A name the condition itself has goes to the condition, and any other name to its
        // payload. The order matters if both know a name: the condition's own field wins.
        if (condition->hasField(step.target))
            return recordField(condition, step.target, step);
        return recordField(condition->payload(), memberKey(step.target), step);
    }
    if (step.target == "addCoord") {
        // A missing coordinate reads as 0, so a value of just 40 in the list gives the point (40,
        // 0).
        const QVariantList point = step.value.toList();
        return structural(step, [&] { link->coordList.append(QPoint(point.value(0).toInt(), point.value(1).toInt())); },
                          [&] { if (!link->coordList.isEmpty()) link->coordList.removeLast(); });
    }
    if (step.target == "clearCoordList") {
        return structural(step, [&] {
            mSaved = std::make_shared<QList<QPoint>>(link->coordList);
            link->coordList.clear();
        }, [&] { link->coordList = *std::static_pointer_cast<QList<QPoint>>(mSaved); });
    }
    if (step.target == "coord") {
        const int index = step.id("index");
        // The hash must say which coordinate is meant: "first" is x and "second" is y, and x is
        // taken if both are flagged. With neither flag the step is dropped, not guessed.
        if (!isIndex(link->coordList, index) || (!step.flag("first") && !step.flag("second")))
            return false;
        QPoint &point = link->coordList[index];
        int &member = step.flag("first") ? point.rx() : point.ry();
        return editField([&] { return QVariant(member); },
                         [&](const QVariant &value) { member = value.toInt(); return true; }, step);
    }
    if (step.target == "clearActionLinkIdSet") {
        return structural(step, [&] {
            mSaved = std::make_shared<QSet<int>>(link->actionLinkIdList);
            link->actionLinkIdList.clear();
        }, [&] { link->actionLinkIdList = *std::static_pointer_cast<QSet<int>>(mSaved); });
    }
    if (step.target == "addLinkId") {
        // Undo takes out only an id this edit put in.
        return structural(step, [&] {
            // If 7 is already in the set, adding 7 changes nothing and this is false, so undo
            // leaves the 7 that was there before. The test has to come before the insert.
            mApplied = !link->actionLinkIdList.contains(step.value.toInt());
            link->actionLinkIdList.insert(step.value.toInt());
        }, [&] {
            if (mApplied)
                link->actionLinkIdList.remove(mValue.toInt());
            mApplied = false;
        });
    }
    if (step.target == "deleteLinkId") {
        return structural(step, [&] {
            // remove reports whether the id was present. Deleting an absent id is thus remembered
            // as no change, and undo doesn't add it.
            mApplied = link->actionLinkIdList.remove(mValue.toInt());
        }, [&] {
            if (mApplied)
                link->actionLinkIdList.insert(mValue.toInt());
            mApplied = false;
        });
    }
    if (step.target == "typeId" || step.target == "endPointFactor") {
        if (!step.flag("first") && !step.flag("second"))
            return false;
        // Index 0 is the first end of the link and 1 the second, both for the factors and for the
        // ends.
        const int end = step.flag("first") ? 0 : 1;
        // Starts at the factor, which suits "endPointFactor"; for "typeId" the pointer is moved to
        // the end's type or id below. With "second" flagged and a nonzero "id", for example, it
        // points to ends[1].id.
        int *member = &link->endPointFactor[end];
        if (step.target == "typeId") {
            // "type" is looked at before "id", so it wins when both are nonzero. With neither set
            // there is no telling which member is meant, and nothing is edited.
            if (step.hash.getInt("type", 0) != 0)
                member = &link->ends[end].type;
            else if (step.hash.getInt("id", 0) != 0)
                member = &link->ends[end].id;
            else
                return false;
        }
        return editField([&] { return QVariant(*member); },
                         [&](const QVariant &value) { *member = value.toInt(); return true; }, step);
    }
    if (step.target == "reverseLink") {
        // One lambda serves both directions. This relies on a second reversal giving back the link
        // as it was, so a change to reverseInPlace must keep that property.
        auto reverse = [link] { ObjectUpkeep::reverseInPlace(*link); };
        return structural(step, reverse, reverse);
    }
    return recordField(link, memberKey(step.target), step);
}

// Edits one action, its list of shortcuts or one field of a shortcut. As in commandsOf, the
// "commonActionSetting" flag makes "actionId" the id of a common action setting, whose own action
// is then edited.
bool ModifyObjectDataCommand::action(ObjectData *object, const Step &step)
{
    ObjAction *action = nullptr;
    if (step.flag("commonActionSetting")) {
        if (ObjCommonActionSetting *setting = object->getCommonActionSetting(step.id("actionId")))
            action = &setting->objAction;
    } else {
        action = object->getAction(step.id("actionId"));
    }
    if (!action)
        return false;
    QList<ObjAction::Shortcut> &shortcuts = action->shortcutList;
    const int index = step.id("index");
    // A negative index appends, as insertFromJson defines it.
    if (step.target == "insertShortcut")
        return insertFromJson<ObjAction::Shortcut>(shortcuts, index, step);
    if (step.target == "deleteShortcut") {
        // The box travels as its text: undo reads back what redo wrote.
        return structural(step, [&] {
            mApplied = isIndex(shortcuts, index);
            // mOldValue takes the text of the removed shortcut, and on undo that text arrives as
            // step.value.
            if (mApplied)
                mOldValue = shortcuts.takeAt(index).toJson();
        }, [&] {
            std::unique_ptr<ObjAction::Shortcut> shortcut(ObjAction::Shortcut::fromJson(JsonWrapper(step.value.toString())));
            if (mApplied && shortcut && index <= shortcuts.size())
                shortcuts.insert(index, *shortcut);
            mApplied = false;
        });
    }
    if (step.flag("shortcut")) {
        const int shortcut = step.id("shortcutIndex");
        // Shortcuts are addressed by position, so a position beyond the list ends the step here
        // instead of reaching into it.
        return isIndex(shortcuts, shortcut) && recordField(&shortcuts[shortcut], step.target, step);
    }
    return recordField(action, memberKey(step.target), step);
}

bool ModifyObjectDataCommand::group(ObjectData *object, const Step &step)
{
    // The common action group is a single member of the object and needs no id. The other groups
    // are found by "groupId", and an unknown id ends the step.
    ObjActionGroup *group = step.flag("commonActionGroup") ? &object->commonActionGroup
                                                           : object->getActionGroup(step.id("groupId"));
    if (!group)
        return false;
    QList<int> &ids = group->actionIdList;
    if (step.target == "addActionId") {
        // Undo drops the last id without comparing it, which is right as long as later edits of
        // the list are undone first.
        return structural(step, [&] { ids.append(step.value.toInt()); },
                          [&] { if (!ids.isEmpty()) ids.removeLast(); });
    }
    if (step.target == "insertActionId") {
        const int index = step.id("index");
        return structural(step, [&] {
            // Unlike insertFromJson, a negative index is refused here and not taken as an append.
            // The size itself is allowed and puts the id at the end.
            mApplied = index >= 0 && index <= ids.size();
            if (mApplied)
                ids.insert(index, step.value.toInt());
        }, [&] {
            if (mApplied && isIndex(ids, index))
                ids.removeAt(index);
            mApplied = false;
        });
    }
    if (step.target == "deleteActionId") {
        // The position is the edit's value, as with the graph deletes. With ids 4, 9, 6 and a
        // value of 1, redo moves 9 to mOldValue, and undo inserts it between 4 and 6 again.
        const int index = mValue.toInt();
        return structural(step, [&] {
            mApplied = isIndex(ids, index);
            if (mApplied)
                mOldValue = ids.takeAt(index);
        }, [&] {
            if (mApplied && index <= ids.size())
                ids.insert(index, mOldValue.toInt());
            mApplied = false;
        });
    }
    return recordField(group, memberKey(step.target), step);
}

bool ModifyObjectDataCommand::settingsList(ObjectData *object, const Step &step)
{
    const int index = step.id("index");
    if (step.target == "insertCommonAction")
        return insertFromJson<ObjCommonActionSetting>(object->commonActionSettingList, index, step);
    if (step.target == "deleteCommonAction")
        return deleteAt<ObjCommonActionSetting>(object->commonActionSettingList, index, step);
    if (step.target == "moveCommonAction")
        return moveIn(object->commonActionSettingList, step.id("src"), step.id("dst"), step);
    if (step.target == "insertAdditionalDisplay")
        return insertFromJson<ObjAdditionalDisplay>(object->additionalDisplayList, index, step);
    // The remaining target is "deleteAdditionalDisplay". A name added to listTargets in dispatch
    // needs its own branch above, or it would end up deleting a display.
    return deleteAt<ObjAdditionalDisplay>(object->additionalDisplayList, index, step);
}

namespace {

// Insert and delete targets of one settings list, and its record by id.
template<class T>
struct SettingsFamily {
    const char *insertTarget;
    const char *deleteTarget;
    // The hash key that holds the id of the record to edit, such as "fireBulletId"; the other two
    // names are compared with the step's target.
    const char *idKey;
    QList<T> *list;
};

} // namespace

// Tries each settings list and single setting of the object in turn. handled starts out true and
// is cleared only at the very end, so a setting that was named but not found still counts as
// handled and isn't retried as a property of the object.
bool ModifyObjectDataCommand::settingsField(ObjectData *object, const Step &step, bool *handled)
{
    *handled = true;
    const int index = step.id("index");
    // Covers what the settings lists have in common: insert, delete, and a field of the record
    // with a given id. matched is kept apart from the result because false is also a valid answer
    // of a step that did belong to this list.
    auto family = [&](auto info, bool *matched) -> bool {
        using T = typename std::remove_pointer<decltype(info.list)>::type::value_type;
        *matched = true;
        if (step.target == info.insertTarget)
            return insertFromJson<T>(*info.list, index, step);
        if (step.target == info.deleteTarget)
            return deleteAt<T>(*info.list, index, step);
        // Neither a list target nor an id of this family, so the caller goes on to the next one.
        if (!step.has(info.idKey)) {
            *matched = false;
            return false;
        }
        T *record = nullptr;
        for (T &candidate : *info.list) {
            if (candidate.intField("id") == step.id(info.idKey)) {
                record = &candidate;
                break;
            }
        }
        // matched stays true here: the hash named this family, so an unknown id ends the search.
        if (!record)
            return false;
        // Resolved at compile time, so filterEffect is looked up only for these two types and the
        // other settings needn't have such a member.
        if constexpr (std::is_same<T, ObjInvincibleSetting>::value || std::is_same<T, ObjDamagedSetting>::value) {
            if (step.target == "filterEffect")
                return replaceFilterEffect(record->filterEffect, step);
        }
        return recordField(record, memberKey(step.target), step);
    };
    bool matched = false;
    bool result = family(SettingsFamily<ObjFireBulletSetting> { "insertFireBullet", "deleteFireBullet", "fireBulletId",
                                                               &object->fireBulletSettingList }, &matched);
    if (matched)
        return result;
    result = family(SettingsFamily<ObjEffectSetting> { "insertEffect", "deleteEffect", "effectSettingId",
                                                       &object->effectSettingList }, &matched);
    if (matched)
        return result;
    result = family(SettingsFamily<ObjConnectSetting> { "insertConnect", "deleteConnect", "connectSettingId",
                                                        &object->connectSettingList }, &matched);
    if (matched)
        return result;
    if (step.has("additionalDisplayId"))
        return recordField(object->getAdditionalDisplay(step.id("additionalDisplayId")), memberKey(step.target), step);
    if (step.flag("disappearSetting"))
        return recordField(&object->disappearSetting, memberKey(step.target), step);
    QList<ObjMoveDispDirectionSetting::ActionInfo> &infos = object->moveDispDirectionSetting.actionInfoList;
    // The list targets come before the "moveDispDirectionSetting" flag, so they are recognised by
    // name with or without it.
    if (step.target == "insertActionInfo")
        return insertFromJson<ObjMoveDispDirectionSetting::ActionInfo>(infos, index, step);
    if (step.target == "deleteActionInfo")
        return deleteAt<ObjMoveDispDirectionSetting::ActionInfo>(infos, index, step);
    if (step.flag("moveDispDirectionSetting")) {
        // With an id the edit goes to one entry of the list, without it to a field of the setting
        // that holds the list.
        if (step.has("actionInfoId"))
            return recordField(object->moveDispDirectionSetting.getActionInfo(step.id("actionInfoId")),
                               memberKey(step.target), step);
        return recordField(&object->moveDispDirectionSetting, step.target, step);
    }
    if (step.flag("physicsSetting"))
        return physics(object, step);
    result = family(SettingsFamily<ObjViewportLightSetting> { "insertViewportLight", "deleteViewportLight",
                                                              "viewportLightSettingId",
                                                              &object->viewportLightSettingList }, &matched);
    if (matched)
        return result;
    if (step.flag("aroundCharacterViewSetting"))
        return recordField(&object->aroundCharacterViewSetting, step.target, step);
    result = family(SettingsFamily<ObjInvincibleSetting> { "insertInvincible", "deleteInvincible",
                                                           "invincibleSettingId", &object->invincibleSettingList },
                    &matched);
    if (matched)
        return result;
    result = family(SettingsFamily<ObjDamagedSetting> { "insertDamaged", "deleteDamaged", "damagedSettingId",
                                                        &object->damagedSettingList }, &matched);
    if (matched)
        return result;
    *handled = false;
    return false;
}

// The whole effect replaced from its text, the old settings kept for undo.
bool ModifyObjectDataCommand::replaceFilterEffect(FilterEffect &target, const Step &step)
{
    return structural(step, [&] {
        std::unique_ptr<FilterEffect> effect(FilterEffect::fromJson(JsonWrapper(step.value.toString())));
        mApplied = effect != nullptr;
        if (mApplied) {
            // The assignment below overwrites the effect in place, so the copy has to be made
            // first. Bad text leaves both untouched and mApplied false.
            mSaved = std::make_shared<FilterEffect>(target);
            target = *effect;
        }
    }, [&] {
        if (mApplied)
            target = *std::static_pointer_cast<FilterEffect>(mSaved);
        mApplied = false;
    });
}

bool ModifyObjectDataCommand::physics(ObjectData *object, const Step &step)
{
    ObjPhysicsSetting &setting = object->physicsSetting;
    if (step.target != "nonCollisionGroup")
        return recordField(&setting, step.target, step);
    // Kept as text in the history; a list of numbers is taken as well.
    if (step.redo)
        mOldValue = groupText(setting.nonCollisionGroup);
    // Serves both directions: step.value is the new value on redo and the saved text, such as
    // "2,5", on undo.
    setting.nonCollisionGroup = groupList(step.value);
    // A merged edit becomes this command's own value, so a later redo goes straight to the merged
    // groups.
    if (step.merging)
        mValue = step.value;
    return true;
}

// Changes an id by which some part of the object refers to another record. "subRegion" says which
// part, and the flags in the hash say which of its id fields. Each case checks the target against
// those fields, and a combination that fits none leaves the object alone.
bool ModifyObjectDataCommand::replaceReference(ObjectData *object, const Step &step)
{
    // Tells apart the two switch ids a setting can hold. The object's own switch is tested first,
    // and without either flag the name is empty.
    auto switchKey = [&step] {
        if (step.flag("thisObjectSwitch"))
            return QString("objectSwitchId");
        return step.flag("systemSwitch") ? QString("systemSwitchId") : QString();
    };
    // The connection point of a connect or light setting, named by its animation or its point.
    auto connectionReference = [&step] {
        return (step.target == "animationId" || step.target == "connectionPointId") && step.flag("connectionId");
    };
    auto linkReference = [&](ObjActionLink *link) {
        if (!link)
            return false;
        if (step.target == "keyId")
            return recordField(link->getInputCondition(step.id("inputConditionId")), "operationKeyId", step);
        // For any target but "keyId" the id sits in the payload of a link condition, and the
        // condition works out from the hash which payload field that is.
        ObjActionLinkCondition *condition = link->getLinkCondition(step.id("linkConditionId"));
        if (!condition)
            return false;
        return recordField(condition->payload(), condition->getReferencedIdField(step.hash), step);
    };
    // The id field of the command "commandId" of a list that the kind of command chooses.
    auto commandReference = [&](QList<ObjCommand> *commands) {
        const int commandId = step.id("commandId");
        if (!commands || commandId < 0)
            return false;
        for (ObjCommand &command : *commands) {
            if (command.id() != commandId)
                continue;
            // The command itself decides which of its fields the hash means. An invalid result
            // means it has none that fits, and the step ends without an edit.
            const IdFieldRef field = command.findIdField(step.hash);
            return field.isValid() && editField([&] { return field.value(); },
                                                [&](const QVariant &value) { return field.set(value); }, step);
        }
        return false;
    };
    switch (step.id("subRegion")) {
    case 12:
        // One region covers actions and links: "actionId" leads to a command of that action, and
        // its absence to a link.
        if (step.has("actionId")) {
            ObjAction *action = step.id("actionId") >= 0 ? object->getAction(step.id("actionId")) : nullptr;
            return commandReference(action ? &action->objCommandList : nullptr);
        }
        return linkReference(object->getActionLink(step.id("linkId")));
    case 15: {
        ObjAdditionalDisplay *display = object->getAdditionalDisplay(step.id("additionalDisplayId"));
        // The target only says that an object id changes; the flags tell which field holds it,
        // with "variableObjectId" taken before "variableId".
        if (step.target == "objectId")
            return recordField(display, step.flag("variableObjectId") ? "variableObjectId" : step.flag("variableId") ? "variableId" : "", step);
        return step.target == "textId" || step.target == "variableId" ? recordField(display, step.target, step) : false;
    }
    case 16:
        // Either the setting's own target object or an id inside one of its commands, told apart
        // by the flag.
        return step.flag("targetObjectId") ? recordField(&object->disappearSetting, "targetObjectId", step)
                                           : commandReference(&object->disappearSetting.objCommandList);
    case 17:
        return step.target == "objectId" && step.flag("bulletObjectId")
                ? recordField(object->getFireBullet(step.id("fireBulletId")), "bulletObjectId", step) : false;
    case 18: {
        ObjEffectSetting *effect = object->getEffect(step.id("effectSettingId"));
        if (step.target == "switchId")
            return recordField(effect, switchKey(), step);
        if (step.target == "animationId") {
            // The first flagged key in this order is the field that gets edited, and the loop ends
            // there. An animation id with no key flagged changes nothing.
            for (const char *key : { "effectId", "particleId", "connectionId" }) {
                if (step.flag(key))
                    return recordField(effect, key, step);
            }
            return false;
        }
        return step.target == "connectionPointId" && step.flag("connectionId") ? recordField(effect, "connectionId", step) : false;
    }
    case 19: {
        ObjConnectSetting *connect = object->getConnect(step.id("connectSettingId"));
        if (step.target == "switchId")
            return recordField(connect, switchKey(), step);
        if (step.target == "objectId")
            return recordField(connect, "objectId", step);
        return connectionReference() ? recordField(connect, "connectionId", step) : false;
    }
    case 20:
        if (step.target != "keyId")
            return false;
        // Every flagged key takes the value; a merge folds in its first.
        for (const char *key : { "upOperationKeyId", "downOperationKeyId", "leftOperationKeyId", "rightOperationKeyId" }) {
            if (!step.flag(key))
                continue;
            const bool merged = recordField(&object->moveDispDirectionSetting, key, step);
            if (step.merging)
                return merged;
        }
        return false;
    case 21: {
        // A part of the object's own physics layout: its picture or a switch that works it.
        const bool reference = step.target == "imageId" || step.target == "switchId";
        // The part is looked up only if the flag, the target and the id all fit; otherwise it
        // stays null and the empty field reference below ends the step.
        ScenePartData *part = step.flag("addPhysicsPart") && reference && step.id("scenePartId") >= 0
                ? object->physicsPartList.getData(step.id("scenePartId")) : nullptr;
        const IdFieldRef field = part ? part->findIdField(step.hash) : IdFieldRef();
        return field.isValid() && editField([&] { return field.value(); },
                                            [&](const QVariant &value) { return field.set(value); }, step);
    }
    case 22: {
        // This id is called "viewportLightId" here, while ordinary field edits of the same list
        // use "viewportLightSettingId".
        ObjViewportLightSetting *light = object->getViewportLight(step.id("viewportLightId"));
        return step.target == "switchId" ? recordField(light, switchKey(), step)
                                         : connectionReference() ? recordField(light, "connectionId", step) : false;
    }
    case 23: {
        ObjCommonActionSetting *setting = object->getCommonActionSetting(step.id("commonActionId"));
        // Index 1 means the commands of the common action itself. Any other index is passed to
        // link() as the link to look in.
        if (setting && step.id("index") == 1)
            return commandReference(&setting->objAction.objCommandList);
        return setting ? linkReference(setting->link(step.id("index"))) : false;
    }
    case 25: {
        // Without "invincibleId" the region stands for the font of an additional display, which is
        // stored as "paramTextFontId".
        if (!step.has("invincibleId"))
            return step.target == "fontId" && step.flag("fontId")
                    ? recordField(object->getAdditionalDisplay(step.id("additionalDisplayId")), "paramTextFontId", step) : false;
        ObjInvincibleSetting *setting = object->getInvincible(step.id("invincibleId"));
        // A flag naming a field settles which field is meant, whatever the target.
        if (step.flag("imageId"))
            return step.target == "imageId" && setting && recordField(&setting->filterEffect, "imageId", step);
        if (step.flag("bgmId"))
            return step.target == "bgmId" && recordField(setting, "bgmId", step);
        return step.target == "switchId" ? recordField(setting, switchKey(), step) : false;
    }
    case 26: {
        ObjDamagedSetting *setting = object->getDamaged(step.id("damagedId"));
        // As in the case above, the image lies in the setting's filter effect, while the sound and
        // the switches are fields of the setting, so the image needs the setting to exist before
        // its effect can be reached.
        if (step.flag("imageId"))
            return step.target == "imageId" && setting && recordField(&setting->filterEffect, "imageId", step);
        if (step.flag("seId"))
            return step.target == "seId" && recordField(setting, "seId", step);
        return step.target == "switchId" ? recordField(setting, switchKey(), step) : false;
    }
    default:
        return false;
    }
}
