/*
 * Adds a named item to a resource tree and removes it on undo. redoT() finds the place, lets
 * prepareRecord() fill the new record, settles the id, inserts record and node, and ends with
 * finishRecord() for what needs the inserted record. mNewId outlives an undo, so most types come
 * back under the same id. Switches and variables choose theirs by name in prepareRecord(), which
 * may push a folder off that id; undoT() puts the folder back through mMovedFolderId.
 */
#include "CreateItemCommand.h"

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
#include "quick/Gui.h"
#include "tool/SwitchVariableSupport.h"

#include <QDebug>

CreateItemCommand::CreateItemCommand(int dataType, int parentId, int index, const QString &name,
                                     const QString &jumpLink, const QVariantMap &params)
    : AddTreeNodeCommand(dataType, parentId, index, jumpLink, params)
    , mName(name)
{
    // The name is filled in last, so a percent mark in it, as in "%1", is not taken for a
    // placeholder.
    setText(QString("AddItem(%1, %2, %3, %4)").arg(dataType).arg(parentId).arg(index).arg(name));
}

QUndoCommand *CreateItemCommand::Register(int dataType, int parentId, int index, const QString &name,
                                          const QString &jumpLink, const QVariantMap &params)
{
    auto *command = new CreateItemCommand(dataType, parentId, index, name, jumpLink, params);
    UndoRedo::instance()->addCommand(command);
    return command;
}

template<class T>
void CreateItemCommand::redoT()
{
    TreeDataTemplate<T> *list = collection<T>();
    TreeItem<T> *parent = nullptr;
    int position = 0;
    if (!list || !findPlace(list, &parent, &position)) {
        qWarning() << "cpp/UndoRedo" << "CreateItemCommand::redo" << __LINE__ << "no place for an item" << mParentId;
        return;
    }
    auto *record = new T();
    // Runs before the id test below, because for switches and variables it sets mNewId itself.
    prepareRecord(record, list);
    // Only the first redo gets here with -1; later ones reuse the id, so whatever names the item
    // by id finds it again.
    if (mNewId < 0)
        mNewId = list->getUnusedId();
    insert(list, record, mName, false, parent, position);
    finishRecord(record);
}

template<class T>
void CreateItemCommand::finishRecord(T *)
{
}

// A new object stands in its own physics layout as the part 99999998, which no list shows.
// Made here, so that undo and redo keep it with the object.
template<>
void CreateItemCommand::finishRecord(ObjectData *record)
{
    record->physicsPartList.root.folder = true;
    // Only the record is added, with no node below root, which keeps the part out of anything
    // built from the tree.
    record->physicsPartList.items.prepend(record->newSelfPhysicsPart(0));
}

// A scene's parts hang below a root folder, as in every scene read from a project.
template<>
void CreateItemCommand::finishRecord(SceneData *record)
{
    record->scenePartList.root.folder = true;
}

template<class T>
void CreateItemCommand::prepareRecord(T *, TreeDataTemplate<T> *)
{
}

// A switch or variable takes the id its name already has elsewhere, else a fresh one,
// and is entered in the tables on every redo; a folder holding that id moves aside until undo.
template<class T>
void CreateItemCommand::chooseSwitchVariableId(SwitchVariableSupport<T> &support, TreeDataTemplate<T> *list)
{
    // A negative result means the name is not registered. If "Door" is registered as 12, the item
    // becomes 12 too, and a folder holding 12 in this list is moved to another id, kept in
    // mMovedFolderId.
    const int registeredId = support.getRegisteredId(mName);
    mNewId = registeredId >= 0 ? registeredId : support.getUnusedId(list->getIdList());
    // Has to happen before redoT() inserts the item, or folder and item would share one id in the
    // list.
    mMovedFolderId = support.vacateFolderId(list, mNewId);
    support.registerNameId(mName, mNewId);
}

template<>
void CreateItemCommand::prepareRecord(SwitchData *, TreeDataTemplate<SwitchData> *list)
{
    chooseSwitchVariableId(ProjectData::instance()->switchSupport(), list);
}

template<>
void CreateItemCommand::prepareRecord(VariableData *, TreeDataTemplate<VariableData> *list)
{
    chooseSwitchVariableId(ProjectData::instance()->variableSupport(), list);
}

// A new object holds the built-in variables and switches from the start.
template<>
void CreateItemCommand::prepareRecord(ObjectData *record, TreeDataTemplate<ObjectData> *)
{
    record->setupSystemVariableList();
    record->setupSystemSwitchList();
}

template<>
void CreateItemCommand::prepareRecord(ScenePartData *record, TreeDataTemplate<ScenePartData> *)
{
    record->partType = mParams.value("partType", 0).toInt();
    if (record->partType == Gui::PartTypeOthers) {
        record->others.othersType = mParams.value("othersType", 0).toInt();
        // The course type counts from OthersTypeLineCourse: a line course gives 0, the next value
        // 1.
        record->others.course.courseType = record->others.othersType - Gui::OthersTypeLineCourse;
        if (record->others.othersType == Gui::OthersTypeCamera) {
            const ProjectData *project = ProjectData::instance();
            // A new camera starts as large as the project's screen, such as 640.0 by 480.0 for a
            // 640 by 480 screen.
            record->others.camera.assignValue("width", double(project->getScreenWidth()));
            record->others.camera.assignValue("height", double(project->getScreenHeight()));
        }
    }
}

void CreateItemCommand::redo()
{
    if (!ProjectData::forDataType(mDataType, [this](auto *kind) { redoT<std::remove_pointer_t<decltype(kind)>>(); }))
        logBadDataType("CreateItemCommand::redo");
    UndoRedo::showRedoJumpLink(&mFirstRedo, mJumpLink);
}

template<class T>
void CreateItemCommand::undoT()
{
    // The item goes first, since the folder can only return to mNewId once that id is free: with
    // item 12 and its folder moved to 30, 12 is deleted and then 30 becomes 12 again.
    removeT<T>();
    // Holds for every type but switches and variables, and for those when no folder was in the
    // way.
    if (mMovedFolderId < 0)
        return;
    if (TreeDataTemplate<T> *list = collection<T>()) {
        if constexpr (std::is_same_v<T, SwitchData>)
            ProjectData::instance()->switchSupport().moveFolder(list, mMovedFolderId, mNewId);
        else if constexpr (std::is_same_v<T, VariableData>)
            ProjectData::instance()->variableSupport().moveFolder(list, mMovedFolderId, mNewId);
    }
    // Forgets the move once undone; the next redo decides anew whether a folder must make way.
    mMovedFolderId = -1;
}

void CreateItemCommand::undo()
{
    if (!ProjectData::forDataType(mDataType, [this](auto *kind) { undoT<std::remove_pointer_t<decltype(kind)>>(); }))
        logBadDataType("CreateItemCommand::undo");
    UndoRedo::showJumpLink(mJumpLink);
}
