/*
 * Asks for a scene refresh by emitting ProjectData's signal, on undo or on redo as mRefreshOnRedo
 * chooses; with no project nothing is emitted.
 */
#include "RefreshSceneCommand.h"

#include "ProjectData.h"

RefreshSceneCommand::RefreshSceneCommand(int sceneId, int layerId, bool refreshOnRedo)
    : QUndoCommand("RefreshSceneCommand")
    , mSceneId(sceneId)
    , mLayerId(layerId)
    , mRefreshOnRedo(refreshOnRedo)
{
}

void RefreshSceneCommand::undo()
{
    if (!mRefreshOnRedo)
        requestRefresh();
}

void RefreshSceneCommand::redo()
{
    // Qt's undo stack calls redo once on push, so the first call only clears the flag.
    if (mFirstRedo)
        mFirstRedo = false;
    else if (mRefreshOnRedo)
        requestRefresh();
}

void RefreshSceneCommand::requestRefresh() const
{
    if (ProjectData *project = ProjectData::instance())
        emit project->sceneLayerRefreshRequested(mSceneId, mLayerId);
}
