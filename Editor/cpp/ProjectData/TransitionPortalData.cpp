/*
 * Keeps a portal between two areas, reads and writes it as JSON, and carries out edits to it.
 * Index 0 of the move settings is A => B and index 1 is B => A. Each setter asks recording(): if
 * true it pushes an undo command whose target names the member, otherwise it changes the member
 * directly. Two options derive side 1 from side 0: reverseMoveSettingSame copies the move setting
 * with its slide mirrored, and reverseRePortalDirection mirrors the direction bits of the area.
 * Code that changes side 0 directly must run the matching update afterwards.
 */
#include "TransitionPortalData.h"

#include "FieldValue.h"
#include "ModifyTransitionPortalDataCommand.h"
#include "ObjectJsonText.h"
#include "RecordEdit.h"
#include "RecordJson.h"
#include "UndoRedo.h"
#include "quick/Gui.h"
#include "tool/JsonWrapper.h"
#include "tool/PropertyHash.h"

#include <QDebug>
#include <QHash>

#include <memory>

namespace {

const char *const kSource = "cpp/ProjectData/TransitionPortalData";

// The names open to getValue and setValue besides the id and name. movableList is missing because
// it needs an index; callers by plain name use movableRight for entry 0 and movableLeft for entry
// 1.
const QStringList kOwnMembers = { "reverseMoveSettingSame", "movableRight", "movableLeft", "reverseRePortalDirection",
                                  "locked", "visible" };

bool isSide(int index)
{
    return index == 0 || index == 1;
}

// Element i of a two-element list of the portal; defaults with a warning when it is unreadable.
template<class T>
T readSide(const QJsonObject &item, const QString &key, int i)
{
    // A missing key, a short list and an entry that is not an object all end up here as a
    // non-object, so each gives the defaults and a warning.
    const QJsonValue element = item.value(key).toArray().at(i);
    // fromJson returns a new record that this pointer owns; the caller gets a copy and the
    // original is freed on return.
    std::unique_ptr<T> record(element.isObject() ? T::fromJson(JsonWrapper(element)) : nullptr);
    if (record)
        return *record;
    qWarning() << kSource << "TransitionPortalData::fromJson" << "kept the defaults of an unreadable" << key << i;
    return T();
}

// Connected slides up and down, left and right swap; every other effect stays.
int mirroredEffect(int effect)
{
    // The pairs are listed both ways, so mirroring twice gives the first effect back. An effect
    // such as 3 is returned unchanged.
    static const QHash<int, int> mirrored = { { 7, 8 }, { 8, 7 }, { 9, 10 }, { 10, 9 } };
    return mirrored.value(effect, effect);
}

// Bit d stands for direction d, and its opposite is 10 - d. Bit 2 (value 4) becomes bit 8 (value
// 256), and bit 6 (64) becomes bit 4 (16). Bit 5 would map to itself, but it is dropped along with
// any bit outside the list.
int mirroredDirections(int bits)
{
    int mirrored = 0;
    for (int d : { 1, 2, 3, 4, 6, 7, 8, 9 }) {
        if (bits & (1 << d))
            mirrored |= 1 << (10 - d);
    }
    return mirrored;
}

} // namespace

TransitionPortalData::TransitionPortalData(QObject *parent)
    : QObject(parent)
{
    dataType = 15;
}

TransitionPortalData *TransitionPortalData::fromJson(const JsonWrapper &json)
{
    return RecordJson::readRecord<TransitionPortalData>(json, "TransitionPortalData::fromJson", [&json](auto &r) {
        r.readIdName(json);
        const QJsonObject item = FieldValue::object(json);
        // A folder has only an id and a name, matching what toJson writes for it; the rest stays
        // as constructed, and readSide does not warn about lists a folder never has.
        if (item.value("folder").toBool())
            return;
        r.reverseMoveSettingSame = item.value("reverseMoveSettingSame").toBool();
        const QJsonArray movable = item.value("movableList").toArray();
        // An absent entry counts as movable, so a portal without movableList works both ways,
        // while an entry that is present but not a boolean reads as false.
        for (int i = 0; i < 2; i++)
            r.movableList[i] = movable.size() > i ? movable.at(i).toBool() : true;
        r.reverseRePortalDirection = item.value("reverseRePortalDirection").toBool(true);
        for (int i = 0; i < 2; i++) {
            r.areaSettingList[i] = readSide<TransitionPortalAreaSetting>(item, "areaSettingList", i);
            r.moveSettingList[i] = readSide<TransitionPortalMoveSetting>(item, "moveSettingList", i);
        }
        // Older files may hold a stale B => A under "same settings", which the game would play.
        r.updateReverseMoveSetting();
        r.locked = item.value("locked").toBool(false);
        r.visible = item.value("visible").toBool(true);
    });
}

QString TransitionPortalData::toJson(const QString &indent, const QString &extra, bool folder) const
{
    QStringList members = idNameMembers();
    if (!folder) {
        members += {
            ObjectJsonText::keyLine("reverseMoveSettingSame", ObjectJsonText::boolean(reverseMoveSettingSame)),
            ObjectJsonText::keyLine("movableList", QString("[%1, %2]").arg(ObjectJsonText::boolean(movableList[0]),
                                                                           ObjectJsonText::boolean(movableList[1]))),
            ObjectJsonText::keyLine("reverseRePortalDirection", ObjectJsonText::boolean(reverseRePortalDirection)),
            ObjectJsonText::keyLine("areaSettingList", ObjectJsonText::list({ areaSettingList[0].toJson(),
                                                                              areaSettingList[1].toJson() })),
            ObjectJsonText::keyLine("moveSettingList", ObjectJsonText::list({ moveSettingList[0].toJson(),
                                                                              moveSettingList[1].toJson() })),
            ObjectJsonText::keyLine("locked", ObjectJsonText::boolean(locked)),
            ObjectJsonText::keyLine("visible", ObjectJsonText::boolean(visible)),
        };
    }
    return jsonObject(indent, 1, 0, members, extra);
}

QString TransitionPortalData::getPortalLinkJson(int portalId, const QVariantMap &extra)
{
    // The fixed keys are inserted after the copy, so a region, portalId or refresh in extra is
    // overwritten.
    QVariantMap link = extra;
    link.insert("region", Gui::RegionTransition);
    link.insert("portalId", portalId);
    link.insert("refresh", true);
    return JsonWrapper::getJsonString(link);
}

// Decides between the two ways of editing. All three must hold: an undo stack exists, a
// transaction is open, and this portal is itself recorded.
bool TransitionPortalData::recording() const
{
    const UndoRedo *undoRedo = UndoRedo::instance();
    return undoRedo && undoRedo->inTransaction() && RecordEdit::isRecorded(this);
}

// Call this only after recording() has returned true, since the UndoRedo instance is used here
// without a null check.
void TransitionPortalData::push(const PropertyHash &target, const QVariant &value)
{
    UndoRedo::instance()->addCommand(new ModifyTransitionPortalDataCommand(id, target, value, getPortalLinkJson()));
}

bool TransitionPortalData::isOwnMember(const QString &name)
{
    return kOwnMembers.contains(name) || name == "movableList";
}

QVariant TransitionPortalData::ownMember(const QString &name, int index) const
{
    if (name == "reverseMoveSettingSame")
        return reverseMoveSettingSame;
    // The comparison serves as the index: movableLeft gives 1, movableRight gives 0. For
    // movableList the index is clamped, so -1 reads entry 0 and 5 reads entry 1.
    if (name == "movableRight" || name == "movableLeft" || name == "movableList")
        return movableList[name == "movableList" ? qBound(0, index, 1) : name == "movableLeft"];
    if (name == "reverseRePortalDirection")
        return reverseRePortalDirection;
    if (name == "locked")
        return locked;
    if (name == "visible")
        return visible;
    return QVariant();
}

// Assigns the bare member, with no undo command and no update of side 1, which is left to the
// caller. In contrast to ownMember, a movableList index other than 0 or 1 is ignored, not clamped.
void TransitionPortalData::assignOwnMember(const QString &name, int index, const QVariant &value)
{
    if (name == "reverseMoveSettingSame")
        reverseMoveSettingSame = value.toBool();
    else if (name == "movableRight" || name == "movableLeft")
        movableList[name == "movableLeft"] = value.toBool();
    else if (name == "movableList" && isSide(index))
        movableList[index] = value.toBool();
    else if (name == "reverseRePortalDirection")
        reverseRePortalDirection = value.toBool();
    else if (name == "locked")
        locked = value.toBool();
    else if (name == "visible")
        visible = value.toBool();
}

QVariant TransitionPortalData::getValue(const QString &name) const
{
    if (name == "id" || name == "name")
        return getIdNameValue(name);
    if (kOwnMembers.contains(name))
        return ownMember(name, -1);
    qWarning() << kSource << "TransitionPortalData::getValue" << "invalid propertyName" << name;
    return QVariant();
}

void TransitionPortalData::setValue(const QString &name, const QVariant &value)
{
    if (recording()) {
        PropertyHash target;
        QString member = name;
        // The command knows the flags as entries of movableList, so movableLeft is sent as
        // movableList with index 1.
        if (name == "movableRight" || name == "movableLeft") {
            target.insert("index", name == "movableLeft" ? 1 : 0);
            member = "movableList";
        }
        target.insert("target", member);
        target.insert("portalId", id);
        push(target, value);
    } else if (name == "name") {
        setName(value.toString());
    } else if (kOwnMembers.contains(name)) {
        assignOwnMember(name, -1, value);
        // Turning the flag on directly must bring B => A into line at once; turning it off changes
        // nothing, as the update returns early.
        if (name == "reverseMoveSettingSame")
            updateReverseMoveSetting();
    } else {
        qWarning() << kSource << "TransitionPortalData::setValue" << "invalid propertyName" << name << value;
    }
    if (name == "reverseRePortalDirection")
        updateReverseRePortalDirection();
}

QVariant TransitionPortalData::getAreaSettingValue(int index, const QString &name) const
{
    if (!isSide(index)) {
        qWarning() << kSource << "TransitionPortalData::getAreaSettingValue" << "out of range: " << name << index;
        // A bad index still yields a usable value, taken from a fresh setting: "width" gives 64,
        // for example.
        return TransitionPortalAreaSetting().getValue(name);
    }
    return areaSettingList[index].getValue(name);
}

void TransitionPortalData::setAreaSettingValue(int index, const QString &name, const QVariant &value)
{
    if (!isSide(index)) {
        qWarning() << kSource << "TransitionPortalData::setAreaSettingValue" << "out of range: " << name << index;
        return;
    }
    setAreaSettingField(index, name, value);
    // Done after every area edit, because a change to the direction bits of side 0 may have to be
    // mirrored to side 1.
    updateReverseRePortalDirection();
}

// Changes just the one field, without the mirroring that setAreaSettingValue adds.
void TransitionPortalData::setAreaSettingField(int index, const QString &name, const QVariant &value)
{
    if (!isSide(index))
        return;
    if (recording()) {
        PropertyHash target("target", name);
        target.insert("areaSettingList", true);
        target.insert("index", index);
        push(target, value);
    } else {
        areaSettingList[index].assignValue(name, value);
    }
}

QVariant TransitionPortalData::getMoveSettingValue(int index, const QString &name) const
{
    if (!isSide(index)) {
        qWarning() << kSource << "TransitionPortalData::getMoveSettingValue" << "out of range: " << name << index;
        return TransitionPortalMoveSetting().getValue(name);
    }
    return moveSettingList[index].getValue(name);
}

void TransitionPortalData::setMoveSettingValue(int index, const QString &name, const QVariant &value)
{
    if (!isSide(index)) {
        qWarning() << kSource << "TransitionPortalData::setMoveSettingValue" << "out of range: " << name << index;
        return;
    }
    // With the same settings both ways, one edit goes to both sides, the edited side first.
    // Setting preMoveEffect to 7 on side 0 gives 7 there and 8 on side 1.
    const QList<int> sides = reverseMoveSettingSame ? QList<int> { index, 1 - index } : QList<int> { index };
    for (int side : sides) {
        // B => A mirrors the connected slide chosen for A => B.
        const QVariant sideValue = side == 1 && index == 0 && name == "preMoveEffect"
                ? QVariant(mirroredEffect(value.toInt())) : value;
        // While recording, each side gets a command of its own, with the value already mirrored
        // for side 1.
        if (recording()) {
            PropertyHash target("target", name);
            target.insert("moveSettingList", true);
            target.insert("index", side);
            push(target, sideValue);
        } else {
            moveSettingList[side].assignValue(name, sideValue);
        }
    }
}

// Assigned directly: the edit command that sets the flag keeps move setting 1 for its undo.
void TransitionPortalData::updateReverseMoveSetting()
{
    if (!reverseMoveSettingSame)
        return;
    // The whole setting is copied, lists included, before the slide is mirrored, so anything side
    // 1 held is lost. Starting from side 0 each time keeps repeated calls harmless: 9 on side 0
    // gives 10 on side 1 every time.
    moveSettingList[1] = moveSettingList[0];
    moveSettingList[1].setField("preMoveEffect", mirroredEffect(moveSettingList[1].intField("preMoveEffect")));
}

// Tells the caller whether side 1 was rewritten. If so, before receives side 1 as it was, so that
// it can be put back; if not, before is left untouched.
bool TransitionPortalData::followMoveSetting(TransitionPortalMoveSetting *before)
{
    if (!reverseMoveSettingSame)
        return false;
    if (before)
        *before = moveSettingList[1];
    updateReverseMoveSetting();
    return true;
}

void TransitionPortalData::updateReverseRePortalDirection()
{
    // Mirroring needs a portal open in both directions as well as the option itself.
    if (!movableList[0] || !movableList[1] || !reverseRePortalDirection)
        return;
    const int bits = mirroredDirections(areaSettingList[0].intField("rePortalDirectionBit"));
    // Leaves early when nothing would change, which also avoids an undo command without effect.
    if (bits == areaSettingList[1].intField("rePortalDirectionBit"))
        return;
    // For example, bits 4 and 8 on side 0 (16 + 256 = 272) become bits 6 and 2 on side 1 (64 + 4 =
    // 68).
    if (recording()) {
        PropertyHash target("target", "rePortalDirectionBit");
        target.insert("areaSettingList", true);
        target.insert("index", 1);
        push(target, bits);
    } else {
        areaSettingList[1].setField("rePortalDirectionBit", bits);
    }
}

// Outside a transaction: the edit command follows on its own.
void TransitionPortalData::followDirectEdit(int moveIndex)
{
    // Side 0 is the source of the copy, so a direct edit of a list on side 1 does not trigger it.
    if (moveIndex == 0)
        followMoveSetting();
}

void TransitionPortalData::insertMoveItem(int moveIndex, const QString &list, int index, const QString &itemJson)
{
    if (!isSide(moveIndex))
        return;
    if (!recording()) {
        ModifyTransitionPortalDataCommand::insertItem(&moveSettingList[moveIndex], list, index, itemJson);
        followDirectEdit(moveIndex);
        return;
    }
    // Builds the target from the list name by dropping its last four letters, so the name must end
    // in "List": a list called "itemList" gives "insertItem".
    PropertyHash target("target", "insert" + list.left(1).toUpper() + list.mid(1, list.size() - 5));
    target.insert("portalId", id);
    target.insert("moveSettingList", true);
    target.insert(list, true);
    // index is the side of the portal and index2 the position in the list; swapping them would
    // address another item.
    target.insert("index", moveIndex);
    target.insert("index2", index);
    push(target, itemJson);
}

void TransitionPortalData::deleteMoveItem(int moveIndex, const QString &list, int index)
{
    // The position is checked before either branch, so no command is pushed for an item that does
    // not exist.
    if (!isSide(moveIndex) || index < 0
            || index >= ModifyTransitionPortalDataCommand::itemCount(moveSettingList[moveIndex], list))
        return;
    if (!recording()) {
        ModifyTransitionPortalDataCommand::removeItem(&moveSettingList[moveIndex], list, index);
        followDirectEdit(moveIndex);
        return;
    }
    PropertyHash target("target", "delete" + list.left(1).toUpper() + list.mid(1, list.size() - 5));
    target.insert("portalId", id);
    target.insert("moveSettingList", true);
    target.insert(list, true);
    target.insert("index", moveIndex);
    target.insert("index2", index);
    push(target, 0);
}

void TransitionPortalData::setMoveItemValue(int moveIndex, const QString &list, int index, const QString &name,
                                            const QVariant &value)
{
    if (!isSide(moveIndex))
        return;
    TransitionPortalMoveSetting &setting = moveSettingList[moveIndex];
    // The changed item is prepared as JSON once for both branches. An empty result means there is
    // nothing to apply, and the edit ends without a change or a command.
    const QString json = ModifyTransitionPortalDataCommand::changedItemJson(setting, list, index, name, value);
    if (json.isEmpty())
        return;
    if (!recording()) {
        ModifyTransitionPortalDataCommand::replaceItem(&setting, list, index, json);
        followDirectEdit(moveIndex);
        return;
    }
    PropertyHash target("target", name);
    target.insert("portalId", id);
    target.insert("moveSettingList", true);
    target.insert(list, true);
    target.insert("index", moveIndex);
    target.insert("index2", index);
    // The value pushed is the JSON of the whole item, although the target names only the field
    // that changed.
    push(target, json);
}
