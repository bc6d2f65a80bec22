#ifndef MODIFYTILESETDATACOMMAND_H
#define MODIFYTILESETDATACOMMAND_H

#include "TileData.h"
#include "RecordEditCommand.h"
#include "tool/PropertyHash.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QVariant>

class TilesetData;

// The one undoable edit of a tileset: a property of the tileset, an attribute or a whole list
// of one tile, the creation or removal of a tile's entry, the clearing or copying of a settings
// group, a tile count (with the tiles beyond it), or an id inside a tile's gimmick lists.
// Value edits keep the old value and take later edits of the same target into themselves;
// table operations and tile counts keep what they removed and never merge.
class ModifyTilesetDataCommand : public RecordEditCommand
{
public:
    using RecordEditCommand::mergeWith;
    using TilePos = QPair<int, int>;

    static constexpr int kKind = 3;

    ModifyTilesetDataCommand(int tilesetId, const PropertyHash &target, const QVariant &value, const QString &jumpLink);

    // Pushes the edit; a smaller tile count first clears the scene cells that show tiles beyond it.
    static void Register(int tilesetId, const PropertyHash &target, const QVariant &value, const QString &jumpLink);
    // The same edit on a record that is not recorded: applied at once.
    static void applyDirectly(TilesetData *tileset, const PropertyHash &target, const QVariant &value);

    int kind() const override { return kKind; }
    bool mergeWith(const UndoMergeableCommand *command) override;
    bool apply(const QVariant &value, bool redo, const UndoMergeableCommand *source) override;
    UndoMergeableCommand *clone() const override { return new ModifyTilesetDataCommand(*this); }

private:
    ModifyTilesetDataCommand(const ModifyTilesetDataCommand &other) = default;

    TilesetData *tileset() const;
    bool valueEdit(const QVariant &current, const QVariant &value, bool redo, bool merging,
                   const std::function<void(const QVariant &)> &assign);
    bool tableOperation(TilesetData *tileset, const QString &target, const QVariant &value, bool redo);
    void tileCount(TilesetData *tileset, bool horizontal, int count, bool redo);
    bool idRewrite(TileData *tile, bool assign, const QVariant &value, bool redo, bool merging);
    bool tileList(TileData *tile, const QString &target, const QVariant &value, bool redo, bool merging);
    static QString tileField(const QString &target, const PropertyHash &hash);

    int mTilesetId;
    QMap<TilePos, TileData> mSavedTiles;
    QMap<TilePos, QList<QList<int>>> mSavedAnimationKeyTiles;
    TilesetData *mDetached = nullptr;
};

#endif // MODIFYTILESETDATACOMMAND_H
