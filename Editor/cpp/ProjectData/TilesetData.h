#ifndef TILESETDATA_H
#define TILESETDATA_H

#include "NameData.h"
#include "TileData.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSize>
#include <QVariant>
#include <QVariantHash>

#include <functional>

class PropertyHash;

// One tileset: an image cut into a grid of tiles, its type, auto-tile plug-in, memo and the
// settings of the tiles that have any (the tile table). Every change goes through the setters:
// while the record belongs to the open project they push a ModifyTilesetDataCommand, else they
// assign. The record has no signals; its views re-read it after an edit or a jump link.
class TilesetData : public QObject, public NameData
{
    Q_OBJECT
    Q_INTERFACES(NameData)
public:
    using TilePos = QPair<int, int>;
    enum TilesetType { NormalTileset = 0, GimmickTileset = 1, AutoTileset = 2 };
    // Grids of more tiles than this come only from damaged data.
    static constexpr int kMaxTileCells = 1 << 20;

    // The counts cut to a grid of at most kMaxTileCells tiles: negative ones give 0, and the
    // rows give way first, so that a wide strip keeps every column.
    static QSize boundedGrid(int horz, int vert);

    explicit TilesetData(QObject *parent = nullptr);
    // A copy without parent sharing nothing that changes.
    TilesetData(const TilesetData &other);

    static int indexOf(const QString &name);

    static TilesetData *fromJson(const JsonWrapper &json);
    QString toJson(const QString &indent, const QString &extra, bool folder, bool excludeUnused) const;

    QVariant getValue(int index) const;
    QVariant getValue(const QString &name) const { return getValue(indexOf(name)); }
    void setValue(int index, const QVariant &value);
    void setValue(const QString &name, const QVariant &value) { setValue(indexOf(name), value); }

    int tilesetType() const { return mTilesetType; }
    int imageId() const { return mImageId; }
    QString memo() const { return mMemo; }
    int pluginId() const { return mPluginId; }
    QString pluginParam() const { return mPluginParam; }
    int horzTileCount() const { return mHorzTileCount; }
    int vertTileCount() const { return mVertTileCount; }

    void setName(const QString &name) override;
    void setTilesetType(int type);
    void setImageId(int imageId);
    void setMemo(const QString &memo);
    void setPluginId(int pluginId);
    void setPluginParam(const QString &param);
    void setHorzTileCount(int count);
    void setVertTileCount(int count);
    void resetTileCount();
    bool isTileSizeRefer() const { return !mTiles.isEmpty(); }

    // The tile table.
    const QMap<TilePos, TileData> &tiles() const { return mTiles; }
    TileData *findTileData(int tileX, int tileY);
    const TileData *findTileData(int tileX, int tileY) const;
    // The tile's settings, or the defaults of a tile without entry.
    TileData tileOrDefault(int tileX, int tileY) const;
    bool isInGrid(int tileX, int tileY) const;

    // Per-tile attributes by property index (9 to 42) or name; names of gimmick settings
    // and "passedTime300" are accepted too.
    QVariant getTileValue(int tileX, int tileY, const QString &name) const;
    void setTileValue(int tileX, int tileY, const QString &name, const QVariant &value);
    void setWallSetting(int tileX, int tileY, int flags, bool direct);
    QVariant getTileValueMulti(const QVariant &selection, const QString &name) const;
    void setTileValueMulti(const QVariant &selection, const QString &name, const QVariant &value);

    // The lists of a tile. Each call inside a transaction pushes the tile's whole new list as
    // one command, also when nothing changed; removals on a tile without entry do nothing.
    enum TileList { AnimationList, ConditionList, AssignList };
    void setTileAnimationList(int tileX, int tileY, const QList<TileAnimationKey> &keys);
    void appendSwitchVariableCondition(int tileX, int tileY);
    void appendSwitchVariableAssign(int tileX, int tileY);
    void removeSwitchVariableCondition(int tileX, int tileY, int index);
    void removeSwitchVariableAssign(int tileX, int tileY, int index);
    // One field of the record at index, by its JSON key; an index outside the list changes nothing.
    void setSwitchVariableConditionValue(int tileX, int tileY, int index, const QString &field, const QVariant &value);
    void setSwitchVariableAssignValue(int tileX, int tileY, int index, const QString &field, const QVariant &value);
    int switchVariableConditionCount(int tileX, int tileY) const;
    int switchVariableAssignCount(int tileX, int tileY) const;
    // The record at index, or the default record for a tile without entry or an index outside.
    QJsonObject switchVariableConditionByIndex(int tileX, int tileY, int index) const;
    QJsonObject switchVariableAssignByIndex(int tileX, int tileY, int index) const;
    // One field of the record at index; 0, false, 0.0 or an empty text for a tile without entry.
    bool switchVariableConditionSwitch(int tileX, int tileY, int index) const;
    int switchVariableConditionSwitchObjectId(int tileX, int tileY, int index) const;
    int switchVariableConditionSwitchQualifierId(int tileX, int tileY, int index) const;
    int switchVariableConditionSwitchId(int tileX, int tileY, int index) const;
    int switchVariableConditionSwitchValue(int tileX, int tileY, int index) const;
    int switchVariableConditionVariableObjectId(int tileX, int tileY, int index) const;
    int switchVariableConditionVariableId(int tileX, int tileY, int index) const;
    int switchVariableConditionCompareOperator(int tileX, int tileY, int index) const;
    int switchVariableConditionCompareValueType(int tileX, int tileY, int index) const;
    double switchVariableConditionComparedValue(int tileX, int tileY, int index) const;
    int switchVariableConditionComparedVariableObjectId(int tileX, int tileY, int index) const;
    int switchVariableConditionComparedVariableId(int tileX, int tileY, int index) const;
    bool switchVariableAssignSwitch(int tileX, int tileY, int index) const;
    int switchVariableAssignSwitchObjectId(int tileX, int tileY, int index) const;
    int switchVariableAssignSwitchQualifierId(int tileX, int tileY, int index) const;
    int switchVariableAssignSwitchId(int tileX, int tileY, int index) const;
    int switchVariableAssignSwitchValue(int tileX, int tileY, int index) const;
    int switchVariableAssignVariableObjectId(int tileX, int tileY, int index) const;
    int switchVariableAssignVariableId(int tileX, int tileY, int index) const;
    int switchVariableAssignVariableAssignOperator(int tileX, int tileY, int index) const;
    int switchVariableAssignVariableAssignValueType(int tileX, int tileY, int index) const;
    double switchVariableAssignAssignValue(int tileX, int tileY, int index) const;
    int switchVariableAssignAssignVariableObjectId(int tileX, int tileY, int index) const;
    int switchVariableAssignAssignVariableId(int tileX, int tileY, int index) const;
    int switchVariableAssignRandomMin(int tileX, int tileY, int index) const;
    int switchVariableAssignRandomMax(int tileX, int tileY, int index) const;
    QString switchVariableAssignAssignScript(int tileX, int tileY, int index) const;
    void appendTileAnimationKey(int tileX, int tileY, int duration300, int keyTileX, int keyTileY);
    void clearTileAnimation(int tileX, int tileY);
    void removeTileAnimationKeyByTime300(int tileX, int tileY, int time300);
    void setTileAnimationDuration300(int tileX, int tileY, int time300, int duration300);
    void setTileAnimationKey(int tileX, int tileY, int time300, int keyTileX, int keyTileY, int duration300);
    void setTileAnimationKeyTile(int tileX, int tileY, int time300, int keyTileX, int keyTileY);

    // A selection of [x0, y0, x1, y1] rectangles; for an auto tileset each selected front cell
    // becomes the rectangle of its back tile.
    QVariantList getSelectionListForBackTile(const QVariantList &selection) const;
    // The positions a selection covers, column by column.
    static QList<TilePos> selectedTiles(const QVariantList &selection);
    // A flat list of corner numbers, four per rectangle, as rectangles.
    static QVariantList rectangles(const QList<int> &flat);

    QString getTilesetLinkJson(const QVariantHash &extra) const;
    void insertTileDataHash(const TilePos &pos, bool direct);
    void removeTileDataHash(const TilePos &pos, bool direct);
    // Answers how many tile entries it cleared.
    int clearTileDataDetail(const QList<int> &selection, int detailTabIndex);
    void copyTileDataDetail(const TilePos &pos, const TileData &source, int detailTabIndex);
    bool compare(const TilesetData &other) const;

    // Direct access for the edit command.
    QMap<TilePos, TileData> &tileTable() { return mTiles; }
    bool assignProperty(const QString &name, const QVariant &value);

private:
    bool isRecorded() const;
    void registerEdit(const PropertyHash &target, const QVariant &value, const QVariantHash &extra);
    void setProperty(const QString &name, const QVariant &value, const QVariantHash &extra = QVariantHash());
    void setTileField(int tileX, int tileY, const QString &target, const QVariant &value);
    // Runs change on the tile's list: directly, or inside a transaction as one command carrying
    // the whole new list. A removal does nothing on a tile without entry and drops an entry
    // left at its defaults.
    void editTileList(int tileX, int tileY, TileList list, bool removal, const std::function<void(TileData &)> &change);
    static QString listText(const TileData &tile, TileList list);
    QVariant conditionField(int tileX, int tileY, int index, const char *field) const;
    QVariant assignField(int tileX, int tileY, int index, const char *field) const;
    QPair<int, int> imageTileCount(int imageId) const;

    int mTilesetType = NormalTileset;
    int mImageId = -1;
    QString mMemo;
    int mPluginId = -1;
    QString mPluginParam = QStringLiteral("null");
    int mHorzTileCount = 0;
    int mVertTileCount = 0;
    QMap<TilePos, TileData> mTiles;
};

#endif // TILESETDATA_H
