#include "ScriptScene.h"

#include "ProjectData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/TreeItem.h"
#include "ScriptLayers.h"

#include <QJSEngine>

namespace {

const SceneData *scene(int id)
{
    return ProjectData::instance()->collection<SceneData>().getData(id);
}

} // namespace

ScriptScene::ScriptScene(int sceneId, QObject *parent)
    : QObject(parent)
    , mSceneId(sceneId)
{
    setObjectName("Vexa.scene");
}

int ScriptScene::id() const
{
    return scene(mSceneId) ? mSceneId : -1;
}

QVariant ScriptScene::name() const
{
    const SceneData *record = scene(mSceneId);
    return record ? QVariant(record->getName()) : QVariant::fromValue(nullptr);
}

QJSValue ScriptScene::layers()
{
    if (!mLayers.isUndefined())
        return mLayers;
    if (!scene(mSceneId))
        return QJSValue(QJSValue::NullValue);
    ProjectData *project = ProjectData::instance();
    mLayers = project->lockAndGetScriptEngine()->newQObject(new ScriptLayers(mSceneId, this));
    project->unlockScriptEngine();
    return mLayers;
}
