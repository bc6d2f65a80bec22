#include "ObjActionLink.h"

#include "RecordLists.h"

#include <algorithm>

namespace {

using Table = FieldTable<ObjActionLink>;

const int kTypeAction = 0;
const int kTypeActionGroup = 2;
const int kLinkTypeNormal = 0;
const int kLinkTypeCloseBunch = 2;

QJsonArray arrayElement(const QJsonArray &array, int index, const QString &key)
{
    const QJsonValue element = array.at(index);
    if (!element.isArray())
        throw JsonWrapperException(QString("[%1] element %2 is no array.").arg(key).arg(index));
    return element.toArray();
}

int intAt(const QJsonArray &array, int index)
{
    return FieldValue::fromJson(array.at(index), FieldType::Int).toInt();
}

// Older files joined two actions by "actionIdPair"; ends of two numbers have no shortcut.
void readEnds(ObjActionLink &record, const QJsonObject &item)
{
    if (item.contains("actionIdPair")) {
        const QJsonArray pair = FieldValue::array(item, "actionIdPair");
        for (int i = 0; i < 2; i++)
            record.ends[i] = { kTypeAction, intAt(pair, i), -1 };
    } else if (item.contains("typeIdPair")) {
        const QJsonArray pair = FieldValue::array(item, "typeIdPair");
        for (int i = 0; i < 2; i++) {
            const QJsonArray end = arrayElement(pair, i, "typeIdPair");
            record.ends[i] = { intAt(end, 0), intAt(end, 1), end.size() >= 3 ? intAt(end, 2) : -1 };
        }
    }
}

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
    record.coordList.clear();
    for (int i = 0; i < coords.size(); i++) {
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
    return readNew(json, "ObjActionLink::fromJson");
}

QVariant ObjActionLink::getValue(const QString &name) const
{
    if (name == "typeIdPair")
        return QVariantList { ends[0].type, ends[0].id, ends[1].type, ends[1].id };
    return valueOrWarn(name, "unknown propertyName");
}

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
