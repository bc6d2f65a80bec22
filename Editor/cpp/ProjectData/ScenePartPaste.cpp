/*
 * Pastes copied parts from the clipboard's JSON into a scene's part list or an object's physics
 * layout. The static entry point reads each copied tree twice: the first reading gathers all
 * copied ids, the second yields the records that are adjusted and inserted. Layer, position and
 * cut links are settled on these loose records, before the project holds them. Links among the
 * pasted parts are redirected in a last pass, because the new ids are complete only once every
 * tree is in.
 */
#include "ScenePartPaste.h"

#include "ObjectData.h"
#include "ProjectData.h"
#include "ResourceTreeClipboard.h"
#include "SceneData.h"
#include "ScenePhysicsUpkeep.h"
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
    // The ids of a copied tree are paired by index with those of its inserted copy, so this order
    // must stay fixed.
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

// The connection ends of each joint kind, as (id, sub id, x, y) keys; the first end is the
// upper one (pin, axis) or end 1 (rope, spring).
struct ConnectionKeys {
    // The fields hold key names, not values; adjustPhysics steps through them by member pointer to
    // swap two ends.
    QString id;
    QString subId;
    QString x;
    QString y;
};

QList<ConnectionKeys> connectionEnds(int physicsType)
{
    switch (physicsType) {
    case Gui::PhysicsTypePin:
    case Gui::PhysicsTypeAxis:
        return { { "upperId", "upperSubId", "upperX", "upperY" }, { "lowerId", "lowerSubId", "lowerX", "lowerY" } };
    case Gui::PhysicsTypeRope:
    case Gui::PhysicsTypeSpring:
        return { { "connectId1", "connectSubId1", "connectX1", "connectY1" },
                 { "connectId2", "connectSubId2", "connectX2", "connectY2" } };
    case Gui::PhysicsTypeExplosion:
    case Gui::PhysicsTypeForce: return { { "connectId", "connectSubId", "connectX", "connectY" } };
    default: return {};
    }
}

void assign(ScenePartData &part, const QString &key, const QVariant &value)
{
    part.physics.setValue(true, -1, -1, key, value);
}

} // namespace

// pastedIds are the ids the parts had when copied, not those they get on insertion.
ScenePartPaste::ScenePartPaste(int layerIndex, int layerCount, double dx, double dy, const QSet<int> &pastedIds)
    : mPastedIds(pastedIds)
    , mLayerIndex(layerIndex)
    , mLayerCount(layerCount)
    , mDx(dx)
    , mDy(dy)
{
}

// True only when this call cuts a link. With copied ids 4 and 5, an end on 9 becomes -1 and gives
// true, while an end on 4 or one already at -1 gives false.
bool ScenePartPaste::dropForeign(ScenePartData &part, const QString &idKey) const
{
    const int id = part.physics.getValue(idKey).toInt();
    if (id < 0 || mPastedIds.contains(id))
        return false;
    assign(part, idKey, -1);
    return true;
}

void ScenePartPaste::adjustPhysics(ScenePartData &part) const
{
    PhysicsData &physics = part.physics;
    if (physics.liveBody()) {
        shift(part, { "x" }, mDx);
        shift(part, { "y" }, mDy);
        return;
    }
    const QList<ConnectionKeys> ends = connectionEnds(physics.type);
    if (ends.isEmpty())
        return;
    // The second end first, so that a joint left hanging by one end hangs by its first.
    for (int i = ends.size() - 1; i >= 0; i--) {
        const bool dropped = dropForeign(part, ends[i].id);
        // A pin with upper end 9, not copied, and lower end 4, copied, ends up with upper 4 and
        // lower -1. The size is tested before the second entry is read, as explosions and forces
        // have one end. An upper end that was free before the paste causes no swap.
        if (i == 0 && dropped && ends.size() == 2 && physics.getValue(ends[1].id).toInt() >= 0) {
            for (const auto &key : { &ConnectionKeys::id, &ConnectionKeys::subId, &ConnectionKeys::x,
                                     &ConnectionKeys::y }) {
                // The sub id, x and y belong to the id they were stored with, so all four change
                // places.
                const QVariant first = physics.getValue(ends[0].*key);
                assign(part, ends[0].*key, physics.getValue(ends[1].*key));
                assign(part, ends[1].*key, first);
            }
        }
    }
    // Runs after the swap, so a free end is found in its final place. Ends still tied to a pasted
    // part keep their stored point; only free ones take the shift.
    for (const ConnectionKeys &end : ends) {
        if (physics.getValue(end.id).toInt() >= 0)
            continue;
        assign(part, end.x, physics.getValue(end.x).toDouble() + mDx);
        assign(part, end.y, physics.getValue(end.y).toDouble() + mDy);
    }
    // The rope's own points lie on the plane: they go with the pasted parts.
    if (PhysicsRopeData *rope = physics.liveRope())
        rope->movePointList(true, -1, -1, mDx, mDy);
}

// With 4 mapped to 21, an end on 4 now names 21; an id not in the map stays. The real owner and
// part id are passed instead of -1, as the part is in the project by now.
void ScenePartPaste::repoint(ScenePartData &part, bool isScene, int ownerId, const QHash<int, int> &newIds)
{
    if (part.partType != Gui::PartTypePhysics)
        return;
    for (const ConnectionKeys &end : connectionEnds(part.physics.type)) {
        const int id = part.physics.getValue(end.id).toInt();
        if (id >= 0 && newIds.contains(id))
            part.physics.setValue(isScene, ownerId, part.getId(), end.id, newIds.value(id));
    }
}

QJsonObject ScenePartPaste::payload(const ProjectData &project)
{
    for (const char *kind : { "ScenePart/ItemList", "ScenePartObject/ItemList", "ScenePartPhysics/ItemList",
                              "ScenePartOthers/ItemList" }) {
        // The first kind with any data wins, even if its bytes are not valid JSON; that gives an
        // empty object, which paste turns down for lack of minX.
        const QByteArray bytes = project.getMimeData(QLatin1String(kind));
        if (!bytes.isEmpty())
            return QJsonDocument::fromJson(bytes).object();
    }
    return QJsonObject();
}

void ScenePartPaste::adjust(ScenePartData &part) const
{
    // Parts on no layer (cameras, courses) stay there; the others keep their own layer unless a
    // receiving one is given. Copied from an owner with more layers, they go onto the top one.
    if (part.layerIndex >= 0) {
        // With no receiving layer and 2 layers in the target, a part from layer 4 goes to layer 1.
        // A layer count of 0 leaves the index as it is.
        if (mLayerIndex >= 0)
            part.layerIndex = mLayerIndex;
        else if (part.layerIndex >= mLayerCount && mLayerCount > 0)
            part.layerIndex = mLayerCount - 1;
    }
    if (part.partType == Gui::PartTypeObject) {
        SceneObjectData &instance = part.sceneObject;
        instance.setX(-1, -1, instance.doubleField("x") + mDx);
        instance.setY(-1, -1, instance.doubleField("y") + mDy);
        return;
    }
    if (part.partType == Gui::PartTypePhysics) {
        adjustPhysics(part);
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
    // The points of a course are stored as offsets from its place, so they follow without being
    // touched.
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
    // Centre and both ends are plane coordinates, so they shift together to keep the loop's shape.
    case Gui::OthersTypeLoop:
        shift(part, { "x", "startX", "endX" }, mDx);
        shift(part, { "y", "startY", "endY" }, mDy);
        break;
    default: break;
    }
}

// Returns the new id of each pasted tree's root, without the ids below it. The list is empty when
// the owner, the target node or usable clipboard data is lacking.
QList<int> ScenePartPaste::paste(ProjectData &project, bool isScene, int itemId, int layerIndex, int pasteX,
                                 int pasteY, int pasteOffset, int targetId)
{
    QVariantMap params;
    TreeDataTemplate<ScenePartData> *parts = nullptr;
    // An object's physics layout has the one layer 0.
    int layerCount = 1;
    if (isScene) {
        params.insert("sceneId", itemId);
        SceneData *scene = project.collection<SceneData>().getData(itemId);
        if (!scene) {
            qDebug() << kSource << "ScenePartPaste::paste" << "sceneData not found" << itemId;
            return {};
        }
        parts = &scene->scenePartList;
        layerCount = scene->layerList.size();
    } else {
        params.insert("objectId", itemId);
        ObjectData *object = project.collection<ObjectData>().getData(itemId);
        if (!object) {
            qDebug() << kSource << "ScenePartPaste::paste" << "objectData not found" << itemId;
            return {};
        }
        parts = &object->physicsPartList;
        // The instances' own copies of the layout's parts would no longer match it; they go
        // first, whatever the paste then finds.
        ScenePhysicsUpkeep::clearSceneObjectPhysicsPartHash(itemId);
    }
    const QJsonObject data = payload(project);
    if (!data.contains("minX") || !data.contains("minY") || !data.value("scenePartList").isArray()
        || !parts->getTreeItem(targetId))
        return {};
    const QJsonArray elements = data.value("scenePartList").toArray();
    // Each element's tree, read once for its ids and again for its insertion.
    auto build = [](const QJsonValue &element, TreeDataTemplate<ScenePartData> *source) {
        // The records go into source, while the caller owns the node. An element that yields no
        // tree is skipped in both readings.
        return std::unique_ptr<TreeItem<ScenePartData>>(
                TreeItem<ScenePartData>::createFromJson(JsonWrapper(element), &source->items));
    };
    // All ids are needed before the first adjustment: a pin in the first element may hold a disk
    // from the second, and that link must not be cut as foreign.
    QList<int> pastedIds;
    for (const QJsonValue &element : elements) {
        TreeDataTemplate<ScenePartData> source;
        if (std::unique_ptr<TreeItem<ScenePartData>> node = build(element, &source))
            collectIds(*node, &pastedIds);
    }
    // The copied area's minimum corner goes to the paste point plus the offset. With minX 100,
    // pasteX 160 and offset 10 the shift is 70, so a part at 130 lands at 200.
    const ScenePartPaste adjuster(layerIndex, layerCount, pasteX - data.value("minX").toDouble() + pasteOffset,
                                  pasteY - data.value("minY").toDouble() + pasteOffset,
                                  QSet<int>(pastedIds.begin(), pastedIds.end()));
    QList<int> idList;
    QStringList nameList;
    for (const ScenePartData *part : qAsConst(parts->items)) {
        idList.append(part->getId());
        nameList.append(part->getName());
    }
    QList<int> result;
    QList<int> newIds;
    QHash<int, int> newIdOf;
    for (const QJsonValue &element : elements) {
        TreeDataTemplate<ScenePartData> source;
        std::unique_ptr<TreeItem<ScenePartData>> node = build(element, &source);
        if (!node)
            continue;
        QList<int> oldIds;
        collectIds(*node, &oldIds);
        source.root.children.append(*node);
        for (ScenePartData *part : qAsConst(source.items))
            adjuster.adjust(*part);
        const int newId = insertPastedTreeItem(*parts, idList, nameList, source, targetId, node->id, params);
        result.append(newId);
        QList<int> inserted;
        // Old ids 3 and 5 against inserted ids 20 and 21 map 3 to 20 and 5 to 21. If the new node
        // is not found, inserted stays empty and nothing is mapped.
        if (const TreeItem<ScenePartData> *insertedNode = parts->getTreeItem(newId))
            collectIds(*insertedNode, &inserted);
        // A part copied twice is joined to its first copy.
        for (int k = 0; k < oldIds.size() && k < inserted.size(); k++) {
            if (!newIdOf.contains(oldIds[k]))
                newIdOf.insert(oldIds[k], inserted[k]);
        }
        newIds += inserted;
    }
    qDebug() << kSource << "ScenePartPaste::paste" << pastedIds << newIds;
    // A joint can be inserted before the part it holds, so this waits for the complete map. It
    // covers the nodes below the roots as well.
    for (int id : qAsConst(newIds)) {
        if (ScenePartData *part = parts->getData(id))
            repoint(*part, isScene, itemId, newIdOf);
    }
    return result;
}
