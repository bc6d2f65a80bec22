#ifndef MODIFYLAYERDATACOMMAND_H
#define MODIFYLAYERDATACOMMAND_H

#include "LayerData.h"
#include "RecordEditCommand.h"
#include "tool/PropertyHash.h"

#include <QMap>
#include <QString>
#include <QVariant>
#include <QVector>

#include <array>

class SceneData;

// The undoable change of one layer: a layer value, a grid-size setting (with the grid kept for
// undo), one value of one cell, or the eight quarter values of a cell. Cell edits of one stroke
// fold into the first command, which keeps for every touched cell its value from before the
// stroke; undo and redo swap those values back and forth.
class ModifyLayerDataCommand : public RecordEditCommand
{
public:
    using RecordEditCommand::mergeWith;

    static constexpr int kKind = 2;

    ModifyLayerDataCommand(int sceneId, int layerId, const PropertyHash &target, const QVariant &value,
                           const QString &jumpLink);

    static void Register(int sceneId, int layerId, const PropertyHash &target, const QVariant &value,
                         const QString &jumpLink);

    int kind() const override { return kKind; }
    bool mergeWith(const UndoMergeableCommand *command) override;
    bool apply(const QVariant &value, bool redo, const UndoMergeableCommand *source) override;
    UndoMergeableCommand *clone() const override { return new ModifyLayerDataCommand(*this); }

private:
    // A cell value: (x, y) and, for quarters, (sx, sy).
    using CellKey = std::array<int, 4>;

    ModifyLayerDataCommand(const ModifyLayerDataCommand &other) = default;

    LayerData *layer(int *index) const;
    bool cellValue(LayerData *layer, int layerIndex, const QString &target, const QVariant &value, bool redo,
                   const ModifyLayerDataCommand *source);
    bool gridSize(LayerData *layer, const QString &target, const QVariant &value, bool redo, bool merging);
    bool quarters(LayerData *layer, int layerIndex, const QVariant &value, bool redo, bool merging);
    bool hoverTiles(LayerData *layer, const QVariant &value, const ModifyLayerDataCommand *source);
    static int *cellMember(LayerData::TileData *cell, const QString &target, const CellKey &key);
    static CellKey keyOf(const PropertyHash &target);
    void notifyTileChanged(int layerIndex) const;

    int mSceneId;
    int mLayerId;
    bool mFirstApply = true;
    QVector<LayerData::TileData> mGridBackup;
    int mGridBackupWidth = 0;
    LayerData::TileData mQuarterBackup;
    QMap<int, LayerData::TileData> mHoverBackup;
    // Per touched cell value, what it held before the stroke (or after, once undone).
    QMap<CellKey, int> mSwapped;
};

#endif // MODIFYLAYERDATACOMMAND_H
