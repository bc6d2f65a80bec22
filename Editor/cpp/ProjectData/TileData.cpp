/*
 * Holds what one tile of a tileset does: its basic values, its animation and its gimmick, with
 * reading, writing, comparing and clearing. Plain values live in mValues, in step with one static
 * field table that also supplies defaults and group membership; the animation keys and the
 * condition and assignment lists are separate members, tied to the table by custom read and write
 * functions. Copying, clearing and default checks work by group. Animation times are not stored: a
 * key starts at the sum of the durations before it, so editing one key moves those after it.
 */
#include "TileData.h"

#include "KeptJson.h"
#include "ObjectJsonText.h"
#include "SwitchVariableAssign.h"
#include "SwitchVariableCondition.h"
#include "tool/JsonWrapper.h"

#include <QDebug>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <memory>

namespace {

const char *const kSource = "cpp/ProjectData/TileData";
const char *const kGimmickDescription = "gimmickDescription";

using Table = FieldTable<TileData>;

// These four predicates mark an id in the field table as unused while its flag is off, for
// instance playSeId without playSe.
bool notPlaySe(const TileData &tile) { return !tile.boolField("playSe"); }
bool notAppearObject(const TileData &tile) { return !tile.boolField("appearObject"); }
bool notShowEffect(const TileData &tile) { return !tile.boolField("showEffect"); }
bool notShowParticle(const TileData &tile) { return !tile.boolField("showParticle"); }

// Values that count only while their flag is on, for compare.
const QHash<QString, QString> &flaggedValues()
{
    // Maps a value to its flag, not the reverse, because two values can hang on one flag:
    // physicsRepulsion and physicsFriction both need physicsOn.
    static const QHash<QString, QString> flags {
        { "areaAttribute", "areaAttributeFlag" }, { "moveSpeedChange", "moveSpeedChanged" },
        { "jumpChange", "jumpChanged" }, { "moveX", "moveXFlag" }, { "moveY", "moveYFlag" },
        { "slipChange", "slipChanged" }, { "hpChange", "hpChanged" },
        { "gravityEffectChange", "gravityEffectChanged" }, { "physicsRepulsion", "physicsOn" },
        { "physicsFriction", "physicsOn" }, { "passedTime", "timePassed" }, { "playSeId", "playSe" },
        { "appearObjectId", "appearObject" }, { "showEffectId", "showEffect" },
        { "showParticleId", "showParticle" },
    };
    return flags;
}

bool isChangeTile(const QString &key) { return key == "changeTileX" || key == "changeTileY"; }

} // namespace

const FieldTable<TileData> &TileData::fieldTable()
{
    static const QString g = kGimmickDescription;
    // The order of the rows carries meaning: groupOf puts the plain fields from gimmickDescription
    // onward into the gimmick group and those before it into the basic group. A basic field added
    // at the end would be cleared and copied with the gimmick. The -1 given for changeTileX and
    // changeTileY is replaced by the tile's own position in the constructor.
    static const Table table("TileData", {
        Table::integer("conditionType", 0).opt(),
        Table::boolean("playerFlag", true).opt(),
        Table::boolean("enemyFlag", true).opt(),
        Table::boolean("areaAttributeFlag", false).opt(),
        Table::integer("areaAttribute", 0).opt(),
        Table::boolean("moveSpeedChanged", false),
        Table::fixed("moveSpeedChange", 0.0),
        Table::boolean("jumpChanged", false),
        Table::fixed("jumpChange", 0.0),
        Table::boolean("moveXFlag", false).opt(),
        Table::fixed("moveX", 0.0).opt(),
        Table::boolean("moveYFlag", false).opt(),
        Table::fixed("moveY", 0.0).opt(),
        Table::boolean("slipChanged", false),
        Table::fixed("slipChange", 0.0),
        Table::boolean("getDead", false),
        Table::boolean("hpChanged", false),
        Table::fixed("hpChange", 0.0),
        Table::boolean("gravityEffectChanged", false).opt(),
        Table::fixed("gravityEffectChange", 0.0).after("gravityEffectChanged"),
        Table::integer("a", 255).opt(),
        Table::integer("r", 255).after("a"),
        Table::integer("g", 255).after("a"),
        Table::integer("b", 255).after("a"),
        Table::boolean("physicsOn", false),
        Table::fixed("physicsRepulsion", 0.5),
        Table::fixed("physicsFriction", 1.0),
        Table::custom("tileAnimation", &TileData::readAnimation, &TileData::writeAnimation),
        Table::text("memo"),
        Table::text(g).opt(),
        Table::integer("playerMoveType", 0).opt().after(g),
        Table::boolean("tileAttackAreaTouched", false).opt().after(g),
        Table::boolean("timePassed", false).after(g),
        Table::integer("passedTime", 3).after(g),
        Table::boolean("switchVariableCondition", false).after(g),
        Table::custom("switchVariableConditionList", &TileData::readConditions, &TileData::writeConditions),
        Table::boolean("gimmickPlayerFlag", true).opt().after(g),
        Table::boolean("gimmickEnemyFlag", true).opt().after(g),
        Table::integer("changeTileType", 1).opt().after(g),
        Table::integer("changeTileX", -1).after(g),
        Table::integer("changeTileY", -1).after(g),
        Table::boolean("playSe", false).after(g),
        Table::integer("playSeId", -1).after(g).unusedWhen(&notPlaySe),
        Table::boolean("appearObject", false).after(g),
        Table::integer("appearObjectId", -1).after(g).unusedWhen(&notAppearObject),
        Table::boolean("showEffect", false).opt().after(g),
        Table::integer("showEffectId", -1).after("showEffect").unusedWhen(&notShowEffect),
        Table::boolean("showParticle", false).opt().after(g),
        Table::integer("showParticleId", -1).opt().after(g).unusedWhen(&notShowParticle),
        Table::boolean("switchVariableAssign", false).after(g),
        Table::custom("switchVariableAssignList", &TileData::readAssigns, &TileData::writeAssigns),
        Table::text("gimmickMemo").after(g),
    });
    return table;
}

int TileData::groupOf(const QString &key)
{
    // Built once from the table: "memo" lands in GroupBasic and "timePassed" in GroupGimmick.
    // Custom fields such as "tileAnimation" are left out, so they give -1 like an unknown key.
    static const QHash<QString, int> groups = [] {
        QHash<QString, int> map;
        int group = GroupBasic;
        for (const Table::Field &field : fieldTable().fields()) {
            if (field.key == kGimmickDescription)
                group = GroupGimmick;
            if (field.type != FieldType::Custom)
                map.insert(field.key, group);
        }
        return map;
    }();
    return groups.value(key, -1);
}

TileData::TileData()
    : FieldRecord(fieldTable())
{
}

TileData::TileData(int tileX, int tileY)
    : FieldRecord(fieldTable())
    , mTileX(tileX)
    , mTileY(tileY)
{
    // The target of a tile change starts as the tile itself: tile (4, 2) gets changeTileX 4 and
    // changeTileY 2. valuesDefault expects the same values, so the two must be changed together.
    setField("changeTileX", tileX);
    setField("changeTileY", tileY);
}

TileData *TileData::fromJson(const JsonWrapper &json, int tileX, int tileY)
{
    // The unique pointer frees the half-read tile when reading throws; on success release() passes
    // ownership to the caller, who gets a null pointer for a tile that could not be read.
    auto tile = std::make_unique<TileData>(tileX, tileY);
    try {
        const QJsonObject item = FieldValue::object(json);
        tile->readFields(item);
        // wallSetting is no row of the field table and is read by hand. Just its low eight bits
        // are kept, so 257 becomes 1.
        if (item.contains("wallSetting"))
            tile->mWallSetting = static_cast<quint8>(FieldValue::fromJson(item.value("wallSetting"), FieldType::Int).toInt() & 0xff);
        // Without a description nothing of the gimmick was written.
        if (!item.contains(kGimmickDescription))
            tile->clear(GroupGimmick);
    } catch (const JsonWrapperException &exception) {
        qDebug() << kSource << "TileData::fromJson" << __LINE__ << exception.toString();
        return nullptr;
    }
    return tile.release();
}

QString TileData::toJson(bool withWallSetting, bool excludeUnused) const
{
    // wallSetting is written only on request, ahead of the table's lines, because it lives outside
    // mValues.
    QStringList lines = table().keyLines(*this, mValues, excludeUnused);
    if (withWallSetting)
        lines.prepend(ObjectJsonText::keyLine("wallSetting", ObjectJsonText::integer(mWallSetting)));
    return "{ " + lines.join(",\n") + " }";
}

QList<TileAnimationKey> TileData::animationFromArray(const QJsonArray &array)
{
    QList<TileAnimationKey> keys;
    for (const QJsonValue &element : array) {
        // Numbers after the third are ignored: [4, 2, 3, 9] gives the key for tile (4, 2) with
        // duration 3.
        const QList<int> numbers = FieldValue::intList(element.toArray());
        // A key needs its three numbers; shorter ones are no key.
        if (numbers.size() >= 3)
            keys.append({ numbers[0], numbers[1], numbers[2] });
    }
    return keys;
}

void TileData::readAnimation(TileData &tile, const QJsonObject &item)
{
    if (item.contains("tileAnimation"))
        tile.tileAnimationList = animationFromArray(FieldValue::array(item, "tileAnimation"));
}

QString TileData::writeAnimation(const TileData &tile, bool)
{
    // No keys give an empty string rather than the text of an empty array.
    if (tile.tileAnimationList.isEmpty())
        return QString();
    QStringList keys;
    for (const TileAnimationKey &key : tile.tileAnimationList)
        keys.append(QString("[ %1, %2, %3 ]").arg(key.keyTileX).arg(key.keyTileY).arg(key.duration300));
    return "[ " + keys.join(", ") + " ]";
}

void TileData::readConditions(TileData &tile, const QJsonObject &item)
{
    // The list counts only together with a gimmick description, the same rule by which fromJson
    // clears the gimmick group when the description is absent.
    if (item.contains(kGimmickDescription) && item.contains("switchVariableConditionList"))
        tile.switchVariableConditionList = switchVariableConditionListFromArray(FieldValue::array(item, "switchVariableConditionList"));
}

namespace {

// The elements that read as a record of their kind; any other element is passed over.
template<class Record>
QList<QJsonObject> recordsFromArray(const QJsonArray &array)
{
    QList<QJsonObject> entries;
    for (const QJsonValue &element : array) {
        // The record is built just to test whether the element can be read, and is freed at once.
        // What is kept is the element's own JSON, including members the record class may not know.
        if (const std::unique_ptr<Record> record { Record::fromJson(JsonWrapper(element)) })
            entries.append(element.toObject());
    }
    return entries;
}

// Each entry written by its own record with an empty indent; excludeUnused writes the
// references the entry does not use as -1.
template<class Record>
QStringList entryTexts(const QList<QJsonObject> &entries, bool excludeUnused)
{
    QStringList items;
    for (const QJsonObject &entry : entries) {
        // An entry is turned into its record again for writing, so the text takes the record's
        // form. If it does not read as one, its JSON is written as it stands, so the output has as
        // many items as the list.
        const std::unique_ptr<Record> record(Record::fromJson(JsonWrapper(entry)));
        items.append(record ? record->toJson(QString(), excludeUnused) : KeptJson::jsonText(entry));
    }
    return items;
}

template<class Record>
QString entryListText(const QList<QJsonObject> &entries, bool excludeUnused)
{
    if (entries.isEmpty())
        return QString();
    return "[ " + entryTexts<Record>(entries, excludeUnused).join(", ") + " ]";
}

// Entries at the same places that test (or set) the same thing, whatever they hold besides.
template<class Record>
bool equivalentEntries(const QList<QJsonObject> &entries, const QList<QJsonObject> &others)
{
    if (entries.size() != others.size())
        return false;
    // Entries are compared by position, so the same conditions in another order count as
    // different.
    for (int i = 0; i < entries.size(); i++) {
        const std::unique_ptr<Record> entry(Record::fromJson(JsonWrapper(entries[i])));
        const std::unique_ptr<Record> other(Record::fromJson(JsonWrapper(others[i])));
        // When one of the two cannot be read there is no record to ask, and the raw JSON decides
        // instead.
        if (!entry || !other ? entries[i] != others[i] : !entry->isEquivalent(*other))
            return false;
    }
    return true;
}

} // namespace

QString TileData::writeConditions(const TileData &tile, bool excludeUnused)
{
    return entryListText<SwitchVariableCondition>(tile.switchVariableConditionList, excludeUnused);
}

void TileData::readAssigns(TileData &tile, const QJsonObject &item)
{
    if (item.contains(kGimmickDescription) && item.contains("switchVariableAssignList"))
        tile.switchVariableAssignList = switchVariableAssignListFromArray(FieldValue::array(item, "switchVariableAssignList"));
}

QString TileData::writeAssigns(const TileData &tile, bool excludeUnused)
{
    return entryListText<SwitchVariableAssign>(tile.switchVariableAssignList, excludeUnused);
}

bool TileData::sameFlagged(const TileData &other, const char *flag, const char *value) const
{
    // Flags are compared first; after that they are known to be equal, so testing this tile's flag
    // covers both.
    if (field(flag) != other.field(flag))
        return false;
    return !boolField(flag) || field(value) == other.field(value);
}

bool TileData::compare(const TileData &other) const
{
    if (mTileX != other.mTileX || mTileY != other.mTileY || mWallSetting != other.mWallSetting)
        return false;
    // Compares what takes effect rather than what is stored: with moveXFlag off in both tiles,
    // moveX 1.0 and 5.0 do not make them different. The flags themselves have no entry in the map
    // and are compared as ordinary fields.
    const QHash<QString, QString> &flags = flaggedValues();
    for (const Table::Field &f : table().fields()) {
        // The custom fields have no plain value to compare; their lists are handled after the
        // loop.
        if (f.type == FieldType::Custom)
            continue;
        if (isChangeTile(f.key)) {
            // The target position matters just for changeTileType 2. That field stands earlier in
            // the table, so a difference in it has already ended the comparison and both tiles
            // have the same type here.
            if (intField("changeTileType") == 2 && field(f.key) != other.field(f.key))
                return false;
            continue;
        }
        const QString flag = flags.value(f.key);
        if (!flag.isEmpty() && !boolField(flag))
            continue;
        if (field(f.key) != other.field(f.key))
            return false;
    }
    if (tileAnimationList != other.tileAnimationList)
        return false;
    // The loop has already found this flag equal in both tiles. When it is off, differing lists do
    // not count.
    if (boolField("switchVariableCondition")
        && !equivalentEntries<SwitchVariableCondition>(switchVariableConditionList, other.switchVariableConditionList))
        return false;
    return !boolField("switchVariableAssign")
           || equivalentEntries<SwitchVariableAssign>(switchVariableAssignList, other.switchVariableAssignList);
}

int TileData::groupAt(int index)
{
    // Defaults are checked for every tile of every tileset read: the groups are looked up once.
    static const QVector<int> groups = [] {
        // Runs parallel to the table's fields, so position i here belongs to mValues[i]. Custom
        // fields are kept as -1 entries; skipping them would shift the positions after them.
        QVector<int> byIndex;
        for (const Table::Field &field : fieldTable().fields())
            byIndex.append(field.type == FieldType::Custom ? -1 : groupOf(field.key));
        return byIndex;
    }();
    return groups.value(index, -1);
}

bool TileData::valuesDefault(int group) const
{
    const QVector<Table::Field> &fields = table().fields();
    static const QString kChangeTileX = QStringLiteral("changeTileX");
    static const QString kChangeTileY = QStringLiteral("changeTileY");
    for (int i = 0; i < fields.size(); i++) {
        const Table::Field &f = fields[i];
        if (groupAt(i) != group)
            continue;
        // For tile (4, 2) a changeTileX of 4 is the default and the table's -1 is not, in line
        // with the constructor.
        const QVariant initial = f.key == kChangeTileX ? QVariant(mTileX)
                                 : f.key == kChangeTileY ? QVariant(mTileY) : f.initial;
        if (mValues[i] != initial)
            return false;
    }
    return true;
}

bool TileData::isDefault(int group) const
{
    switch (group) {
    case GroupBasic:
        // The wall setting belongs to the basic group but is no table field, so it is tested apart
        // from the values.
        return mWallSetting == 0 && valuesDefault(GroupBasic);
    case GroupAnimation:
        // One key of the default length that shows the tile itself is no animation.
        return tileAnimationList.isEmpty()
               || (tileAnimationList.size() == 1 && tileAnimationList[0] == TileAnimationKey { mTileX, mTileY, 3 });
    case GroupGimmick:
        return valuesDefault(GroupGimmick) && switchVariableConditionList.isEmpty() && switchVariableAssignList.isEmpty();
    case GroupAll:
        return isDefault(GroupBasic) && isDefault(GroupAnimation) && isDefault(GroupGimmick);
    // Asks valuesDefault directly instead of isDefault(GroupBasic), which would bring the wall
    // setting back in.
    case GroupAllButWalls:
        return valuesDefault(GroupBasic) && isDefault(GroupAnimation) && isDefault(GroupGimmick);
    default:
        return false;
    }
}

void TileData::clear(int group)
{
    // A group outside this range, like an unknown number, changes nothing; clearing several groups
    // takes one call for each.
    if (group < GroupBasic || group > GroupGimmick)
        return;
    // Copies from a fresh tile at the same position, since the defaults of changeTileX and
    // changeTileY depend on it.
    copy(TileData(mTileX, mTileY), group);
}

// The tile's own position is never copied. A gimmick's change target comes over as absolute
// numbers: copied from tile (4, 2), it still names the tile it named there.
void TileData::copy(const TileData &other, int group)
{
    switch (group) {
    case GroupBasic:
        mWallSetting = other.mWallSetting;
        break;
    case GroupAnimation:
        // Returns at once, as the animation has no plain values in the table; the other two groups
        // go on to the loop below.
        tileAnimationList = other.tileAnimationList;
        return;
    case GroupGimmick:
        switchVariableConditionList = other.switchVariableConditionList;
        switchVariableAssignList = other.switchVariableAssignList;
        break;
    default:
        return;
    }
    const QVector<Table::Field> &fields = table().fields();
    for (int i = 0; i < fields.size(); i++) {
        if (groupAt(i) == group)
            mValues[i] = other.mValues[i];
    }
}

void TileData::appendTileAnimationKey(int keyTileX, int keyTileY, int duration300)
{
    tileAnimationList.append({ keyTileX, keyTileY, duration300 });
}

QVariant TileData::animationKeyByIndex(int index) const
{
    // A bad index gives the number 0 and not a list, so the caller can tell it from a key's three
    // numbers.
    if (index < 0 || index >= tileAnimationList.size()) {
        qWarning() << kSource << "TileData::animationKeyByIndex" << __LINE__ << index << tileAnimationList.size();
        return 0;
    }
    const TileAnimationKey &key = tileAnimationList[index];
    return QVariantList { key.keyTileX, key.keyTileY, key.duration300 };
}

int TileData::animationKeyTime300(int index) const
{
    // Sums the durations before the key: with durations 3, 5 and 2, index 2 starts at 8. An index
    // at or past the end gives the whole length, 10.
    int time = 0;
    for (int i = 0; i < index && i < tileAnimationList.size(); i++)
        time += tileAnimationList[i].duration300;
    return time;
}

// With durations 3, 5 and 2 the keys start at 0, 3 and 8. Time 3 gives index 1 either way, and
// time 4 gives index 1 when inclusive, as that key is still running. Without inclusive only exact
// starts match; whatever finds no match falls back to the last key. An empty animation gives -1.
int TileData::animationKeyIndexByTime300(int time300, bool inclusive) const
{
    if (tileAnimationList.isEmpty())
        return -1;
    int start = 0;
    for (int i = 0; i < tileAnimationList.size(); i++) {
        if (start == time300)
            return i;
        start += tileAnimationList[i].duration300;
        if (inclusive && start > time300)
            return i;
    }
    return tileAnimationList.size() - 1;
}

// Finds where a key for the given time goes. With durations 3, 5 and 2, time 3 gives index 1 with
// exists set, time 4 gives index 1 without it, and time 10, the end, gives 3 so that a new key is
// appended. Time 11 lies beyond the end and gives -1, which would leave a gap no key covers.
// Callers must check for -1 before using the index.
int TileData::getInsertedAnimationKeyIndexByTime300(int time300, bool *exists) const
{
    *exists = false;
    if (time300 < 0) {
        qWarning() << kSource << "TileData::getInsertedAnimationKeyIndexByTime300" << __LINE__ << time300;
        return -1;
    }
    int start = 0;
    for (int i = 0; i < tileAnimationList.size(); i++) {
        if (start == time300) {
            *exists = true;
            return i;
        }
        if (time300 < start + tileAnimationList[i].duration300)
            return i;
        start += tileAnimationList[i].duration300;
    }
    // The end of the last key is a valid place, and for an empty animation that is time 0, which
    // gives index 0.
    if (start == time300)
        return tileAnimationList.size();
    qWarning() << kSource << "TileData::getInsertedAnimationKeyIndexByTime300" << __LINE__ << "algorithm error" << -1;
    return -1;
}

// A key that starts at the time keeps its tile and gets the new duration; otherwise a key showing
// tile (0, 0) is inserted. Either way the starts of the later keys shift, as they follow from the
// durations.
void TileData::setTileAnimationDuration300(int time300, int duration300)
{
    bool exists = false;
    const int index = getInsertedAnimationKeyIndexByTime300(time300, &exists);
    if (index < 0)
        return;
    if (exists)
        tileAnimationList[index].duration300 = duration300;
    else
        tileAnimationList.insert(index, { 0, 0, duration300 });
}

void TileData::setTileAnimationKey(int time300, int keyTileX, int keyTileY, int duration300)
{
    bool exists = false;
    const int index = getInsertedAnimationKeyIndexByTime300(time300, &exists);
    // Time is negative or beyond the end: the animation stays as it is, and the lookup has already
    // logged a warning.
    if (index < 0)
        return;
    if (exists)
        tileAnimationList[index] = { keyTileX, keyTileY, duration300 };
    else
        tileAnimationList.insert(index, { keyTileX, keyTileY, duration300 });
}

void TileData::setTileAnimationKeyTile(int time300, int keyTileX, int keyTileY)
{
    bool exists = false;
    const int index = getInsertedAnimationKeyIndexByTime300(time300, &exists);
    if (index < 0)
        return;
    // An existing key keeps its duration. A new one gets 3, the same length that isDefault takes
    // as the default.
    if (exists) {
        tileAnimationList[index].keyTileX = keyTileX;
        tileAnimationList[index].keyTileY = keyTileY;
    } else {
        tileAnimationList.insert(index, { keyTileX, keyTileY, 3 });
    }
}

// Removes a key only when the time is exactly its start; a time inside a key does nothing. The
// keys after the removed one then start earlier by its duration.
void TileData::removeTileAnimationKeyByTime300(int time300)
{
    int start = 0;
    for (int i = 0; i < tileAnimationList.size(); i++) {
        if (start == time300) {
            tileAnimationList.removeAt(i);
            return;
        }
        start += tileAnimationList[i].duration300;
    }
}

QString TileData::tileAnimationListToJson(const QList<TileAnimationKey> &list)
{
    QStringList keys;
    // The order of the three numbers must stay as animationFromArray reads them: column, row,
    // duration. It differs from writeAnimation in spacing alone, and in giving "[]" for an empty
    // list.
    for (const TileAnimationKey &key : list)
        keys.append(QString("[%1,%2,%3]").arg(key.keyTileX).arg(key.keyTileY).arg(key.duration300));
    return "[" + keys.join(',') + "]";
}

QList<TileAnimationKey> TileData::tileAnimationListFromJson(const QString &text)
{
    // Text that does not parse, or is no array, gives an empty document array and so an empty
    // list, without an error.
    return animationFromArray(QJsonDocument::fromJson(text.toUtf8()).array());
}

QString TileData::switchVariableConditionListToJson(const QList<QJsonObject> &list)
{
    // Passes false for excludeUnused, so references an entry does not use at present are kept in
    // this text.
    return "[" + entryTexts<SwitchVariableCondition>(list, false).join(",") + "]";
}

QString TileData::switchVariableAssignListToJson(const QList<QJsonObject> &list)
{
    return "[" + entryTexts<SwitchVariableAssign>(list, false).join(",") + "]";
}

QList<QJsonObject> TileData::switchVariableConditionListFromJson(const QString &text)
{
    // Elements that do not read as conditions are dropped, so the result can be shorter than the
    // array in the text.
    return switchVariableConditionListFromArray(QJsonDocument::fromJson(text.toUtf8()).array());
}

QList<QJsonObject> TileData::switchVariableAssignListFromJson(const QString &text)
{
    return switchVariableAssignListFromArray(QJsonDocument::fromJson(text.toUtf8()).array());
}

QList<QJsonObject> TileData::switchVariableConditionListFromArray(const QJsonArray &array)
{
    return recordsFromArray<SwitchVariableCondition>(array);
}

QList<QJsonObject> TileData::switchVariableAssignListFromArray(const QJsonArray &array)
{
    return recordsFromArray<SwitchVariableAssign>(array);
}

QJsonObject TileData::defaultCondition()
{
    // The JSON type of each default matters: gimmickFieldValue uses it to decide how an edited
    // value is converted.
    return { { "swtch", true }, { "switchObjectId", -1 }, { "switchQualifierId", -1 }, { "switchId", -1 },
             { "switchValue", 0 }, { "variableObjectId", -1 }, { "variableQualifierId", -1 }, { "variableId", -1 },
             { "compareOperator", 2 }, { "compareValueType", 0 }, { "comparedValue", 0.0 },
             { "comparedVariableObjectId", -1 }, { "comparedVariableQualifierId", -1 }, { "comparedVariableId", -1 } };
}

QJsonObject TileData::defaultAssign()
{
    // Shares the switch and variable members with defaultCondition; the rest describes the value
    // to assign. The ids start at -1.
    return { { "swtch", true }, { "switchObjectId", -1 }, { "switchQualifierId", -1 }, { "switchId", -1 },
             { "switchValue", 0 }, { "variableObjectId", -1 }, { "variableQualifierId", -1 }, { "variableId", -1 },
             { "variableAssignOperator", 0 }, { "variableAssignValueType", 0 }, { "assignValue", 0.0 },
             { "assignVariableObjectId", -1 }, { "assignVariableQualifierId", -1 }, { "assignVariableId", -1 },
             { "randomMin", 0 }, { "randomMax", 0 }, { "assignScript", QString() }, { "useCoffeeScript", false },
             { "javaScript", QString() } };
}

QVariant TileData::gimmickFieldValue(const QJsonObject &defaults, const QString &field, const QVariant &value)
{
    // A field the record kind does not have gives an invalid QVariant, which the caller can tell
    // from a converted value.
    if (!defaults.contains(field))
        return QVariant();
    const QJsonValue initial = defaults.value(field);
    if (initial.isBool())
        return value.toBool();
    if (initial.isString())
        return value.toString();
    // JSON has a single number type, so 0 and 0.0 look alike in the defaults. The members that may
    // hold fractions are therefore picked by name; a new one has to be added here, or it would be
    // converted to an integer.
    if (field == "comparedValue" || field == "assignValue")
        return value.toDouble();
    return value.toInt();
}
