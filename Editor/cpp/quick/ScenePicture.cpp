/*
 * Gathers the parts' pictures in the scene's part order; a part without an entry adds nothing, and
 * a null scene gives an empty list.
 */
#include "ScenePicture.h"

#include "ProjectData/SceneData.h"
#include "ProjectData/ScenePartData.h"

QVector<ScenePicture> ScenePicture::inSceneOrder(const SceneData *scene, const QHash<int, QVector<ScenePicture>> &byPart)
{
    QVector<ScenePicture> pictures;
    if (!scene)
        return pictures;
    for (const ScenePartData *part : scene->scenePartList.items) {
        if (part)
            pictures << byPart.value(part->getId());
    }
    return pictures;
}
