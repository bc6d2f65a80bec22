#ifndef TILESETANIMATIONMODEL_H
#define TILESETANIMATIONMODEL_H

#include "TileSelectionModel.h"

#include <QVariant>

class TileData;
class TilesetData;

// The animations of the selected tiles of a tileset as one merged timeline: a row per time at
// which any selected tile starts a key. Edits of a row become edits of every selected tile's
// own keys through the tileset record, so that all of them follow the same timeline. Times
// are in 1/300 s. The model holds no tile data; the panel refreshes it.
class TilesetAnimationModel : public TileSelectionModel
{
    Q_OBJECT
    Q_PROPERTY(int RoleName READ roleName CONSTANT)
    Q_PROPERTY(int RoleIndex READ roleIndex CONSTANT)
    Q_PROPERTY(int RoleSelection READ roleSelection CONSTANT)
    Q_PROPERTY(int RoleKey READ roleKey CONSTANT)
    Q_PROPERTY(int RoleTime READ roleTime CONSTANT)
    Q_PROPERTY(int RoleDuration READ roleDuration CONSTANT)

public:
    enum Role { RoleIndexValue = 257, RoleSelectionValue, RoleKeyValue, RoleTimeValue, RoleDurationValue };

    explicit TilesetAnimationModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    int roleName() const { return Qt::DisplayRole; }
    int roleIndex() const { return RoleIndexValue; }
    int roleSelection() const { return RoleSelectionValue; }
    int roleKey() const { return RoleKeyValue; }
    int roleTime() const { return RoleTimeValue; }
    int roleDuration() const { return RoleDurationValue; }

    void refresh() override;
    Q_INVOKABLE int getIndexByName(const QString &name) const;
    Q_INVOKABLE void appendNew();
    Q_INVOKABLE void deleteByTime(int time300);
    Q_INVOKABLE void setDuration(int time300, int duration300);
    Q_INVOKABLE void updateSelection(int time300, const QVariant &selection);

    // Whether [x, y, width, height] rectangles fill one rectangle exactly; out then holds it.
    static bool mergeSelectionList(const QVariantList &list, QVariantList &out);

private:
    QList<QPoint> selectedTiles() const;
    // The tile's record when it has keys, else null.
    static const TileData *keyedTile(const TilesetData *tileset, const QPoint &tile);
    int rowOfTime(int time300) const;
    QVariantList rowTiles(const TilesetData *tileset, const QList<QPoint> &tiles, int time300) const;

};

#endif // TILESETANIMATIONMODEL_H
