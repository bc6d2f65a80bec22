/*
 * Reads and writes a link through a field table and carries out the edits made to it. Each edit
 * that can be undone first asks recordedOwner whether this very link object belongs to the open
 * project. If so, the change is described by a PropertyHash and handed to the owner's modify; if
 * not, the link's members are changed directly. Scalar values sit in the record's fields, while
 * ends, conditions, bend points and link ids are members with their own reader and writer
 * functions. Two queries at the end judge whether a link is blank and whether two links match.
 */
#include "ObjActionLink.h"
#include "ObjActionLinkConditionAdd.h"

#include "ObjectData.h"
#include "ObjectUpkeep.h"
#include "PluginData.h"
#include "RecordEdit.h"
#include "RecordLists.h"
#include "quick/ActionGraphChanges.h"
#include "quick/Gui.h"
#include "UndoRedo.h"
#include "tool/DataSupport.h"
#include "tool/JsonWrapper.h"
#include "tool/PropertyHash.h"

#include <QDebug>

#include <algorithm>

namespace {

const char *const kSource = "cpp/ProjectData/ObjActionLink";

using Table = FieldTable<ObjActionLink>;

// These two values are stored in files as the type of an end, so renumbering them would change
// what saved links point to.
const int kTypeAction = 0;
const int kTypeActionGroup = 2;
// Stored as "linkType"; here they serve just to fill in that field for files that lack it.
const int kLinkTypeNormal = 0;
const int kLinkTypeCloseBunch = 2;

// Qt answers an index past the end with an undefined value, which is no array either, so a list
// that is too short throws here just like an element of the wrong kind. The message names the list
// and the index.
QJsonArray arrayElement(const QJsonArray &array, int index, const QString &key)
{
    const QJsonValue element = array.at(index);
    if (!element.isArray())
        throw JsonWrapperException(QString("[%1] element %2 is no array.").arg(key).arg(index));
    return element.toArray();
}

// An index past the end hands an undefined value to the conversion, not an error from the array
// itself.
int intAt(const QJsonArray &array, int index)
{
    return FieldValue::fromJson(array.at(index), FieldType::Int).toInt();
}

// Older files joined two actions by "actionIdPair"; ends of two numbers have no shortcut.
void readEnds(ObjActionLink &record, const QJsonObject &item)
{
    // The older key wins when both are present, and with neither the ends keep their values. In
    // "actionIdPair" the numbers are bare action ids: [5, 8] becomes {0, 5, -1} and {0, 8, -1}.
    if (item.contains("actionIdPair")) {
        const QJsonArray pair = FieldValue::array(item, "actionIdPair");
        for (int i = 0; i < 2; i++)
            record.ends[i] = { kTypeAction, intAt(pair, i), -1 };
    } else if (item.contains("typeIdPair")) {
        // Each end is an array of two or three numbers: [[0, 5], [2, 3, 1]] gives {0, 5, -1} and
        // {2, 3, 1}, the third number being the shortcut index.
        const QJsonArray pair = FieldValue::array(item, "typeIdPair");
        for (int i = 0; i < 2; i++) {
            const QJsonArray end = arrayElement(pair, i, "typeIdPair");
            record.ends[i] = { intAt(end, 0), intAt(end, 1), end.size() >= 3 ? intAt(end, 2) : -1 };
        }
    }
}

// Writes three numbers for each end, even when the shortcut index is -1, so a link read from
// "actionIdPair" or from ends of two numbers is saved in the longer form.
QString writeEnds(const ObjActionLink &record, bool)
{
    QStringList ends;
    for (const ObjActionLink::End &end : record.ends)
        ends.append(QString("[%1, %2, %3]").arg(end.type).arg(end.id).arg(end.shortcutIndex));
    return ObjectJsonText::list(ends);
}

// Without "linkType" a link that ends at a group is a bunch link.
void deriveLinkType(ObjActionLink &record, const QJsonObject &item)
{
    if (item.contains("linkType"))
        return;
    // Needs the ends already read, which is why "typeIdPair" stands before this entry in the
    // table. A group at either end is enough: types 0 and 2 give link type 2, types 0 and 0 give
    // 0.
    const bool toGroup = record.ends[0].type == kTypeActionGroup || record.ends[1].type == kTypeActionGroup;
    record.setField("linkType", toGroup ? kLinkTypeCloseBunch : kLinkTypeNormal);
}

void readInputConditions(ObjActionLink &record, const QJsonObject &item)
{
    record.inputConditionList = RecordLists::readList<LinkInputCondition>(
            FieldValue::array(item, "inputConditionList"), "inputConditionList");
}

QString writeInputConditions(const ObjActionLink &record, bool excludeUnused)
{
    // The flag is passed on to the conditions; the writers for ends, points, factors and ids
    // ignore it, as they have nothing to leave out.
    return RecordLists::blockList(record.inputConditionList, excludeUnused);
}

void readLinkConditions(ObjActionLink &record, const QJsonObject &item)
{
    record.linkConditionList = RecordLists::readList<ObjActionLinkCondition>(
            FieldValue::array(item, "linkConditionList"), "linkConditionList");
}

QString writeLinkConditions(const ObjActionLink &record, bool excludeUnused)
{
    return RecordLists::blockList(record.linkConditionList, excludeUnused);
}

void readCoords(ObjActionLink &record, const QJsonObject &item)
{
    const QJsonArray coords = FieldValue::array(item, "coordList");
    // Emptied first, so reading into a record that already has points replaces them instead of
    // adding to them.
    record.coordList.clear();
    for (int i = 0; i < coords.size(); i++) {
        // A point that is no array throws and ends the read, leaving the points before it in the
        // list.
        const QJsonArray point = arrayElement(coords, i, "coordList");
        record.coordList.append(QPoint(intAt(point, 0), intAt(point, 1)));
    }
}

QString writeCoords(const ObjActionLink &record, bool)
{
    QStringList points;
    for (const QPoint &point : record.coordList)
        points.append(QString("[ %1, %2 ]").arg(point.x()).arg(point.y()));
    return ObjectJsonText::list(points);
}

void readEndPointFactor(ObjActionLink &record, const QJsonObject &item)
{
    // Without the key both factors keep what they had, which is -1 and -1 in a new link.
    if (!item.contains("endPointFactor"))
        return;
    const QJsonArray factors = FieldValue::array(item, "endPointFactor");
    record.endPointFactor[0] = intAt(factors, 0);
    record.endPointFactor[1] = intAt(factors, 1);
}

QString writeEndPointFactor(const ObjActionLink &record, bool)
{
    return ObjectJsonText::intList({ record.endPointFactor[0], record.endPointFactor[1] });
}

void readLinkIds(ObjActionLink &record, const QJsonObject &item)
{
    // Without the key the set stays as it was. With it the set is replaced, and repeated ids fall
    // together: [4, 2, 4] is kept as 2 and 4.
    if (!item.contains("actionLinkIdList"))
        return;
    const QList<int> ids = FieldValue::intList(FieldValue::array(item, "actionLinkIdList"));
    record.actionLinkIdList = QSet<int>(ids.cbegin(), ids.cend());
}

// A set: written in ascending order, so that the same links always give the same text.
QString writeLinkIds(const ObjActionLink &record, bool)
{
    QList<int> ids = record.actionLinkIdList.values();
    std::sort(ids.begin(), ids.end());
    return ObjectJsonText::intList(ids);
}

} // namespace

ObjActionLink::ObjActionLink()
    : FieldRecord(fields())
{
}

const FieldTable<ObjActionLink> &ObjActionLink::fields()
{
    // Built at the first call and shared by all links. The order of the entries matters:
    // deriveLinkType looks at the ends, so it has to follow "typeIdPair", and it stands before the
    // plain "linkType" entry, which covers files that do have the key.
    static const Table table("ObjActionLink", {
        Table::integer("id", -1),
        Table::custom("typeIdPair", readEnds, writeEnds),
        Table::legacy("linkType", deriveLinkType),
        Table::integer("linkType", -1).opt(),
        Table::integer("priority", 0),
        Table::integer("a", 255).after("a"),
        Table::integer("r", 0).after("a"),
        Table::integer("g", 0).after("a"),
        Table::integer("b", 0).after("a"),
        Table::integer("changeConditionType", 1),
        Table::boolean("noInput", false),
        Table::boolean("useInput", false),
        Table::custom("inputConditionList", readInputConditions, writeInputConditions),
        Table::custom("linkConditionList", readLinkConditions, writeLinkConditions),
        Table::text("memo"),
        Table::custom("coordList", readCoords, writeCoords),
        Table::custom("endPointFactor", readEndPointFactor, writeEndPointFactor),
        Table::boolean("visible", true).opt(),
        Table::integer("num", 0).opt(),
        Table::custom("actionLinkIdList", readLinkIds, writeLinkIds),
    });
    return table;
}

ObjActionLink *ObjActionLink::fromJson(const JsonWrapper &json)
{
    return readNew(json, "ObjActionLink::fromJson", RecordJson::Report::Debug);
}

QVariant ObjActionLink::getValue(const QString &name) const
{
    // The ends are a member, not a plain field, so they are answered here. The flat list leaves
    // out the shortcut indexes: ends {0, 5, 1} and {2, 3, -1} give [0, 5, 2, 3].
    if (name == "typeIdPair")
        return QVariantList { ends[0].type, ends[0].id, ends[1].type, ends[1].id };
    return valueOrWarn(name, "unknown propertyName");
}

// The pointer leads into the list itself, so writing through it changes this link. It must not be
// kept across an edit that adds or removes conditions, since the elements may move. With a
// repeated id the first match is returned.
LinkInputCondition *ObjActionLink::getInputCondition(int id)
{
    for (LinkInputCondition &condition : inputConditionList) {
        if (condition.intField("id") == id)
            return &condition;
    }
    return nullptr;
}

ObjActionLinkCondition *ObjActionLink::getLinkCondition(int id)
{
    for (ObjActionLinkCondition &condition : linkConditionList) {
        if (condition.intField("id") == id)
            return &condition;
    }
    return nullptr;
}

namespace {

// The object of the open project that owns the link, whose edits go through commands, with
// the link's place there: its id, or 0 or 2 for a common action setting's link.
ObjectData *recordedOwner(int objectId, int commonActionSettingId, const ObjActionLink *link, int *place)
{
    // No recorded object means that nothing can be undone, and the callers then change the link
    // directly.
    ObjectData *object = ObjectData::recordedObject(objectId);
    if (!object)
        return nullptr;
    if (commonActionSettingId < 0) {
        *place = link->id();
        // The addresses are compared, not the ids: a copy of a link carries the same id but is not
        // the project's own, and an undoable edit for it would change the original instead. The
        // place is already set by then, even when null is returned.
        return object->getActionLink(link->id()) == link ? object : nullptr;
    }
    ObjCommonActionSetting *setting = object->getCommonActionSetting(commonActionSettingId);
    if (!setting)
        return nullptr;
    // For a setting's link the place is written only on a match, so on failure the caller's
    // starting value remains.
    for (int index : { 0, 2 }) {
        if (setting->link(index) == link) {
            *place = index;
            return object;
        }
    }
    return nullptr;
}

// The keys of an edit of the link at place: the common action setting that holds it comes first,
// then the further key of the edit when there is one, then the link.
PropertyHash linkTarget(const QString &target, int place, int commonActionSettingId, const QString &key = QString(),
                        int keyValue = -1)
{
    // The key order is part of how an edit is named. Target "deleteLinkCondition" with setting 3,
    // index 1 and place 2 gives target, commonActionSettingId 3, index 1, linkId 2. Keys a caller
    // inserts afterwards come behind linkId.
    PropertyHash hash("target", target);
    if (commonActionSettingId >= 0)
        hash.insert("commonActionSettingId", commonActionSettingId);
    if (!key.isEmpty())
        hash.insert(key, keyValue);
    hash.insert("linkId", place);
    return hash;
}

// Where the object editor shows a condition of the link again after an undo: the link of the
// action program, or only the common action page.
QVariantMap conditionJump(int commonActionSettingId, int linkId)
{
    if (commonActionSettingId >= 0)
        return { { "CommonAction", true } };
    return { { "objectActionProgram", true }, { "linkId", linkId } };
}

// Where it shows the link itself: in the action program, or its place in its common action.
QVariantMap linkJump(int commonActionSettingId, int place)
{
    if (commonActionSettingId >= 0)
        return ObjCommonActionSetting::jumpKeys(commonActionSettingId, place);
    return { { "objectActionProgram", true }, { "linkId", place } };
}

template<class T, class Less>
QList<T> sortedById(QList<T> list, Less less)
{
    // The list came in by value, so sorting leaves the order in the link itself alone.
    std::sort(list.begin(), list.end(), less);
    return list;
}

} // namespace

void ObjActionLink::setCoord(int objectId, int index, const QPoint &point)
{
    if (index < 0 || index >= coordList.size())
        return;
    int place = -1;
    // Asked without a common action setting, so only a link of the action program is found; a link
    // held by a setting takes the direct path below.
    ObjectData *owner = recordedOwner(objectId, -1, this, &place);
    if (!owner) {
        coordList[index] = point;
        return;
    }
    // A copy, not a reference: the first modify below may already change the stored point, and the
    // y comparison still has to see the old one.
    const QPoint current = coordList.at(index);
    if (current == point)
        return;
    const QVariantMap jump { { "objectActionProgram", true }, { "linkId", id() } };
    RecordEdit edit("setCoord");
    PropertyHash target = linkTarget("coord", place, -1);
    target.insert("index", index);
    // Each axis is an edit of its own, sent only if it differs. Moving a point from (10, 20) to
    // (10, 35) sends just the "second" edit with 35. The "first" key goes into a copy of the
    // target so that it does not end up in the y edit too.
    if (point.x() != current.x()) {
        PropertyHash first = target;
        first.insert("first", true);
        owner->modify(first, point.x(), jump);
    }
    if (point.y() != current.y()) {
        target.insert("second", true);
        owner->modify(target, point.y(), jump);
    }
}

void ObjActionLink::setCoordList(int objectId, int commonActionSettingId, const QList<QPoint> &points)
{
    int place = -1;
    ObjectData *owner = recordedOwner(objectId, commonActionSettingId, this, &place);
    if (!owner) {
        // No command is pushed on this path, so the object is marked here before its points
        // change.
        RecordEdit::markForTestPlay(objectId);
        coordList = points;
        return;
    }
    const QVariantMap jump = conditionJump(commonActionSettingId, id());
    RecordEdit edit("setCoordList");
    // One edit empties the list and one more follows for each point, in list order, because
    // "addCoord" carries a single point. Three points make four edits, and an empty list makes
    // only the clearing one. The old points are not compared with the new.
    owner->modify(linkTarget("clearCoordList", place, commonActionSettingId), 0, jump);
    for (const QPoint &point : points)
        owner->modify(linkTarget("addCoord", place, commonActionSettingId), QVariantList { point.x(), point.y() }, jump);
}

void ObjActionLink::setEndPointFactor(int objectId, int first, int second, bool everyFactor, int commonActionSettingId)
{
    int place = -1;
    ObjectData *owner = recordedOwner(objectId, commonActionSettingId, this, &place);
    if (!owner) {
        RecordEdit::markForTestPlay(objectId);
        endPointFactor[0] = first;
        endPointFactor[1] = second;
        return;
    }
    // Stands after the branch for links without an owner, so those are marked and assigned even
    // when both factors stay the same.
    if (!everyFactor && first == endPointFactor[0] && second == endPointFactor[1])
        return;
    // A common action's link is named with its setting: by its place alone the edit would reach
    // the program's link of that id.
    const QVariantMap jump { { "objectActionProgram", true } };
    RecordEdit edit("setEndPointFactor");
    const PropertyHash target = linkTarget("endPointFactor", place, commonActionSettingId);
    // With factors (-1, -1) stored, a call with (3, -1) sends only the "first" edit; with
    // everyFactor it sends both. Each edit gets its own copy of the target, so neither carries the
    // other's key.
    if (everyFactor || first != endPointFactor[0]) {
        PropertyHash start = target;
        start.insert("first", true);
        owner->modify(start, first, jump);
    }
    if (everyFactor || second != endPointFactor[1]) {
        PropertyHash finish = target;
        finish.insert("second", true);
        owner->modify(finish, second, jump);
    }
}

void ObjActionLink::setShortcutIndex(int objectId, bool isLast, int shortcutIndex)
{
    int place = -1;
    // A negative objectId skips the lookup, which lets a caller set the index directly on a link
    // that belongs to no object.
    ObjectData *owner = objectId >= 0 ? recordedOwner(objectId, -1, this, &place) : nullptr;
    if (!owner) {
        ends[isLast ? 1 : 0].shortcutIndex = shortcutIndex;
        return;
    }
    PropertyHash target = linkTarget("shortcutIndex", place, -1);
    // Tells which end is meant, matching the direct path: true is ends[1], false is ends[0]. The
    // value is sent without a look at the stored one.
    target.insert("isLast", isLast);
    owner->modify(target, shortcutIndex, { { "objectActionProgram", true }, { "linkId", id() } });
}

void ObjActionLink::setVisible(int objectId, int commonActionSettingId, bool visible)
{
    // Leaves before the notification as well, so an unchanged value causes no update of the graph.
    if (visible == boolField("visible"))
        return;
    int place = -1;
    if (ObjectData *owner = recordedOwner(objectId, commonActionSettingId, this, &place))
        owner->modify(linkTarget("visible", place, commonActionSettingId), visible,
                      linkJump(commonActionSettingId, place));
    else
        setField("visible", visible);
    // Sent after either path, so that whoever looks at the link in response finds the edit already
    // made.
    ActionGraphChanges::notifyGraphItemChanged(Gui::TypeActionLink, id(), -1);
}

void ObjActionLink::setItemArrayItemValue(int objectId, int commonActionSettingId, const QString &listName,
                                          int index, const QString &propertyName, const QVariant &value)
{
    // The list name is settled first because the range check below depends on it: anything other
    // than the two known names must not be measured against linkConditionList.
    const bool inputs = listName == "inputConditionList";
    if (!inputs && listName != "linkConditionList") {
        qWarning() << kSource << "ObjActionLink::setItemArrayItemValue" << "unknown propertyName" << listName << index
                   << propertyName << value;
        return;
    }
    if (index < 0 || index >= (inputs ? inputConditionList.size() : linkConditionList.size())) {
        qWarning() << kSource << "ObjActionLink::setItemArrayItemValue" << "out of index" << index;
        return;
    }
    const int wallTouched = 0;
    if (!inputs) {
        // Only the wall-touched kind is edited element by element; the list's own switches go
        // through the condition's common members.
        ObjActionLinkCondition &condition = linkConditionList[index];
        // The common members of a condition, including its type, stay out of reach here, and other
        // kinds end with a warning and no change.
        if (condition.intField("type") != wallTouched) {
            qWarning() << kSource << "ObjActionLink::setItemArrayItemValue" << "Unimplemented type"
                       << condition.intField("type");
            return;
        }
        // Starts as the link's id, since recordedOwner may leave it untouched. Only the place
        // matters here, so the returned owner is dropped; setPayloadValue gets the object and
        // setting ids and does the edit. For a link held by a setting the place becomes 0 or 2.
        int place = id();
        recordedOwner(objectId, commonActionSettingId, this, &place);
        condition.setPayloadValue(wallTouched, objectId, commonActionSettingId, place, propertyName, value);
        return;
    }
    // The input condition's key is named "keyId" by its edits.
    const QString key = propertyName == "keyId" ? QStringLiteral("operationKeyId") : propertyName;
    LinkInputCondition &record = inputConditionList[index];
    int place = -1;
    ObjectData *owner = recordedOwner(objectId, commonActionSettingId, this, &place);
    // Inside a page's transaction the edit is pushed whatever its key: the command tells a key
    // it does not know. Otherwise only the condition's own keys are set, and the object is marked
    // before the key is looked at.
    const UndoRedo *undoRedo = UndoRedo::instance();
    // Tested with the translated name: "keyId" is looked up as "operationKeyId", while the edit
    // target further down keeps the caller's "keyId".
    const bool known = record.field(key).isValid();
    // Four outcomes follow. With an owner, a known key is pushed, and so is an unknown one inside
    // a transaction. With an owner but no transaction, an unknown key only marks the object and
    // warns. Without an owner a known key is set directly, and an unknown one warns.
    if (!owner || (!known && !(undoRedo && undoRedo->inTransaction()))) {
        RecordEdit::markForTestPlay(objectId);
        if (!known)
            qWarning() << kSource << "LinkInputCondition::setValue" << "unknown propertyName" << propertyName << value;
        else
            record.setField(key, value);
        return;
    }
    // A value equal to the stored one is an edit step as well. A key-input condition names its
    // link before the common action setting.
    PropertyHash target("target", propertyName);
    // Put together by hand because linkTarget would place the setting before the link.
    target.insert("linkId", place);
    if (commonActionSettingId >= 0)
        target.insert("commonActionSettingId", commonActionSettingId);
    target.insert("inputConditionId", record.intField("id"));
    owner->modify(target, value, conditionJump(commonActionSettingId, id()));
}

// The condition keeps the id the caller gave it; unlike appendNewLinkCondition, nothing here picks
// a free one. With an owner it travels as JSON text, so the edit does not depend on the caller's
// object staying alive.
void ObjActionLink::addInputCondition(int objectId, int commonActionSettingId, const LinkInputCondition &condition)
{
    int place = -1;
    ObjectData *owner = recordedOwner(objectId, commonActionSettingId, this, &place);
    if (!owner) {
        RecordEdit::markForTestPlay(objectId);
        inputConditionList.append(condition);
        return;
    }
    owner->modify(linkTarget("addInputCondition", place, commonActionSettingId), condition.toJson(),
                  conditionJump(commonActionSettingId, id()));
}

void ObjActionLink::deleteInputCondition(int objectId, int commonActionSettingId, int index)
{
    if (index < 0 || index >= inputConditionList.size())
        return;
    int place = -1;
    ObjectData *owner = recordedOwner(objectId, commonActionSettingId, this, &place);
    if (!owner) {
        inputConditionList.removeAt(index);
        return;
    }
    // The index is a position in the list, not a condition's id, and is added behind linkId;
    // deleteLinkCondition has it in front.
    PropertyHash target = linkTarget("deleteInputCondition", place, commonActionSettingId);
    target.insert("index", index);
    owner->modify(target, 0, conditionJump(commonActionSettingId, id()));
}

int ObjActionLink::appendNewLinkCondition(int objectId, int commonActionSettingId, int kind)
{
    // Ids are unique only within this link, so only its own conditions are collected. With ids 1
    // and 3 taken the new condition gets 2.
    QList<int> ids;
    for (const ObjActionLinkCondition &condition : qAsConst(linkConditionList))
        ids.append(condition.intField("id"));
    ObjActionLinkCondition condition;
    condition.setField("id", DataSupport::allocateNewId(ids, 1));
    condition.setField("type", kind);
    addLinkCondition(*this, objectId, commonActionSettingId, condition);
    // Read from the local condition, not from the list: with an owner the new element is made from
    // JSON by the edit, and this copy is sure to hold the id.
    return condition.intField("id");
}

// Adds a finished condition as it stands, id included, so the caller has to choose an id that is
// free in this link. It works from outside the class because the list is public.
void addLinkCondition(ObjActionLink &link, int objectId, int commonActionSettingId,
                      const ObjActionLinkCondition &condition)
{
    int place = -1;
    ObjectData *owner = recordedOwner(objectId, commonActionSettingId, &link, &place);
    if (!owner) {
        RecordEdit::markForTestPlay(objectId);
        link.linkConditionList.append(condition);
    } else {
        owner->modify(linkTarget("addLinkCondition", place, commonActionSettingId), condition.toJson(),
                      { { "objectActionProgram", true }, { "linkId", link.id() } });
    }
}

void ObjActionLink::deleteLinkCondition(int objectId, int commonActionSettingId, int index)
{
    // Checked before the owner is looked up, because removeAt needs a valid position and an edit
    // should not be pushed for an element that does not exist.
    if (index < 0 || index >= linkConditionList.size())
        return;
    int place = -1;
    ObjectData *owner = recordedOwner(objectId, commonActionSettingId, this, &place);
    if (!owner) {
        linkConditionList.removeAt(index);
        return;
    }
    const PropertyHash target = linkTarget("deleteLinkCondition", place, commonActionSettingId, "index", index);
    owner->modify(target, 0, conditionJump(commonActionSettingId, id()));
}

void ObjActionLink::applyLinkConditionJson(int objectId, int commonActionSettingId, int linkConditionId,
                                           const QString &json)
{
    // An id the link does not have ends the call silently, before the plugin step and the warning.
    const ObjActionLinkCondition *condition = getLinkCondition(linkConditionId);
    if (!condition)
        return;
    if (condition->intField("type") >= ObjActionLinkConditionPayload::kFirstPluginType)
        PluginData::applyEmbeddedSetting(JsonWrapper(json));
    int place = -1;
    ObjectData *owner = recordedOwner(objectId, commonActionSettingId, this, &place);
    // Unlike the other edits there is no direct path: without an owner or outside a transaction
    // the condition keeps its payload and a warning is logged. The instance is tested for null
    // before it is asked about the transaction.
    if (!owner || !UndoRedo::instance() || !UndoRedo::instance()->inTransaction()) {
        qWarning() << kSource << "ObjActionLink::applyLinkConditionJson" << "Invalid call";
        return;
    }
    const PropertyHash target = linkTarget("applyLinkConditionJson", place, commonActionSettingId, "linkConditionId",
                                           linkConditionId);
    owner->modify(target, json, conditionJump(commonActionSettingId, id()));
}

bool ObjActionLink::isConfigured() const
{
    const bool groupEnd = ends[0].type == kTypeActionGroup || ends[1].type == kTypeActionGroup;
    // All six tests must hold for a blank link. A link with the table's defaults has "noInput" and
    // "useInput" off and so counts as configured; switching both on, with no group end and no
    // conditions, makes it blank.
    const bool blank = !groupEnd && intField("changeConditionType") == 1 && boolField("noInput")
            && boolField("useInput") && inputConditionList.isEmpty() && linkConditionList.isEmpty();
    return !blank;
}

bool ObjActionLink::hasSameSettings(const ObjActionLink &other) const
{
    // Only type and id of the second end count. The first end is not compared, so links from
    // different boxes can match, and neither are the shortcut indexes, the colour or the bend
    // points.
    if (!(ends[1].type == other.ends[1].type && ends[1].id == other.ends[1].id))
        return false;
    for (const char *key : { "priority", "changeConditionType", "noInput", "useInput", "memo" }) {
        if (field(key) != other.field(key))
            return false;
    }
    // Sorted copies are compared, so the order in which the conditions were added makes no
    // difference.
    if (sortedById(inputConditionList, ObjectUpkeep::inputConditionIdLess)
            != sortedById(other.inputConditionList, ObjectUpkeep::inputConditionIdLess))
        return false;
    const QList<ObjActionLinkCondition> mine = sortedById(linkConditionList, ObjectUpkeep::linkConditionIdLess);
    const QList<ObjActionLinkCondition> theirs = sortedById(other.linkConditionList, ObjectUpkeep::linkConditionIdLess);
    // Has to come before the loop, which uses one index for both lists.
    if (mine.size() != theirs.size())
        return false;
    for (int i = 0; i < mine.size(); i++) {
        // Every member but the id.
        ObjActionLinkCondition renumbered = theirs.at(i);
        // The conditions are paired by their rank after sorting, so ids 1 and 3 here are matched
        // with 2 and 5 there. The copy takes on this link's id so that the comparison of whole
        // records can be used; the other link itself stays unchanged.
        renumbered.setField("id", mine.at(i).intField("id"));
        if (!(mine.at(i) == renumbered))
            return false;
    }
    return true;
}
