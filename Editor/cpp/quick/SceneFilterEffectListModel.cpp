/*
 * Holds a scene's filter effects as editable rows, with each effect's settings kept as JSON text.
 * refresh fills the rows from the listed scene, and appendNew, updateItem and deleteById then
 * change the rows alone. applyToScene parses the rows back into effects and writes them to a
 * scene, while getJson joins them into one text for use without storing. New rows and rewritten
 * ones go through setRow, and incoming JSON passes readEffect first, so a row is not given
 * settings that could not be read.
 */
#include "SceneFilterEffectListModel.h"

#include "ProjectData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/SceneFilterEffect.h"
#include "ProjectData/TreeItem.h"
#include "tool/DataSupport.h"
#include "tool/JsonWrapper.h"

#include <QDebug>

#include <memory>

namespace {

const char *const kSource = "cpp/quick/SceneFilterEffectListModel";

// The effect the text describes, or none (logged) when it is no readable filter effect.
std::unique_ptr<FilterEffect> readEffect(const QString &json)
{
    // Both ways of failing, a reported parse error and a thrown exception, end as null, so callers
    // have one case to test.
    try {
        const JsonWrapper wrapper(json);
        if (wrapper.hasParseError() || !wrapper.isObject()) {
            qWarning() << kSource << "readEffect" << "no filter effect object" << json;
            return nullptr;
        }
        // The unique_ptr takes over the object fromJson returns, and the callers copy the effect
        // out of it before it is freed.
        return std::unique_ptr<FilterEffect>(FilterEffect::fromJson(wrapper));
    } catch (const JsonWrapperException &exception) {
        qWarning() << kSource << "readEffect" << exception.toString();
    }
    return nullptr;
}

} // namespace

SceneFilterEffectListModel::SceneFilterEffectListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    // No scene is chosen yet at this point, so the model starts without rows.
    refresh();
}

SceneFilterEffectListModel::~SceneFilterEffectListModel() = default;

QHash<int, QByteArray> SceneFilterEffectListModel::roleNames() const
{
    return { { RoleNameValue, "name" },
             { RoleIdValue, "id" },
             { RoleLayerIndexValue, "layerIndex" },
             { RoleJsonValue, "json" },
             { RoleIgnoredValue, "ignored" } };
}

void SceneFilterEffectListModel::setItemId(int id)
{
    if (id == mItemId)
        return;
    mItemId = id;
    // The signal precedes the reload, so a directly connected handler still finds the rows of the
    // previous scene.
    emit itemIdChanged();
    refresh();
}

void SceneFilterEffectListModel::setNewScene(bool on)
{
    if (on == newScene())
        return;
    // Made as the scene list makes a scene, so that it has the same layers.
    mStandIn.reset(on ? new SceneData() : nullptr);
    emit newSceneChanged();
    refresh();
}

SceneData *SceneFilterEffectListModel::findScene(int id)
{
    ProjectData *project = ProjectData::instance();
    return project && id >= 0 ? project->collection<SceneData>().getData(id) : nullptr;
}

const SceneData *SceneFilterEffectListModel::listedScene() const
{
    return mStandIn ? mStandIn.get() : findScene(mItemId);
}

void SceneFilterEffectListModel::setRow(int row, const SceneData &scene, const SceneFilterEffect &entry)
{
    // A new row is filled before it is added, so that views never see it empty.
    const bool adding = row == rowCount();
    QStandardItem *cell = adding ? new QStandardItem() : item(row);
    // The label is worked out from the scene at this moment and stored as text, so it changes only
    // when the row is set again.
    cell->setData(entry.getText(scene), RoleNameValue);
    cell->setData(entry.id, RoleIdValue);
    cell->setData(entry.layerIndex, RoleLayerIndexValue);
    cell->setData(entry.filterEffect.toJson(QString()), RoleJsonValue);
    cell->setData(entry.disabled, RoleIgnoredValue);
    // appendRow hands the new item to the model, which owns it from then on. An existing item is
    // already in place and needs no further step.
    if (adding)
        appendRow(cell);
}

int SceneFilterEffectListModel::rowOf(int id) const
{
    for (int row = 0; row < rowCount(); row++) {
        if (item(row)->data(RoleIdValue).toInt() == id)
            return row;
    }
    return -1;
}

void SceneFilterEffectListModel::refresh()
{
    // Rows are dropped before the scene is looked up, so a missing scene leaves an empty list and
    // not the rows of another scene. Edits not yet applied are lost.
    removeRows(0, rowCount());
    const SceneData *scene = listedScene();
    if (!scene) {
        qWarning() << kSource << "SceneFilterEffectListModel::refresh" << __LINE__ << "sceneData not found" << mItemId;
        return;
    }
    // The row count is read anew for each entry, so setRow appends every time.
    for (const SceneFilterEffect &entry : scene->sceneFilterEffectList)
        setRow(rowCount(), *scene, entry);
}

int SceneFilterEffectListModel::appendNew(int layerIndex, const QString &json)
{
    const SceneData *scene = listedScene();
    if (!scene) {
        qWarning() << kSource << "SceneFilterEffectListModel::appendNew" << __LINE__ << "sceneData not found" << mItemId;
        return -1;
    }
    // Ids in use are gathered from the rows, not the scene, since the rows may hold effects that
    // the scene does not have yet.
    QList<int> ids;
    for (int row = 0; row < rowCount(); row++)
        ids.append(item(row)->data(RoleIdValue).toInt());
    const std::unique_ptr<FilterEffect> effect = readEffect(json);
    if (!effect)
        return -1;
    SceneFilterEffect entry;
    entry.id = DataSupport::allocateNewId(ids, 1);
    entry.layerIndex = layerIndex;
    entry.filterEffect = *effect;
    setRow(rowCount(), *scene, entry);
    return entry.id;
}

// The scene keeps the effect until applyToScene runs. An unknown id changes nothing.
void SceneFilterEffectListModel::deleteById(int id)
{
    const int row = rowOf(id);
    if (row >= 0)
        removeRow(row);
}

void SceneFilterEffectListModel::updateItem(int id, int layerIndex, const QString &json, bool ignored)
{
    const SceneData *scene = listedScene();
    if (!scene) {
        qWarning() << kSource << "SceneFilterEffectListModel::updateItem" << __LINE__ << "scene id not found" << mItemId;
        return;
    }
    // An unknown id gives row -1, which skips the parsing and ends in the same quiet return as
    // unreadable settings.
    const int row = rowOf(id);
    // Unreadable settings leave the row as it was rather than putting a default effect in.
    const std::unique_ptr<FilterEffect> effect = row >= 0 ? readEffect(json) : nullptr;
    if (!effect)
        return;
    // The row is rewritten as a whole under its old id, so its label follows the new layer and
    // settings.
    SceneFilterEffect entry;
    entry.id = id;
    entry.layerIndex = layerIndex;
    entry.disabled = ignored;
    entry.filterEffect = *effect;
    setRow(row, *scene, entry);
}

void SceneFilterEffectListModel::applyToScene(int sceneId) const
{
    SceneData *scene = findScene(sceneId);
    if (!scene) {
        qWarning() << kSource << "SceneFilterEffectListModel::applyToScene" << __LINE__ << "scene id not found" << sceneId;
        return;
    }
    // Every row is read before the scene changes, so that a bad row cannot leave half a list.
    QList<SceneFilterEffect> entries;
    for (int row = 0; row < rowCount(); row++) {
        const QStandardItem *cell = item(row);
        const std::unique_ptr<FilterEffect> effect = readEffect(cell->data(RoleJsonValue).toString());
        if (!effect) {
            qWarning() << kSource << "SceneFilterEffectListModel::applyToScene" << __LINE__ << "bad id"
                       << cell->data(RoleIdValue).toInt();
            return;
        }
        SceneFilterEffect entry;
        entry.id = cell->data(RoleIdValue).toInt();
        entry.disabled = cell->data(RoleIgnoredValue).toBool();
        entry.layerIndex = cell->data(RoleLayerIndexValue).toInt();
        entry.filterEffect = *effect;
        entries.append(entry);
    }
    // All entries have been parsed by now, so the old effects are cleared only when the full
    // replacement is at hand. An empty model leaves the scene without effects.
    scene->clearSceneFilterEffect();
    for (const SceneFilterEffect &entry : qAsConst(entries))
        scene->appendSceneFilterEffect(entry);
}

QString SceneFilterEffectListModel::getJson() const
{
    QStringList settings;
    for (int row = 0; row < rowCount(); row++) {
        const QStandardItem *cell = item(row);
        if (cell->data(RoleIgnoredValue).toBool())
            continue;
        // The JSON text is put in by the last arg call, so a percent sign followed by a digit
        // inside it is not taken for a placeholder.
        settings.append(QString("{ \"layerIndex\": %1, \"filterEffect\": %2 }")
                                .arg(cell->data(RoleLayerIndexValue).toInt())
                                .arg(cell->data(RoleJsonValue).toString()));
    }
    // With two rows, the first ignored and the second on layer -1, the array holds one object with
    // layerIndex -1. Without any active row it is an empty array.
    return QString("[ %1 ]").arg(settings.join(", "));
}

QStringList SceneFilterEffectListModel::getLayerNameList() const
{
    if (const SceneData *scene = listedScene())
        return scene->getLayerNameList();
    qWarning() << kSource << "SceneFilterEffectListModel::getLayerNameList" << __LINE__ << "sceneData not found" << mItemId;
    return QStringList();
}
