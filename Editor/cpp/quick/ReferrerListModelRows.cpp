// The "used by" rows of ReferrerListModel; its clean-ups are in ReferrerListModel.cpp.

#include "ReferrerListModel.h"

#include "ProjectData.h"
#include "quick/ReferrerSections.h"
#include "quick/ReferrerWalk.h"

ReferrerListModel::ReferrerListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    setColumnCount(1);
}

QHash<int, QByteArray> ReferrerListModel::roleNames() const
{
    return { { RoleName, "name" }, { RoleReference, "reference" } };
}

QList<ReferrerEntry> ReferrerListModel::entriesOf(int dataType, int owner, int id)
{
    // A field that holds none names no item: a page with nothing chosen lists nothing.
    if (!ProjectData::instance() || id < 0)
        return {};
    ReferrerWalk walk;
    switch (dataType) {
    case ProjectData::DataTypeVariable: ReferrerSections::variables(walk, owner, id); break;
    case ProjectData::DataTypeSwitch: ReferrerSections::switches(walk, owner, id); break;
    case ProjectData::DataTypeImage: ReferrerSections::images(walk, id); break;
    case ProjectData::DataTypeFont: ReferrerSections::fonts(walk, id); break;
    case ProjectData::DataTypeText: ReferrerSections::texts(walk, id); break;
    case ProjectData::DataTypeMovie: ReferrerSections::movies(walk, id); break;
    case ProjectData::DataTypeBgm:
    case ProjectData::DataTypeSe:
    case ProjectData::DataTypeVoice: ReferrerSections::sounds(walk, dataType, id); break;
    case ProjectData::DataTypeAnimOnly: ReferrerSections::animOnly(walk, id); break;
    default: break;
    }
    return walk.entries();
}

void ReferrerListModel::setObjectId(int objectId)
{
    if (objectId == mObjectId)
        return;
    mObjectId = objectId;
    emit objectIdChanged();
    refresh();
}

void ReferrerListModel::setItemId(int itemId)
{
    if (itemId == mItemId)
        return;
    mItemId = itemId;
    emit itemIdChanged();
    refresh();
}

void ReferrerListModel::setDataType(int dataType)
{
    if (dataType == mDataType)
        return;
    mDataType = dataType;
    emit dataTypeChanged();
    refresh();
}

void ReferrerListModel::setFilterText(const QString &filterText)
{
    if (filterText == mFilterText)
        return;
    mFilterText = filterText;
    emit filterTextChanged();
    applyFilter();
}

void ReferrerListModel::refresh()
{
    removeRows(0, rowCount());
    rebuild();
    applyFilter();
}

// The material kinds list their users; scenes, objects, animations and the other kinds list
// nothing here.
void ReferrerListModel::rebuild()
{
    mEntryList = entriesOf(mDataType, mObjectId, mItemId);
}

ReferrerEntry ReferrerListModel::shownEntry(int row) const
{
    const QModelIndex at = index(row, 0);
    return { data(at, RoleName).toString(), data(at, RoleReference).toString() };
}

void ReferrerListModel::insertEntry(int row, const ReferrerEntry &entry)
{
    auto *item = new QStandardItem(entry.name);
    item->setData(entry.reference, RoleReference);
    item->setEditable(false);
    insertRow(row, item);
}

// The shown rows become the entries whose location holds the filter text, keeping the rows
// that stay so that a view keeps its items while the user types.
void ReferrerListModel::applyFilter()
{
    QList<ReferrerEntry> wanted;
    for (const ReferrerEntry &entry : qAsConst(mEntryList)) {
        if (entry.name.contains(mFilterText))
            wanted.append(entry);
    }
    int bound = wanted.size();
    for (int row = rowCount() - 1; row >= 0; row--) {
        const int match = wanted.mid(0, bound).lastIndexOf(shownEntry(row));
        if (match < 0) {
            removeRow(row);
            continue;
        }
        for (int i = match + 1; i < bound; i++)
            insertEntry(row + i - match, wanted[i]);
        bound = match;
    }
    for (int i = 0; i < bound; i++)
        insertEntry(i, wanted[i]);
}
