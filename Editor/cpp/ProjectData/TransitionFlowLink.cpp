/*
 * Maps a flow link to and from JSON, gives access to its members by name, and defines copying,
 * comparing and reversing it. Plain members live in the values of FieldRecord, while the ends, the
 * end point factors, the polyline and the record lists are ordinary members with their own read
 * and write functions in the field table. Whatever handles a whole link, such as operator= and
 * operator==, therefore has to deal with both kinds of storage. The two entries of each end array
 * go with the first and last point of the polyline.
 */
#include "TransitionFlowLink.h"

#include "RecordListJson.h"
#include "SceneChangeFields.h"

#include <algorithm>

namespace {

using Table = FieldTable<TransitionFlowLink>;

// Members kept apart from the properties: the id, and what the graph edits look after.
const QStringList kGraphMembers = { "id", "visible", "num" };

// A value that is not an array, or an index past its end, gives an undefined JSON value, which the
// Int conversion then has to turn into a number.
int intAt(const QJsonValue &value, int index)
{
    return FieldValue::fromJson(value.toArray().at(index), FieldType::Int).toInt();
}

void readEnds(TransitionFlowLink &r, const QJsonObject &item)
{
    // typeIdPair wins when both keys are present. With neither key the ends keep what they had,
    // which is -1 for a new link.
    if (item.contains("typeIdPair")) {
        const QJsonArray pair = item.value("typeIdPair").toArray();
        for (int end = 0; end < 2; end++) {
            r.endType[end] = intAt(pair.at(end), 0);
            r.endId[end] = intAt(pair.at(end), 1);
        }
    } else if (item.contains("screenIdPair")) {
        // This form holds only ids, so both ends become screens: [3, 5] is read as type 0 id 3 and
        // type 0 id 5.
        for (int end = 0; end < 2; end++) {
            r.endType[end] = TransitionFlowLink::kScreen;
            r.endId[end] = intAt(item.value("screenIdPair"), end);
        }
    }
}

QString writeEnds(const TransitionFlowLink &r, bool)
{
    // Written in the typeIdPair form whichever key was read. A link from screen 3 to group 7 gives
    // "[ [0, 3], [2, 7] ]".
    return QString("[ [%1, %2], [%3, %4] ]").arg(r.endType[0]).arg(r.endId[0]).arg(r.endType[1]).arg(r.endId[1]);
}

void readCoords(TransitionFlowLink &r, const QJsonObject &item)
{
    // Points are appended below, so without clearing first a second read into the same link would
    // keep the old polyline in front of the new one.
    r.coordList.clear();
    for (const QJsonValue &point : FieldValue::array(item, "coordList"))
        r.coordList.append(QPoint(intAt(point, 0), intAt(point, 1)));
}

QString writeCoords(const TransitionFlowLink &r, bool)
{
    QStringList points;
    for (const QPoint &point : r.coordList)
        points.append(QString("[ %1, %2 ]").arg(point.x()).arg(point.y()));
    return ObjectJsonText::list(points);
}

void readFactors(TransitionFlowLink &r, const QJsonObject &item)
{
    // Without the key the factors stay as they are, so a newly made link keeps -1, automatic, at
    // both ends.
    if (!item.contains("endPointFactor"))
        return;
    for (int end = 0; end < 2; end++)
        r.endPointFactor[end] = intAt(item.value("endPointFactor"), end);
}

QString writeFactors(const TransitionFlowLink &r, bool)
{
    return QString("[ %1, %2 ]").arg(r.endPointFactor[0]).arg(r.endPointFactor[1]);
}

QVector<Table::Field> linkFields()
{
    // Assembled in steps because the shared effect fields for preMove and postMove have to be
    // joined in between the link's own ones. The defaults given here are also what hasCondition
    // compares with.
    QVector<Table::Field> fields = {
        Table::integer("id", -1),
        Table::custom("typeIdPair", &readEnds, &writeEnds),
        Table::integer("priority", 0),
        Table::integer("startPointGroup", 0),
        Table::integer("changeConditionType", 1),
        Table::boolean("noInput", true),
        Table::boolean("useInput", true),
        Table::custom("inputConditionList",
                      [](TransitionFlowLink &r, const QJsonObject &item) {
                          r.inputConditionList = RecordListJson::read<LinkInputCondition>(item, "inputConditionList");
                      },
                      [](const TransitionFlowLink &r, bool) { return RecordListJson::write(r.inputConditionList); }),
        Table::boolean("sceneTerminated", false),
        Table::boolean("timeElapsed", false),
        Table::integer("timeElapsed300", 0),
        Table::boolean("switchVariableChanged", false),
        Table::custom("switchVariableConditionList",
                      [](TransitionFlowLink &r, const QJsonObject &item) {
                          r.switchVariableConditionList
                                  = RecordListJson::read<SwitchVariableCondition>(item, "switchVariableConditionList");
                      },
                      [](const TransitionFlowLink &r, bool) {
                          return RecordListJson::write(r.switchVariableConditionList);
                      }),
        Table::text("memo"),
    };
    fields += SceneChangeFields::effect<TransitionFlowLink>("preMove", 300);
    fields += SceneChangeFields::effect<TransitionFlowLink>("postMove", 300);
    fields += {
        Table::boolean("postMoveChangeSwitchVariable", false),
        Table::custom("postMoveSwitchVariableAssignList",
                      [](TransitionFlowLink &r, const QJsonObject &item) {
                          r.postMoveSwitchVariableAssignList
                                  = RecordListJson::read<SwitchVariableAssign>(item, "postMoveSwitchVariableAssignList");
                      },
                      [](const TransitionFlowLink &r, bool) {
                          return RecordListJson::write(r.postMoveSwitchVariableAssignList);
                      }),
        Table::boolean("postMoveExecuteObjectAction", false),
        Table::custom("postMoveObjectActionList",
                      [](TransitionFlowLink &r, const QJsonObject &item) {
                          r.postMoveObjectActionList
                                  = RecordListJson::read<TransitionObjectAction>(item, "postMoveObjectActionList");
                      },
                      [](const TransitionFlowLink &r, bool) { return RecordListJson::write(r.postMoveObjectActionList); }),
        Table::custom("coordList", &readCoords, &writeCoords),
        Table::custom("endPointFactor", &readFactors, &writeFactors),
        Table::boolean("visible", true).opt(),
        Table::integer("num", 0).opt(),
    };
    return fields;
}

} // namespace

TransitionFlowLink::TransitionFlowLink()
    : FieldRecord(fields())
{
}

// The copy constructor copies everything, but assignment keeps how this link is drawn. Assigning a
// link with num 3 to one with num 1 leaves num at 1, while the id is taken over. The two links can
// therefore still compare unequal afterwards, for instance when their end point factors differ.
TransitionFlowLink &TransitionFlowLink::operator=(const TransitionFlowLink &other)
{
    if (this == &other)
        return *this;
    const int factors[2] = { endPointFactor[0], endPointFactor[1] };
    // visible and num sit in mValues with the other plain members, so they must be read before
    // mValues is replaced and set again after it.
    const QVariant visible = field("visible");
    const QVariant count = field("num");
    mValues = other.mValues;
    std::copy(other.endType, other.endType + 2, endType);
    std::copy(other.endId, other.endId + 2, endId);
    inputConditionList = other.inputConditionList;
    switchVariableConditionList = other.switchVariableConditionList;
    postMoveSwitchVariableAssignList = other.postMoveSwitchVariableAssignList;
    postMoveObjectActionList = other.postMoveObjectActionList;
    coordList = other.coordList;
    std::copy(factors, factors + 2, endPointFactor);
    setField("visible", visible);
    setField("num", count);
    return *this;
}

const FieldTable<TransitionFlowLink> &TransitionFlowLink::fields()
{
    // Built once, on the first call, and shared by all links, so the table must not depend on any
    // single link.
    static const Table table("TransitionFlowLink", linkFields());
    return table;
}

TransitionFlowLink *TransitionFlowLink::fromJson(const JsonWrapper &json)
{
    return readNew(json, "TransitionFlowLink::fromJson", RecordJson::Report::Debug);
}

QVariant TransitionFlowLink::getValue(const QString &name) const
{
    // The four ints are flat, type before id for each end: screen 3 to group 7 gives 0, 3, 2, 7.
    if (name == "typeIdPair")
        return QVariantList { endType[0], endId[0], endType[1], endId[1] };
    // Not stored but derived from num: 0 gives a plain link, 1 or more gives 2.
    if (name == "linkType")
        return num() > 0 ? 2 : 0;
    if (!kGraphMembers.contains(name) && hasField(name))
        return field(name);
    qWarning() << "cpp/ProjectData" << "TransitionFlowLink::getValue" << "unknown propertyName" << name;
    return QVariant();
}

bool TransitionFlowLink::assignValue(const QString &name, const QVariant &value)
{
    // Looser than getValue: visible and num can be set by name here though they cannot be read by
    // name, and only the id is refused outright.
    if (name != "id" && setField(name, value))
        return true;
    qWarning() << "cpp/ProjectData" << "TransitionFlowLink::setValue" << "unknown propertyName" << name << value;
    return false;
}

// Returns the first match, or null. The pointer leads into inputConditionList itself, so edits
// through it change the link, and it must not be kept across an insertion, a removal or an
// assignment of the list.
LinkInputCondition *TransitionFlowLink::findInputConditionById(int id)
{
    for (LinkInputCondition &condition : inputConditionList) {
        if (condition.intField("id") == id)
            return &condition;
    }
    return nullptr;
}

bool TransitionFlowLink::hasCondition(bool fromStart) const
{
    if (fromStart)
        return true;
    // These values repeat the defaults in linkFields, so a changed default must be changed here
    // too, or a fresh link would count as having a condition.
    if (intField("startPointGroup") != 0 || intField("changeConditionType") != 1 || !boolField("noInput")
            || !boolField("useInput"))
        return true;
    // Each setting counts by itself: a timeElapsed300 of 60 gives true even while timeElapsed is
    // false. A fresh link not leaving the start node gives false.
    return !inputConditionList.isEmpty() || boolField("sceneTerminated") || boolField("timeElapsed")
            || intField("timeElapsed300") != 0 || boolField("switchVariableChanged")
            || !switchVariableConditionList.isEmpty();
}

// All four swaps belong together, because index 0 and the first point describe the same end.
// Screen 3 to group 7 along (0,0), (10,5) becomes group 7 to screen 3 along (10,5), (0,0).
// Conditions and effects stay, and a second call restores the link.
void TransitionFlowLink::reverse()
{
    std::swap(endType[0], endType[1]);
    std::swap(endId[0], endId[1]);
    std::reverse(coordList.begin(), coordList.end());
    std::swap(endPointFactor[0], endPointFactor[1]);
}

bool TransitionFlowLink::operator==(const TransitionFlowLink &other) const
{
    // sameFields is joined by one comparison for each member stored outside the field values. A
    // new member of that kind must be added here and in operator= as well.
    return sameFields(other) && std::equal(endType, endType + 2, other.endType)
            && std::equal(endId, endId + 2, other.endId)
            && std::equal(endPointFactor, endPointFactor + 2, other.endPointFactor)
            && inputConditionList == other.inputConditionList
            && switchVariableConditionList == other.switchVariableConditionList
            && postMoveSwitchVariableAssignList == other.postMoveSwitchVariableAssignList
            && postMoveObjectActionList == other.postMoveObjectActionList && coordList == other.coordList;
}
