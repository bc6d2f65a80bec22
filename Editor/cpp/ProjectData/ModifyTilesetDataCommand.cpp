/*
 * Changes a tileset, its per-tile records and its tile counts as undo steps. Register pushes the
 * command, and apply finds the tileset again on each run and picks a branch from the target's
 * flags, name and tile position. Single values and whole lists go through valueEdit, which saves
 * the old value and handles merging. Table operations and count changes refuse merges; those that
 * alter stored tiles keep the earlier state in the saved-tile maps. applyDirectly runs the same
 * branches on a given tileset without the undo stack.
 */
#include "ModifyTilesetDataCommand.h"

#include "ProjectData.h"
#include "RecordEdit.h"
#include "SceneData.h"
#include "TilesetData.h"
#include "UndoRedo.h"
#include "tool/JsonWrapper.h"

#include <QDebug>

#include <memory>

namespace {

const char *const kSource = "cpp/ProjectData/ModifyTilesetDataCommand";

const QStringList &tilesetProperties()
{
    static const QStringList names = { "name", "tilesetType", "imageId", "memo", "pluginId", "pluginParam" };
    return names;
}

// The field of a gimmick record that an id rewrite names, by the target and its flag key.
QString rewrittenField(const PropertyHash &hash, bool assign)
{
    const QString target = hash.getString("target", QString());
    const auto flag = [&hash](const char *key) { return hash.getBool(key, false); };
    // The flag picks the field and must suit the list: target "variableId" with flag
    // "assignVariableId" gives that field when assign is true, but an empty name when it is false.
    // idRewrite takes an empty name as nothing to edit.
    if (target == "variableId") {
        if (flag("variableId"))
            return "variableId";
        if (flag(assign ? "assignVariableId" : "comparedVariableId"))
            return assign ? "assignVariableId" : "comparedVariableId";
    } else if (target == "switchId") {
        return "switchId";
    } else if (target == "objectId") {
        if (flag("switchObjectId"))
            return "switchObjectId";
        if (flag("variableObjectId"))
            return "variableObjectId";
        const char *third = assign ? "assignVariableObjectId" : "comparedVariableObjectId";
        if (flag(third))
            return third;
    }
    return QString();
}

} // namespace

ModifyTilesetDataCommand::ModifyTilesetDataCommand(int tilesetId, const PropertyHash &target, const QVariant &value,
                                                   const QString &jumpLink)
    : RecordEditCommand(target, value, jumpLink)
    , mTilesetId(tilesetId)
{
    setText(QString("ModifyTilesetDataCommand(%1: %2, %3)").arg(tilesetId).arg(targetText(target), value.toString()));
}

void ModifyTilesetDataCommand::Register(int tilesetId, const PropertyHash &target, const QVariant &value,
                                        const QString &jumpLink)
{
    UndoRedo *undoRedo = UndoRedo::instance();
    ProjectData *project = ProjectData::instance();
    if (!undoRedo || !project || !project->collection<TilesetData>().getData(tilesetId)) {
        qWarning() << kSource << "ModifyTilesetDataCommand::Register" << __LINE__ << "tilesetData not found" << tilesetId;
        return;
    }
    const QString name = target.getString("target", QString());
    RecordEdit edit("ModifyTilesetDataCommand");
    // A count change handles the tiles placed in scenes first, while the tileset still has its old
    // size. The RecordEdit scope is already open, so this work and the resize belong to one step.
    if (name == "horzTileCount" || name == "vertTileCount")
        SceneData::clearTilesBeyond(tilesetId, name == "horzTileCount", value.toInt());
    undoRedo->addCommand(new ModifyTilesetDataCommand(tilesetId, target, value, jumpLink));
}

void ModifyTilesetDataCommand::applyDirectly(TilesetData *tileset, const PropertyHash &target, const QVariant &value)
{
    ModifyTilesetDataCommand command(tileset->getId(), target, value, QString());
    // mDetached has to be set before apply runs, or tileset() would look the id up in the project
    // instead. The command is local, so the old values it saves vanish on return.
    command.mDetached = tileset;
    command.apply(value, true, nullptr);
}

TilesetData *ModifyTilesetDataCommand::tileset() const
{
    if (mDetached)
        return mDetached;
    ProjectData *project = ProjectData::instance();
    return project ? project->collection<TilesetData>().getData(mTilesetId) : nullptr;
}

bool ModifyTilesetDataCommand::mergeWith(const UndoMergeableCommand *command)
{
    const auto *other = dynamic_cast<const ModifyTilesetDataCommand *>(command);
    if (!other)
        return false;
    // Equal targets are not enough to merge: "name" of tileset 1 and "name" of tileset 2 are
    // separate edits, so the ids are compared before the base class compares the targets.
    if (other->mTilesetId != mTilesetId) {
        qDebug() << kSource << "ModifyTilesetDataCommand::mergeWith" << __LINE__ << "unmerged(2)" << mTilesetId
                 << other->mTilesetId;
        return false;
    }
    return mergeSameTarget(*other);
}

bool ModifyTilesetDataCommand::valueEdit(const QVariant &current, const QVariant &value, bool redo, bool merging,
                                         const std::function<void(const QVariant &)> &assign)
{
    // An invalid current value means there is no such value to edit, so nothing is saved or
    // assigned.
    if (!current.isValid())
        return false;
    // The old value is taken before assign overwrites it: redoing 3 over a current 1 keeps 1 for
    // undo. With redo false, mOldValue stays as it is.
    if (redo)
        mOldValue = current;
    assign(value);
    // True tells the caller that a merged edit was absorbed; mValue then takes the merged value so
    // that a later redo ends there. A plain redo or undo returns false.
    if (!merging)
        return false;
    mValue = value;
    return true;
}

QString ModifyTilesetDataCommand::tileField(const QString &target, const PropertyHash &hash)
{
    // A flag wins over the target name, so a target carrying "showEffectId" edits that field
    // whatever the target is called. Without a flag, two names are translated ("seId" becomes
    // "playSeId") and the rest must belong to a group known to TileData.
    for (const char *flag : { "appearObjectId", "showEffectId", "showParticleId" }) {
        if (hash.getBool(flag, false))
            return flag;
    }
    if (target == "passedTime300")
        return "passedTime";
    if (target == "seId")
        return "playSeId";
    return TileData::groupOf(target) >= 0 ? target : QString();
}

bool ModifyTilesetDataCommand::apply(const QVariant &value, bool redo, const UndoMergeableCommand *source)
{
    TilesetData *record = tileset();
    if (!record) {
        qWarning() << kSource << "ModifyTilesetDataCommand::apply" << __LINE__ << "tilesetData not found" << mTilesetId;
        return false;
    }
    const bool merging = source != nullptr;
    const QString target = mTarget.getString("target", QString());
    const TilePos pos { mTarget.getInt("tileX", -1), mTarget.getInt("tileY", -1) };
    const bool hasTile = mTarget.contains("tileX");
    // Creates the tile's record on first use. It is called just in the branches that edit a tile,
    // so editing a tileset property adds no entry to the table.
    const auto entry = [&]() -> TileData & {
        if (!record->tileTable().contains(pos))
            record->tileTable().insert(pos, TileData(pos.first, pos.second));
        return record->tileTable()[pos];
    };

    // The two flags are tested before the target name, because an id rewrite has to reach a record
    // inside a list, not a field of the tile itself.
    if (mTarget.getBool("switchVariableAssign", false))
        return idRewrite(&entry(), true, value, redo, merging);
    if (mTarget.getBool("switchVariableCondition", false))
        return idRewrite(&entry(), false, value, redo, merging);
    if (target == "clearTileDataDetail" || target == "copyTileDataDetail" || target == "removeTileDataHash"
        || target == "insertTileDataHash") {
        if (merging)
            return false;
        return tableOperation(record, target, value, redo);
    }
    if (target == "memo")
        qDebug() << kSource << "ModifyTilesetDataCommand::apply" << __LINE__ << target;
    // "memo" exists on both the tileset and its tiles; a target with "tileX" means the tile's memo
    // and falls through to the tile fields below.
    if (tilesetProperties().contains(target) && !(target == "memo" && hasTile)) {
        return valueEdit(record->getValue(target), value, redo, merging,
                         [&](const QVariant &v) { record->assignProperty(target, v); });
    }
    if (target == "horzTileCount" || target == "vertTileCount") {
        if (merging)
            return false;
        // The saved tiles belong to this one count, so a later count change has to stay a command
        // of its own.
        mAcceptsMerge = false;
        tileCount(record, target == "horzTileCount", value.toInt(), redo);
        return false;
    }
    if (target == "wallSetting") {
        TileData &tile = entry();
        // Only the low eight bits are stored: 300 becomes 44.
        return valueEdit(int(tile.wallSetting()), value, redo, merging,
                         [&](const QVariant &v) { tile.setWallSetting(static_cast<quint8>(v.toUInt() & 0xff)); });
    }
    const QString field = tileField(target, mTarget);
    if (!field.isEmpty()) {
        TileData &tile = entry();
        return valueEdit(tile.field(field), value, redo, merging, [&](const QVariant &v) { tile.setField(field, v); });
    }
    if (target == "tileAnimationList" || target == "switchVariableConditionList" || target == "switchVariableAssignList")
        return tileList(&entry(), target, value, redo, merging);
    return false;
}

bool ModifyTilesetDataCommand::idRewrite(TileData *tile, bool assign, const QVariant &value, bool redo, bool merging)
{
    QList<QJsonObject> &list = assign ? tile->switchVariableAssignList : tile->switchVariableConditionList;
    const int index = mTarget.getInt("index", -1);
    const QString field = rewrittenField(mTarget, assign);
    // The index must point into the list as it is now; with two entries, 0 and 1 pass. Otherwise
    // the list stays unchanged.
    if (index < 0 || index >= list.size() || field.isEmpty())
        return false;
    QJsonObject &record = list[index];
    // A field missing from the record reads as 0, so undo writes 0 into it.
    return valueEdit(record.value(field).toInt(), value, redo, merging,
                     [&](const QVariant &v) { record.insert(field, v.toInt()); });
}

bool ModifyTilesetDataCommand::tileList(TileData *tile, const QString &target, const QVariant &value, bool redo,
                                        bool merging)
{
    // Whole lists travel as JSON text, which lets valueEdit save, assign and merge them like a
    // single value.
    if (target == "tileAnimationList") {
        return valueEdit(TileData::tileAnimationListToJson(tile->tileAnimationList), value, redo, merging,
                         [&](const QVariant &v) { tile->tileAnimationList = TileData::tileAnimationListFromJson(v.toString()); });
    }
    if (target == "switchVariableConditionList") {
        QList<QJsonObject> &list = tile->switchVariableConditionList;
        return valueEdit(TileData::switchVariableConditionListToJson(list), value, redo, merging,
                         [&](const QVariant &v) { list = TileData::switchVariableConditionListFromJson(v.toString()); });
    }
    QList<QJsonObject> &list = tile->switchVariableAssignList;
    return valueEdit(TileData::switchVariableAssignListToJson(list), value, redo, merging,
                     [&](const QVariant &v) { list = TileData::switchVariableAssignListFromJson(v.toString()); });
}

bool ModifyTilesetDataCommand::tableOperation(TilesetData *record, const QString &target, const QVariant &value, bool redo)
{
    QMap<TilePos, TileData> &table = record->tileTable();
    const TilePos pos { mTarget.getInt("tileX", -1), mTarget.getInt("tileY", -1) };
    const int group = mTarget.getInt("detailTabIndex", -1);
    if (target == "insertTileDataHash") {
        if (redo) {
            std::unique_ptr<TileData> tile(TileData::fromJson(JsonWrapper(value.toString()), pos.first, pos.second));
            // Text that yields no tile inserts nothing.
            if (tile)
                table.insert(pos, *tile);
        } else {
            table.remove(pos);
        }
        return false;
    }
    if (!redo) {
        // take empties the slot again, ready for the next redo. There is no saved tile if the redo
        // found none at this position, and undo then changes nothing.
        if (mSavedTiles.contains(pos))
            table.insert(pos, mSavedTiles.take(pos));
        return false;
    }
    if (!table.contains(pos))
        return false;
    // The whole tile is saved before any change, even when just one group is cleared or copied,
    // because undo puts the entire entry back.
    mSavedTiles.insert(pos, table.value(pos));
    if (target == "removeTileDataHash") {
        table.remove(pos);
    } else if (target == "clearTileDataDetail") {
        table[pos].clear(group);
    } else {
        std::unique_ptr<TileData> source(TileData::fromJson(JsonWrapper(value.toString()), pos.first, pos.second));
        if (source)
            table[pos].copy(*source, group);
    }
    return false;
}

void ModifyTilesetDataCommand::tileCount(TilesetData *record, bool horizontal, int count, bool redo)
{
    QMap<TilePos, TileData> &table = record->tileTable();
    const QString property = horizontal ? "horzTileCount" : "vertTileCount";
    if (!redo) {
        // Puts back the tiles that were cut off. The map is not emptied here; the next redo clears
        // it before collecting again.
        for (auto it = mSavedTiles.begin(); it != mSavedTiles.end(); ++it)
            table.insert(it.key(), it.value());
        for (auto it = mSavedAnimationKeyTiles.begin(); it != mSavedAnimationKeyTiles.end(); ++it) {
            TileData *tile = record->findTileData(it.key().first, it.key().second);
            for (const QList<int> &saved : it.value()) {
                // Each saved entry holds the key's index and its old x and y; the index is checked
                // in case the list is now shorter.
                if (tile && saved[0] < tile->tileAnimationList.size()) {
                    tile->tileAnimationList[saved[0]].keyTileX = saved[1];
                    tile->tileAnimationList[saved[0]].keyTileY = saved[2];
                }
            }
        }
        record->assignProperty(property, count);
        return;
    }
    mOldValue = record->getValue(property);
    mSavedTiles.clear();
    mSavedAnimationKeyTiles.clear();
    // The changed axis uses the new count and the other its present one: cutting an 8 by 6 tileset
    // to 5 columns gives limits 5 and 6.
    const int horzLimit = horizontal ? count : record->horzTileCount();
    const int vertLimit = horizontal ? record->vertTileCount() : count;
    // The loop takes tiles out of the table, so it walks a copy of the positions.
    const QList<TilePos> positions = table.keys();
    for (const TilePos &pos : positions) {
        // Positions start at 0, so with a count of 5 columns 0 to 4 stay and column 5 is the first
        // removed. A removed tile is saved whole, so its animation keys need no separate record.
        if ((horizontal ? pos.first : pos.second) >= count) {
            mSavedTiles.insert(pos, table.take(pos));
            continue;
        }
        QList<TileAnimationKey> &keys = table[pos].tileAnimationList;
        for (int i = 0; i < keys.size(); i++) {
            // A tile that stays may still have animation keys pointing at a removed one. With 5
            // columns, a key at (6, 2) is saved as its index, 6 and 2, then reset to (0, 0); both
            // coordinates are reset even if just one is out of range.
            if (keys[i].keyTileX >= horzLimit || keys[i].keyTileY >= vertLimit) {
                mSavedAnimationKeyTiles[pos].append({ i, keys[i].keyTileX, keys[i].keyTileY });
                keys[i].keyTileX = 0;
                keys[i].keyTileY = 0;
            }
        }
    }
    record->assignProperty(property, count);
}
