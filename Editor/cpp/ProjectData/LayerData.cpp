/*
 * Holds one layer's tiles in a row-major grid, with the tiles floating over it kept apart by
 * index, and handles their edits, resizing and JSON form. A setter first compares with the present
 * value; then it registers a ModifyLayerDataCommand when the scene is recorded, or else writes the
 * member at once. assignValue and applyHoverTileOperation are the direct writers, which record
 * nothing. Cell size, screen size and screen counts together give the grid's size, and a change to
 * one of them rebuilds the grid, so a cell pointer must not be held across it. fromJson and toJson
 * share the "x,y" keys and the order of the quarters.
 */
#include "LayerData.h"

#include "FieldValue.h"
#include "ModifyLayerDataCommand.h"
#include "ProjectData.h"
#include "RecordEdit.h"
#include "SceneData.h"
#include "TileData.h"
#include "TileGrid.h"
#include "tool/JsonWrapper.h"
#include "tool/PropertyHash.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <charconv>
#include <cstring>
#include <memory>

namespace {

const char *const kSource = "cpp/ProjectData/LayerData";

// The address of one cell inside a command. The target text names the member to change, and
// setSubtile adds sx and sy to the same hash to reach a quarter.
PropertyHash cellTarget(const char *target, int x, int y)
{
    PropertyHash hash("target", target);
    hash.insert("screenTileX", x);
    hash.insert("screenTileY", y);
    return hash;
}

// Null without a project, for a negative id and for an id the collection does not find, so callers
// test the result before use.
SceneData *findScene(int sceneId)
{
    ProjectData *project = ProjectData::instance();
    return project && sceneId >= 0 ? project->collection<SceneData>().getData(sceneId) : nullptr;
}

} // namespace

bool LayerData::TileData::operator==(const TileData &other) const
{
    if (tilesetId != other.tilesetId || tileX != other.tileX || tileY != other.tileY)
        return false;
    for (int sx = 0; sx < 2; sx++) {
        for (int sy = 0; sy < 2; sy++) {
            if (subTileX[sx][sy] != other.subTileX[sx][sy] || subTileY[sx][sy] != other.subTileY[sx][sy])
                return false;
        }
    }
    return true;
}

// One coordinate of zero or more is enough here, whereas appendTile writes the quarters only when
// all eight are set. A partly set cell thus counts as having quarters but is saved without them.
bool LayerData::TileData::hasSubtiles() const
{
    for (int sx = 0; sx < 2; sx++) {
        for (int sy = 0; sy < 2; sy++) {
            if (subTileX[sx][sy] >= 0 || subTileY[sx][sy] >= 0)
                return true;
        }
    }
    return false;
}

// The form in which a floating tile travels inside a command, read back by fromJson below. The
// outer list runs over sy and the inner one over sx, so the second pair of the first row is
// quarter (1, 0).
QString LayerData::TileData::toJson() const
{
    QStringList rows;
    for (int sy = 0; sy < 2; sy++)
        rows << QString("[[%1,%2],[%3,%4]]").arg(subTileX[0][sy]).arg(subTileY[0][sy]).arg(subTileX[1][sy]).arg(subTileY[1][sy]);
    return QString("{\"tilesetId\":%1,\"tileX\":%2,\"tileY\":%3,\"subtileList\":[%4]}")
            .arg(tilesetId).arg(tileX).arg(tileY).arg(rows.join(","));
}

// Fills a local cell and copies it out at the end, so a refused text leaves *cell as it was. Text
// that is no JSON object gives an empty object, hence no rows, and is refused by the same size
// test.
bool LayerData::TileData::fromJson(const QString &text, TileData *cell)
{
    const char *function = "LayerData::TileData::fromJson";
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(text.toUtf8(), &error).object();
    const QJsonArray rows = object.value("subtileList").toArray();
    if (rows.size() != 2) {
        qDebug() << kSource << function << "subtileList is not two rows" << error.errorString() << text;
        return false;
    }
    TileData read;
    for (int sy = 0; sy < 2; sy++) {
        const QJsonArray row = rows.at(sy).toArray();
        for (int sx = 0; sx < 2; sx++) {
            const QJsonArray pair = row.at(sx).toArray();
            // toInt would turn a value that is no number into 0, a valid tile coordinate, so the
            // type is tested first.
            if (row.size() != 2 || pair.size() != 2 || !pair.at(0).isDouble() || !pair.at(1).isDouble()) {
                qDebug() << kSource << function << "subtileList row" << sy << "is not two pairs of numbers" << text;
                return false;
            }
            read.subTileX[sx][sy] = pair.at(0).toInt();
            read.subTileY[sx][sy] = pair.at(1).toInt();
        }
    }
    read.tilesetId = object.value("tilesetId").toInt();
    read.tileX = object.value("tileX").toInt();
    read.tileY = object.value("tileY").toInt();
    *cell = read;
    return true;
}

// While recording, the member is not written here: the new value goes into the command together
// with the cell's address. The caller passes scene, layer and position because the cell does not
// know where it lies.
void LayerData::TileData::setTilesetId(int sceneId, int layerId, int x, int y, int value)
{
    if (value == tilesetId)
        return;
    if (isRecording(sceneId))
        ModifyLayerDataCommand::Register(sceneId, layerId, cellTarget("tilesetId", x, y), value, getLayerLinkJson(sceneId, layerId));
    else
        tilesetId = value;
}

void LayerData::TileData::setTilePosition(int sceneId, int layerId, int x, int y, int newTileX, int newTileY)
{
    if (newTileX == tileX && newTileY == tileY)
        return;
    // Quarters are set back to -1 before the cell takes its new position, so none picked for the
    // old tile stays on the new one. An unchanged position has returned above and keeps its
    // quarters.
    for (int sy = 0; sy < 2; sy++) {
        for (int sx = 0; sx < 2; sx++)
            setSubtile(sceneId, layerId, x, y, sx, sy, -1, -1);
    }
    const bool recording = isRecording(sceneId);
    const QString link = getLayerLinkJson(sceneId, layerId);
    if (newTileX != tileX) {
        if (recording)
            ModifyLayerDataCommand::Register(sceneId, layerId, cellTarget("tileX", x, y), newTileX, link);
        else
            tileX = newTileX;
    }
    if (newTileY != tileY) {
        if (recording)
            ModifyLayerDataCommand::Register(sceneId, layerId, cellTarget("tileY", x, y), newTileY, link);
        else
            tileY = newTileY;
    }
}

// Sets the two coordinates of one quarter separately, each only if it differs. While recording,
// one call registers up to two commands, so setTilePosition can register ten for a cell: eight for
// the quarters and two for the position.
void LayerData::TileData::setSubtile(int sceneId, int layerId, int x, int y, int sx, int sy, int newX, int newY)
{
    if (!isQuarter(sx, sy))
        return;
    const bool recording = isRecording(sceneId);
    const QString link = getLayerLinkJson(sceneId, layerId);
    const auto set = [&](const char *target, int &member, int value) {
        if (member == value)
            return;
        if (!recording) {
            member = value;
            return;
        }
        // The quarter is part of the address: without sx and sy the command would name only the
        // cell.
        PropertyHash hash = cellTarget(target, x, y);
        hash.insert("sx", sx);
        hash.insert("sy", sy);
        ModifyLayerDataCommand::Register(sceneId, layerId, hash, value, link);
    };
    set("subTileX", subTileX[sx][sy], newX);
    set("subTileY", subTileY[sx][sy], newY);
}

LayerData::LayerData(int sceneIdValue, int horzScreenCount, int vertScreenCount, QObject *parent)
    : QObject(parent)
    , sceneId(sceneIdValue)
{
    init(horzScreenCount, vertScreenCount);
}

LayerData::LayerData(int sceneIdValue, QObject *parent)
    : QObject(parent)
    , sceneId(sceneIdValue)
{
    // A layer whose scene cannot be found still gets a grid, sized for a single screen.
    const SceneData *scene = findScene(sceneIdValue);
    init(scene ? scene->horzScreenCount() : 1, scene ? scene->vertScreenCount() : 1);
}

// Takes the sizes from the project, or fixed defaults when there is none. Cell sizes are raised to
// at least 1 because the grid is counted by dividing by them. The grid is built last, since its
// size depends on all six values set before it.
void LayerData::init(int horzScreenCount, int vertScreenCount)
{
    ProjectData *project = ProjectData::instance();
    mTileWidth = qMax(1, project ? project->getTileWidth() : 24);
    mTileHeight = qMax(1, project ? project->getTileHeight() : 24);
    mFlipScreenWidth = project ? project->getScreenWidth() : 640;
    mFlipScreenHeight = project ? project->getScreenHeight() : 480;
    mHorzScreenCount = horzScreenCount;
    mVertScreenCount = vertScreenCount;
    updateLayoutTileCount();
}

// False also when the scene is not found, so a layer outside a known scene is changed directly,
// without commands.
bool LayerData::isRecording(int sceneId)
{
    const SceneData *scene = findScene(sceneId);
    return scene && RecordEdit::isRecorded(scene);
}

// Recounts the cells and moves the old content into a new grid. Cells inside both sizes keep their
// place, those beyond the new edge are dropped, and new ones start as a default TileData. Floating
// tiles are not touched.
void LayerData::updateLayoutTileCount()
{
    const int horz = TileGrid::cellCount(mHorzScreenCount, mFlipScreenWidth, mTileWidth);
    int vert = TileGrid::cellCount(mVertScreenCount, mFlipScreenHeight, mTileHeight);
    // The scene's screen counts keep within the bound; only damaged data reaches it, and then
    // the editor goes on with the rows that fit rather than abort.
    if (horz > 0 && qint64(horz) * vert > TileGrid::kMaxGridCells) {
        qWarning() << kSource << "LayerData::updateLayoutTileCount" << __LINE__ << "grid too large" << horz << vert;
        // The division rounds down, so columns times rows cannot exceed the bound again. Rows are
        // given up rather than columns.
        vert = TileGrid::kMaxGridCells / horz;
    }
    qDebug() << kSource << "LayerData::updateLayoutTileCount" << __LINE__ << horz << vert << mHorzLayoutTileCount
             << mVertLayoutTileCount;
    QVector<TileData> grid(horz * vert);
    // The index depends on the row length, so each cell is moved singly: when the width grows from
    // 20 to 27, cell (3, 2) goes from 3 + 2 * 20 = 43 to 3 + 2 * 27 = 57. The members must still
    // hold the old counts here and are updated only after the copy.
    for (int y = 0; y < qMin(vert, mVertLayoutTileCount); y++) {
        for (int x = 0; x < qMin(horz, mHorzLayoutTileCount); x++)
            grid[x + y * horz] = mGrid[x + y * mHorzLayoutTileCount];
    }
    mGrid = std::move(grid);
    mHorzLayoutTileCount = horz;
    mVertLayoutTileCount = vert;
}

// Shares the range checks of the const version; casting the const away is allowed because this
// object itself is not const.
LayerData::TileData *LayerData::tileData(int x, int y)
{
    return const_cast<TileData *>(static_cast<const LayerData *>(this)->tileData(x, y));
}

// Null with a warning outside the grid. Both coordinates are tested, since an x past the row's end
// would otherwise give a valid index in the next row.
const LayerData::TileData *LayerData::tileData(int x, int y) const
{
    if (x < 0 || x >= mHorzLayoutTileCount) {
        qWarning() << kSource << "LayerData::tileData" << __LINE__ << x << mHorzLayoutTileCount;
        return nullptr;
    }
    if (y < 0 || y >= mVertLayoutTileCount) {
        qWarning() << kSource << "LayerData::tileData" << __LINE__ << y << mVertLayoutTileCount;
        return nullptr;
    }
    return &mGrid[x + y * mHorzLayoutTileCount];
}

// Looks at the grid alone: a layer whose tiles are all floating gives false. A negative tilesetId
// marks an empty cell.
bool LayerData::hasTile() const
{
    for (const TileData &cell : mGrid) {
        if (cell.tilesetId >= 0)
            return true;
    }
    return false;
}

QString LayerData::getLayerLinkJson(int sceneId, int layerId)
{
    return JsonWrapper::getJsonString(QVariantMap { { "region", 0 }, { "sceneId", sceneId }, { "layerId", layerId }, { "refresh", true } });
}

// Knows the same target names as assignValue, and setLayerValue relies on the pair. A new property
// needs a line in both; an unknown name gives an invalid QVariant.
QVariant LayerData::value(const QString &target) const
{
    if (target == "name") return mName;
    if (target == "layerMoveSpeed") return mLayerMoveSpeed;
    if (target == "sceneId") return sceneId;
    if (target == "tileWidth") return mTileWidth;
    if (target == "tileHeight") return mTileHeight;
    if (target == "flipScreenWidth") return mFlipScreenWidth;
    if (target == "flipScreenHeight") return mFlipScreenHeight;
    if (target == "horzScreenCount") return mHorzScreenCount;
    if (target == "vertScreenCount") return mVertScreenCount;
    return QVariant();
}

// Writes a property without recording it and without comparing it first. The result is false only
// when the name is unknown.
bool LayerData::assignValue(const QString &target, const QVariant &value)
{
    if (target == "name") {
        mName = value.toString();
        return true;
    }
    if (target == "layerMoveSpeed") {
        mLayerMoveSpeed = value.toDouble();
        return true;
    }
    if (target == "sceneId") {
        sceneId = value.toInt();
        return true;
    }
    // The six sizes differ only in the member they fill, so one pointer picks it and they share
    // the clamping and the rebuild below.
    int *size = target == "tileWidth" ? &mTileWidth
              : target == "tileHeight" ? &mTileHeight
              : target == "flipScreenWidth" ? &mFlipScreenWidth
              : target == "flipScreenHeight" ? &mFlipScreenHeight
              : target == "horzScreenCount" ? &mHorzScreenCount
              : target == "vertScreenCount" ? &mVertScreenCount : nullptr;
    if (!size)
        return false;
    // Cell sizes divide the grid: never below one pixel.
    const bool cellSize = target == "tileWidth" || target == "tileHeight";
    *size = cellSize ? qMax(1, value.toInt()) : qMax(0, value.toInt());
    updateLayoutTileCount();
    return true;
}

// The common path of the property setters. An equal value returns early, so setting the same name
// twice registers no second command.
void LayerData::setLayerValue(const QString &target, const QVariant &newValue)
{
    if (value(target) == newValue)
        return;
    if (isRecording(sceneId))
        ModifyLayerDataCommand::Register(sceneId, id, PropertyHash("target", target), newValue, getLayerLinkJson());
    else
        assignValue(target, newValue);
}

int LayerData::hoverTileIndex(int x, int y) const
{
    return TileGrid::floatingIndex(QPoint(x, y), mHorzLayoutTileCount, mVertLayoutTileCount);
}

void LayerData::hoverTileCell(int tileIndex, int *x, int *y) const
{
    const QPoint cell = TileGrid::floatingCell(tileIndex, mHorzLayoutTileCount, mVertLayoutTileCount);
    *x = cell.x();
    *y = cell.y();
}

// Floating tile commands share one target name; the operation picks the branch in
// applyHoverTileOperation, which must know each text used here.
PropertyHash LayerData::hoverTarget(const QString &operation)
{
    PropertyHash target("target", "updateHoverTile");
    target.insert("operation", operation);
    return target;
}

// Recorded or not, a change is described by the same target and value, so the direct path runs the
// very operation that the command describes.
void LayerData::changeHoverTiles(const PropertyHash &target, const QVariant &value)
{
    if (isRecording(sceneId))
        ModifyLayerDataCommand::Register(sceneId, id, target, value, getLayerLinkJson());
    else
        applyHoverTileOperation(target, value);
}

// The cell goes as JSON text because the value is a QVariant; applyHoverTileOperation turns it
// back into a cell.
void LayerData::insertHoverTile(int tileIndex, const TileData &tile)
{
    PropertyHash target = hoverTarget("insert");
    target.insert("tileIndex", tileIndex);
    changeHoverTiles(target, tile.toJson());
}

void LayerData::deleteHoverTile(int tileIndex)
{
    PropertyHash target = hoverTarget("delete");
    target.insert("tileIndex", tileIndex);
    // The 0 only fills the value's place: delete, move and clear read nothing but the target.
    changeHoverTiles(target, 0);
}

void LayerData::moveHoverTile(int srcTileIndex, int dstTileIndex)
{
    PropertyHash target = hoverTarget("move");
    target.insert("srcTileIndex", srcTileIndex);
    target.insert("dstTileIndex", dstTileIndex);
    changeHoverTiles(target, 0);
}

// With nothing floating no command is registered, so clearing an empty layer adds no undo step.
void LayerData::clearHoverTile()
{
    if (!mHoverTiles.isEmpty())
        changeHoverTiles(hoverTarget("clear"), 0);
}

// Carries out one operation on the floating tiles without recording it. False means an unknown
// operation or an unreadable cell, and in both cases the tiles are unchanged.
bool LayerData::applyHoverTileOperation(const PropertyHash &target, const QVariant &value)
{
    const QString operation = target.getString("operation", QString());
    if (operation == "insert") {
        TileData tile;
        // A value that reads as no cell stores nothing.
        if (!TileData::fromJson(value.toString(), &tile)) {
            qWarning() << kSource << "LayerData::applyHoverTileOperation" << __LINE__ << "bad cell" << value.toString();
            return false;
        }
        // A tile already floating at this index is replaced.
        mHoverTiles.insert(target.getInt("tileIndex", -1), tile);
    } else if (operation == "delete") {
        mHoverTiles.remove(target.getInt("tileIndex", -1));
    } else if (operation == "move") {
        // The tile is taken out before it is put back, so a move onto its own index leaves it
        // there. A move onto another tile's index replaces that tile.
        const TileData moved = mHoverTiles.take(target.getInt("srcTileIndex", -1));
        mHoverTiles.insert(target.getInt("dstTileIndex", -1), moved);
    } else if (operation == "clear") {
        mHoverTiles.clear();
    } else {
        return false;
    }
    return true;
}

void LayerData::setName(const QString &name) { setLayerValue("name", name); }
void LayerData::setLayerMoveSpeed(double speed) { setLayerValue("layerMoveSpeed", speed); }

void LayerData::setTileWidth(int width)
{
    qDebug() << kSource << "LayerData::setTileWidth" << __LINE__ << width;
    setLayerValue("tileWidth", width);
}

void LayerData::setTileHeight(int height)
{
    qDebug() << kSource << "LayerData::setTileHeight" << __LINE__ << height;
    setLayerValue("tileHeight", height);
}

// The new width is fetched from the project, so the project must hold it by the time this runs.
void LayerData::onFlipScreenWidthChanged()
{
    if (ProjectData *project = ProjectData::instance())
        setLayerValue("flipScreenWidth", project->getScreenWidth());
}

void LayerData::onFlipScreenHeightChanged()
{
    if (ProjectData *project = ProjectData::instance())
        setLayerValue("flipScreenHeight", project->getScreenHeight());
}

void LayerData::onHorzScreenCountChanged(int count) { setLayerValue("horzScreenCount", count); }
void LayerData::onVertScreenCountChanged(int count) { setLayerValue("vertScreenCount", count); }

// The id is assigned, never recorded: the scene holds its new id already, so a command naming
// the layer by its old scene id could not find it again, and would find a like-numbered layer of
// another scene instead where that scene holds the old id.
void LayerData::onSceneIdChanged(int id)
{
    if (id == sceneId)
        return;
    // Must come before the counts are compared: setLayerValue uses sceneId both to decide on
    // recording and to name the scene in the command.
    sceneId = id;
    ProjectData *project = ProjectData::instance();
    const SceneData *scene = project ? project->collection<SceneData>().getData(sceneId) : nullptr;
    // Without the scene there are no counts to follow, and the grid keeps its size.
    if (!scene)
        return;
    if (scene->horzScreenCount() != mHorzScreenCount)
        onHorzScreenCountChanged(scene->horzScreenCount());
    if (scene->vertScreenCount() != mVertScreenCount)
        onVertScreenCountChanged(scene->vertScreenCount());
}

// Sets tileset and position of one grid cell, doing nothing outside the grid. The scene and layer
// ids only address the commands and the recording test; the cell is always taken from this layer's
// grid.
void LayerData::setTileData(int sceneIdValue, int layerId, int x, int y, int tilesetIdValue, int tileXValue, int tileYValue)
{
    if (x < 0 || x >= mHorzLayoutTileCount) {
        qWarning() << kSource << "LayerData::setTileData" << __LINE__ << x << mHorzLayoutTileCount;
        return;
    }
    if (y < 0 || y >= mVertLayoutTileCount) {
        qWarning() << kSource << "LayerData::setTileData" << __LINE__ << y << mVertLayoutTileCount;
        return;
    }
    TileData &cell = mGrid[x + y * mHorzLayoutTileCount];
    if (cell.tilesetId == tilesetIdValue && cell.tileX == tileXValue && cell.tileY == tileYValue)
        return;
    cell.setTilesetId(sceneIdValue, layerId, x, y, tilesetIdValue);
    // A pushed command may have redone into this cell: look it up again.
    mGrid[x + y * mHorzLayoutTileCount].setTilePosition(sceneIdValue, layerId, x, y, tileXValue, tileYValue);
}

// Half cells across the whole layer: (3, 5) is quarter (1, 1) of cell (1, 2).
void LayerData::setSubtileData(int sceneIdValue, int layerId, int subX, int subY, int subTileXValue, int subTileYValue)
{
    // The sign is tested before halving, because -1 / 2 is 0 in C++ and would pass as the first
    // column.
    if (subX < 0 || subX / 2 >= mHorzLayoutTileCount) {
        qWarning() << kSource << "LayerData::setSubtileData" << __LINE__ << subX << mHorzLayoutTileCount;
        return;
    }
    if (subY < 0 || subY / 2 >= mVertLayoutTileCount) {
        qWarning() << kSource << "LayerData::setSubtileData" << __LINE__ << subY << mVertLayoutTileCount;
        return;
    }
    const int x = subX / 2, y = subY / 2, sx = subX % 2, sy = subY % 2;
    TileData &cell = mGrid[x + y * mHorzLayoutTileCount];
    if (cell.subTileX[sx][sy] == subTileXValue && cell.subTileY[sx][sy] == subTileYValue)
        return;
    cell.setSubtile(sceneIdValue, layerId, x, y, sx, sy, subTileXValue, subTileYValue);
}

// Clears the quarters of the grid cells that use this tileset and have some set. Floating tiles
// are left alone.
void LayerData::clearSubtileInfo(int tilesetIdValue)
{
    const bool recording = isRecording(sceneId);
    for (int y = 0; y < mVertLayoutTileCount; y++) {
        for (int x = 0; x < mHorzLayoutTileCount; x++) {
            TileData &cell = mGrid[x + y * mHorzLayoutTileCount];
            if (cell.tilesetId != tilesetIdValue || !cell.hasSubtiles())
                continue;
            if (recording) {
                // One command resets the whole cell, its value holding -1 for each of the eight
                // coordinates; going through setSubtile would register up to eight commands per
                // cell.
                ModifyLayerDataCommand::Register(sceneId, id, cellTarget("subTile", x, y), "-1,-1,-1,-1,-1,-1,-1,-1",
                                                 getLayerLinkJson());
                continue;
            }
            for (int sy = 0; sy < 2; sy++) {
                for (int sx = 0; sx < 2; sx++)
                    cell.setSubtile(sceneId, id, x, y, sx, sy, -1, -1);
            }
        }
    }
}

namespace {

// Stored cell numbers are plain digits, read here by hand; any other form takes the general
// conversion.
int cellNumber(const QStringRef &text, bool *ok)
{
    // Nine digits make at most 999999999, which fits an int, so the loop below cannot overflow.
    // Longer or empty text is left to toInt, which reports failure through ok.
    if (text.isEmpty() || text.size() > 9)
        return text.toInt(ok);
    int value = 0;
    for (const QChar c : text) {
        // A sign or a blank ends the quick way, and toInt then judges the whole text, so "-3"
        // still reads as -3 and is refused later by the grid test.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return text.toInt(ok);
        value = value * 10 + (c.unicode() - '0');
    }
    *ok = true;
    return value;
}

} // namespace

// Splits a key such as "12,7" into 12 and 7. Both outputs are written even when the result is
// false, so they count only after a true result.
bool LayerData::readCellKey(const QString &key, int *x, int *y)
{
    const int comma = key.indexOf(QLatin1Char(','));
    bool okX = false, okY = false;
    *x = cellNumber(key.leftRef(comma), &okX);
    *y = cellNumber(key.midRef(comma + 1), &okY);
    // The comma needs its own test: without one, indexOf gives -1 and both halves are the whole
    // text, so "12" would read as cell (12, 12).
    return comma >= 0 && okX && okY;
}

// Builds a layer from its saved form on a grid of the given screen counts. A JsonWrapperException
// gives null, and the half-read layer is freed by the unique_ptr. On success the caller owns the
// result, which has no parent.
LayerData *LayerData::fromJson(const JsonWrapper &json, int sceneId, int horzScreenCount, int vertScreenCount)
{
    auto layer = std::make_unique<LayerData>(sceneId, horzScreenCount, vertScreenCount);
    try {
        const QJsonObject item = FieldValue::object(json);
        // A record without tiles is accepted and leaves the grid as it was built.
        if (item.contains("tile")) {
            // Tiles come by the thousand: their member names are made once, in Latin-1 as the
            // names read from a file are held, which spares a conversion at every comparison.
            static const QString kEntry = QStringLiteral("[tile] entry");
            const QLatin1String kTilesetId("tilesetId");
            const QLatin1String kX("x");
            const QLatin1String kY("y");
            const QLatin1String kSubtileInfo("subtileInfo");
            const QJsonObject tiles = FieldValue::object(item.value("tile"), "[tile]");
            QVector<TileData> &grid = layer->mGrid;
            for (auto it = tiles.constBegin(); it != tiles.constEnd(); ++it) {
                const QJsonObject entry = FieldValue::object(it.value(), kEntry);
                int x = 0, y = 0;
                // A key that names no cell of the grid is damage: never stored outside it.
                if (!readCellKey(it.key(), &x, &y) || !layer->isInGrid(x, y))
                    continue;
                TileData &cell = grid[x + y * layer->mHorzLayoutTileCount];
                cell.tilesetId = FieldValue::wholeNumber(entry.value(kTilesetId));
                cell.tileX = FieldValue::wholeNumber(entry.value(kX));
                cell.tileY = FieldValue::wholeNumber(entry.value(kY));
                // One look-up for the quarters, which most tiles lack.
                const auto quartersMember = entry.constFind(kSubtileInfo);
                if (quartersMember == entry.constEnd())
                    continue;
                const QJsonArray quarters = FieldValue::array(quartersMember.value(), kSubtileInfo);
                // Quarters are listed row by row: entry 1 is [1][0] and entry 2 is [0][1]. Entries
                // after the fourth are ignored, and a shorter list leaves the other quarters at
                // their defaults.
                for (int k = 0; k < qMin(4, quarters.size()); k++) {
                    const QJsonArray pair = quarters.at(k).toArray();
                    // One malformed pair gives up the whole layer, unlike a bad cell key, which
                    // only skips its tile.
                    if (!quarters.at(k).isArray() || pair.size() != 2)
                        throw JsonWrapperException("[subtileInfo] holds no pair.");
                    cell.subTileX[k % 2][k / 2] = FieldValue::wholeNumber(pair.at(0));
                    cell.subTileY[k % 2][k / 2] = FieldValue::wholeNumber(pair.at(1));
                }
            }
        }
        if (item.contains("name"))
            layer->mName = item.value("name").toString();
    } catch (const JsonWrapperException &exception) {
        qDebug() << kSource << "LayerData::fromJson" << __LINE__ << exception.toString();
        return nullptr;
    }
    return layer.release();
}

LayerData *LayerData::fromJson(const QString &text, int sceneId, int horzScreenCount, int vertScreenCount)
{
    qDebug() << kSource << "LayerData::fromJson" << text;
    return fromJson(JsonWrapper(text), sceneId, horzScreenCount, vertScreenCount);
}

namespace {

// Layers hold thousands of tiles, each a short ASCII text: it is put together in a local
// buffer and appended in one piece, without a string per number.
class TileText
{
public:
    // The buffer holds the longest tile; the bounds are kept all the same.
    void add(char c)
    {
        if (mSize < kCapacity)
            mChars[mSize++] = c;
    }
    void add(const char *text)
    {
        // Text that does not fit is cut at the end of the buffer. No terminator is copied, as
        // mSize alone marks the end.
        const int length = qMin(int(std::strlen(text)), kCapacity - mSize);
        std::memcpy(mChars + mSize, text, size_t(length));
        mSize += length;
    }
    // to_chars returns the end of what it wrote, and that minus the start is the new size. If a
    // number does not fit, it returns the buffer's end, so mSize never passes the capacity.
    void add(int value) { mSize = int(std::to_chars(mChars + mSize, mChars + sizeof mChars, value).ptr - mChars); }
    // A view into the buffer, valid only as long as this object lives and is not added to.
    QLatin1String text() const { return QLatin1String(mChars, mSize); }

private:
    // Thirteen numbers of at most eleven characters and the fixed text around them.
    static constexpr int kCapacity = 320;
    // Two numbers for the key, three for the tile and eight for the quarters take at most 13 * 11
    // = 143 characters, which leaves 177 for the fixed text.
    char mChars[kCapacity];
    int mSize = 0;
};

// "\"x,y\": { \"tilesetId\": t, \"x\": x, \"y\": y  }", the quarters before the brace when
// all four are set.
void appendTile(QString *text, int x, int y, const LayerData::TileData &cell)
{
    TileText tile;
    tile.add('"');
    tile.add(x);
    tile.add(',');
    tile.add(y);
    tile.add("\": { \"tilesetId\": ");
    tile.add(cell.tilesetId);
    tile.add(", \"x\": ");
    tile.add(cell.tileX);
    tile.add(", \"y\": ");
    tile.add(cell.tileY);
    tile.add(' ');
    // Pairs of sx and sy in the order that fromJson reads back with k % 2 and k / 2; changing one
    // side alone would swap quarters in saved projects.
    const int quarters[4][2] = { { 0, 0 }, { 1, 0 }, { 0, 1 }, { 1, 1 } };
    bool complete = true;
    // A single negative coordinate among the eight drops the whole list, so no unset quarter
    // reaches the file.
    for (const auto &q : quarters)
        complete = complete && cell.subTileX[q[0]][q[1]] >= 0 && cell.subTileY[q[0]][q[1]] >= 0;
    if (complete) {
        tile.add(", \"subtileInfo\": [ ");
        for (int k = 0; k < 4; k++) {
            tile.add(k ? ", [" : "[");
            tile.add(cell.subTileX[quarters[k][0]][quarters[k][1]]);
            tile.add(',');
            tile.add(cell.subTileY[quarters[k][0]][quarters[k][1]]);
            tile.add(']');
        }
        tile.add(" ]");
    }
    tile.add(" }");
    text->append(tile.text());
}

} // namespace

// Writes the tiles column by column, top to bottom, each under its "x,y" key, then the name. The
// indent is that of the line holding the closing brace; members stand one tab deeper.
QString LayerData::toJson(const QString &indent) const
{
    const QString t = indent + '\t';
    const QString separator = ",\n" + t;
    QString text = "{\n" + t + "\"tile\": {" + t;
    bool first = true;
    // Most layers have no floating tile: their cells are not looked up one by one.
    const bool anyFloating = !mHoverTiles.isEmpty();
    for (int x = 0; x < mHorzLayoutTileCount; x++) {
        for (int y = 0; y < mVertLayoutTileCount; y++) {
            // Tiles lifted off the grid are saved where they float: the file holds what is shown.
            const TileData *placed = &mGrid[x + y * mHorzLayoutTileCount];
            // A floating tile takes the place of the grid cell it covers, so that only one tile is
            // written under each key.
            if (anyFloating) {
                const auto floating = mHoverTiles.constFind(hoverTileIndex(x, y));
                placed = floating != mHoverTiles.constEnd() ? &floating.value() : placed;
            }
            const TileData &cell = *placed;
            // Empty cells are left out, and fromJson leaves such cells at their default.
            if (cell.tilesetId < 0)
                continue;
            // The separator goes before each tile but the first, as JSON allows no comma after the
            // last.
            if (!first)
                text.append(separator);
            first = false;
            appendTile(&text, x, y, cell);
        }
    }
    // The name is free text, so it is escaped; a quote in it would otherwise end the string early.
    text.append(t + "},\n" + t + "\"name\": \"" + JsonWrapper::escapeString(mName) + "\"\n" + indent + "}");
    return text;
}
