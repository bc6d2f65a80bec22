/*
 * Keeps the view settings of the action program graph and writes them as the text of a project
 * member. Values are changed directly through setValue, and projectText walks the field table to
 * build the JSON, so a new table entry is saved without further code.
 */
#include "ObjectActionProgramSetting.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

using Table = FieldTable<ObjectActionProgramSetting>;

} // namespace

ObjectActionProgramSetting::ObjectActionProgramSetting()
    : FieldRecord(fields())
{
}

const FieldTable<ObjectActionProgramSetting> &ObjectActionProgramSetting::fields()
{
    static const Table table("ObjectActionProgramSetting", {
        Table::boolean("autoApart", true),
        Table::boolean("gridShow", true),
        Table::boolean("gridMagnet", true),
        Table::boolean("actionIconHide", true),
        Table::text("memo"),
    });
    return table;
}

ObjectActionProgramSetting *ObjectActionProgramSetting::fromJson(const JsonWrapper &json)
{
    return readNew(json, "ObjectActionProgramSetting::fromJson", RecordJson::Report::Debug);
}

void ObjectActionProgramSetting::setValue(const QString &name, const QVariant &value)
{
    // An unknown name is reported and dropped, so setField is reached only with a key of the
    // table.
    if (!hasField(name)) {
        qWarning() << "cpp/ProjectData/ObjectActionProgramSetting" << "ObjectActionProgramSetting::setValue"
                   << "unknown attributeName" << name << value;
        return;
    }
    setField(name, value);
}

QString ObjectActionProgramSetting::projectText() const
{
    // QJsonObject keeps its keys sorted, so the text does not follow the table: actionIconHide is
    // written first although it is the fourth entry.
    QJsonObject json;
    for (const Table::Field &field : table().fields())
        json.insert(field.key, QJsonValue::fromVariant(this->field(field.key)));
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
}
