#include "ScenePartCopy.h"

#include "ObjectData.h"
#include "ProjectData.h"
#include "SceneData.h"
#include "ScenePartData.h"
#include "quick/Gui.h"

#include <QDebug>
#include <QStringList>

#include <algorithm>
#include <cfloat>

namespace {

const char *const kSource = "cpp/ProjectData/ScenePartCopy";
const int kMixed = -2;

// Floats written so that they read back the same.
QString floatText(float value)
{
    return QString::number(double(value), 'g', 9);
}

// Widens the box by the part and, for a folder, by every part inside it: a folder's own
// record has no place, and taking none would send a pasted folder's parts out of the scene.
void widen(const TreeDataTemplate<ScenePartData> &parts, const TreeItem<ScenePartData> &node, bool isScene, int itemId,
           float *minX, float *minY)
{
    const ScenePartData *part = node.folder ? nullptr : parts.getData(node.id);
    if (part) {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
        part->getSceneBoundingRect(isScene, itemId, &left, &top, &right, &bottom);
        *minX = std::min(*minX, left);
        *minY = std::min(*minY, top);
    }
    for (const TreeItem<ScenePartData> &child : node.children)
        widen(parts, child, isScene, itemId, minX, minY);
}

} // namespace

QString ScenePartCopy::kindOf(int partType)
{
    switch (partType) {
    case Gui::PartTypeObject: return QStringLiteral("ScenePartObject/ItemList");
    case Gui::PartTypePhysics: return QStringLiteral("ScenePartPhysics/ItemList");
    case Gui::PartTypeOthers: return QStringLiteral("ScenePartOthers/ItemList");
    default: return QStringLiteral("ScenePart/ItemList");
    }
}

QList<int> ScenePartCopy::copy(ProjectData &project, bool isScene, int itemId, const QList<int> &idList)
{
    TreeDataTemplate<ScenePartData> *parts = nullptr;
    if (isScene) {
        if (SceneData *scene = project.collection<SceneData>().getData(itemId))
            parts = &scene->scenePartList;
        else
            qDebug() << kSource << "ScenePartCopy::copy" << "sceneData not found" << itemId;
    } else {
        if (ObjectData *object = project.collection<ObjectData>().getData(itemId))
            parts = &object->physicsPartList;
        else
            qDebug() << kSource << "ScenePartCopy::copy" << "objectData not found" << itemId;
    }
    // The views never copy an empty selection; nothing is put on the clipboard for one.
    if (!parts || idList.isEmpty())
        return { 0, 0 };
    float minX = FLT_MAX;
    float minY = FLT_MAX;
    int partType = -1;
    QStringList texts;
    const QVariantMap options { { "isScene", isScene }, { "itemId", itemId } };
    for (int id : idList) {
        const TreeItem<ScenePartData> *node = parts->getTreeItem(id);
        if (!node) {
            qWarning() << kSource << "ScenePartCopy::copy" << "treeItem not found" << id;
            return { 0, 0 };
        }
        const ScenePartData *part = parts->getData(id);
        if (!part) {
            qWarning() << kSource << "ScenePartCopy::copy" << "scenePartData not found" << id;
            return { 0, 0 };
        }
        partType = partType == -1 || partType == part->partType ? part->partType : kMixed;
        texts.append(node->toJson(options));
        widen(*parts, *node, isScene, itemId, &minX, &minY);
    }
    // Parts without a place of their own (empty folders) paste where they are asked to.
    if (minX == FLT_MAX)
        minX = 0;
    if (minY == FLT_MAX)
        minY = 0;
    const QString content = "{\"minX\": " + floatText(minX) + ",\n\"minY\": " + floatText(minY)
            + ",\n\"scenePartList\": [ " + texts.join(", ") + " ]}";
    project.setMimeData(kindOf(partType), content.toUtf8());
    return { int(minX), int(minY) };
}
