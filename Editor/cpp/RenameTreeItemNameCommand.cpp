/*
 * Renames one record of a project tree and can put the old name back. The constructor stores the
 * old name, and redo and undo then write one of the two names. All three reach the record through
 * findRecord, which looks it up by id each time, so no record pointer is kept between calls.
 */
#include "RenameTreeItemNameCommand.h"

#include "ProjectData.h"
#include "ProjectData/AnimOnlyData.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/BgmData.h"
#include "ProjectData/FontData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/MovieData.h"
#include "ProjectData/NameData.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/PluginData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/ScenePartData.h"
#include "ProjectData/SeData.h"
#include "ProjectData/SwitchData.h"
#include "ProjectData/TextData.h"
#include "ProjectData/TilesetData.h"
#include "ProjectData/TransitionPortalData.h"
#include "ProjectData/TreeItem.h"
#include "ProjectData/VariableData.h"
#include "ProjectData/VoiceData.h"
#include "UndoRedo.h"

#include <QDebug>

RenameTreeItemNameCommand::RenameTreeItemNameCommand(int dataType, int id, const QString &newName,
                                                     const QString &jumpLink, const QVariantMap &params)
    : mDataType(dataType)
    , mId(id)
    , mNewName(newName)
    , mJumpLink(jumpLink)
    , mParams(params)
{
    // Must run before the first redo, which overwrites the name that undo needs; Register keeps
    // this order by building the command before adding it.
    if (NameData *record = findRecord("RenameTreeItemNameCommand::RenameTreeItemNameCommand"))
        mOldName = record->name;
    // Id 5 and name Hero give "RenameTreeItemName(5, Hero)". The name is filled in last, so a "%1"
    // inside it stays as typed.
    setText(QString("RenameTreeItemName(%1, %2)").arg(id).arg(newName));
}

QUndoCommand *RenameTreeItemNameCommand::Register(int dataType, int id, const QString &newName,
                                                  const QString &jumpLink, const QVariantMap &params)
{
    auto *command = new RenameTreeItemNameCommand(dataType, id, newName, jumpLink, params);
    UndoRedo::instance()->addCommand(command);
    return command;
}

// The record by id in the kind's collection; a missing one is logged as "<kind>Data not found".
NameData *RenameTreeItemNameCommand::findRecord(const char *function) const
{
    NameData *found = nullptr;
    // Only the type of kind matters: it selects T, and the pointer is not read. mParams goes along
    // to select the owner's list. A null list and an unknown id both end as null, with a warning
    // such as "sceneData not found".
    ProjectData::forDataType(mDataType, [&](auto *kind) {
        using T = std::remove_pointer_t<decltype(kind)>;
        TreeDataTemplate<T> *list = ProjectData::instance()->ownerTreeData<T>(mDataType, mParams);
        found = list ? list->getData(mId) : nullptr;
        if (!found) {
            QString className = T::staticMetaObject.className();
            className[0] = className[0].toLower();
            qWarning() << "cpp/UndoRedo" << function << __LINE__ << className + " not found" << mId;
        }
    });
    return found;
}

void RenameTreeItemNameCommand::redo()
{
    if (NameData *record = findRecord("RenameTreeItemNameCommand::redo"))
        record->name = mNewName;
    // The link is shown even when the record was missing. The flag goes by address, so its state
    // lasts from one redo to the next.
    UndoRedo::showRedoJumpLink(&mFirstRedo, mJumpLink);
}

void RenameTreeItemNameCommand::undo()
{
    if (NameData *record = findRecord("RenameTreeItemNameCommand::undo"))
        record->name = mOldName;
    UndoRedo::showJumpLink(mJumpLink);
}
