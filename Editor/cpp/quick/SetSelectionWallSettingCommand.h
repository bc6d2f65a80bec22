#ifndef SETSELECTIONWALLSETTINGCOMMAND_H
#define SETSELECTIONWALLSETTINGCOMMAND_H

#include <QList>
#include <QPointer>
#include <QUndoCommand>

class TilesetImageItem;

namespace TilesetImageItemNs {

// The walls of the selected tiles of a tileset image set in one step. It keeps each changed
// tile's old wall byte; a tile visited twice is kept twice with the same byte.
class SetSelectionWallSettingCommand : public QUndoCommand
{
public:
    struct TileWalls {
        int tileX;
        int tileY;
        int oldWalls;
    };

    // A wall index below 0 makes value a whole wall byte.
    SetSelectionWallSettingCommand(int wallIndex, int value, int tilesetId, const QList<TileWalls> &tiles,
                                   TilesetImageItem *item);
    ~SetSelectionWallSettingCommand() override = default;

    void undo() override;
    void redo() override;

    static int newWalls(int oldWalls, int wallIndex, int value);

private:
    void finish();

    int mWallIndex;
    int mValue;
    int mTilesetId;
    QList<TileWalls> mTiles;
    QPointer<TilesetImageItem> mItem;
};

} // namespace TilesetImageItemNs

#endif // SETSELECTIONWALLSETTINGCOMMAND_H
