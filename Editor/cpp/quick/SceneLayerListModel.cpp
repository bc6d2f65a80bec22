/*
 * Lists a scene's layers as rows and carries renames and moves over to the scene. A row's position
 * equals the layer's index, and applyMove relies on this when it moves rows and layers in step.
 * refresh restores that match from the scene, so it has to run after layers were changed
 * elsewhere.
 */
#include "SceneLayerListModel.h"

#include "ProjectData.h"
#include "ProjectData/LayerData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/TreeItem.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/quick/SceneLayerListModel";

} // namespace

SceneLayerListModel::SceneLayerListModel(QObject *parent)
    : QStandardItemModel(parent)
{
}

QHash<int, QByteArray> SceneLayerListModel::roleNames() const
{
    return { { RoleNameValue, "name" }, { RoleIdValue, "id" }, { RoleIndexValue, "index" } };
}

void SceneLayerListModel::setItemId(int id)
{
    if (id == mItemId)
        return;
    mItemId = id;
    emit itemIdChanged();
    refresh();
}

SceneData *SceneLayerListModel::scene() const
{
    ProjectData *project = ProjectData::instance();
    return project && mItemId >= 0 ? project->collection<SceneData>().getData(mItemId) : nullptr;
}

int SceneLayerListModel::maxLayerCount()
{
    return SceneData::kMaxLayerCount;
}

void SceneLayerListModel::refresh()
{
    qDebug() << kSource << "SceneLayerListModel::refresh" << __LINE__ << mItemId;
    const SceneData *data = scene();
    if (!data) {
        clear();
        return;
    }
    // Existing rows are rewritten in place and only the difference is added or removed. With 5
    // rows and 3 layers, rows 0 to 2 are updated and the last 2 removed.
    const int count = data->layerList.size();
    for (int i = 0; i < count; i++) {
        const LayerData *layer = data->layerList[i];
        QStandardItem *row = item(i);
        if (!row) {
            row = new QStandardItem;
            appendRow(row);
        }
        row->setText(layer->name());
        row->setData(layer->id, RoleIdValue);
        row->setData(i, RoleIndexValue);
    }
    if (rowCount() > count)
        removeRows(count, rowCount() - count);
}

// Hides the clear of QStandardItemModel, which would also drop the columns and headers; here just
// the rows go.
void SceneLayerListModel::clear()
{
    qDebug() << kSource << "SceneLayerListModel::clear" << __LINE__;
    removeRows(0, rowCount());
}

int SceneLayerListModel::getIdByIndex(int index) const
{
    const QStandardItem *row = index >= 0 && index < rowCount() ? item(index) : nullptr;
    return row ? row->data(RoleIdValue).toInt() : -1;
}

int SceneLayerListModel::getIndexById(int id) const
{
    for (int i = 0; i < rowCount(); i++) {
        if (getIdByIndex(i) == id)
            return i;
    }
    return -1;
}

void SceneLayerListModel::applyMove(const QVariant &moveList)
{
    const QVariantList pairs = moveList.toList();
    const int count = rowCount();
    // Without a scene nothing is moved, so the rows cannot drift away from the layers.
    SceneData *data = scene();
    if (!data)
        return;
    QList<int> order;
    for (int i = 0; i < count; i++)
        order.append(i);
    if (!pairs.isEmpty()) {
        // The pairs are read as the steps of one drag: the source of the first and the target of
        // the last count. The pairs [0, 1] and [1, 2] therefore mean a move from 0 to 2.
        int src = pairs.first().toList().value(0, -1).toInt();
        const int dst = pairs.last().toList().value(1, -1).toInt();
        qDebug() << kSource << "SceneLayerListModel::applyMove" << __LINE__ << src << dst;
        if (src < 0 || src >= count || dst < 0 || dst >= count) {
            qDebug() << kSource << "SceneLayerListModel::applyMove" << __LINE__ << "out of range";
        } else {
            // One swap of neighbours at a time, each a move of its own in the scene.
            const int step = dst > src ? 1 : -1;
            for (; src != dst; src += step) {
                // takeRow releases the row without deleting it, so the same item goes back in one
                // place further.
                insertRow(src + step, takeRow(src));
                data->moveLayer(src, src + step);
                order.move(src, src + step);
            }
        }
    }
    // Inverts order into a map from old index to new. Moving 0 to 2 among three layers makes order
    // 1, 2, 0 and the map 2, 0, 1. Without a valid move the map leaves each index as it is.
    QList<int> map;
    for (int i = 0; i < count; i++)
        map.append(order.indexOf(i));
    data->replaceLayerIndex(map);
    // Moved rows still carry their old index, so the index role is numbered again by position.
    for (int i = 0; i < count; i++)
        item(i)->setData(i, RoleIndexValue);
}

void SceneLayerListModel::updateName(int layerId, const QString &name)
{
    SceneData *data = scene();
    if (!data)
        return;
    if (LayerData *layer = data->getLayerDataById(layerId))
        layer->setName(name);
    // The row's text is set directly, which spares a full refresh after a rename.
    const int row = getIndexById(layerId);
    if (row >= 0)
        item(row)->setText(name);
}
