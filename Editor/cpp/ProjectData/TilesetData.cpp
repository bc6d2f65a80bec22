/*
 * Reads, writes and edits one tileset record: its own properties plus a sparse table, mTiles, that
 * holds entries for tiles with settings. An edit ends in one of two ways: a recorded tileset
 * registers a ModifyTilesetDataCommand through registerEdit, another is changed in place. Setting
 * a tile value first makes sure the entry exists with insertTileDataHash, then stores the value,
 * then lets removeTileDataHash drop the entry if it is back at its defaults. Reading a tile
 * without an entry gives default values and creates nothing. Selections of several tiles pass
 * through the auto tile layout first, then reach the same single-tile methods.
 */
#include "TilesetData.h"

#include "AutoTileLayout.h"
#include "ImageData.h"
#include "KeptJson.h"
#include "ModifyTilesetDataCommand.h"
#include "PluginData.h"
#include "ProjectData.h"
#include "RecordEdit.h"
#include "SwitchVariableAssign.h"
#include "SwitchVariableCondition.h"
#include "TreeItem.h"
#include "tool/JsonWrapper.h"
#include "tool/PropertyHash.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>

#include <memory>

namespace {

const char *const kSource = "cpp/ProjectData/TilesetData";

// The position of a name in this list is its property index, which indexOf returns. The switches
// in getValue and setValue, the chain in assignProperty and the constants below all depend on the
// order, so a name inserted in the middle shifts every one of them. Indices 0 to 8 belong to the
// tileset itself, those from 9 on to a single tile.
const QStringList &propertyNames()
{
    // Built once, on the first call, and shared by later lookups.
    static const QStringList names = QStringLiteral(
            "id/name/tilesetType/imageId/memo/pluginId/pluginParam/horzTileCount/vertTileCount/wallSetting/wallTop/"
            "wallLeft/wallRight/wallBottom/conditionType/playerFlag/enemyFlag/areaAttributeFlag/areaAttribute/"
            "moveSpeedChanged/moveSpeedChange/jumpChanged/jumpChange/moveXFlag/moveX/moveYFlag/moveY/slipChanged/"
            "slipChange/getDead/hpChanged/hpChange/gravityEffectChanged/gravityEffectChange/a/r/g/b/physicsOn/"
            "physicsRepulsion/physicsFriction/tileMemo/playSeId")
                                              .split('/');
    return names;
}

// These must match the positions in propertyNames. The four wall sides lie next to each other,
// from 10 to 13, because a side's bit in the wall flags is its distance from kWallTop: top is bit
// 0, left bit 1, right bit 2, bottom bit 3.
const int kWallSetting = 9;
const int kWallTop = 10;
const int kWallBottom = 13;
const int kTileMemo = 41;
const int kLastIndex = 42;

// The tile field behind an attribute name, empty for none.
QString tileFieldOf(const QString &name)
{
    // Plain "memo" is already the tileset's own property, so the tile's memo goes by another
    // attribute name and is translated here.
    if (name == "tileMemo")
        return "memo";
    // This name is not in propertyNames, so its index is -1 and it gets past the index checks of
    // getTileValue and setTileValue by this mapping alone.
    if (name == "passedTime300")
        return "passedTime";
    // A name that belongs to no tile group gives an empty string, which the callers report as an
    // invalid attribute.
    return TileData::groupOf(name) >= 0 ? name : QString();
}

// The command target of a tile field.
QString tileTargetOf(const QString &field)
{
    // Undoes only the passedTime mapping of tileFieldOf. A tile's memo keeps the target "memo".
    return field == "passedTime" ? QStringLiteral("passedTime300") : field;
}

// A JSON value in any form Qt reads, scalars included.
bool isJsonValue(const QString &text)
{
    // QJsonDocument takes only an array or object at the top level, so the text is wrapped in
    // brackets to let scalars such as 5 or true through. The size test then rejects what the
    // brackets would hide: "1,2" parses as two elements and empty text as none.
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(("[" + text + "]").toUtf8(), &error);
    return error.error == QJsonParseError::NoError && doc.array().size() == 1;
}

// The plug-in parameter text as a JSON value for the project file.
QString pluginParamJson(const QString &text, int tilesetId)
{
    // An empty text between the colon and the next comma would break the surrounding object, so
    // null stands in its place.
    if (text.isEmpty())
        return QStringLiteral("null");
    if (isJsonValue(text))
        return text;
    // Written as it stands, broken text would make the whole project unreadable.
    qWarning() << kSource << "pluginParamJson" << __LINE__ << "not JSON, kept as text" << tilesetId;
    // The text goes out as a JSON string. Qt escapes it as the one element of an array, and the
    // outer brackets are cut off: abc becomes ["abc"] and then "abc" with its quotes.
    return QString::fromUtf8(QJsonDocument(QJsonArray { text }).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

// One side alone of a grid the cell bound allows.
int clampedCount(int count)
{
    return qBound(0, count, TilesetData::kMaxTileCells);
}

} // namespace

// Limits a grid so that neither side is negative and the number of cells stays within
// kMaxTileCells. Columns are kept and rows give way: with a bound of 100, a grid of 30 by 10 would
// become 30 by 3. Callers may then multiply the two sides as int without overflow.
QSize TilesetData::boundedGrid(int horz, int vert)
{
    const int columns = clampedCount(horz);
    int rows = clampedCount(vert);
    // The product is taken in 64 bits because two sides that each respect the bound can still
    // overflow an int when multiplied. The test for columns also keeps the division below from
    // dividing by zero.
    if (columns > 0 && qint64(columns) * rows > kMaxTileCells)
        rows = kMaxTileCells / columns;
    return QSize(columns, rows);
}

TilesetData::TilesetData(QObject *parent)
    : QObject(parent)
{
    dataType = 1;
}

// QObject cannot be copied, so the base starts afresh without a parent and only the record's data
// is taken over. Whoever makes the copy has to manage its lifetime. A new data member must be
// added here as well as in compare, or copies lose it silently.
TilesetData::TilesetData(const TilesetData &other)
    : QObject(nullptr)
    , NameData(other.dataType, other.id, other.name)
    , mTilesetType(other.mTilesetType)
    , mImageId(other.mImageId)
    , mMemo(other.mMemo)
    , mPluginId(other.mPluginId)
    , mPluginParam(other.mPluginParam)
    , mHorzTileCount(other.mHorzTileCount)
    , mVertTileCount(other.mVertTileCount)
    , mTiles(other.mTiles)
{
}

// Gives -1 for an unknown name; callers rely on that to tell tile fields outside the list from
// listed properties.
int TilesetData::indexOf(const QString &name)
{
    return propertyNames().indexOf(name);
}

// --- JSON

TilesetData *TilesetData::fromJson(const JsonWrapper &json)
{
    // The lambda fills the record that readRecord provides. Order matters inside it: the grid size
    // comes first, since both the tile keys and the wall list are decoded with it, and the tiles
    // come before the walls, which are stored into the same entries.
    return RecordJson::readRecord<TilesetData>(json, "TilesetData::fromJson", [&json](TilesetData &tileset) {
        const QJsonObject item = FieldValue::object(json);
        tileset.readIdName(json);
        // A folder carries only its id and name; the other members keep their initial values.
        if (RecordJson::readFolder(json))
            return;
        tileset.mTilesetType = RecordJson::readInt(json, "tilesetType", 0);
        tileset.mImageId = RecordJson::readInt(json, "imageId", 0);
        tileset.mMemo = RecordJson::readString(json, "memo");
        tileset.mPluginId = RecordJson::readInt(json, "pluginId", -1);
        // Without the member the parameter keeps its initial value instead of being set from a
        // missing JSON value.
        if (item.contains("pluginParam"))
            tileset.mPluginParam = KeptJson::jsonText(item.value("pluginParam"));
        // The sizes are limited together before anything is computed from them, so a huge count in
        // the file cannot lead to a huge loop below.
        const QSize grid = boundedGrid(RecordJson::readInt(json, "horzTileCount", 0),
                                       RecordJson::readInt(json, "vertTileCount", 0));
        tileset.mHorzTileCount = grid.width();
        tileset.mVertTileCount = grid.height();
        const int horz = tileset.mHorzTileCount;
        const int cells = horz * tileset.mVertTileCount;
        // A tileset without tile settings is still a tileset: only a malformed member fails it.
        const QJsonObject tiles = item.contains("tileData") ? FieldValue::object(item.value("tileData"), "[tileData]")
                                                             : QJsonObject();
        for (auto it = tiles.begin(); it != tiles.end(); ++it) {
            // Only tiles of the grid have settings; other names are damage.
            bool ok = false;
            const int index = it.key().toInt(&ok);
            // With a grid of no columns, cells is 0 and every index is skipped here, so the
            // division by horz below never sees zero.
            if (!ok || index < 0 || index >= cells)
                continue;
            // Keys number the cells row by row: in a grid 8 wide, key 19 is column 19 % 8 = 3 and
            // row 19 / 8 = 2. toJson builds the key the other way round.
            std::unique_ptr<TileData> tile(TileData::fromJson(JsonWrapper(it.value()), index % horz, index / horz));
            if (tile)
                tileset.mTiles.insert({ tile->tileX(), tile->tileY() }, *tile);
        }
        // Walls are kept in a list of their own, one number per cell in row order, apart from the
        // tile settings. A tile that has nothing but walls gets its entry here.
        if (cells > 0 && item.contains("wallSetting")) {
            const QJsonArray walls = FieldValue::array(item, "wallSetting");
            for (int y = 0; y < tileset.mVertTileCount; y++) {
                // Direct mode, so loading never registers commands. A cell with 0 and no other
                // settings gets an entry only for a moment, since setWallSetting drops default
                // entries again.
                for (int x = 0; x < horz; x++)
                    tileset.setWallSetting(x, y, FieldValue::fromJson(walls.at(x + y * horz), FieldType::Int).toInt(), true);
            }
        }
    });
}

// Writes the object that fromJson reads. The extra text is appended as it stands, so it must
// already be one or more complete members without a leading or trailing comma. A folder is written
// with its id and name members and the extra text only.
QString TilesetData::toJson(const QString &indent, const QString &extra, bool folder, bool excludeUnused) const
{
    Q_UNUSED(indent)
    QStringList members = idNameMembers();
    if (!folder) {
        members << jsonMember("tilesetType", mTilesetType) << jsonMember("imageId", mImageId)
                << jsonMember("memo", mMemo) << jsonMember("pluginId", mPluginId)
                << QString("\"pluginParam\":%1").arg(pluginParamJson(mPluginParam, getId()))
                << jsonMember("horzTileCount", mHorzTileCount) << jsonMember("vertTileCount", mVertTileCount);
        QStringList walls;
        QStringList tiles;
        // Only cells of the grid are written; entries that lie outside it, for example after the
        // grid has shrunk, stay in memory but do not reach the file.
        const QSize grid = boundedGrid(mHorzTileCount, mVertTileCount);
        for (int y = 0; y < grid.height(); y++) {
            for (int x = 0; x < grid.width(); x++) {
                const TileData *tile = findTileData(x, y);
                // Every cell needs a number, also one without an entry, because fromJson finds a
                // wall by its position in the list.
                walls.append(QString::number(tile ? tile->wallSetting() : 0));
                // Walls already stand in the list above, so a tile that differs from the defaults
                // by its walls alone is left out of tileData.
                if (tile && !tile->isDefault(TileData::GroupAllButWalls))
                    tiles.append(QString("\"%1\":%2").arg(x + y * mHorzTileCount).arg(tile->toJson(false, excludeUnused)));
            }
        }
        members << "\"wallSetting\":[" + walls.join(", ") + "]" << "\"tileData\":{" + tiles.join(',') + "}";
    }
    if (!extra.isEmpty())
        members.append(extra);
    return "{" + members.join(',') + "}";
}

// --- properties

QVariant TilesetData::getValue(int index) const
{
    // Covers the tileset's own properties only. Tile attributes, from index 9 on, need a position
    // and are read by getTileValue.
    switch (index) {
    case 0: return id;
    case 1: return name;
    case 2: return mTilesetType;
    case 3: return mImageId;
    case 4: return mMemo;
    case 5: return mPluginId;
    case 6: return mPluginParam;
    case 7: return mHorzTileCount;
    case 8: return mVertTileCount;
    default:
        qWarning() << kSource << "TilesetData::getValue" << __LINE__ << "invalid property value" << index;
        return QVariant();
    }
}

// Goes through the setters, so values are clamped, dependent changes are made and a recorded
// tileset registers commands. The id is the exception: it is handed straight to NameData and not
// to setProperty.
void TilesetData::setValue(int index, const QVariant &value)
{
    switch (index) {
    case 0: NameData::setId(value.toInt()); break;
    case 1: setName(value.toString()); break;
    case 2: setTilesetType(value.toInt()); break;
    case 3: setImageId(value.toInt()); break;
    case 4: setMemo(value.toString()); break;
    case 5: setPluginId(value.toInt()); break;
    case 6: setPluginParam(value.toString()); break;
    case 7: setHorzTileCount(value.toInt()); break;
    case 8: setVertTileCount(value.toInt()); break;
    default:
        qWarning() << kSource << "TilesetData::setValue" << __LINE__ << "invalid property value" << index;
        break;
    }
}

// Stores a value without registering a command and without the side effects of the setters: a new
// image id leaves the tile counts alone, and a new type leaves the walls alone. Returns false,
// with nothing changed, for the id, for tile attributes and for unknown names.
bool TilesetData::assignProperty(const QString &property, const QVariant &value)
{
    const int index = indexOf(property);
    if (index == 1)
        name = value.toString();
    else if (index == 2)
        mTilesetType = value.toInt();
    else if (index == 3)
        mImageId = value.toInt();
    else if (index == 4)
        mMemo = value.toString();
    else if (index == 5)
        mPluginId = value.toInt();
    else if (index == 6)
        mPluginParam = value.toString();
    else if (index == 7)
        mHorzTileCount = clampedCount(value.toInt());
    else if (index == 8)
        mVertTileCount = clampedCount(value.toInt());
    else
        return false;
    return true;
}

bool TilesetData::isRecorded() const
{
    return RecordEdit::isRecorded(this);
}

// Builds the JSON text that accompanies a command, made of the caller's flags and the id of this
// tileset.
QString TilesetData::getTilesetLinkJson(const QVariantHash &extra) const
{
    QVariantMap link;
    for (auto it = extra.begin(); it != extra.end(); ++it)
        link.insert(it.key(), it.value());
    // Inserted after the extra entries so that these three win if the caller passes one of the
    // same names.
    link.insert("region", 1);
    link.insert("tilesetId", id);
    link.insert("refresh", true);
    return JsonWrapper::getJsonString(link);
}

// The one way from this class to the command. The tileset is named by its id and not by a pointer,
// and the new value travels with the command.
void TilesetData::registerEdit(const PropertyHash &target, const QVariant &value, const QVariantHash &extra)
{
    ModifyTilesetDataCommand::Register(id, target, value, getTilesetLinkJson(extra));
}

// Common end of the simple setters. An unchanged value returns early, so it leaves no command
// behind; otherwise the change goes to a command or straight into the member, never both.
void TilesetData::setProperty(const QString &property, const QVariant &value, const QVariantHash &extra)
{
    if (getValue(property) == value)
        return;
    if (isRecorded())
        registerEdit(PropertyHash("target", property), value, extra);
    else
        assignProperty(property, value);
}

void TilesetData::setName(const QString &newName)
{
    setProperty("name", newName, { { "basic", true } });
}

// Switching to auto tiles also adjusts walls, and does so before the type itself changes. A tile
// walled on some sides, say flags 5 for top and right, becomes 15, all four sides; flags 0 and 15
// stay. Switching away from auto tiles does not bring the earlier flags back.
void TilesetData::setTilesetType(int type)
{
    if (type == mTilesetType)
        return;
    // Auto tiles are walled all round or not at all.
    if (type == AutoTileset) {
        // The keys are copied first because the loop can remove entries from mTiles.
        const QList<TilePos> positions = mTiles.keys();
        for (const TilePos &pos : positions) {
            const TileData *tile = findTileData(pos.first, pos.second);
            if (!tile || tile->wallSetting() == 0 || tile->wallSetting() == 15)
                continue;
            if (isRecorded()) {
                PropertyHash target("target", "wallSetting");
                target.insert("tileX", pos.first);
                target.insert("tileY", pos.second);
                registerEdit(target, 15, { { "basic", true } });
            } else {
                mTiles[pos].setWallSetting(15);
            }
            removeTileDataHash(pos, false);
        }
    }
    setProperty("tilesetType", type);
}

// Counts the columns and rows needed to cover an image with the project's tile size. An unknown
// image, or a project without a positive tile size, gives 0 by 0, which also keeps the divisions
// below away from zero.
QPair<int, int> TilesetData::imageTileCount(int imageIdValue) const
{
    ProjectData *project = ProjectData::instance();
    const ImageData *image = project ? project->collection<ImageData>().getData(imageIdValue) : nullptr;
    if (!image || project->getTileWidth() <= 0 || project->getTileHeight() <= 0)
        return { 0, 0 };
    const int tileWidth = project->getTileWidth();
    const int tileHeight = project->getTileHeight();
    // Rounds up, so a partly filled last column or row still counts: 100 pixels with tiles 32 wide
    // give (100 + 31) / 32 = 4 columns.
    const QSize grid = boundedGrid((image->width() + tileWidth - 1) / tileWidth,
                                   (image->height() + tileHeight - 1) / tileHeight);
    return { grid.width(), grid.height() };
}

// The grid follows the image, so both counts are set along with the id, each as an edit of its
// own. An id without an image leaves a grid of 0 by 0. Entries in mTiles are not touched by the
// new size.
void TilesetData::setImageId(int newImageId)
{
    if (newImageId == mImageId)
        return;
    const QPair<int, int> counts = imageTileCount(newImageId);
    setHorzTileCount(counts.first);
    setVertTileCount(counts.second);
    setProperty("imageId", newImageId);
}

// Derives the grid anew from the current image, for use when the image size or the project's tile
// size has changed. Counts that come out the same cause no edit.
void TilesetData::resetTileCount()
{
    const QPair<int, int> counts = imageTileCount(mImageId);
    setHorzTileCount(counts.first);
    setVertTileCount(counts.second);
}

void TilesetData::setMemo(const QString &memo)
{
    qDebug() << kSource << "TilesetData::setMemo" << __LINE__ << memo;
    setProperty("memo", memo);
}

void TilesetData::setPluginId(int pluginId)
{
    setProperty("pluginId", pluginId, { { "basic", true } });
}

void TilesetData::setPluginParam(const QString &param)
{
    // Parameters that edit project texts hand their values to those texts first.
    if (param != mPluginParam)
        PluginData::applyEmbeddedSetting(JsonWrapper(param));
    setProperty("pluginParam", param);
}

// Limits this side alone, not its product with the other one. Code that walks the grid therefore
// applies boundedGrid again, as toJson does.
void TilesetData::setHorzTileCount(int count)
{
    setProperty("horzTileCount", clampedCount(count));
}

void TilesetData::setVertTileCount(int count)
{
    setProperty("vertTileCount", clampedCount(count));
}

// --- tiles

TileData *TilesetData::findTileData(int tileX, int tileY)
{
    auto it = mTiles.find({ tileX, tileY });
    return it == mTiles.end() ? nullptr : &it.value();
}

const TileData *TilesetData::findTileData(int tileX, int tileY) const
{
    auto it = mTiles.constFind({ tileX, tileY });
    return it == mTiles.constEnd() ? nullptr : &it.value();
}

// Returns a copy, so reading a blank tile neither creates an entry nor exposes the table to
// changes.
TileData TilesetData::tileOrDefault(int tileX, int tileY) const
{
    const TileData *tile = findTileData(tileX, tileY);
    return tile ? *tile : TileData(tileX, tileY);
}

bool TilesetData::isInGrid(int tileX, int tileY) const
{
    return tileX >= 0 && tileX < mHorzTileCount && tileY >= 0 && tileY < mVertTileCount;
}

// Walls and single wall sides read as 0 outside the grid, whatever an entry there may hold; the
// other fields are read without a grid test. The tileset's own property names are refused, even
// "memo", which is also the name of a tile field.
QVariant TilesetData::getTileValue(int tileX, int tileY, const QString &attribute) const
{
    const int index = indexOf(attribute);
    const TileData tile = tileOrDefault(tileX, tileY);
    if (index == kWallSetting)
        return isInGrid(tileX, tileY) ? int(tile.wallSetting()) : 0;
    // Picks one side out of the flags: for wallRight the shift is 12 - 10 = 2, so flags 5 give 1
    // and flags 3 give 0.
    if (index >= kWallTop && index <= kWallBottom)
        return isInGrid(tileX, tileY) ? (tile.wallSetting() >> (index - kWallTop)) & 1 : 0;
    const QString field = tileFieldOf(attribute);
    if (field.isEmpty() || (index >= 0 && index < kWallSetting)) {
        qWarning() << kSource << "TilesetData::getTileValue" << __LINE__ << "invalid property value" << attribute;
        return QVariant();
    }
    return tile.field(field);
}

// Sorts an attribute to its way of storing: whole wall flags, one wall side, or an ordinary field.
// Names of the tileset's own properties and unknown names are logged and change nothing.
void TilesetData::setTileValue(int tileX, int tileY, const QString &attribute, const QVariant &value)
{
    const int index = indexOf(attribute);
    if (index == kWallSetting) {
        setWallSetting(tileX, tileY, value.toInt(), false);
        return;
    }
    if (index >= kWallTop && index <= kWallBottom) {
        const int bit = 1 << (index - kWallTop);
        const int flags = getTileValue(tileX, tileY, "wallSetting").toInt();
        // A single side is merged into the current flags so that the other sides survive: with
        // flags 1, setting wallRight gives 1 | 4 = 5, and clearing it again gives 5 & ~4 = 1.
        setWallSetting(tileX, tileY, value.toInt() ? flags | bit : flags & ~bit, false);
        return;
    }
    const QString field = tileFieldOf(attribute);
    if (field.isEmpty() || (index >= 0 && index < kWallSetting) || index > kLastIndex) {
        qWarning() << kSource << "TilesetData::setTileValue" << __LINE__ << "invalid property value" << attribute;
        return;
    }
    setTileField(tileX, tileY, field, value);
}

void TilesetData::setTileField(int tileX, int tileY, const QString &field, const QVariant &value)
{
    const TilePos pos { tileX, tileY };
    // The entry must exist before the next line uses it without a null test, so a recorded
    // insertion has to take effect at once.
    insertTileDataHash(pos, false);
    TileData *tile = findTileData(tileX, tileY);
    // The value is brought to the field's declared type first. That makes the comparison
    // meaningful, and a value that cannot be converted comes out invalid and is not stored.
    const QVariant stored = FieldValue::converted(value, tile->table().type(field));
    if (stored.isValid() && tile->field(field) != stored) {
        if (isRecorded()) {
            PropertyHash target("target", tileTargetOf(field));
            target.insert("tileX", tileX);
            target.insert("tileY", tileY);
            const char *group = TileData::groupOf(field) == TileData::GroupGimmick ? "gimmick" : "basic";
            registerEdit(target, stored, { { group, true } });
        } else {
            tile->setField(field, stored);
        }
    }
    // Runs even if nothing was stored, since the insertion above may have made an entry that is
    // still all defaults.
    removeTileDataHash(pos, false);
}

// Sets all wall flags of one tile; positions outside the grid are ignored, so the grid size must
// be set first. With direct set, no command is registered for the entry, the flags or the removal,
// as fromJson needs while loading.
void TilesetData::setWallSetting(int tileX, int tileY, int flags, bool direct)
{
    if (!isInGrid(tileX, tileY))
        return;
    const TilePos pos { tileX, tileY };
    // Only the low eight bits are kept, so 259 is stored as 3. The comparison below uses the
    // reduced value too.
    const quint8 walls = static_cast<quint8>(flags & 0xff);
    insertTileDataHash(pos, direct);
    if (findTileData(tileX, tileY)->wallSetting() != walls) {
        if (!direct && isRecorded()) {
            PropertyHash target("target", "wallSetting");
            target.insert("tileX", tileX);
            target.insert("tileY", tileY);
            registerEdit(target, int(walls), { { "basic", true } });
        } else {
            findTileData(tileX, tileY)->setWallSetting(walls);
        }
    }
    removeTileDataHash(pos, direct);
}

// Turns one of a tile's three lists into the text that a command carries. The lists not named by a
// case fall to the assign list.
QString TilesetData::listText(const TileData &tile, TileList list)
{
    switch (list) {
    case AnimationList: return TileData::tileAnimationListToJson(tile.tileAnimationList);
    case ConditionList: return TileData::switchVariableConditionListToJson(tile.switchVariableConditionList);
    default: return TileData::switchVariableAssignListToJson(tile.switchVariableAssignList);
    }
}

// Shared path of the changes to a tile's three lists. The caller passes the change as a function,
// which works on the entry itself or, for a recorded tileset, on a copy whose whole list is then
// sent as text. With removal set, a tile without an entry is left alone, and an entry changed in
// place is dropped if it has become all defaults.
void TilesetData::editTileList(int tileX, int tileY, TileList list, bool removal,
                               const std::function<void(TileData &)> &change)
{
    const TilePos pos { tileX, tileY };
    if (removal && !findTileData(tileX, tileY))
        return;
    insertTileDataHash(pos, false);
    TileData *tile = findTileData(tileX, tileY);
    if (!tile)
        return;
    if (isRecorded()) {
        // The change is carried by the command: it is made on a copy.
        TileData changed = *tile;
        change(changed);
        static const char *const targets[] = { "tileAnimationList", "switchVariableConditionList", "switchVariableAssignList" };
        // The list value is used as an index into the names, so the enumeration must keep the
        // order animation, condition, assign, starting at 0.
        PropertyHash target("target", targets[list]);
        target.insert("tileX", tileX);
        target.insert("tileY", tileY);
        registerEdit(target, listText(changed, list), { { list == AnimationList ? "animation" : "gimmick", true } });
        return;
    }
    change(*tile);
    if (removal)
        removeTileDataHash(pos, false);
}

void TilesetData::setTileAnimationList(int tileX, int tileY, const QList<TileAnimationKey> &keys)
{
    // Replaces the whole list, whatever keys the tile had before.
    editTileList(tileX, tileY, AnimationList, false, [&](TileData &tile) { tile.tileAnimationList = keys; });
}

// Adds a condition with default values at the end of the list, creating the tile's entry if it has
// none.
void TilesetData::appendSwitchVariableCondition(int tileX, int tileY)
{
    qDebug() << kSource << "TilesetData::appendSwitchVariableCondition" << __LINE__ << tileX << tileY;
    editTileList(tileX, tileY, ConditionList, false,
                 [](TileData &tile) { tile.switchVariableConditionList.append(TileData::defaultCondition()); });
    qDebug() << kSource << "TilesetData::appendSwitchVariableCondition" << __LINE__
             << switchVariableConditionCount(tileX, tileY);
}

void TilesetData::appendSwitchVariableAssign(int tileX, int tileY)
{
    editTileList(tileX, tileY, AssignList, false,
                 [](TileData &tile) { tile.switchVariableAssignList.append(TileData::defaultAssign()); });
}

// An index outside the list leaves the list as it is. Later conditions move down by one, so
// indices held by a caller are out of date afterwards.
void TilesetData::removeSwitchVariableCondition(int tileX, int tileY, int index)
{
    editTileList(tileX, tileY, ConditionList, true, [index](TileData &tile) {
        if (index >= 0 && index < tile.switchVariableConditionList.size())
            tile.switchVariableConditionList.removeAt(index);
    });
}

void TilesetData::removeSwitchVariableAssign(int tileX, int tileY, int index)
{
    editTileList(tileX, tileY, AssignList, true, [index](TileData &tile) {
        if (index >= 0 && index < tile.switchVariableAssignList.size())
            tile.switchVariableAssignList.removeAt(index);
    });
}

namespace {

// A field of a gimmick record set with the type its default has.
void setRecordField(QList<QJsonObject> *list, int index, const QString &field, const QVariant &value,
                    const QJsonObject &defaults)
{
    // The default record decides the type, so a number typed as text is stored in the form the
    // field is meant to have. A value that gives no valid result leaves the record alone.
    const QVariant converted = TileData::gimmickFieldValue(defaults, field, value);
    if (index < 0 || index >= list->size() || !converted.isValid())
        return;
    (*list)[index].insert(field, QJsonValue::fromVariant(converted));
}

QJsonObject recordOrDefault(const QList<QJsonObject> *list, int index, const QJsonObject &defaults)
{
    // A null list stands for a tile without an entry and is treated like an index outside the
    // list.
    return list && index >= 0 && index < list->size() ? list->at(index) : defaults;
}

} // namespace

void TilesetData::setSwitchVariableConditionValue(int tileX, int tileY, int index, const QString &field,
                                                  const QVariant &value)
{
    editTileList(tileX, tileY, ConditionList, false, [&](TileData &tile) {
        setRecordField(&tile.switchVariableConditionList, index, field, value, TileData::defaultCondition());
    });
}

void TilesetData::setSwitchVariableAssignValue(int tileX, int tileY, int index, const QString &field,
                                               const QVariant &value)
{
    editTileList(tileX, tileY, AssignList, false, [&](TileData &tile) {
        setRecordField(&tile.switchVariableAssignList, index, field, value, TileData::defaultAssign());
    });
}

// A tile without an entry counts as having an empty list.
int TilesetData::switchVariableConditionCount(int tileX, int tileY) const
{
    const TileData *tile = findTileData(tileX, tileY);
    return tile ? tile->switchVariableConditionList.size() : 0;
}

int TilesetData::switchVariableAssignCount(int tileX, int tileY) const
{
    const TileData *tile = findTileData(tileX, tileY);
    return tile ? tile->switchVariableAssignList.size() : 0;
}

// Returns the stored JSON object as it is, or the default condition if there is none at this
// index. A caller cannot tell the two cases apart from the result; switchVariableConditionCount
// gives the valid range.
QJsonObject TilesetData::switchVariableConditionByIndex(int tileX, int tileY, int index) const
{
    const TileData *tile = findTileData(tileX, tileY);
    qDebug() << kSource << "TilesetData::switchVariableConditionByIndex" << __LINE__ << index
             << (tile ? tile->switchVariableConditionList.size() : 0);
    return recordOrDefault(tile ? &tile->switchVariableConditionList : nullptr, index, TileData::defaultCondition());
}

QJsonObject TilesetData::switchVariableAssignByIndex(int tileX, int tileY, int index) const
{
    const TileData *tile = findTileData(tileX, tileY);
    return recordOrDefault(tile ? &tile->switchVariableAssignList : nullptr, index, TileData::defaultAssign());
}

namespace {

// The field as the entry's record reads it; invalid for a tile without entry or an index outside.
template<class Record>
QVariant recordField(const QList<QJsonObject> *list, int index, const char *field)
{
    if (!list || index < 0 || index >= list->size())
        return QVariant();
    // The stored JSON is parsed into a record for each read, and the pointer frees that record on
    // return. Values thus come from the record class and not from the raw JSON.
    const std::unique_ptr<Record> record(Record::fromJson(JsonWrapper(list->at(index))));
    return record ? record->field(field) : QVariant();
}

} // namespace

// Basis of the typed condition getters below. The field name must be one that
// SwitchVariableCondition knows.
QVariant TilesetData::conditionField(int tileX, int tileY, int index, const char *field) const
{
    const TileData *tile = findTileData(tileX, tileY);
    return recordField<SwitchVariableCondition>(tile ? &tile->switchVariableConditionList : nullptr, index, field);
}

// Same as conditionField for the assign list, whose entries are read through SwitchVariableAssign
// and have partly different fields.
QVariant TilesetData::assignField(int tileX, int tileY, int index, const char *field) const
{
    const TileData *tile = findTileData(tileX, tileY);
    return recordField<SwitchVariableAssign>(tile ? &tile->switchVariableAssignList : nullptr, index, field);
}

// For a missing tile or index the field is an invalid QVariant, which Qt converts to false here
// and to 0 in the numeric getters that follow. A result of 0 therefore does not prove that the
// condition exists.
bool TilesetData::switchVariableConditionSwitch(int tileX, int tileY, int index) const
{
    return conditionField(tileX, tileY, index, "swtch").toBool();
}

int TilesetData::switchVariableConditionSwitchObjectId(int tileX, int tileY, int index) const
{
    return conditionField(tileX, tileY, index, "switchObjectId").toInt();
}

int TilesetData::switchVariableConditionSwitchQualifierId(int tileX, int tileY, int index) const
{
    return conditionField(tileX, tileY, index, "switchQualifierId").toInt();
}

int TilesetData::switchVariableConditionSwitchId(int tileX, int tileY, int index) const
{
    return conditionField(tileX, tileY, index, "switchId").toInt();
}

int TilesetData::switchVariableConditionSwitchValue(int tileX, int tileY, int index) const
{
    return conditionField(tileX, tileY, index, "switchValue").toInt();
}

int TilesetData::switchVariableConditionVariableObjectId(int tileX, int tileY, int index) const
{
    return conditionField(tileX, tileY, index, "variableObjectId").toInt();
}

int TilesetData::switchVariableConditionVariableId(int tileX, int tileY, int index) const
{
    return conditionField(tileX, tileY, index, "variableId").toInt();
}

int TilesetData::switchVariableConditionCompareOperator(int tileX, int tileY, int index) const
{
    return conditionField(tileX, tileY, index, "compareOperator").toInt();
}

int TilesetData::switchVariableConditionCompareValueType(int tileX, int tileY, int index) const
{
    return conditionField(tileX, tileY, index, "compareValueType").toInt();
}

// Read as double, unlike the ids and types around it, so a fractional value is not cut off.
double TilesetData::switchVariableConditionComparedValue(int tileX, int tileY, int index) const
{
    return conditionField(tileX, tileY, index, "comparedValue").toDouble();
}

int TilesetData::switchVariableConditionComparedVariableObjectId(int tileX, int tileY, int index) const
{
    return conditionField(tileX, tileY, index, "comparedVariableObjectId").toInt();
}

int TilesetData::switchVariableConditionComparedVariableId(int tileX, int tileY, int index) const
{
    return conditionField(tileX, tileY, index, "comparedVariableId").toInt();
}

// The getters for the assign list follow the same rule as those for conditions: false, 0 or an
// empty string when there is no such entry.
bool TilesetData::switchVariableAssignSwitch(int tileX, int tileY, int index) const
{
    return assignField(tileX, tileY, index, "swtch").toBool();
}

int TilesetData::switchVariableAssignSwitchObjectId(int tileX, int tileY, int index) const
{
    return assignField(tileX, tileY, index, "switchObjectId").toInt();
}

int TilesetData::switchVariableAssignSwitchQualifierId(int tileX, int tileY, int index) const
{
    return assignField(tileX, tileY, index, "switchQualifierId").toInt();
}

int TilesetData::switchVariableAssignSwitchId(int tileX, int tileY, int index) const
{
    return assignField(tileX, tileY, index, "switchId").toInt();
}

int TilesetData::switchVariableAssignSwitchValue(int tileX, int tileY, int index) const
{
    return assignField(tileX, tileY, index, "switchValue").toInt();
}

int TilesetData::switchVariableAssignVariableObjectId(int tileX, int tileY, int index) const
{
    return assignField(tileX, tileY, index, "variableObjectId").toInt();
}

int TilesetData::switchVariableAssignVariableId(int tileX, int tileY, int index) const
{
    return assignField(tileX, tileY, index, "variableId").toInt();
}

int TilesetData::switchVariableAssignVariableAssignOperator(int tileX, int tileY, int index) const
{
    return assignField(tileX, tileY, index, "variableAssignOperator").toInt();
}

int TilesetData::switchVariableAssignVariableAssignValueType(int tileX, int tileY, int index) const
{
    return assignField(tileX, tileY, index, "variableAssignValueType").toInt();
}

double TilesetData::switchVariableAssignAssignValue(int tileX, int tileY, int index) const
{
    return assignField(tileX, tileY, index, "assignValue").toDouble();
}

int TilesetData::switchVariableAssignAssignVariableObjectId(int tileX, int tileY, int index) const
{
    return assignField(tileX, tileY, index, "assignVariableObjectId").toInt();
}

int TilesetData::switchVariableAssignAssignVariableId(int tileX, int tileY, int index) const
{
    return assignField(tileX, tileY, index, "assignVariableId").toInt();
}

int TilesetData::switchVariableAssignRandomMin(int tileX, int tileY, int index) const
{
    return assignField(tileX, tileY, index, "randomMin").toInt();
}

int TilesetData::switchVariableAssignRandomMax(int tileX, int tileY, int index) const
{
    return assignField(tileX, tileY, index, "randomMax").toInt();
}

// Gives an empty string both for a missing entry and for an entry with no script.
QString TilesetData::switchVariableAssignAssignScript(int tileX, int tileY, int index) const
{
    return assignField(tileX, tileY, index, "assignScript").toString();
}

// The tile being edited and the tile shown by the key are two different positions: the first finds
// the entry, the second goes into the key.
void TilesetData::appendTileAnimationKey(int tileX, int tileY, int duration300, int keyTileX, int keyTileY)
{
    editTileList(tileX, tileY, AnimationList, false,
                 [&](TileData &tile) { tile.appendTileAnimationKey(keyTileX, keyTileY, duration300); });
}

// Passed as a removal, so a blank tile gets no entry just to have its empty list cleared.
void TilesetData::clearTileAnimation(int tileX, int tileY)
{
    editTileList(tileX, tileY, AnimationList, true, [](TileData &tile) { tile.tileAnimationList.clear(); });
}

void TilesetData::removeTileAnimationKeyByTime300(int tileX, int tileY, int time300)
{
    // A tile without an entry has no key to lose.
    if (!findTileData(tileX, tileY))
        return;
    editTileList(tileX, tileY, AnimationList, false,
                 [&](TileData &tile) { tile.removeTileAnimationKeyByTime300(time300); });
}

// Here time300 picks the key and duration300 is the new value; how the key is found is up to
// TileData.
void TilesetData::setTileAnimationDuration300(int tileX, int tileY, int time300, int duration300)
{
    editTileList(tileX, tileY, AnimationList, false,
                 [&](TileData &tile) { tile.setTileAnimationDuration300(time300, duration300); });
}

void TilesetData::setTileAnimationKey(int tileX, int tileY, int time300, int keyTileX, int keyTileY, int duration300)
{
    editTileList(tileX, tileY, AnimationList, false,
                 [&](TileData &tile) { tile.setTileAnimationKey(time300, keyTileX, keyTileY, duration300); });
}

void TilesetData::setTileAnimationKeyTile(int tileX, int tileY, int time300, int keyTileX, int keyTileY)
{
    editTileList(tileX, tileY, AnimationList, false,
                 [&](TileData &tile) { tile.setTileAnimationKeyTile(time300, keyTileX, keyTileY); });
}

// --- selections

QVariantList TilesetData::getSelectionListForBackTile(const QVariantList &selection) const
{
    if (mPluginId < 0)
        return selection;
    return AutoTileLayout::query(mPluginId, getId(), mPluginParam, kSource, "TilesetData::getSelectionListForBackTile")
            .backTileSelection(selection);
}

// Expands rectangles into single positions, column by column. Each rectangle is a list of two
// corners, both included and in either order: 3, 4, 1, 2 covers x 1 to 3 and y 2 to 4, nine tiles.
// Shorter lists are skipped. A tile in two rectangles appears twice.
QList<TilesetData::TilePos> TilesetData::selectedTiles(const QVariantList &selection)
{
    QList<TilePos> positions;
    for (const QVariant &rectangle : selection) {
        const QVariantList corners = rectangle.toList();
        if (corners.size() < 4)
            continue;
        const int x0 = corners[0].toInt(), y0 = corners[1].toInt(), x1 = corners[2].toInt(), y1 = corners[3].toInt();
        // Selections come from the view; a damaged one must not run for ever.
        const int left = qBound(-1, qMin(x0, x1), kMaxTileCells), top = qBound(-1, qMin(y0, y1), kMaxTileCells);
        // The corners are limited before subtracting so that the difference cannot overflow, and
        // boundedGrid then limits the number of tiles per rectangle.
        const QSize area = boundedGrid(qBound(-1, qMax(x0, x1), kMaxTileCells) - left + 1,
                                       qBound(-1, qMax(y0, y1), kMaxTileCells) - top + 1);
        for (int x = left; x < left + area.width(); x++) {
            for (int y = top; y < top + area.height(); y++)
                positions.append({ x, y });
        }
    }
    return positions;
}

// Groups a flat list of numbers into rectangles of four. An incomplete group at the end is
// dropped, so six numbers give one rectangle.
QVariantList TilesetData::rectangles(const QList<int> &flat)
{
    QVariantList list;
    // The inner list is wrapped in a QVariant because appending a bare QVariantList would add its
    // four numbers one by one.
    for (int i = 0; i + 3 < flat.size(); i += 4)
        list.append(QVariant(QVariantList { flat[i], flat[i + 1], flat[i + 2], flat[i + 3] }));
    return list;
}

// Sums up one attribute over a selection. A boolean gives 0 or 1 if all tiles agree and 2 if they
// differ. Other types give a list of a state, 0 for equal or 2 for mixed, followed by the first
// tile's value: 3, 3, 5 gives 2 and 3.
QVariant TilesetData::getTileValueMulti(const QVariant &selection, const QString &attribute) const
{
    QVariantList values;
    for (const TilePos &pos : selectedTiles(getSelectionListForBackTile(selection.toList())))
        values.append(getTileValue(pos.first, pos.second, attribute));
    // An empty selection still has to answer in the attribute's type, so the value is taken from a
    // tile of a blank tileset.
    if (values.isEmpty())
        values.append(TilesetData().getTileValue(0, 0, attribute));
    const QVariant first = values.first();
    int state = 0;
    for (const QVariant &value : qAsConst(values)) {
        if (value != first)
            state = 2;
    }
    if (first.type() == QVariant::Bool)
        return state == 2 ? 2 : (first.toBool() ? 1 : 0);
    QVariantList result { state };
    // A list value is spliced in, so its elements follow the state directly instead of forming a
    // nested list.
    if (first.type() == QVariant::List)
        result.append(first.toList());
    else
        result.append(first);
    return result;
}

// Each tile goes through setTileValue on its own, so a recorded tileset registers separate edits
// per tile, and tiles that already have the value are not changed.
void TilesetData::setTileValueMulti(const QVariant &selection, const QString &attribute, const QVariant &value)
{
    for (const TilePos &pos : selectedTiles(getSelectionListForBackTile(selection.toList())))
        setTileValue(pos.first, pos.second, attribute, value);
}

// --- the tile table

void TilesetData::insertTileDataHash(const TilePos &pos, bool direct)
{
    if (mTiles.contains(pos))
        return;
    TileData tile(pos.first, pos.second);
    if (direct || !isRecorded()) {
        mTiles.insert(pos, tile);
        return;
    }
    PropertyHash target("target", "insertTileDataHash");
    target.insert("tileX", pos.first);
    target.insert("tileY", pos.second);
    registerEdit(target, tile.toJson(true, false), { { "basic", true } });
}

// Keeps the table sparse: the entry goes only if every group, walls included, is at its default.
// It can be called after any edit, since a missing entry or one with settings is left alone.
void TilesetData::removeTileDataHash(const TilePos &pos, bool direct)
{
    const TileData *tile = findTileData(pos.first, pos.second);
    if (!tile || !tile->isDefault(TileData::GroupAll))
        return;
    if (direct || !isRecorded()) {
        mTiles.remove(pos);
        return;
    }
    PropertyHash target("target", "removeTileDataHash");
    target.insert("tileX", pos.first);
    target.insert("tileY", pos.second);
    registerEdit(target, 0, { { "basic", true } });
}

// Clears one detail tab of the tiles in the selection, given as flat groups of four numbers. It
// walks the existing entries and not the cells, so blank tiles cost nothing. The result counts
// entries visited, including those that had nothing to clear, and an entry that survives can count
// once per rectangle.
int TilesetData::clearTileDataDetail(const QList<int> &selection, int detailTabIndex)
{
    int cleared = 0;
    const QVariantList rects = getSelectionListForBackTile(rectangles(selection));
    for (const QVariant &rect : rects) {
        const QVariantList c = rect.toList();
        // Corners come in either order.
        const int x1 = qMin(c[0].toInt(), c[2].toInt()), x2 = qMax(c[0].toInt(), c[2].toInt());
        const int y1 = qMin(c[1].toInt(), c[3].toInt()), y2 = qMax(c[1].toInt(), c[3].toInt());
        // A fresh copy of the keys for each rectangle, since the loop removes entries and an
        // earlier rectangle may have removed some already.
        const QList<TilePos> positions = mTiles.keys();
        for (const TilePos &pos : positions) {
            if (pos.first < x1 || pos.first > x2 || pos.second < y1 || pos.second > y2)
                continue;
            if (isRecorded()) {
                PropertyHash target("target", "clearTileDataDetail");
                target.insert("tileX", pos.first);
                target.insert("tileY", pos.second);
                target.insert("detailTabIndex", detailTabIndex);
                registerEdit(target, 0, { { "basic", true } });
            } else if (TileData *tile = findTileData(pos.first, pos.second)) {
                tile->clear(detailTabIndex);
            }
            // Clearing one tab can leave the tile with no settings at all; its entry is then
            // dropped.
            removeTileDataHash(pos, false);
            cleared++;
        }
    }
    return cleared;
}

// Copies one detail tab of the source into the tile at pos, which gets an entry first if it has
// none. A recorded tileset sends the whole source tile as JSON along with the tab index, so the
// choice of what to copy is left to the command.
void TilesetData::copyTileDataDetail(const TilePos &pos, const TileData &source, int detailTabIndex)
{
    insertTileDataHash(pos, false);
    if (isRecorded()) {
        PropertyHash target("target", "copyTileDataDetail");
        target.insert("tileX", pos.first);
        target.insert("tileY", pos.second);
        target.insert("detailTabIndex", detailTabIndex);
        registerEdit(target, source.toJson(true, false), { { "basic", true } });
    } else if (TileData *tile = findTileData(pos.first, pos.second)) {
        tile->copy(source, detailTabIndex);
    }
}

// Compares the record's data, not the QObject side such as the parent. The cheap members come
// first, and the tiles are walked only if all of those agree.
bool TilesetData::compare(const TilesetData &other) const
{
    if (dataType != other.dataType || id != other.id || name != other.name || mTilesetType != other.mTilesetType
        || mImageId != other.mImageId || mMemo != other.mMemo || mPluginId != other.mPluginId
        || mPluginParam != other.mPluginParam || mHorzTileCount != other.mHorzTileCount
        || mVertTileCount != other.mVertTileCount || mTiles.size() != other.mTiles.size())
        return false;
    // Equal sizes make the walk below symmetric: a tile only the other holds is a difference.
    for (auto it = mTiles.begin(); it != mTiles.end(); ++it) {
        const TileData *theirs = other.findTileData(it.key().first, it.key().second);
        if (!theirs || !it.value().compare(*theirs))
            return false;
    }
    return true;
}
