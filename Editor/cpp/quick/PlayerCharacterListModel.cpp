/*
 * Holds one player's selectable objects as rows that can be edited before anything is stored.
 * setIndex picks the player and refresh fills the rows from the project's record; appendNew,
 * deleteById and removeAt then change the rows alone, and the record stays as it was until apply.
 * Each row carries the object's name as display text and its id under RoleIdValue, and ids reads
 * these back in row order for apply, deleteById and getObjectIdList.
 */
#include "PlayerCharacterListModel.h"

#include "ProjectData.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/PlayerCharacterData.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/quick/PlayerCharacterListModel";

} // namespace

PlayerCharacterListModel::PlayerCharacterListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    setColumnCount(1);
    connect(this, &QAbstractItemModel::rowsInserted, this, &PlayerCharacterListModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &PlayerCharacterListModel::countChanged);
}

QHash<int, QByteArray> PlayerCharacterListModel::roleNames() const
{
    // The name comes from the display role, which the text given to the QStandardItem fills, so
    // that just the id needs a setData.
    return { { RoleNameValue, "name" }, { RoleIdValue, "id" } };
}

void PlayerCharacterListModel::setIndex(int index)
{
    if (index == mIndex)
        return;
    mIndex = index;
    // Listeners run before refresh and still see the former player's rows; edits not applied by
    // then are lost.
    emit indexChanged();
    refresh();
}

QString PlayerCharacterListModel::characterName(int objectId)
{
    ProjectData *project = ProjectData::instance();
    const ObjectData *object = project ? project->collection<ObjectData>().getData(objectId) : nullptr;
    return object ? object->getName() : tr("(Deleted object %1)").arg(objectId);
}

void PlayerCharacterListModel::appendRowFor(int objectId)
{
    auto *row = new QStandardItem(characterName(objectId));
    // The id is set before the row goes in, so that a listener of rowsInserted can already read
    // it.
    row->setData(objectId, RoleIdValue);
    appendRow(row);
}

void PlayerCharacterListModel::refresh()
{
    // Emptied before the checks, so that a missing project or an index such as the initial -1
    // leaves no rows of another player.
    removeRows(0, rowCount());
    ProjectData *project = ProjectData::instance();
    if (!project || mIndex < 0 || mIndex >= PlayerCharacterData::MaxPlayers)
        return;
    // An object deleted since it was listed is left out, so the next apply drops it.
    for (int objectId : project->playerCharacterData().objectIdList(mIndex)) {
        if (project->collection<ObjectData>().getData(objectId))
            appendRowFor(objectId);
        else
            qWarning() << kSource << "PlayerCharacterListModel::refresh" << __LINE__ << "objectData not found" << objectId;
    }
}

int PlayerCharacterListModel::appendNew(int objectId)
{
    ProjectData *project = ProjectData::instance();
    if (!project || !project->collection<ObjectData>().getData(objectId)) {
        qWarning() << kSource << "PlayerCharacterListModel::appendNew" << __LINE__ << "objectData not found" << objectId;
        return -1;
    }
    appendRowFor(objectId);
    return objectId;
}

void PlayerCharacterListModel::deleteById(int id)
{
    qDebug() << kSource << "PlayerCharacterListModel::deleteById" << __LINE__ << id;
    // indexOf finds the first match, so deleting 4 from the rows 4, 7, 4 leaves 7, 4.
    const int row = ids().indexOf(id);
    if (row >= 0)
        removeRows(row, 1);
}

void PlayerCharacterListModel::removeAt(int row)
{
    if (row >= 0 && row < rowCount())
        removeRows(row, 1);
}

QList<int> PlayerCharacterListModel::ids() const
{
    QList<int> list;
    for (int row = 0; row < rowCount(); row++)
        list.append(item(row)->data(RoleIdValue).toInt());
    return list;
}

void PlayerCharacterListModel::apply()
{
    ProjectData *project = ProjectData::instance();
    if (!project)
        return;
    PlayerCharacterData *record = &project->playerCharacterData();
    const QList<int> rows = ids();
    // A player outside the four is refused by the record, which says so.
    if (mIndex < 0 || mIndex >= PlayerCharacterData::MaxPlayers) {
        record->clearObjectId(mIndex);
        return;
    }
    // The order counts too: rows 5, 3 against a stored 3, 5 differ and are written.
    if (rows == record->objectIdList(mIndex))
        return;
    record->clearObjectId(mIndex);
    for (int objectId : rows)
        record->addObjectId(mIndex, objectId);
}

QVariantList PlayerCharacterListModel::getObjectIdList() const
{
    QVariantList list;
    for (int id : ids())
        list.append(id);
    return list;
}

QVariantMap PlayerCharacterListModel::get(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    return { { "name", item(row)->text() }, { "objectId", item(row)->data(RoleIdValue) } };
}
