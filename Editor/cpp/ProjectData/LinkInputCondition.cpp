#include "LinkInputCondition.h"

#include "ProjectData.h"

#include <QCoreApplication>

namespace {

using Table = FieldTable<LinkInputCondition>;

} // namespace

LinkInputCondition::LinkInputCondition()
    : FieldRecord(fields())
{
}

const FieldTable<LinkInputCondition> &LinkInputCondition::fields()
{
    static const Table table("LinkInputCondition", {
        Table::integer("id", -1),
        Table::boolean("useKey", true).opt(),
        Table::integer("operationKeyId", -1).opt().older("inputMappingId").unusedWhen([](const LinkInputCondition &r) {
            return !r.boolField("useKey");
        }),
        Table::integer("triggerType", 0),
        Table::integer("directionInputType", -1).opt(),
        Table::integer("directionBit", 0).opt(),
        Table::boolean("condAnd", true),
    });
    return table;
}

LinkInputCondition *LinkInputCondition::fromJson(const JsonWrapper &json)
{
    return readNew(json, "LinkInputCondition::fromJson", RecordJson::Report::Debug);
}

QString LinkInputCondition::getLabel() const
{
    if (boolField("useKey")) {
        static const char *const triggers[] = { QT_TRANSLATE_NOOP("ProjectData", "pressed"),
                                                QT_TRANSLATE_NOOP("ProjectData", "just pressed"),
                                                QT_TRANSLATE_NOOP("ProjectData", "just released"),
                                                QT_TRANSLATE_NOOP("ProjectData", "released") };
        const int trigger = intField("triggerType");
        const ProjectData *project = ProjectData::instance();
        const QString key = project ? project->getOperationKeyValue(intField("operationKeyId"), "name").toString()
                                    : QString();
        return QString("%1 %2").arg(key, trigger >= 0 && trigger < 4
                                                 ? QCoreApplication::translate("ProjectData", triggers[trigger])
                                                 : QString());
    }
    // Listed in keypad order from the top left, not in bit order.
    static const QList<QPair<int, const char *>> directions = {
        { 7, QT_TRANSLATE_NOOP("ObjectData", "UL") }, { 8, QT_TRANSLATE_NOOP("ObjectData", "U") },
        { 9, QT_TRANSLATE_NOOP("ObjectData", "UR") }, { 4, QT_TRANSLATE_NOOP("ObjectData", "L") },
        { 6, QT_TRANSLATE_NOOP("ObjectData", "R") },  { 1, QT_TRANSLATE_NOOP("ObjectData", "DL") },
        { 2, QT_TRANSLATE_NOOP("ObjectData", "D") },  { 3, QT_TRANSLATE_NOOP("ObjectData", "DR") }
    };
    QStringList words;
    for (const auto &direction : directions) {
        if (intField("directionBit") & (1 << direction.first))
            words.append(QCoreApplication::translate("ObjectData", direction.second));
    }
    return QString("%1 %2").arg(ProjectData::getDirectionInputTypeNameList().value(intField("directionInputType")),
                               words.join(", "));
}
