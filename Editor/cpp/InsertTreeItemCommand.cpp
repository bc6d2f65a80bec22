#include "InsertTreeItemCommand.h"

#include "ProjectData/AnimOnlyData.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/BgmData.h"
#include "ProjectData/FontData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/MovieData.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/PluginData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/ScenePartData.h"
#include "ProjectData/SeData.h"
#include "ProjectData/SwitchData.h"
#include "ProjectData/TextData.h"
#include "ProjectData/TilesetData.h"
#include "ProjectData/TransitionPortalData.h"
#include "ProjectData/VariableData.h"
#include "ProjectData/VoiceData.h"
#include "UndoRedo.h"

#include <QDebug>

namespace {

const char *const kLogSource = "cpp/InsertTreeItemCommand";

} // namespace

InsertTreeItemCommand::InsertTreeItemCommand(int dataType, int parentId, int index, int newId, QObject *record,
                                             const QString &jumpLink, const QVariantMap &params)
    : AddTreeNodeCommand(dataType, parentId, index, jumpLink, params)
    , mRecord(record)
{
    mNewId = newId;
    setText(QString("InsertTreeItemCommand(%1, %2, %3, %4)").arg(dataType).arg(parentId).arg(index).arg(newId));
}

InsertTreeItemCommand::~InsertTreeItemCommand()
{
    if (mInserted || !mRecord)
        return;
    // A record of a kind the command does not know is not its to delete.
    if (mDataType < 0 || mDataType > ProjectData::DataTypePlugin) {
        qWarning() << kLogSource << "InsertTreeItemCommand::~InsertTreeItemCommand" << "Bad mDataType" << mDataType;
        return;
    }
    delete mRecord;
}

InsertTreeItemCommand *InsertTreeItemCommand::Register(int dataType, int parentId, int index, int newId,
                                                       QObject *record, const QString &jumpLink,
                                                       const QVariantMap &params)
{
    if (dataType < 0 || dataType > ProjectData::DataTypePlugin)
        qWarning() << kLogSource << "InsertTreeItemCommand::Register" << __LINE__ << "Bad dataType" << dataType;
    auto *command = new InsertTreeItemCommand(dataType, parentId, index, newId, record, jumpLink, params);
    UndoRedo::instance()->addCommand(command);
    return command;
}

int InsertTreeItemCommand::ownPartType() const
{
    const auto *part = mDataType == ProjectData::DataTypeScenePart ? static_cast<const ScenePartData *>(mRecord) : nullptr;
    return part ? part->partType : AddTreeNodeCommand::ownPartType();
}

const char *InsertTreeItemCommand::logSource() const
{
    return kLogSource;
}

// A pasted part stays among those of its own type wherever it is dropped, as the scene reads
// its top-level parts back grouped by type.
int InsertTreeItemCommand::topLevelPartPosition(const QVector<int> &partTypes, int position) const
{
    const int partType = ownPartType();
    int first = 0;
    int last = 0;
    for (int i = 0; i < partTypes.count(); i++) {
        if (partTypes[i] < partType)
            first = i + 1;
        if (partTypes[i] <= partType)
            last = i + 1;
    }
    return qBound(first, position, last);
}

// Beside a part of another type (or one without a record) a part goes after the last sibling
// whose type is not above its own: the end of its own group, when the siblings are grouped.
template<class T>
int InsertTreeItemCommand::besidePartPosition(TreeDataTemplate<T> *list, const TreeItem<T> &holder, int position) const
{
    const TreeItem<T> *node = list->getTreeItem(mParentId);
    if (mDataType != ProjectData::DataTypeScenePart || mParentId < 0 || !node || node->folder)
        return position;
    const int partType = ownPartType();
    const T *beside = list->getData(mParentId);
    if (beside && beside->getValue("partType").toInt() == partType)
        return position;
    for (int i = holder.children.count() - 1; i >= 0; i--) {
        const T *record = list->getData(holder.children[i].id);
        if (record && record->getValue("partType").toInt() <= partType)
            return i + 1;
    }
    return position;
}

template<class T>
void InsertTreeItemCommand::redoT()
{
    TreeDataTemplate<T> *list = collection<T>();
    TreeItem<T> *parent = nullptr;
    int position = 0;
    if (mInserted || !mRecord || !list || !findPlace(list, &parent, &position)) {
        qWarning() << kLogSource << "InsertTreeItemCommand::redo" << __LINE__ << "no place for an item" << mParentId;
        return;
    }
    position = besidePartPosition(list, *parent, position);
    auto *record = static_cast<T *>(mRecord);
    insert(list, record, record->getName(), mParams.value("folder").toBool(), parent, position);
    // The collection owns the record now and may rebuild it (a scene rewrites its whole part
    // list for a layer removal), so the command keeps no pointer to it.
    mRecord = nullptr;
    mInserted = true;
}

template<class T>
void InsertTreeItemCommand::undoT()
{
    TreeDataTemplate<T> *list = collection<T>();
    if (!mInserted || !list)
        return;
    list->deleteTreeItem(mNewId);
    // The record that carries the id now, which need not be the one the redo put in.
    const int index = list->getDataIndex(mNewId);
    mRecord = index >= 0 ? list->items.takeAt(index) : nullptr;
    mInserted = false;
}

void InsertTreeItemCommand::redo()
{
    if (!ProjectData::forDataType(mDataType, [this](auto *kind) { redoT<std::remove_pointer_t<decltype(kind)>>(); })) {
        logBadDataType("InsertTreeItemCommand::redo");
        // Done all the same: dropped in this state, the command leaves the record alone unwarned.
        mInserted = true;
    }
    UndoRedo::showRedoJumpLink(&mFirstRedo, mJumpLink);
}

void InsertTreeItemCommand::undo()
{
    if (!ProjectData::forDataType(mDataType, [this](auto *kind) { undoT<std::remove_pointer_t<decltype(kind)>>(); })) {
        logBadDataType("InsertTreeItemCommand::undo");
        mInserted = false;
    }
    UndoRedo::showJumpLink(undoJumpLink());
}
