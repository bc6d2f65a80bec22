/*
 * Holds the input mappings as rows that can be edited apart from the project. refresh() loads
 * them, the edit methods change rows only, and feedback() writes the rows back, so edits not fed
 * back are lost at the next refresh(). Each item keeps its full value list under RoleValue, and
 * showValue() derives the other roles from it. Rows are found by mapping id, while the key id
 * links a mapping to the named operation key it triggers.
 */
#include "InputMappingListModel.h"

#include "ProjectData.h"
#include "ProjectData/InputMappingData.h"
#include "tool/DataSupport.h"

#include <QDebug>
#include <QSet>

namespace {

const char *const kSource = "Editor/cpp/quick/InputMappingListModel";

// The value entry of each input column and its controller.
struct InputColumn {
    const char *property;
    int valueIndex;
    int role;
    int controller;
};

// showValue() loops over this table, so an input column added here is displayed without further
// code there. setValue() has its own table of property names, which must be extended as well.
const InputColumn kInputColumns[] = {
    { "xbox360", InputMappingListModel::ValueCustom1, InputMappingListModel::RoleXbox360, InputMappingData::Xbox360 },
    { "ps4", InputMappingListModel::ValueCustom2, InputMappingListModel::RolePs4, InputMappingData::Ps4 },
    { "directInput", InputMappingListModel::ValueDi, InputMappingListModel::RoleDirectInput,
      InputMappingData::DirectInput },
    { "pc", InputMappingListModel::ValuePc, InputMappingListModel::RolePc, InputMappingData::Pc },
};

QVariantList valueOf(const QStandardItem *item)
{
    return item->data(InputMappingListModel::RoleValue).toList();
}

} // namespace

InputMappingListModel::InputMappingListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    setColumnCount(1);
    refresh();
}

QHash<int, QByteArray> InputMappingListModel::roleNames() const
{
    return { { RoleName, "name" }, { RoleId, "id" }, { RoleXbox360, "xbox360" }, { RolePs4, "ps4" },
             { RoleDirectInput, "directInput" }, { RolePc, "pc" }, { RoleIsSystem, "isSystem" },
             { RoleValue, "value" }, { RoleKeyId, "keyId" } };
}

void InputMappingListModel::showValue(QStandardItem *item, const QVariantList &value)
{
    // The list must hold an entry for each index used here, as at() does not accept one out of
    // range. Item data is changed through this method alone, which keeps the displayed roles in
    // step with RoleValue.
    item->setData(value.at(ValueName).toString(), RoleName);
    item->setData(value.at(ValueId).toInt(), RoleId);
    for (const InputColumn &column : kInputColumns) {
        item->setData(InputMappingData::getInputMappingInputName(column.controller, value.at(column.valueIndex).toInt()),
                      column.role);
    }
    item->setData(value.at(ValueSystem).toBool(), RoleIsSystem);
    item->setData(value.at(ValueKeyId).toInt(), RoleKeyId);
    item->setData(value, RoleValue);
}

void InputMappingListModel::appendRow(const QVariantList &value)
{
    auto *item = new QStandardItem();
    showValue(item, value);
    // This class's appendRow() hides the one of the base class, hence the qualified call. The item
    // is filled first, so views receive a complete row.
    QStandardItemModel::appendRow(item);
}

void InputMappingListModel::refresh()
{
    clear();
    setColumnCount(1);
    ProjectData *project = ProjectData::instance();
    if (!project)
        return;
    const InputMappingData &data = project->inputMappingData();
    for (const InputMapping &mapping : data.inputMappingList) {
        const OperationKey *key = data.getOperationKey(mapping.keyId);
        // The order of the entries has to match the Value indexes; appendNew() builds the same
        // list. A mapping whose key is not found gets an empty name.
        appendRow({ mapping.id, mapping.system, key ? key->name : QString(), mapping.custom1Input,
                    mapping.custom2Input, mapping.diInput, mapping.pcInput, mapping.keyId });
    }
}

void InputMappingListModel::appendNew()
{
    QList<int> ids;
    QList<int> keyIds;
    QStringList names;
    for (int row = 0; row < rowCount(); row++) {
        const QStandardItem *item = this->item(row);
        ids.append(item->data(RoleId).toInt());
        keyIds.append(item->data(RoleKeyId).toInt());
        names.append(item->data(RoleName).toString());
    }
    // A key of the project that no row shows is still taken: settings may name it.
    if (ProjectData *project = ProjectData::instance()) {
        // Key ids from rows and from the project are both collected, since a row added earlier may
        // have a key the project does not know yet.
        for (const OperationKey &key : project->inputMappingData().operationKeyList)
            keyIds.append(key.id);
    }
    const int id = DataSupport::allocateNewId(ids, 1);
    const int keyId = DataSupport::allocateNewId(keyIds, OperationKey::kFirstUserKeyId);
    const QString name = DataSupport::getVacantName(names, tr("input"), 3);
    // A new row is not a system one, and its four inputs start at -1. The project learns of the
    // row and its key in feedback().
    appendRow({ id, false, name, -1, -1, -1, -1, keyId });
}

QStandardItem *InputMappingListModel::findRow(int id) const
{
    for (int row = 0; row < rowCount(); row++) {
        if (item(row)->data(RoleId).toInt() == id)
            return item(row);
    }
    return nullptr;
}

void InputMappingListModel::deleteById(int id)
{
    // An unknown id is ignored. Only the row goes here; the project's mapping and key stay until
    // feedback().
    if (QStandardItem *item = findRow(id))
        removeRow(item->row());
}

void InputMappingListModel::setValue(int id, const QString &propertyName, const QVariant &value)
{
    QStandardItem *item = findRow(id);
    if (!item) {
        qWarning() << kSource << "InputMappingListModel::setValue" << __LINE__ << "Item not found" << id << propertyName
                   << value;
        return;
    }
    // The id is left out on purpose of lookup: "id" as a property name ends in the warning below,
    // so a row keeps the id it is found by.
    static const QHash<QString, int> entries { { "system", ValueSystem }, { "name", ValueName },
                                               { "xbox360", ValueCustom1 }, { "ps4", ValueCustom2 },
                                               { "directInput", ValueDi }, { "pc", ValuePc },
                                               { "keyId", ValueKeyId } };
    // This is a copy, so the edit takes effect only through showValue() at the end.
    QVariantList list = valueOf(item);
    const int entry = entries.value(propertyName, -1);
    if (entry < 0) {
        qWarning() << kSource << "InputMappingListModel::setValue" << __LINE__ << "propertyName not found" << id
                   << propertyName << value;
        return;
    }
    // The value is converted to the type of its entry, so text from an input field can be passed.
    // Text that is no number becomes 0, not -1.
    list[entry] = entry == ValueName ? QVariant(value.toString()) : entry == ValueSystem ? QVariant(value.toBool())
                                                                                          : QVariant(value.toInt());
    showValue(item, list);
}

QVariant InputMappingListModel::getOperationKeyNameIdList() const
{
    QVariantList pairs;
    QSet<int> seen;
    for (int row = 0; row < rowCount(); row++) {
        const int keyId = item(row)->data(RoleKeyId).toInt();
        // Several rows can share a key, and the first one gives the name: key ids 5, 5 and 7 yield
        // two pairs.
        if (seen.contains(keyId))
            continue;
        seen.insert(keyId);
        // The outer QVariant keeps the pair together; a bare QVariantList would be appended as two
        // separate entries.
        pairs.append(QVariant(QVariantList { item(row)->data(RoleName).toString(), keyId }));
    }
    return pairs;
}

void InputMappingListModel::feedback()
{
    ProjectData *project = ProjectData::instance();
    if (!project)
        return;
    InputMappingData &data = project->inputMappingData();
    // The project's list is rebuilt from nothing in row order, which is how deleted rows disappear
    // from it.
    data.clearInputMappingList();
    QSet<int> usedKeys;
    for (int row = 0; row < rowCount(); row++) {
        const QVariantList v = valueOf(item(row));
        InputMapping mapping;
        mapping.id = v.at(ValueId).toInt();
        mapping.system = v.at(ValueSystem).toBool();
        mapping.keyId = v.at(ValueKeyId).toInt();
        mapping.custom1Input = v.at(ValueCustom1).toInt();
        mapping.custom2Input = v.at(ValueCustom2).toInt();
        mapping.diInput = v.at(ValueDi).toInt();
        mapping.pcInput = v.at(ValuePc).toInt();
        data.appendInputMapping(mapping);
        usedKeys.insert(mapping.keyId);
        const OperationKey key { mapping.keyId, v.at(ValueName).toString() };
        int index = -1;
        // The search stops at the first key with this id, and an index still at -1 afterwards
        // means that the project lacks the key.
        for (int i = 0; i < data.operationKeyList.size() && index < 0; i++) {
            if (data.operationKeyList.at(i).id == key.id)
                index = i;
        }
        if (index < 0)
            data.appendOperationKey(key);
        else if (!(data.operationKeyList.at(index) == key))
            data.setOperationKey(index, key);
    }
    // Only keys the user added go with their last row: the default keys are rebuilt on every
    // read and stay usable from settings that name them.
    for (int i = data.operationKeyList.size() - 1; i >= 0; i--) {
        const int keyId = data.operationKeyList.at(i).id;
        if (keyId >= OperationKey::kFirstUserKeyId && !usedKeys.contains(keyId))
            data.removeOperationKey(keyId);
    }
}
