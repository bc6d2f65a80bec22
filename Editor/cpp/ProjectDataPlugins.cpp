/*
 * Connects the project with its script plug-ins: it changes and queries them, gives the script
 * engine its Vexa objects, checks new scripts and lets plug-ins redraw auto tiles. Most queries
 * are handed straight to the shared plug-in engine, while changes to a plug-in go to its
 * PluginData. A new script is tried in a separate engine that gets the same set of objects. In
 * both engines the Vexa object must exist before the script objects are attached to it.
 */
#include "ProjectData.h"

#include "PluginScriptEngine.h"
#include "ProjectData/AutoTileLayout.h"
#include "ProjectData/LayerData.h"
#include "ProjectData/PluginData.h"
#include "ProjectData/ProjectCollections.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/TilesetData.h"
#include "ProjectData/TreeItem.h"
#include "ProjectData/ImageData.h"
#include "SystemService.h"
#include "quick/ScriptImage.h"
#include "quick/ScriptRecordCollection.h"
#include "quick/ScriptScene.h"
#include "quick/ScriptSettings.h"
#include "quick/ScriptTileset.h"
#include "quick/ScriptUi.h"

#include <QDebug>
#include <QFileInfo>
#include <QJSEngine>
#include <QRect>

namespace {

const char *const kSource = "cpp/ProjectDataPlugins";

// Whether a cell of the area, within the layer's grid, holds a tile of the tileset.
bool holdsTileOf(const LayerData &layer, const QRect &area, int tilesetId)
{
    // The bounds of a QRect are inclusive. The area may reach past the edge of the layer, so
    // isInGrid has to be asked before the tile is read.
    for (int j = area.top(); j <= area.bottom(); j++) {
        for (int i = area.left(); i <= area.right(); i++) {
            if (layer.isInGrid(i, j) && layer.tileData(i, j)->tilesetId == tilesetId)
                return true;
        }
    }
    return false;
}

// Vexa.ui, Vexa.scenes, Vexa.tilesets, Vexa.images and Vexa.settings on the engine's Vexa; the
// caller deletes them while the engine is still there, as they hold its values.
QList<QObject *> attachScriptObjects(QObject *parent, QJSEngine *engine)
{
    // The order must match the names below, as the two lists are paired by index. Each object gets
    // a parent, so the script engine does not take ownership and the caller has to delete it.
    const QList<QObject *> objects = { new ScriptUi(parent), new ScriptRecordCollection<SceneData, ScriptScene>(parent),
                                       new ScriptRecordCollection<TilesetData, ScriptTileset>(parent),
                                       new ScriptRecordCollection<ImageData, ScriptImage>(parent),
                                       new ScriptSettings(parent) };
    const char *const names[] = { "ui", "scenes", "tilesets", "images", "settings" };
    QJSValue vexa = engine->globalObject().property("Vexa");
    for (int i = 0; i < objects.size(); i++) {
        objects[i]->setObjectName(QString("Vexa.%1").arg(names[i]));
        vexa.setProperty(names[i], engine->newQObject(objects[i]));
    }
    return objects;
}

} // namespace

// The result is an error text when the plug-in is unknown, and otherwise whatever PluginData
// answers.
QVariant ProjectData::updatePlugin(int pluginId, const QString &srcFilename, const QString &script)
{
    PluginData *plugin = mCollections->pluginList.getData(pluginId);
    if (!plugin) {
        qWarning() << kSource << "ProjectData::updatePlugin" << __LINE__ << "pluginData not found" << pluginId;
        return tr("Plugin data not found.");
    }
    return plugin->updatePlugin(srcFilename, script);
}

void ProjectData::setPluginDataValue(int pluginId, const QString &propertyName, const QVariant &value)
{
    if (PluginData *plugin = mCollections->pluginList.getData(pluginId))
        plugin->setValue(propertyName, value);
    else
        qWarning() << kSource << "ProjectData::setPluginDataValue" << __LINE__ << "pluginData not found" << pluginId;
}

QString ProjectData::getPluginText(int pluginId, const QString &category)
{
    return pluginScriptEngine().infoText(pluginId, category);
}

QVariantList ProjectData::getPluginParameters(int pluginId, const QString &category)
{
    return pluginScriptEngine().parameterDescriptors(pluginId, category);
}

QVariantList ProjectData::getPluginDeclarations(int pluginId, const QString &category)
{
    return pluginScriptEngine().declarations(pluginId, category);
}

bool ProjectData::isPluginLoaded(int pluginId)
{
    return pluginScriptEngine().isLoaded(pluginId);
}

QList<int> ProjectData::getLoadedPluginIds()
{
    return pluginScriptEngine().loadedIds();
}

// Looks at the type of the answer, not at its content: an empty list still counts as a list, while
// a text does not.
bool ProjectData::pluginAnswersList(int pluginId, const QString &category)
{
    return pluginScriptEngine().infoAnswer(pluginId, category).type() == QVariant::List;
}

// Needs mScriptEngine to exist already. The old objects are deleted before new ones take their
// place in the list, so calling this again does not pile them up.
void ProjectData::installScriptObjects()
{
    qDeleteAll(mScriptObjects);
    mScriptObjects = attachScriptObjects(this, mScriptEngine->engine());
    mScriptEngine->evaluate("console.log('Vexa.ui', Vexa.ui, Vexa.ui.editSceneId, Vexa.ui.editLayerIndex)",
                            "System.initScript");
}

QVariantMap ProjectData::isValidPlugin(const QString &script, int pluginId)
{
    // The file's top level runs in an engine of its own that is thrown away: a script that is
    // refused touches nothing of the plug-ins that run. It sees the API objects a loaded
    // plug-in sees, made for this engine alone.
    PluginScriptEngine sandbox;
    // The check gets the same time limit as the running plug-ins, so a script is not judged by a
    // different limit from the one it will run under.
    sandbox.setTimeout(pluginScriptEngine().timeout());
    // This has to succeed before the objects are attached, because they are set on the engine's
    // Vexa. The line -1 says that the error belongs to no line of the script.
    if (!sandbox.initScript(scriptVersion()))
        return { { "success", false }, { "error", "System error" }, { "line", -1 } };
    const QList<QObject *> objects = attachScriptObjects(this, sandbox.engine());
    const QVariantMap result = sandbox.isValidPlugin(script, pluginId, SystemService::getLocale());
    // Has to happen before the return, since the sandbox ends with this function and the objects
    // hold values of its engine.
    qDeleteAll(objects);
    return result;
}

// Lets the plug-in of each auto tileset used around the given cells work out their tiles again. An
// unknown scene or layer is ignored without a warning.
void ProjectData::updateAutoTileArea(int sceneId, int layerIndex, int x, int y, int width, int height)
{
    const SceneData *scene = mCollections->sceneList.getData(sceneId);
    const LayerData *layer = scene ? scene->layerData(layerIndex) : nullptr;
    if (!layer)
        return;
    // Tested before the area is widened, as a width of -1 would otherwise turn into a valid area
    // one cell wide.
    if (width < 0 || height < 0) {
        qWarning() << kSource << "ProjectData::updateAutoTileArea" << __LINE__ << width << height;
        return;
    }
    // The quarters of the tiles around the area follow the drawn tiles too, also around an area
    // without width or height.
    const QRect area(x - 1, y - 1, width + 2, height + 2);
    // Lives until the function returns, so it covers every plug-in call in the loop.
    const ScriptUi::CallerPlace place(sceneId, layerIndex);
    for (const int tilesetId : scene->tilesetIdList()) {
        const TilesetData *tileset = mCollections->tilesetList.getData(tilesetId);
        // The scan of the cells comes last, so it is done only for tilesets whose plug-in is
        // loaded. A plug-in id below 0 means that the tileset has none.
        if (!tileset || tileset->pluginId() < 0 || !pluginScriptEngine().isLoaded(tileset->pluginId())
                || !holdsTileOf(*layer, area, tilesetId))
            continue;
        const QString error = pluginScriptEngine().updateArea(
                tileset->pluginId(), AutoTileLayout::pluginParam(tilesetId, tileset->pluginParam()), area.x(), area.y(),
                area.width(), area.height());
        // An error from one plug-in is only logged, and the remaining tilesets still get their
        // turn.
        if (!error.isEmpty())
            qWarning() << kSource << "ProjectData::updateAutoTileArea" << __LINE__ << tilesetId << error;
    }
}
