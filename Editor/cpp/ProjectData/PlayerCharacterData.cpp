/*
 * Keeps a list of object ids per player and sends changes either through the undo system or
 * straight into the lists. The methods that edit one player's list first check the player number,
 * then ask isProjectRecord: the project's own record pushes a command, while another instance,
 * such as one just read by fromJson, is changed in place. The edit command reaches the lists
 * through list(), which therefore records nothing itself.
 */
#include "PlayerCharacterData.h"

#include "ModifyPlayerCharacterDataCommand.h"
#include "ProjectData.h"
#include "RecordEdit.h"
#include "UndoRedo.h"
#include "tool/JsonWrapper.h"

#include <QDebug>

#include <memory>

namespace {

const char *const kSource = "cpp/ProjectData/PlayerCharacterData";

} // namespace

PlayerCharacterData::PlayerCharacterData(QObject *parent)
    : QObject(parent)
{
}

// QObject cannot be copied, so the assignment is written by hand; it takes over the lists and
// leaves parent and connections alone, without an undo step.
PlayerCharacterData &PlayerCharacterData::operator=(const PlayerCharacterData &other)
{
    for (int i = 0; i < MaxPlayers; i++)
        mLists[i] = other.mLists[i];
    return *this;
}

void PlayerCharacterData::clear()
{
    for (QList<int> &list : mLists)
        list.clear();
}

const QList<int> &PlayerCharacterData::objectIdList(int player) const
{
    // Gives the returned reference something lasting to point at when the player number is out of
    // range.
    static const QList<int> none;
    return player >= 0 && player < MaxPlayers ? mLists[player] : none;
}

QList<int> *PlayerCharacterData::list(int player)
{
    return player >= 0 && player < MaxPlayers ? &mLists[player] : nullptr;
}

bool PlayerCharacterData::checkPlayer(int player, const char *function) const
{
    if (player >= 0 && player < MaxPlayers)
        return true;
    qWarning() << kSource << function << __LINE__ << "Out of range" << player;
    return false;
}

bool PlayerCharacterData::isProjectRecord() const
{
    ProjectData *project = ProjectData::instance();
    // Compared by address: a copy with equal lists is not the project's record. Without an undo
    // system, edits are written directly.
    return project && &project->playerCharacterData() == this && UndoRedo::instance();
}

void PlayerCharacterData::push(const QString &target, int player, int position, const QVariant &value)
{
    PropertyHash hash("target", target);
    hash.insert("index", player);
    hash.insert("index2", position);
    ModifySettingCommand::push(new ModifyPlayerCharacterDataCommand(hash, value));
}

void PlayerCharacterData::addObjectId(int player, int objectId)
{
    if (!checkPlayer(player, "PlayerCharacterData::addObjectId"))
        return;
    if (isProjectRecord())
        push("insertObjectId", player, mLists[player].size(), objectId);
    else
        mLists[player].append(objectId);
}

void PlayerCharacterData::clearObjectId(int player)
{
    if (!checkPlayer(player, "PlayerCharacterData::clearObjectId"))
        return;
    if (isProjectRecord())
        push("clearObjectId", player, -1, 0);
    else
        mLists[player].clear();
}

void PlayerCharacterData::removeObjectId(int player, int objectId)
{
    if (!checkPlayer(player, "PlayerCharacterData::removeObjectId"))
        return;
    // Takes the first match, so removing 5 from 5, 7, 5 leaves 7, 5; an absent id makes no undo
    // step.
    const int position = mLists[player].indexOf(objectId);
    if (position < 0)
        return;
    if (isProjectRecord())
        push("removeObjectId", player, position, 0);
    else
        mLists[player].removeAt(position);
}

QVariant PlayerCharacterData::getValue(int player, const QString &key) const
{
    if (!checkPlayer(player, "PlayerCharacterData::getValue"))
        return -1;
    const QList<int> &list = mLists[player];
    if (key == "length")
        return list.size();
    const int position = key.toInt();
    if (position < 0 || position >= list.size()) {
        qWarning() << kSource << "PlayerCharacterData::getValue" << __LINE__ << "Out of range" << position;
        return -1;
    }
    return list.at(position);
}

void PlayerCharacterData::setValue(int player, const QString &key, const QVariant &value)
{
    if (!checkPlayer(player, "PlayerCharacterData::setValue"))
        return;
    QList<int> &list = mLists[player];
    const bool recorded = isProjectRecord();
    if (key == "length") {
        const int length = value.toInt();
        // With three entries, a length of 3, 5 or -1 changes nothing; the list is never filled up.
        if (length < 0 || list.size() <= length)
            return;
        if (!recorded) {
            list.erase(list.begin() + length, list.end());
            return;
        }
        // Every surplus entry goes, as one step.
        RecordEdit edit("setPlayerCharacterLength");
        // From five entries to length 3, positions 4 and 3 go in turn. The loop relies on each
        // push shortening this same list at once, as its condition reads the size again.
        while (list.size() > length)
            push("removeObjectId", player, list.size() - 1, 0);
        return;
    }
    const int position = key.toInt();
    // Position size() is allowed here, unlike in getValue: with 2 entries, 2 appends and 3 is
    // refused.
    if (position < 0 || position > list.size()) {
        qWarning() << kSource << "PlayerCharacterData::setValue" << __LINE__ << "Out of range" << position;
        return;
    }
    if (recorded)
        push(position < list.size() ? "objectId" : "insertObjectId", player, position, value.toInt());
    else if (position < list.size())
        list[position] = value.toInt();
    else
        list.append(value.toInt());
}

PlayerCharacterData *PlayerCharacterData::fromJson(const JsonWrapper &json)
{
    // Held by unique_ptr so that a half-filled record is freed on an exception; the caller owns
    // the released one.
    auto record = std::make_unique<PlayerCharacterData>();
    try {
        // Surplus players in the document are ignored, and missing ones keep empty lists.
        const int players = qMin(json.length(), static_cast<int>(MaxPlayers));
        for (int player = 0; player < players; player++) {
            const JsonWrapper ids = json[player];
            if (!ids.isArray())
                throw JsonWrapperException(QString("player %1 is no array").arg(player));
            for (int i = 0; i < ids.length(); i++)
                record->mLists[player].append(ids[i].toInt());
        }
    } catch (const JsonWrapperException &e) {
        qDebug() << kSource << "PlayerCharacterData::fromJson" << __LINE__ << e.toString();
        return nullptr;
    }
    return record.release();
}

QString PlayerCharacterData::toJson(const QString &indent) const
{
    QStringList players;
    // Empty lists are written too, since the place in the outer array is the player number. Ids 3
    // and 8 for player 0 alone give four inner arrays, the first being [ 3, 8 ].
    for (const QList<int> &list : mLists) {
        QStringList ids;
        for (int id : list)
            ids.append(QString::number(id));
        players.append(QString("[ %1 ]").arg(ids.join(", ")));
    }
    return QString("%1[ %2 ]").arg(indent, players.join(", "));
}
