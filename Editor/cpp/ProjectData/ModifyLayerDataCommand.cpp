#include "ModifyLayerDataCommand.h"

#include "ProjectData.h"
#include "RecordEdit.h"
#include "SceneData.h"
#include "TileData.h"
#include "UndoRedo.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/ProjectData/ModifyLayerDataCommand";

bool isCellTarget(const QString &target)
{
    return target == "tilesetId" || target == "tileX" || target == "tileY" || target == "subTileX"
           || target == "subTileY";
}

// The operations a hover-tile command knows; another folds into nothing.
bool isHoverOperation(const QString &operation)
{
    return operation == "insert" || operation == "delete" || operation == "move" || operation == "clear";
}

bool isGridTarget(const QString &target)
{
    return target == "tileWidth" || target == "tileHeight" || target == "flipScreenWidth"
           || target == "flipScreenHeight" || target == "horzScreenCount" || target == "vertScreenCount";
}

} // namespace

ModifyLayerDataCommand::ModifyLayerDataCommand(int sceneId, int layerId, const PropertyHash &target,
                                               const QVariant &value, const QString &jumpLink)
    : RecordEditCommand(target, value, jumpLink)
    , mSceneId(sceneId)
    , mLayerId(layerId)
{
    setText(QString("ModifyLayerDataCommand(%1: %2, %3)").arg(layerId).arg(targetText(target), value.toString()));
}

void ModifyLayerDataCommand::Register(int sceneId, int layerId, const PropertyHash &target, const QVariant &value,
                                      const QString &jumpLink)
{
    UndoRedo *undoRedo = UndoRedo::instance();
    if (!undoRedo)
        return;
    RecordEdit edit("ModifyLayerDataCommand");
    undoRedo->addCommand(new ModifyLayerDataCommand(sceneId, layerId, target, value, jumpLink));
}

LayerData *ModifyLayerDataCommand::layer(int *index) const
{
    ProjectData *project = ProjectData::instance();
    SceneData *scene = project ? project->collection<SceneData>().getData(mSceneId) : nullptr;
    *index = -1;
    if (!scene)
        return nullptr;
    for (int i = 0; i < scene->layerList.size(); i++) {
        if (scene->layerList[i]->id == mLayerId) {
            *index = i;
            return scene->layerList[i];
        }
    }
    return nullptr;
}

bool ModifyLayerDataCommand::mergeWith(const UndoMergeableCommand *command)
{
    const auto *other = dynamic_cast<const ModifyLayerDataCommand *>(command);
    if (!other)
        return false;
    if (other->mSceneId != mSceneId || other->mLayerId != mLayerId) {
        qDebug() << kSource << "ModifyLayerDataCommand::mergeWith" << __LINE__ << "unmerged(2)" << mSceneId
                 << other->mSceneId << mLayerId << other->mLayerId;
        return false;
    }
    const QString target = mTarget.getString("target", QString());
    if (isCellTarget(target) || target == "updateHoverTile") {
        if (other->mTarget.getString("target", QString()) != target)
            return false;
    } else if (!(other->mTarget == mTarget)) {
        return false;
    }
    return apply(other->mValue, false, other);
}

bool ModifyLayerDataCommand::apply(const QVariant &value, bool redo, const UndoMergeableCommand *source)
{
    int index = -1;
    LayerData *target = layer(&index);
    if (!target) {
        qWarning() << kSource << "ModifyLayerDataCommand::apply" << __LINE__ << "layer not found" << mSceneId << mLayerId;
        return false;
    }
    // A running test play is sent the scene again, whatever the edit, its undo or its merge.
    if (ProjectData *project = ProjectData::instance(); project && mSceneId >= 0)
        project->setPlayerSceneDataDirty(mSceneId);
    const bool merging = source != nullptr;
    const QString name = mTarget.getString("target", QString());
    if (isCellTarget(name))
        return cellValue(target, index, name, value, redo, static_cast<const ModifyLayerDataCommand *>(source));
    if (isGridTarget(name))
        return gridSize(target, name, value, redo, merging);
    if (name == "subTile")
        return quarters(target, index, value, redo, merging);
    if (name == "updateHoverTile")
        return hoverTiles(target, value, static_cast<const ModifyLayerDataCommand *>(source));
    if (name == "name" || name == "layerMoveSpeed" || name == "sceneId") {
        if (redo)
            mOldValue = target->value(name);
        target->assignValue(name, value);
        if (!merging)
            return false;
        mValue = value;
        return true;
    }
    return false;
}

ModifyLayerDataCommand::CellKey ModifyLayerDataCommand::keyOf(const PropertyHash &target)
{
    return { target.getInt("screenTileX", -1), target.getInt("screenTileY", -1), target.getInt("sx", -1),
             target.getInt("sy", -1) };
}

int *ModifyLayerDataCommand::cellMember(LayerData::TileData *cell, const QString &target, const CellKey &key)
{
    if (!cell)
        return nullptr;
    if (target == "tilesetId")
        return &cell->tilesetId;
    if (target == "tileX")
        return &cell->tileX;
    if (target == "tileY")
        return &cell->tileY;
    if (!LayerData::TileData::isQuarter(key[2], key[3]))
        return nullptr;
    return target == "subTileX" ? &cell->subTileX[key[2]][key[3]] : &cell->subTileY[key[2]][key[3]];
}

bool ModifyLayerDataCommand::cellValue(LayerData *layer, int layerIndex, const QString &target, const QVariant &value,
                                       bool redo, const ModifyLayerDataCommand *source)
{
    if (mTarget.getInt("screenTileX", -1) < 0)
        return false;
    if (target == "tileX")
        qDebug() << kSource << "ModifyLayerDataCommand::apply" << __LINE__ << target << mSwapped.values();
    if (source) {
        const CellKey key = keyOf(source->mTarget);
        int *member = cellMember(layer->tileData(key[0], key[1]), target, key);
        if (!member)
            return false;
        if (!mSwapped.contains(key))
            mSwapped.insert(key, source->mSwapped.value(key, *member));
        *member = value.toInt();
        return true;
    }
    if (mFirstApply && redo) {
        mFirstApply = false;
        const CellKey key = keyOf(mTarget);
        int *member = cellMember(layer->tileData(key[0], key[1]), target, key);
        if (!member)
            return false;
        mSwapped.insert(key, *member);
        *member = value.toInt();
        notifyTileChanged(layerIndex);
        return false;
    }
    for (auto it = mSwapped.begin(); it != mSwapped.end(); ++it) {
        if (int *member = cellMember(layer->tileData(it.key()[0], it.key()[1]), target, it.key()))
            std::swap(*member, it.value());
    }
    return false;
}

bool ModifyLayerDataCommand::gridSize(LayerData *layer, const QString &target, const QVariant &value, bool redo,
                                      bool merging)
{
    if (merging)
        return false;
    mAcceptsMerge = false;
    if (redo) {
        mOldValue = layer->value(target);
        mGridBackup = layer->grid();
        mGridBackupWidth = layer->horzLayoutTileCount();
        qDebug() << kSource << "ModifyLayerDataCommand::apply" << __LINE__ << target << layer->horzLayoutTileCount()
                 << layer->vertLayoutTileCount() << mGridBackup.size();
    }
    layer->assignValue(target, value);
    if (!redo && !mGridBackup.isEmpty() && mGridBackupWidth == layer->horzLayoutTileCount()
        && mGridBackup.size() == layer->grid().size())
        layer->grid() = mGridBackup;
    return false;
}

bool ModifyLayerDataCommand::quarters(LayerData *layer, int layerIndex, const QVariant &value, bool redo, bool merging)
{
    if (merging)
        return false;
    mAcceptsMerge = false;
    LayerData::TileData *cell = layer->tileData(mTarget.getInt("screenTileX", -1), mTarget.getInt("screenTileY", -1));
    if (!cell)
        return false;
    if (!redo) {
        for (int sx = 0; sx < 2; sx++) {
            for (int sy = 0; sy < 2; sy++) {
                cell->subTileX[sx][sy] = mQuarterBackup.subTileX[sx][sy];
                cell->subTileY[sx][sy] = mQuarterBackup.subTileY[sx][sy];
            }
        }
        return false;
    }
    mQuarterBackup = *cell;
    const QStringList numbers = value.toString().split(',');
    if (numbers.size() != 8)
        return false;
    for (int k = 0; k < 4; k++) {
        cell->subTileX[k % 2][k / 2] = numbers[2 * k].toInt();
        cell->subTileY[k % 2][k / 2] = numbers[2 * k + 1].toInt();
    }
    if (mFirstApply) {
        mFirstApply = false;
        notifyTileChanged(layerIndex);
    }
    return false;
}

// A folded command has already changed the table in its own first doing; this command keeps the
// table from before the first of them, so one undo takes the whole run back.
bool ModifyLayerDataCommand::hoverTiles(LayerData *layer, const QVariant &value, const ModifyLayerDataCommand *source)
{
    if (source)
        return isHoverOperation(source->mTarget.getString("operation", QString()));
    if (mFirstApply) {
        mFirstApply = false;
        mHoverBackup = layer->hoverTiles();
        layer->applyHoverTileOperation(mTarget, value);
        return false;
    }
    std::swap(layer->hoverTileTable(), mHoverBackup);
    return false;
}

// Only the first doing tells the canvas; undo and redo refresh the layer through the stroke's
// refresh requests.
void ModifyLayerDataCommand::notifyTileChanged(int layerIndex) const
{
    if (ProjectData *project = ProjectData::instance())
        emit project->sceneLayerTileChanged(mSceneId, layerIndex, mTarget.getInt("screenTileX", -1),
                                            mTarget.getInt("screenTileY", -1));
}
