#include "ScenePartPaste.h"

#include "ObjectData.h"
#include "ProjectData.h"
#include "ResourceTreeClipboard.h"
#include "SceneData.h"
#include "ScenePartData.h"
#include "quick/Gui.h"
#include "tool/JsonWrapper.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>

#include <memory>

namespace {

const char *const kSource = "cpp/ProjectData/ScenePartPaste";

// Each node before its children, children in order.
template<class T>
void collectIds(const TreeItem<T> &node, QList<int> *ids)
{
    ids->append(node.id);
    for (const TreeItem<T> &child : node.children)
        collectIds(child, ids);
}

// Adds the shift to each named value of the part; -1 as owner assigns without undo.
void shift(ScenePartData &part, const QStringList &keys, double by)
{
    for (const QString &key : keys)
        part.setValue(true, -1, key, part.getValue(key).toDouble() + by);
}

} // namespace

ScenePartPaste::ScenePartPaste(int layerIndex, double dx, double dy)
    : mLayerIndex(layerIndex)
    , mDx(dx)
    , mDy(dy)
{
}

QJsonObject ScenePartPaste::payload(const ProjectData &project)
{
    for (const char *kind : { "ScenePart/ItemList", "ScenePartObject/ItemList", "ScenePartPhysics/ItemList",
                              "ScenePartOthers/ItemList" }) {
        const QByteArray bytes = project.getMimeData(QLatin1String(kind));
        if (!bytes.isEmpty())
            return QJsonDocument::fromJson(bytes).object();
    }
    return QJsonObject();
}

void ScenePartPaste::adjust(ScenePartData &part) const
{
    if (mLayerIndex >= 0 && part.layerIndex >= 0)
        part.layerIndex = mLayerIndex;
    if (part.partType == Gui::PartTypeObject) {
        SceneObjectData &instance = part.sceneObject;
        instance.setX(-1, -1, instance.doubleField("x") + mDx);
        instance.setY(-1, -1, instance.doubleField("y") + mDy);
        return;
    }
    if (part.partType != Gui::PartTypeOthers)
        return;
    switch (part.others.othersType) {
    case Gui::OthersTypeCamera:
        // A camera at the player's initial position has no place of its own.
        if (part.getValue("initialPlayerPosition").toBool())
            return;
        shift(part, { "x" }, mDx);
        shift(part, { "y" }, mDy);
        break;
    case Gui::OthersTypeLineCourse:
    case Gui::OthersTypeCurveCourse:
    case Gui::OthersTypeCircleCourse:
        shift(part, { "x" }, mDx);
        shift(part, { "y" }, mDy);
        break;
    case Gui::OthersTypeSlope:
        shift(part, { "startX", "endX" }, mDx);
        shift(part, { "startY", "endY" }, mDy);
        break;
    case Gui::OthersTypeLoop:
        shift(part, { "x", "startX", "endX" }, mDx);
        shift(part, { "y", "startY", "endY" }, mDy);
        break;
    default: break;
    }
}

QList<int> ScenePartPaste::paste(ProjectData &project, bool isScene, int itemId, int layerIndex, int pasteX,
                                 int pasteY, int pasteOffset, int targetId)
{
    QVariantMap params;
    TreeDataTemplate<ScenePartData> *parts = nullptr;
    if (isScene) {
        params.insert("sceneId", itemId);
        SceneData *scene = project.collection<SceneData>().getData(itemId);
        if (!scene) {
            qDebug() << kSource << "ScenePartPaste::paste" << "sceneData not found" << itemId;
            return {};
        }
        parts = &scene->scenePartList;
    } else {
        params.insert("objectId", itemId);
        ObjectData *object = project.collection<ObjectData>().getData(itemId);
        if (!object) {
            qDebug() << kSource << "ScenePartPaste::paste" << "objectData not found" << itemId;
            return {};
        }
        parts = &object->physicsPartList;
    }
    const QJsonObject data = payload(project);
    if (!data.contains("minX") || !data.contains("minY") || !data.value("scenePartList").isArray()
        || !parts->getTreeItem(targetId))
        return {};
    const ScenePartPaste adjuster(layerIndex, pasteX - data.value("minX").toDouble() + pasteOffset,
                                  pasteY - data.value("minY").toDouble() + pasteOffset);
    QList<int> idList;
    QStringList nameList;
    for (const ScenePartData *part : qAsConst(parts->items)) {
        idList.append(part->getId());
        nameList.append(part->getName());
    }
    QList<int> pastedIds;
    QList<int> result;
    for (const QJsonValue &element : data.value("scenePartList").toArray()) {
        TreeDataTemplate<ScenePartData> source;
        std::unique_ptr<TreeItem<ScenePartData>> node(TreeItem<ScenePartData>::createFromJson(JsonWrapper(element),
                                                                                              &source.items));
        if (!node)
            continue;
        collectIds(*node, &pastedIds);
        source.root.children.append(*node);
        for (ScenePartData *part : qAsConst(source.items))
            adjuster.adjust(*part);
        result.append(insertPastedTreeItem(*parts, idList, nameList, source, targetId, node->id, params));
    }
    QList<int> newIds;
    for (int id : result) {
        if (const TreeItem<ScenePartData> *inserted = parts->getTreeItem(id))
            collectIds(*inserted, &newIds);
    }
    qDebug() << kSource << "ScenePartPaste::paste" << pastedIds << newIds;
    return result;
}
