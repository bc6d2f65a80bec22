#include "ReferrerListModel.h"

#include "ProjectData.h"
#include "ProjectData/ScenePhysicsDetach.h"

void ReferrerListModel::removeScenePartReference(int scenePartId, const QVariantMap &params)
{
    const QVariantList owner = treeKeyParams(ProjectData::DataTypeScenePart, params).toList();
    if (owner.size() == 2)
        ScenePhysicsDetach::detachFromPart(owner[0].toBool(), owner[1].toInt(), scenePartId);
}
