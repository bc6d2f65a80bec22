/*
 * Adds a folder to one of the project's resource trees and takes it out again on undo. redo() and
 * undo() turn the run-time data type into a record type, and redoT() then finds the place, settles
 * id and name, fills the record and inserts it with its node. mNewId links the two directions:
 * redoT() sets it and the inherited removeT() deletes by it. Switch and variable folders also go
 * through the project's name and id tables, so their ids and names are handled apart.
 */
#include "AddFolderCommand.h"

#include "ProjectData/AnimOnlyData.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/BgmData.h"
#include "ProjectData/FontData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/MovieData.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/PluginData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/SeData.h"
#include "ProjectData/SwitchData.h"
#include "ProjectData/TextData.h"
#include "ProjectData/TilesetData.h"
#include "ProjectData/TransitionPortalData.h"
#include "ProjectData/VariableData.h"
#include "ProjectData/VoiceData.h"
#include "UndoRedo.h"
#include "tool/SwitchVariableSupport.h"

#include <QCoreApplication>
#include <QDebug>

AddFolderCommand::AddFolderCommand(int dataType, int parentId, int index, const QString &jumpLink,
                                   const QVariantMap &params)
    : AddTreeNodeCommand(dataType, parentId, index, jumpLink, params)
{
    setText(QString("AddFolder(%1, %2, %3)").arg(dataType).arg(parentId).arg(index));
}

QUndoCommand *AddFolderCommand::Register(int dataType, int parentId, int index, const QString &jumpLink,
                                         const QVariantMap &params)
{
    auto *command = new AddFolderCommand(dataType, parentId, index, jumpLink, params);
    UndoRedo::instance()->addCommand(command);
    return command;
}

template<class T>
void AddFolderCommand::redoT()
{
    TreeDataTemplate<T> *list = collection<T>();
    TreeItem<T> *parent = nullptr;
    int position = 0;
    if (!list || !findPlace(list, &parent, &position)) {
        qWarning() << "cpp/UndoRedo" << "AddFolderCommand::redo" << __LINE__ << "no place for a folder" << mParentId;
        // Drops the id of an earlier run, so getNewId() gives -1 when no folder was made.
        mNewId = -1;
        return;
    }
    // A caller's "newId" is taken as it is; otherwise an id is looked for on each redo, not kept
    // from the last one.
    mNewId = mParams.contains("newId") ? mParams.value("newId").toInt() : unusedId(list);
    const QString name = mParams.contains("folderName")
        ? mParams.value("folderName").toString()
        : list->getVacantName(QCoreApplication::translate("ProjectData", "folder"), 0);
    auto *record = new T();
    prepareRecord(record);
    // Must come before registerName(), which reads the id and name that insert() sets on the
    // record.
    insert(list, record, name, true, parent, position);
    registerName(record);
}

// Most record types need no preparation. The specializations below must stand ahead of redo(),
// where redoT() is instantiated.
template<class T>
void AddFolderCommand::prepareRecord(T *)
{
}

template<>
void AddFolderCommand::prepareRecord(ObjectData *record)
{
    record->assignField("operatable", false);
}

template<>
void AddFolderCommand::prepareRecord(ScenePartData *record)
{
    // The same parameter and default that ownPartType() reads, so the folder is placed by the type
    // it carries.
    record->partType = mParams.value("partType", 0).toInt();
}

// A switch or variable folder takes an id no name of any owner holds: one a name holds would
// join that name's records under a second name.
template<class T>
int AddFolderCommand::unusedId(TreeDataTemplate<T> *list)
{
    if constexpr (std::is_same_v<T, SwitchData>)
        return ProjectData::instance()->switchSupport().getUnusedId(list->getIdList());
    else if constexpr (std::is_same_v<T, VariableData>)
        return ProjectData::instance()->variableSupport().getUnusedId(list->getIdList());
    else
        return list->getUnusedId();
}

// Folders of switches and variables enter the name and id tables as a load enters them, so
// that taking one out again keeps the tables balanced.
template<class T>
void AddFolderCommand::registerName(T *record)
{
    if constexpr (std::is_same_v<T, SwitchData>)
        ProjectData::instance()->switchSupport().registerNameId(record->getName(), record->getId());
    else if constexpr (std::is_same_v<T, VariableData>)
        ProjectData::instance()->variableSupport().registerNameId(record->getName(), record->getId());
}

void AddFolderCommand::redo()
{
    // The pointer passed to the lambda only carries the record type; its value is not used. A
    // false result means no type matched, and nothing was added.
    if (!ProjectData::forDataType(mDataType, [this](auto *kind) { redoT<std::remove_pointer_t<decltype(kind)>>(); }))
        logBadDataType("AddFolderCommand::redo");
    UndoRedo::showRedoJumpLink(&mFirstRedo, mJumpLink);
}

void AddFolderCommand::undo()
{
    if (!ProjectData::forDataType(mDataType, [this](auto *kind) { removeT<std::remove_pointer_t<decltype(kind)>>(); }))
        logBadDataType("AddFolderCommand::undo");
    UndoRedo::showJumpLink(mJumpLink);
}
