/*
 * Holds a flat, one-column list of referring records, each item carrying its jump target in its
 * roles; refresh here only empties the list, and appendReferrer adds one row at a time.
 */
#include "ResourceReferrerListModel.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/quick/ResourceReferrerListModel";

} // namespace

ResourceReferrerListModel::ResourceReferrerListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    setColumnCount(1);
}

QHash<int, QByteArray> ResourceReferrerListModel::roleNames() const
{
    return { { RoleName, "name" }, { RoleRegion, "region" }, { RoleSubRegion, "subRegion" }, { RoleId, "id" } };
}

int ResourceReferrerListModel::getIdByIndex(const QModelIndex &index) const
{
    // An invalid index yields a null item, hence the -1.
    const QStandardItem *item = itemFromIndex(index);
    const int id = item ? item->data(RoleId).toInt() : -1;
    qDebug() << kSource << "ResourceReferrerListModel::getIdByIndex" << __LINE__ << index << id;
    return id;
}

void ResourceReferrerListModel::refresh()
{
    // clear also resets the column count to 0, so it has to be set again.
    clear();
    setColumnCount(1);
}

void ResourceReferrerListModel::appendReferrer(const QString &text, int region, int subRegion, int id)
{
    auto *item = new QStandardItem(text);
    item->setData(region, RoleRegion);
    item->setData(subRegion, RoleSubRegion);
    item->setData(id, RoleId);
    // Standard items are editable unless told otherwise.
    item->setEditable(false);
    appendRow(item);
    qDebug() << kSource << "ResourceReferrerListModel::appendReferrer" << __LINE__ << text << region << subRegion << id;
}
