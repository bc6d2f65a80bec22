#ifndef TILEDATA_H
#define TILEDATA_H

#include "FieldRecord.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariant>

class JsonWrapper;

// One key of a tile's animation: the tile of the same tileset shown, and for how long (1/300 s).
struct TileAnimationKey {
    int keyTileX = 0;
    int keyTileY = 0;
    int duration300 = 3;

    bool operator==(const TileAnimationKey &other) const
    {
        return keyTileX == other.keyTileX && keyTileY == other.keyTileY && duration300 == other.duration300;
    }
};

// Every setting of one tile of a tileset: walls, effects on objects, colour, physics, memo
// (group 0 "basic"), animation keys (group 1) and the gimmick (group 2). A plain value: the
// tileset records and undoes its changes. The switch and variable conditions and assignments
// of the gimmick are kept as their JSON objects, which the reference walks rewrite in place.
class TileData : public FieldRecord<TileData>
{
public:
    enum Group { GroupAll = -1, GroupAllButWalls = -2, GroupBasic = 0, GroupAnimation = 1, GroupGimmick = 2 };

    TileData();
    TileData(int tileX, int tileY);

    static const FieldTable<TileData> &fieldTable();
    // The group of a value member; -1 for none.
    static int groupOf(const QString &key);

    // Null, with a debug line, when the entry cannot be read.
    static TileData *fromJson(const JsonWrapper &json, int tileX, int tileY);
    QString toJson(bool withWallSetting, bool excludeUnused) const;

    int tileX() const { return mTileX; }
    int tileY() const { return mTileY; }
    quint8 wallSetting() const { return mWallSetting; }
    void setWallSetting(quint8 flags) { mWallSetting = flags; }

    bool compare(const TileData &other) const;
    bool isDefault(int group) const;
    void clear(int group);
    void copy(const TileData &other, int group);

    // Animation keys; times in 1/300 s.
    QList<TileAnimationKey> tileAnimationList;
    void appendTileAnimationKey(int keyTileX, int keyTileY, int duration300);
    int animationKeyCount() const { return tileAnimationList.size(); }
    // [keyTileX, keyTileY, duration300]; the int 0 for an index outside the list.
    QVariant animationKeyByIndex(int index) const;
    int animationKeyTime300(int index) const;
    int animationKeyIndexByTime300(int time300, bool inclusive) const;
    int getInsertedAnimationKeyIndexByTime300(int time300, bool *exists) const;
    void setTileAnimationDuration300(int time300, int duration300);
    void setTileAnimationKey(int time300, int keyTileX, int keyTileY, int duration300);
    void setTileAnimationKeyTile(int time300, int keyTileX, int keyTileY);
    void removeTileAnimationKeyByTime300(int time300);

    QList<QJsonObject> switchVariableConditionList;
    QList<QJsonObject> switchVariableAssignList;

    // The list texts the tileset edit command carries.
    static QString tileAnimationListToJson(const QList<TileAnimationKey> &list);
    static QList<TileAnimationKey> tileAnimationListFromJson(const QString &text);
    static QString switchVariableConditionListToJson(const QList<QJsonObject> &list);
    static QString switchVariableAssignListToJson(const QList<QJsonObject> &list);
    static QList<QJsonObject> switchVariableConditionListFromJson(const QString &text);
    static QList<QJsonObject> switchVariableAssignListFromJson(const QString &text);

    // The default records of the gimmick lists.
    static QJsonObject defaultCondition();
    static QJsonObject defaultAssign();
    // A value of a gimmick record's field in the type the field's default has (bool, int,
    // double or text); an invalid value for a field the defaults do not hold.
    static QVariant gimmickFieldValue(const QJsonObject &defaults, const QString &field, const QVariant &value);

private:
    static void readAnimation(TileData &tile, const QJsonObject &item);
    static QString writeAnimation(const TileData &tile, bool excludeUnused);
    static void readConditions(TileData &tile, const QJsonObject &item);
    static QString writeConditions(const TileData &tile, bool excludeUnused);
    static void readAssigns(TileData &tile, const QJsonObject &item);
    static QString writeAssigns(const TileData &tile, bool excludeUnused);
    static QList<TileAnimationKey> animationFromArray(const QJsonArray &array);
    // The elements that read as records; any other element is passed over.
    static QList<QJsonObject> switchVariableConditionListFromArray(const QJsonArray &array);
    static QList<QJsonObject> switchVariableAssignListFromArray(const QJsonArray &array);

    bool valuesDefault(int group) const;
    // The group of the field at the index of the table; -1 for a custom field.
    static int groupAt(int index);
    bool sameFlagged(const TileData &other, const char *flag, const char *value) const;

    int mTileX = -1;
    int mTileY = -1;
    quint8 mWallSetting = 0;
};

#endif // TILEDATA_H
