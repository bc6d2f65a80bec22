/*
 * Finds which id fields of a stored record name one switch or variable, by comparing owner and id
 * pairs. Each public function picks the pairs that fit the record's kind and item.swtch;
 * pairFields runs through them and pairNames decides each one. Values come through a Read, so
 * payload objects and JSON records go through the same test. Two cases leave this path: a lock is
 * matched by lockNames on the object it locks, and a reset command's list is rewritten in a copy.
 * No stored record is changed here.
 */
#include "SwitchVariableMatch.h"

#include "ProjectData/ObjActionLinkCondition.h"
#include "ProjectData/ObjActionLinkConditionPayload.h"
#include "ProjectData/ObjCommand.h"
#include "ProjectData/ObjCommandPayload.h"
#include "quick/Gui.h"

#include <QJsonObject>

namespace SwitchVariableMatch {

namespace {

const int kLockCommand = 1;
const int kMessageShowCommand = 26;
const int kChangeCommand = 31;
const int kResetCommand = 32;
const int kTimerCommand = 42;
const int kSwitchVariableChangedCondition = 17;
// The objectType under which a lock's objectId limits the match to one owner.
const int kOneObject = 1;

// The variable pairs of a record: the field name each is flagged by, its owner and id fields.
struct Pair {
    const char *field;
    const char *ownerKey;
    const char *idKey;
};

QStringList pairFields(const Read &read, const QList<Pair> &pairs, const Item &item, int holder)
{
    // A record can name the item more than once: a change command assigning variable 3 of object 5
    // to itself yields "variableId" and "assignVariableId". The result keeps the order of pairs.
    QStringList fields;
    for (const Pair &pair : pairs) {
        if (pairNames(read, pair.ownerKey, pair.idKey, item, holder))
            fields.append(pair.field);
    }
    return fields;
}

// A lock's switch and variable belong to the object it locks on: one named by id, or any.
bool lockNames(const ObjCommandPayload &lock, const char *key, const Item &item)
{
    const int locked = lock.intField("objectId");
    if (lock.intField(key) != item.id)
        return false;
    // With objectType 1 and objectId 5, id 3 matches only the item of owner 5. With another
    // objectType or a negative objectId, id 3 matches whatever the item's owner.
    if (lock.intField("objectType") == kOneObject && locked >= 0)
        return locked == item.owner;
    return true;
}

QStringList variableCommandFields(int type, const ObjCommandPayload &payload, const Item &item, int holder)
{
    const Read read = [&payload](const char *key) { return payload.intField(key); };
    switch (type) {
    case kLockCommand: {
        QStringList fields;
        if (lockNames(payload, "variableId", item))
            fields.append("variableId");
        // The compared variable has an owner field of its own, so it is matched as a pair, unlike
        // the lock's own variable above.
        return fields + pairFields(read, { { "compareVariableId", "compareVariableObjectId", "compareVariableId" } },
                                   item, holder);
    }
    case kMessageShowCommand:
        // The variable a show-text command shows.
        return pairFields(read, { { "variableId", "variableObjectId", "variableId" } }, item, holder);
    case kChangeCommand:
        return pairFields(read, { { "variableId", "variableObjectId", "variableId" },
                                  { "assignVariableId", "assignVariableObjectId", "assignVariableId" } },
                          item, holder);
    case kTimerCommand:
        return pairFields(read, { { "timerVariableId", "timerVariableObjectId", "timerVariableId" },
                                  { "secondVariableId", "secondVariableObjectId", "secondVariableId" } },
                          item, holder);
    default:
        return {};
    }
}

bool switchCommandNames(int type, const ObjCommandPayload &payload, const Item &item, int holder)
{
    switch (type) {
    case kLockCommand:
        return lockNames(payload, "switchId", item);
    case kChangeCommand:
        return pairNames([&payload](const char *key) { return payload.intField(key); }, "switchObjectId", "switchId",
                         item, holder);
    default:
        return false;
    }
}

} // namespace

Read jsonOf(const QJsonObject &record)
{
    // The lambda keeps a reference, so the record must outlive the reader. The -1 default matters
    // because toInt() alone would turn a missing key into 0, which is the project's owner number.
    return [&record](const char *key) { return record.value(key).toInt(-1); };
}

bool pairNames(const Read &read, const char *ownerKey, const char *idKey, const Item &item, int holder)
{
    int owner = read(ownerKey);
    // For holder 7, a stored pair (-2, 4) names item 4 of object 7. With holder -1 the -2 stays
    // and is compared as it is.
    if (owner == Gui::SelfObject && holder >= 0)
        owner = holder;
    return owner == item.owner && read(idKey) == item.id;
}

QStringList commandFields(const ObjCommand &command, const Item &item, int holder)
{
    const ObjCommandPayload *payload = command.payload();
    if (!payload)
        return {};
    // A variable can be named by several fields of one command, a switch only by "switchId".
    if (!item.swtch)
        return variableCommandFields(command.commandType(), *payload, item, holder);
    return switchCommandNames(command.commandType(), *payload, item, holder) ? QStringList { "switchId" }
                                                                              : QStringList();
}

QString resetListWithout(const ObjCommand &command, const Item &item, int holder, int newId)
{
    const ObjCommandPayload *payload = command.payload();
    if (command.commandType() != kResetCommand || !payload)
        return QString();
    // The edits go into a copy, so the command keeps its list until the caller applies the
    // returned JSON.
    ObjCommandPayload kept = *payload;
    bool changed = false;
    // From the last entry: a removal leaves the places of those before it as they were.
    for (int i = kept.resetList.size() - 1; i >= 0; i--) {
        ObjCommandPayload::ResetEntry &entry = kept.resetList[i];
        const int owner = entry.objectId == Gui::SelfObject ? holder : entry.objectId;
        if (entry.swtch != item.swtch || owner != item.owner || entry.itemId != item.id)
            continue;
        // 0 counts as a real new id; only a negative one removes the entry. When renaming, the
        // entry keeps its place and its stored objectId, -2 included.
        if (newId < 0)
            kept.resetList.removeAt(i);
        else
            entry.itemId = newId;
        changed = true;
    }
    // The empty string means that nothing matched. A list that lost its last entry still comes
    // back as JSON, so callers can tell the two apart.
    return changed ? kept.toJson(QString(), false) : QString();
}

QStringList linkConditionFields(const ObjActionLinkCondition &condition, const Item &item, int holder)
{
    const ObjActionLinkConditionPayload *payload = condition.payload();
    // The type is checked first, so fields of the same name in other kinds of condition are not
    // counted.
    if (condition.intField("type") != kSwitchVariableChangedCondition || !payload)
        return {};
    const Read read = [payload](const char *key) { return payload->intField(key); };
    if (item.swtch)
        return pairFields(read, { { "switchId", "switchObjectId", "switchId" } }, item, holder);
    return pairFields(read, { { "variableId", "variableObjectId", "variableId" },
                              { ObjActionLinkConditionPayload::kCompareVariableId,
                                ObjActionLinkConditionPayload::kCompareVariableObjectId,
                                ObjActionLinkConditionPayload::kCompareVariableId } },
                      item, holder);
}

QStringList assignFields(const Read &read, const Item &item)
{
    // Holder -1 leaves a stored owner of -2 unresolved, here and in conditionFields.
    if (item.swtch)
        return pairFields(read, { { "switchId", "switchObjectId", "switchId" } }, item, -1);
    return pairFields(read, { { "variableId", "variableObjectId", "variableId" },
                              { "assignVariableId", "assignVariableObjectId", "assignVariableId" } },
                      item, -1);
}

QStringList conditionFields(const Read &read, const Item &item)
{
    if (item.swtch)
        return pairFields(read, { { "switchId", "switchObjectId", "switchId" } }, item, -1);
    return pairFields(read, { { "variableId", "variableObjectId", "variableId" },
                              { "comparedVariableId", "comparedVariableObjectId", "comparedVariableId" } },
                      item, -1);
}

} // namespace SwitchVariableMatch
