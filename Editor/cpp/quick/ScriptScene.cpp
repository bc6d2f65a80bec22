/*
 * Looks the scene up by id and hands scripts one cached layer collection.
 */
#include "ScriptScene.h"

#include "ProjectData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/TreeItem.h"
#include "ScriptLayers.h"

#include <QJSEngine>

ScriptScene::ScriptScene(int sceneId, QObject *parent)
    : ScriptRecord(sceneId, "Vexa.scene", parent)
{
}

const NameData *ScriptScene::nameRecord() const
{
    return ProjectData::instance()->collection<SceneData>().getData(mRecordId);
}

QJSValue ScriptScene::layers()
{
    if (!mLayers.isUndefined())
        return mLayers;
    // This null is not cached, so a later read tries again.
    if (!nameRecord())
        return QJSValue(QJSValue::NullValue);
    ProjectData *project = ProjectData::instance();
    // The parent keeps the collection owned by this wrapper rather than by the script engine's
    // garbage collector.
    mLayers = project->lockAndGetScriptEngine()->newQObject(new ScriptLayers(mRecordId, this));
    project->unlockScriptEngine();
    return mLayers;
}
