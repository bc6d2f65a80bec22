/*
 * Stores which operation keys turn an object's display direction, with a list of per-action
 * entries that can switch the keys off. The four key ids are plain table fields, while the entries
 * are read and written by readInfos and writeInfos and stand as one-line objects inside the
 * setting's text. Removing an entry takes one of two paths: an undoable edit through the owning
 * ObjectData, or a direct removal from the list.
 */
#include "ObjMoveDispDirectionSetting.h"

#include "ObjectData.h"
#include "RecordLists.h"
#include "tool/PropertyHash.h"

namespace {

using Table = FieldTable<ObjMoveDispDirectionSetting>;
using InfoTable = FieldTable<ObjMoveDispDirectionSetting::ActionInfo>;

void readInfos(ObjMoveDispDirectionSetting &record, const QJsonObject &item)
{
    // Without the key the list stays as it was, empty for a new record.
    if (item.contains("actionInfoList")) {
        record.actionInfoList = RecordLists::readList<ObjMoveDispDirectionSetting::ActionInfo>(
                FieldValue::array(item, "actionInfoList"), "actionInfoList");
    }
}

QString writeInfos(const ObjMoveDispDirectionSetting &record, bool)
{
    QStringList items;
    for (const ObjMoveDispDirectionSetting::ActionInfo &info : record.actionInfoList)
        items.append(info.inlineJson());
    return ObjectJsonText::list(items);
}

} // namespace

ObjMoveDispDirectionSetting::ActionInfo::ActionInfo()
    : FieldRecord(fields())
{
}

const FieldTable<ObjMoveDispDirectionSetting::ActionInfo> &ObjMoveDispDirectionSetting::ActionInfo::fields()
{
    static const InfoTable table("ObjMoveDispDirectionSetting::ActionInfo", {
        InfoTable::integer("id", -1),
        InfoTable::integer("actionId", -1),
        InfoTable::boolean("disabled", false),
    });
    return table;
}

ObjMoveDispDirectionSetting::ActionInfo *ObjMoveDispDirectionSetting::ActionInfo::fromJson(const JsonWrapper &json)
{
    return readNew(json, "ObjMoveDispDirectionSetting::ActionInfo::fromJson", RecordJson::Report::Debug);
}

QString ObjMoveDispDirectionSetting::ActionInfo::inlineJson() const
{
    // Each piece starts with a space and the pieces are joined with a comma and a space, so lines
    // a, b and c become "{ a,  b,  c }" with two spaces after a comma. Changing either part
    // changes the written text.
    QStringList pieces;
    for (const QString &line : table().keyLines(*this, mValues, false))
        pieces.append(' ' + line);
    return '{' + pieces.join(", ") + " }";
}

ObjMoveDispDirectionSetting::ObjMoveDispDirectionSetting()
    : FieldRecord(fields())
{
}

const FieldTable<ObjMoveDispDirectionSetting> &ObjMoveDispDirectionSetting::fields()
{
    static const Table table("ObjMoveDispDirectionSetting", {
        Table::integer("upOperationKeyId", -1).opt().older("upInputMappingId"),
        Table::integer("downOperationKeyId", -1).opt().older("downInputMappingId"),
        Table::integer("leftOperationKeyId", -1).opt().older("leftInputMappingId"),
        Table::integer("rightOperationKeyId", -1).opt().older("rightInputMappingId"),
        Table::custom("actionInfoList", readInfos, writeInfos),
    });
    return table;
}

ObjMoveDispDirectionSetting *ObjMoveDispDirectionSetting::fromJson(const JsonWrapper &json)
{
    return readNew(json, "ObjMoveDispDirectionSetting::fromJson", RecordJson::Report::Debug);
}

// Gives the first entry with the id. The pointer leads into actionInfoList, so it must not be kept
// across an insert or removal.
ObjMoveDispDirectionSetting::ActionInfo *ObjMoveDispDirectionSetting::getActionInfo(int id)
{
    for (ActionInfo &info : actionInfoList) {
        if (info.intField("id") == id)
            return &info;
    }
    return nullptr;
}

void ObjMoveDispDirectionSetting::deleteActionInfo(int objectId, int index)
{
    if (index < 0 || index >= actionInfoList.size())
        return;
    ObjectData *object = ObjectData::recordedObject(objectId);
    // The addresses are compared because a setting can be a copy that merely carries the object's
    // id. Such a copy is changed in place and must not touch the object in the project.
    if (!object || &object->moveDispDirectionSetting != this) {
        actionInfoList.removeAt(index);
        return;
    }
    // The edit names the list by its key and the entry by its position. The value 0 passed to
    // modify carries nothing, as the target already says what to remove.
    PropertyHash target("target", "deleteActionInfo");
    target.insert("moveDispDirectionSetting", true);
    target.insert("index", index);
    object->modify(target, 0, { { "MoveDispDirection", true } });
}
