/*
 * Keeps one row for each emitter of a particle animation and carries renames and moves into the
 * project data. refresh() builds the rows anew with every emitter visible, while refreshPartial()
 * merges them. The index role repeats the row number, so renumber() has to follow whatever shifts
 * rows. Rows and particleList must stay in the same order, because applyMove uses one index for
 * both.
 */
#include "AnimParticleLayerListModel.h"

#include "RowMerge.h"
#include "ProjectData.h"
#include "ProjectData/AnimParticle.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/TreeItem.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/quick/AnimParticleLayerListModel";

} // namespace

AnimParticleLayerListModel::AnimParticleLayerListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    setColumnCount(1);
}

QHash<int, QByteArray> AnimParticleLayerListModel::roleNames() const
{
    return { { RoleNameValue, "name" }, { RoleIdValue, "id" }, { RoleIndexValue, "index" }, { RoleVisibleValue, "visible" } };
}

void AnimParticleLayerListModel::setItemId(int id)
{
    if (id == mItemId)
        return;
    qDebug() << kSource << "AnimParticleLayerListModel::setItemId" << id;
    mItemId = id;
    // Emitted before the rows are rebuilt, so a directly connected handler still sees the rows of
    // the previous animation.
    emit itemIdChanged();
    refresh();
}

// Looked up on each call instead of being stored. An animation of another type counts as none, so
// callers need just one null test.
AnimationData *AnimParticleLayerListModel::animation() const
{
    ProjectData *project = ProjectData::instance();
    AnimationData *data = project ? project->collection<AnimationData>().getData(mItemId) : nullptr;
    return data && data->type == AnimationData::Particle ? data : nullptr;
}

// Dereferences animation() without a test, so the caller has to make sure it exists and that index
// lies within particleList.
QStandardItem *AnimParticleLayerListModel::newRow(int index) const
{
    const AnimParticle &layer = animation()->particleList.at(index);
    auto *row = new QStandardItem(layer.textField("name"));
    row->setData(layer.id(), RoleIdValue);
    row->setData(index, RoleIndexValue);
    row->setData(true, RoleVisibleValue);
    return row;
}

void AnimParticleLayerListModel::renumber()
{
    for (int row = 0; row < rowCount(); row++)
        item(row)->setData(row, RoleIndexValue);
}

void AnimParticleLayerListModel::refresh()
{
    removeRows(0, rowCount());
    if (AnimationData *data = animation()) {
        for (int i = 0; i < data->particleList.size(); i++)
            appendRow(newRow(i));
    }
}

void AnimParticleLayerListModel::refreshPartial()
{
    AnimationData *data = animation();
    if (!data)
        return;
    QList<int> ids;
    for (const AnimParticle &layer : data->particleList)
        ids.append(layer.id());
    // The ids are in list order, so a position in ids is also the emitter index that newRow
    // expects.
    mergeRowsWithIds(this, RoleIdValue, ids, [this](int index) { return newRow(index); });
    // Surviving rows still carry their old index. When the first of three emitters is deleted, the
    // second moves to row 0 but keeps index 1 until this call.
    renumber();
}

int AnimParticleLayerListModel::getIdByIndex(int index) const
{
    return index >= 0 && index < rowCount() ? item(index)->data(RoleIdValue).toInt() : -1;
}

// Returns the first row with the id, or null. The item still belongs to the model.
QStandardItem *AnimParticleLayerListModel::rowOf(int id) const
{
    for (int row = 0; row < rowCount(); row++) {
        if (item(row)->data(RoleIdValue).toInt() == id)
            return item(row);
    }
    return nullptr;
}

QVariant AnimParticleLayerListModel::getData(int id, const QString &propertyName) const
{
    QStandardItem *row = rowOf(id);
    if (!row) {
        qWarning() << kSource << "AnimParticleLayerListModel::getData" << "id not found" << id << propertyName;
        return QVariant();
    }
    if (propertyName != "visible") {
        qWarning() << kSource << "AnimParticleLayerListModel::getData" << "propertyName not found" << id << propertyName;
        return QVariant();
    }
    return row->data(RoleVisibleValue);
}

void AnimParticleLayerListModel::setData(int id, const QString &propertyName, const QVariant &value)
{
    QStandardItem *row = rowOf(id);
    if (!row) {
        qWarning() << kSource << "AnimParticleLayerListModel::setData" << "id not found" << id << propertyName << value;
        return;
    }
    if (propertyName != "visible") {
        qWarning() << kSource << "AnimParticleLayerListModel::setData" << "propertyName not found" << id << propertyName
                   << value;
        return;
    }
    row->setData(value.toBool(), RoleVisibleValue);
}

void AnimParticleLayerListModel::updateName(int layerId, const QString &name)
{
    AnimationData *data = animation();
    // The emitter has to exist in the project before anything is written, so an unknown id changes
    // neither the project nor a row.
    if (!data || !data->getParticle(layerId))
        return;
    ProjectData::instance()->setAnimParticleLayerValue(mItemId, layerId, "name", name);
    if (QStandardItem *row = rowOf(layerId))
        row->setData(name, RoleNameValue);
}

void AnimParticleLayerListModel::applyMove(const QVariant &moveList)
{
    AnimationData *data = animation();
    const QVariantList moves = moveList.toList();
    if (!data)
        return;
    if (!moves.isEmpty()) {
        // Only the start of the first pair and the end of the last count: [[1,2],[2,3]] gives from
        // 1 and to 3.
        const int from = moves.first().toList().value(0).toInt();
        const int to = moves.last().toList().value(1).toInt();
        if (from < 0 || from >= rowCount() || to < 0 || to >= rowCount()) {
            qDebug() << kSource << "AnimParticleLayerListModel::applyMove" << "out of range" << from << to;
        } else {
            // Each step swaps the row and the emitter with the same neighbour, which keeps both
            // orders equal. From 3 to 1 the swaps are (3,2) and (2,1). The row items are moved,
            // not rebuilt, so they keep their visibility.
            for (int f = from; f != to; f += from < to ? 1 : -1) {
                const int g = from < to ? f + 1 : f - 1;
                insertRow(g, takeRow(f));
                data->exchangeParticleLayers(f, g);
            }
        }
    }
    renumber();
}
