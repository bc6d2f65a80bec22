/*
 * Holds the object's id for the derived list models, resolves it to the object and finds rows by
 * id.
 */
#include "ObjectItemListModel.h"

#include "ProjectData.h"
#include "ProjectData/ObjectData.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/quick/ObjectItemListModel";

} // namespace

ObjectItemListModel::ObjectItemListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    setColumnCount(1);
}

void ObjectItemListModel::setItemId(int id)
{
    if (mItemId == id)
        return;
    qDebug() << kSource << metaObject()->className() << "setItemId" << id << mItemId;
    mItemId = id;
    // Sent before the rows are read again, so a directly connected handler still sees the previous
    // object's rows.
    emit itemIdChanged();
    refresh();
}

ObjectData *ObjectItemListModel::lookUp() const
{
    ProjectData *project = ProjectData::instance();
    // A negative id means that no object is set and is not passed to the collection.
    return project && mItemId >= 0 ? project->collection<ObjectData>().getData(mItemId) : nullptr;
}

ObjectData *ObjectItemListModel::object(const char *function, const char *missing) const
{
    ObjectData *found = lookUp();
    if (!found)
        qWarning() << kSource << function << missing << mItemId;
    return found;
}

int ObjectItemListModel::rowOfId(int idRole, int id) const
{
    for (int row = 0; row < rowCount(); row++) {
        // The first match wins, so ids must be unique within the list.
        if (item(row)->data(idRole).toInt() == id)
            return row;
    }
    return -1;
}
