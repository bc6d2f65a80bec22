/*
 * Keeps one row per tileset of the chosen scene, rebuilt from scratch by refresh whenever the
 * scene id or the scene's tileset list changes. Rows hold a copy of the name and the id; the
 * lookups by index take only the id from the row and read the tileset itself from the project.
 */
#include "SceneTilesetListModel.h"

#include "ProjectData.h"
#include "ProjectData/TreeItem.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/TilesetData.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/quick/SceneTilesetListModel";

const TilesetData *tilesetOf(int id)
{
    ProjectData *project = ProjectData::instance();
    return project ? project->collection<TilesetData>().getData(id) : nullptr;
}

} // namespace

SceneTilesetListModel::SceneTilesetListModel(QObject *parent)
    : QStandardItemModel(parent)
{
}

QHash<int, QByteArray> SceneTilesetListModel::roleNames() const
{
    // Replaces the default role names, so delegates see just these two.
    return { { RoleNameValue, "name" }, { RoleIdValue, "id" } };
}

void SceneTilesetListModel::setSceneId(int id)
{
    if (id == mSceneId)
        return;
    mSceneId = id;
    emit sceneIdChanged();
    refresh();
}

void SceneTilesetListModel::refresh()
{
    // The rows and the old scene's connection go before any early return, so a negative or unknown
    // id leaves an empty list that no longer follows the previous scene. Dropping the connection
    // also keeps repeated refreshes from stacking up several.
    clear();
    disconnect(mSceneConnection);
    if (mSceneId < 0)
        return;
    ProjectData *project = ProjectData::instance();
    SceneData *scene = project ? project->collection<SceneData>().getData(mSceneId) : nullptr;
    if (!scene) {
        qWarning() << kSource << "SceneTilesetListModel::refresh" << __LINE__ << "sceneData not found" << mSceneId;
        return;
    }
    mSceneConnection = connect(scene, &SceneData::tilesetIdListChanged, this, &SceneTilesetListModel::onTilesetIdListChanged);
    for (int id : scene->tilesetIdList()) {
        // A tileset the project lost shows under its id; the canvas draws nothing of it.
        const TilesetData *tileset = tilesetOf(id);
        auto *row = new QStandardItem(tileset ? tileset->getName() : QString::number(id));
        row->setData(id, RoleIdValue);
        // The model takes ownership of the row.
        appendRow(row);
    }
}

QString SceneTilesetListModel::getTilesetName(const QModelIndex &index) const
{
    const TilesetData *tileset = tilesetOf(index.isValid() ? index.data(RoleIdValue).toInt() : -1);
    return tileset ? tileset->getName() : QString();
}

int SceneTilesetListModel::getImageId(const QModelIndex &index) const
{
    const TilesetData *tileset = tilesetOf(index.isValid() ? index.data(RoleIdValue).toInt() : -1);
    return tileset ? tileset->imageId() : -1;
}

QModelIndex SceneTilesetListModel::getModelIndexById(int id) const
{
    // Stops at the first match, so an id listed twice gives its upper row.
    const QModelIndexList found = match(index(0, 0), RoleIdValue, id, 1, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? QModelIndex() : found.first();
}

QVariantList SceneTilesetListModel::idList() const
{
    QVariantList ids;
    for (int row = 0; row < rowCount(); row++)
        ids.append(index(row, 0).data(RoleIdValue));
    return ids;
}
