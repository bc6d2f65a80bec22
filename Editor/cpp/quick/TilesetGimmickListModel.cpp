/*
 * Builds the rows by intersecting the record lists of the selected tiles, and carries edits of a
 * row back to the records behind it. refresh() stores an id and a mapping of [x, y, n] entries on
 * each row; value(), setValue() and deleteById() find the row by its id and work through that
 * mapping. The positions n hold only as long as the tiles' lists keep their order, so a change
 * made elsewhere needs another refresh() before the next edit. mList decides throughout between
 * the condition and the assignment calls of TilesetData.
 */
#include "TilesetGimmickListModel.h"

#include "TileSelection.h"
#include "ProjectData/SwitchVariableAssign.h"
#include "ProjectData/SwitchVariableCondition.h"
#include "ProjectData/TileData.h"
#include "tool/JsonWrapper.h"
#include "tool/DataSupport.h"

#include <QDebug>

#include <algorithm>
#include <memory>

namespace {

const char *const kSource = "cpp/quick/TilesetGimmickListModel";

// The order is fixed, since the readers take x, y and n by index.
QVariantList entry(int x, int y, int n)
{
    return { x, y, n };
}

} // namespace

TilesetGimmickListModel::TilesetGimmickListModel(TilesetData::TileList list, QObject *parent)
    : TileSelectionModel(parent)
    , mList(list)
{
}

// Only the assignment list tells its steps in the log.
bool TilesetGimmickListModel::logsSteps() const
{
    return mList == TilesetData::AssignList;
}

QString TilesetGimmickListModel::functionText(const char *function) const
{
    // metaObject() is virtual, so the log shows the concrete model's class and not this base.
    return QString("%1::%2").arg(metaObject()->className(), function);
}

QHash<int, QByteArray> TilesetGimmickListModel::roleNames() const
{
    // The label is set as the item's text, which is the display role, so QML reads it as "name".
    return { { Qt::DisplayRole, "name" }, { RoleIdValue, "id" }, { RoleMappingValue, "mapping" } };
}

QList<QPair<int, int>> TilesetGimmickListModel::selectedTiles() const
{
    return TilesetData::selectedTiles(TileSelection::cornersOf(mSelection));
}

int TilesetGimmickListModel::recordCount(TilesetData *record, int x, int y) const
{
    return mList == TilesetData::ConditionList ? record->switchVariableConditionCount(x, y)
                                               : record->switchVariableAssignCount(x, y);
}

QJsonObject TilesetGimmickListModel::record(TilesetData *record, int x, int y, int n) const
{
    return mList == TilesetData::ConditionList ? record->switchVariableConditionByIndex(x, y, n)
                                               : record->switchVariableAssignByIndex(x, y, n);
}

// The row texts are those of the records' own labels, so that the list reads like every other
// switch and variable list of the editor.
QString TilesetGimmickListModel::label(const QJsonObject &record) const
{
    const JsonWrapper json(record);
    if (mList == TilesetData::ConditionList) {
        // The unique_ptr deletes the parsed object once its label is taken; a null result gives an
        // empty row text.
        const std::unique_ptr<SwitchVariableCondition> condition(SwitchVariableCondition::fromJson(json));
        return condition ? SwitchVariableCondition::getLabel(-1, *condition) : QString();
    }
    const std::unique_ptr<SwitchVariableAssign> assign(SwitchVariableAssign::fromJson(json));
    return assign ? SwitchVariableAssign::getLabel(-1, *assign) : QString();
}

void TilesetGimmickListModel::refresh()
{
    // Ids are handed out afresh below, so an id kept from before a refresh may name another row or
    // none.
    removeRows(0, rowCount());
    TilesetData *record = tileset();
    QList<QVariantList> mappings;
    QVariantList unmatched;
    if (record) {
        // common and mappings run in parallel: mappings[i] lists the places of common[i]. Example
        // for assignments: tile (0,0) holds A, B and tile (1,0) holds B, C. B stays common with
        // [0,0,1] and [1,0,0], while C at [1,0,1] and the left-over A at [0,0,0] end in unmatched.
        QList<QJsonObject> common;
        bool first = true;
        for (const QPair<int, int> &pos : selectedTiles()) {
            const int x = pos.first, y = pos.second;
            const int count = recordCount(record, x, y);
            // The first tile seeds the list; if it holds nothing, all entries of the later tiles
            // become unmatched.
            if (first) {
                for (int n = 0; n < count; n++) {
                    common.append(this->record(record, x, y, n));
                    mappings.append({ QVariant(entry(x, y, n)) });
                }
                first = false;
                continue;
            }
            QList<QJsonObject> newCommon;
            QList<QVariantList> newMappings;
            for (int n = 0; n < count; n++) {
                const QJsonObject current = this->record(record, x, y, n);
                int k = -1;
                // Equal records can occur more than once in common: a condition pairs with the
                // last of them, an assignment with the first.
                if (mList == TilesetData::ConditionList) {
                    for (int i = common.size() - 1; i >= 0 && k < 0; i--)
                        k = common[i] == current ? i : -1;
                } else {
                    for (int i = 0; i < common.size() && k < 0; i++)
                        k = common[i] == current ? i : -1;
                }
                if (k < 0) {
                    // The QVariant wrapper keeps the entry a single element; a bare QVariantList
                    // would be spliced in as three loose numbers.
                    unmatched.append(QVariant(entry(x, y, n)));
                    continue;
                }
                QVariantList mapping = mappings.takeAt(k);
                mapping.append(QVariant(entry(x, y, n)));
                // A match uses up its partner, so a record held twice here and once before gives
                // one common row and one unmatched entry.
                common.removeAt(k);
                // Prepending while n rises leaves the conditions in reverse of the last tile's
                // order: with A, B on both of two tiles the rows read B, A, while assignments read
                // A, B.
                if (mList == TilesetData::ConditionList) {
                    newCommon.prepend(current);
                    newMappings.prepend(mapping);
                } else {
                    newCommon.append(current);
                    newMappings.append(mapping);
                }
            }
            // Here the append does splice. What remains in mappings was not found on this tile, so
            // its places on the earlier tiles are no longer common.
            for (const QVariantList &left : qAsConst(mappings))
                unmatched.append(left);
            common = newCommon;
            mappings = newMappings;
        }
        for (int i = 0; i < common.size(); i++) {
            auto *item = new QStandardItem(label(common[i]));
            // Common rows get the ids 0, 1, 2 and so on, which cannot clash with the -1 of the
            // mixed row.
            item->setData(i, RoleIdValue);
            item->setData(mappings[i], RoleMappingValue);
            appendRow(item);
        }
        if (!unmatched.isEmpty()) {
            auto *item = new QStandardItem(notSameLabel());
            item->setData(-1, RoleIdValue);
            item->setData(unmatched, RoleMappingValue);
            appendRow(item);
        }
    }
    if (logsSteps())
        qDebug() << kSource << functionText("refresh") << __LINE__ << mappings << unmatched;
    updateCount();
}

void TilesetGimmickListModel::updateCount()
{
    // mCount is the last announced count, so a refresh that clears and refills to the same size
    // emits nothing.
    if (rowCount() == mCount)
        return;
    mCount = rowCount();
    emit countChanged();
}

int TilesetGimmickListModel::getIndexByName(const QString &name) const
{
    // The answer is a row number, not an id; of rows with equal text the first wins.
    for (int row = 0; row < rowCount(); row++) {
        if (item(row)->text() == name)
            return row;
    }
    return -1;
}

QVariantList TilesetGimmickListModel::mappingOf(int id) const
{
    for (int row = 0; row < rowCount(); row++) {
        if (item(row)->data(RoleIdValue).toInt() == id)
            return item(row)->data(RoleMappingValue).toList();
    }
    return {};
}

int TilesetGimmickListModel::appendNew()
{
    QList<int> ids;
    for (int row = 0; row < rowCount(); row++)
        ids.append(item(row)->data(RoleIdValue).toInt());
    const int newId = DataSupport::allocateNewId(ids, 1);
    TilesetData *record = tileset();
    QVariantList mapping;
    for (const QPair<int, int> &pos : record ? selectedTiles() : QList<QPair<int, int>>()) {
        // Taken before the append, the count is the position of the new record.
        const int n = recordCount(record, pos.first, pos.second);
        if (mList == TilesetData::ConditionList)
            record->appendSwitchVariableCondition(pos.first, pos.second);
        else
            record->appendSwitchVariableAssign(pos.first, pos.second);
        mapping.append(QVariant(entry(pos.first, pos.second, n)));
    }
    if (logsSteps())
        qDebug() << kSource << functionText("appendNew") << __LINE__ << mapping;
    if (!mapping.isEmpty()) {
        const QVariantList first = mapping.first().toList();
        auto *item = new QStandardItem(label(this->record(record, first[0].toInt(), first[1].toInt(), first[2].toInt())));
        item->setData(newId, RoleIdValue);
        item->setData(mapping, RoleMappingValue);
        // The row goes to the end, even behind a mixed row, and stays unmatched with equal rows
        // until the next refresh().
        appendRow(item);
    }
    updateCount();
    // The id is returned even when there was no tileset or tile to take a record and no row was
    // added.
    return newId;
}

// Given -1, this removes all the records gathered in the mixed row. An unknown id removes nothing
// but still refreshes.
void TilesetGimmickListModel::deleteById(int id)
{
    TilesetData *record = tileset();
    QVariantList mapping = mappingOf(id);
    // Later positions of a tile go first, so that no removal shifts a record still to be removed.
    std::stable_sort(mapping.begin(), mapping.end(), [](const QVariant &a, const QVariant &b) {
        return a.toList().value(2).toInt() > b.toList().value(2).toInt();
    });
    for (const QVariant &value : qAsConst(mapping)) {
        const QVariantList e = value.toList();
        if (!record || e.size() < 3)
            continue;
        if (mList == TilesetData::ConditionList)
            record->removeSwitchVariableCondition(e[0].toInt(), e[1].toInt(), e[2].toInt());
        else
            record->removeSwitchVariableAssign(e[0].toInt(), e[1].toInt(), e[2].toInt());
    }
    // The removals have moved the remaining positions, so the mappings must be rebuilt before
    // another edit.
    refresh();
}

QVariant TilesetGimmickListModel::value(int property, int id) const
{
    const QVariantList mapping = mappingOf(id);
    // Only the first record is read: in a common row the others matched it, in the mixed row they
    // may differ. On an empty mapping value(0) yields an empty list, which the size test below
    // catches.
    const QVariantList first = mapping.value(0).toList();
    TilesetData *record = tileset();
    if (!record || first.size() < 3 || first[0].toInt() < 0 || first[1].toInt() < 0 || first[2].toInt() < 0) {
        qWarning() << kSource << "TilesetGimmickListModel::value" << __LINE__ << "bad id" << id << first;
        return QVariant();
    }
    if (property < 0 || property >= propertyNames().size()) {
        qWarning() << kSource << "TilesetGimmickListModel::value" << __LINE__ << "invalid property value" << property;
        return QVariant();
    }
    const QString key = property == 0 ? QStringLiteral("swtch") : propertyNames()[property];
    const QJsonObject defaults = mList == TilesetData::ConditionList ? TileData::defaultCondition() : TileData::defaultAssign();
    const QJsonObject stored = this->record(record, first[0].toInt(), first[1].toInt(), first[2].toInt());
    return TileData::gimmickFieldValue(defaults, key, stored.value(key).toVariant());
}

void TilesetGimmickListModel::setValue(int property, int id, const QVariant &newValue)
{
    const QVariantList mapping = mappingOf(id);
    if (logsSteps())
        qDebug() << kSource << functionText("setAssignValue") << __LINE__ << mapping;
    TilesetData *record = tileset();
    if (mapping.isEmpty() || !record) {
        qWarning() << kSource << "TilesetGimmickListModel::setValue" << __LINE__ << "bad id" << id << mapping;
        return;
    }
    if (property < 0 || property >= propertyNames().size()) {
        qWarning() << kSource << "TilesetGimmickListModel::setValue" << __LINE__ << "invalid property value" << property;
        return;
    }
    const QString key = property == 0 ? QStringLiteral("swtch") : propertyNames()[property];
    for (const QVariant &value : mapping) {
        const QVariantList e = value.toList();
        if (mList == TilesetData::ConditionList)
            record->setSwitchVariableConditionValue(e[0].toInt(), e[1].toInt(), e[2].toInt(), key, newValue);
        else
            record->setSwitchVariableAssignValue(e[0].toInt(), e[1].toInt(), e[2].toInt(), key, newValue);
    }
    // Only this row's text is renewed. Rows are not matched again, so the id stays valid through a
    // series of edits, even if the row now equals another one.
    const QVariantList first = mapping.first().toList();
    for (int row = 0; row < rowCount(); row++) {
        if (item(row)->data(RoleIdValue).toInt() == id) {
            // Inside a transaction the command has applied the change by now.
            item(row)->setText(label(this->record(record, first[0].toInt(), first[1].toInt(), first[2].toInt())));
            break;
        }
    }
}
