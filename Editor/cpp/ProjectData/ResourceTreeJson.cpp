/*
 * Writes trees of project data as JSON text: a root with its folders and leaves, in some cases led
 * by fixed entries such as None. Trees that keep the project's folders go through filtered(),
 * which walks a collection and asks a function given by the caller for the text of each leaf; an
 * empty text drops the leaf. Flat lists join their entries directly. Two methods parse text that
 * is already built in order to reuse its children under another root.
 */
#include "ResourceTreeJson.h"

#include "AnimationData.h"
#include "ObjectData.h"
#include "PluginData.h"
#include "ProjectData.h"
#include "SceneData.h"
#include "SwitchData.h"
#include "SwitchVariableAccess.h"
#include "VariableData.h"
#include "quick/Gui.h"
#include "tool/JsonWrapper.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const int kMenuSceneId = 99999999;
// User-defined items start at this id: without them, ownerItemList() keeps 1999 and leaves out
// 2000.
const int kFirstUserItemId = 2000;

// Each text names its context where it is written: lupdate would file it under the class
// (or a template's parameter) around the call, not the context asked here.
QString tr(const char *text)
{
    return QCoreApplication::translate("ProjectData", text);
}

QString quoted(const QString &text)
{
    // The patterns in this code put no quotation marks around a name, so the text returned here
    // has to bring them.
    return JsonWrapper::getJsonString(text);
}

QString spacedFolder(int id, const QString &name, const QString &children)
{
    // Name and children go in with one arg() call: in two calls, a name containing %3 would have
    // the children put into it.
    return QString("{ \"id\": %1, \"name\": %2, \"folder\": true, \"children\": [ %3 ] }")
        .arg(id)
        .arg(quoted(name), children);
}

QString fixedLeaf(int id, const QString &name)
{
    return QString("{ \"id\": %1, \"name\": %2, \"folder\": false }").arg(id).arg(quoted(name));
}

QString noneEntry()
{
    return QString("{ \"id\": -1, \"name\": %1 }").arg(quoted(tr(QT_TRANSLATE_NOOP("ProjectData", "None"))));
}

const QString kSeparator = "{ \"separator\": true }";

QString flatRoot(const QStringList &entries)
{
    return "{ \"id\": -1, \"name\": \"root\", \"folder\": true, \"children\": [\n" + entries.join(", ") + "] }";
}

QString folderRoot(const QStringList &entries)
{
    return spacedFolder(-1, "root", entries.join(", "));
}

// A root of one fixed entry, written tight against its brackets.
QString rootOfOne(const QString &entry)
{
    return "{ \"id\": -1, \"name\": \"root\", \"folder\": true, \"children\": [" + entry + "] }";
}

} // namespace

ResourceTreeJson::ResourceTreeJson(const ProjectData &project)
    : mProject(project)
{
}

// Works from the leaves up. A folder with a record whose children all drop out returns an empty
// text, so its own parent drops it in turn; the root has no record and stays even when empty. A
// leaf without a record is dropped before the function is asked.
template<class T, class Leaf>
QString ResourceTreeJson::filtered(const TreeDataTemplate<T> &list, const TreeItem<T> &node, const Leaf &leaf,
                                   const QString &prefix) const
{
    const T *record = node.id >= 0 ? list.getData(node.id) : nullptr;
    if (!node.folder && node.id >= 0)
        return record ? leaf(node, record) : QString();
    QStringList kept;
    if (!prefix.isEmpty())
        kept.append(prefix);
    for (const TreeItem<T> &child : node.children) {
        // The prefix is not passed down, so the fixed entries stand at the top level only and
        // cannot keep an empty folder alive.
        const QString text = filtered(list, child, leaf);
        if (!text.isEmpty())
            kept.append(text);
    }
    if (record && kept.isEmpty())
        return QString();
    return spacedFolder(node.id, record ? record->getName() : QString("root"), kept.join(", "));
}

QString ResourceTreeJson::sceneTree() const
{
    const TreeDataTemplate<SceneData> &scenes = mProject.collection<SceneData>();
    return filtered(scenes, scenes.root, [](const TreeItem<SceneData> &node, const SceneData *record) {
        if (node.id == kMenuSceneId)
            return QString();
        return QString("{\"id\":%1,\"name\":%2,\"folder\":false}").arg(node.id).arg(quoted(record->getName()));
    });
}

QString ResourceTreeJson::animationTree(int animType) const
{
    const TreeDataTemplate<AnimationData> &animations = mProject.collection<AnimationData>();
    return filtered(animations, animations.root, [=](const TreeItem<AnimationData> &node, const AnimationData *record) {
        // A negative type accepts each animation. A leaf is the node's own full text, while
        // folders get the short form of filtered().
        return animType < 0 || record->type == animType ? node.toJson(QVariantMap()) : QString();
    });
}

QString ResourceTreeJson::pluginTree(int pluginType) const
{
    const int kAutoTilePluginType = 2;
    const TreeDataTemplate<PluginData> &plugins = mProject.collection<PluginData>();
    return filtered(plugins, plugins.root, [=](const TreeItem<PluginData> &node, const PluginData *record) {
        // Only this one type filters; for another value each plugin stays in the tree.
        return pluginType != kAutoTilePluginType || record->hasAutoTile() ? node.toJson(QVariantMap()) : QString();
    });
}

QString ResourceTreeJson::objectTreeDisablingPlayerCharacters(int playerBit, const QVariant &objectIdListList) const
{
    const int kMaxPlayers = 4;
    QSet<int> disabled;
    const QVariantList lists = objectIdListList.toList();
    for (int player = 0; player < kMaxPlayers && player < lists.count(); player++) {
        // Bit n stands for list n: a playerBit of 5 disables the ids of lists 0 and 2. Lists after
        // the fourth are not looked at.
        if (playerBit & (1 << player)) {
            for (const QVariant &id : lists[player].toList())
                disabled.insert(id.toInt());
        }
    }
    const TreeDataTemplate<ObjectData> &objects = mProject.collection<ObjectData>();
    return filtered(objects, objects.root, [&disabled](const TreeItem<ObjectData> &node, const ObjectData *record) {
        QStringList members = { QString("\"id\": %1").arg(node.id), "\"name\": " + quoted(record->getName()),
                                "\"folder\": false" };
        if (disabled.contains(node.id))
            members.append("\"enabled\": false");
        return "{ " + members.join(", ") + " }";
    });
}

template<class T>
QString ResourceTreeJson::ownerItemList(int objectId, bool includeUserDefined) const
{
    if (objectId < 0)
        return rootOfOne(noneEntry());
    QStringList entries = { noneEntry() };
    if (const TreeDataTemplate<T> *list = SwitchVariableAccess::ownerList<T>(mProject, objectId)) {
        const QVariantMap options = { { "objectId", objectId }, { "presetInfo", 1 } };
        // The walk covers the root's direct children; an owner without a list leaves just the None
        // entry.
        for (const TreeItem<T> &node : list->root.children) {
            if (includeUserDefined || node.id < kFirstUserItemId)
                entries.append(node.toJson(options));
        }
    }
    return flatRoot(entries);
}

QString ResourceTreeJson::ownerObjectList(bool withNone) const
{
    QStringList entries;
    if (withNone)
        entries.append(fixedLeaf(-1, QCoreApplication::translate("Object", "None")));
    entries.append(fixedLeaf(0, mProject.getGlobalObjectName()));
    entries.append(kSeparator);
    // The object tree comes as text, so it is parsed to put the fixed entries before its top-level
    // nodes, which are written back with their subtrees. Text that does not parse adds no nodes,
    // and the root falls back to id -1 and the name "root".
    const QJsonObject objects = QJsonDocument::fromJson(mProject.getObjectTreeJson().toUtf8()).object();
    for (const QJsonValue &entry : objects.value("children").toArray())
        entries.append(QString::fromUtf8(QJsonDocument(entry.toObject()).toJson(QJsonDocument::Compact)));
    return QString("{ \"id\": %1, \"name\": %2, \"folder\": true, \"children\": [ %3] }")
        .arg(objects.value("id").toInt(-1))
        .arg(quoted(objects.value("name").toString("root")), entries.join(", "));
}

template<class T>
QString ResourceTreeJson::objectItemTrees() const
{
    const TreeDataTemplate<ObjectData> &objects = mProject.collection<ObjectData>();
    auto leaf = [this](const TreeItem<ObjectData> &node, const ObjectData *record) {
        // Parsing takes the list's children without its root. The array written back has its own
        // brackets, which is why the pattern below has none around %3. Each object's children
        // begin with their own None entry, besides the one at the top of the tree.
        const QJsonObject items = QJsonDocument::fromJson(ownerItemList<T>(node.id, true).toUtf8()).object();
        const QString children = QString::fromUtf8(QJsonDocument(items.value("children").toArray()).toJson(QJsonDocument::Compact));
        return QString("{ \"id\": %1, \"name\": %2, \"folder\": true, \"children\": %3 }")
            .arg(node.id)
            .arg(quoted(record->getName()), children);
    };
    return filtered(objects, objects.root, leaf, noneEntry());
}

QString ResourceTreeJson::qualifierTree(int sceneId, int objectId, int referenceType) const
{
    const QString whole = fixedLeaf(-2, tr(QT_TRANSLATE_NOOP("ProjectData", "Whole")));
    const QString single = fixedLeaf(-1, tr(QT_TRANSLATE_NOOP("ProjectData", "Single")));
    // For these two ids the kind of reference alone decides and the scene is not looked at; the
    // second side of a condition gets an empty root.
    if (objectId == -5 || objectId == -6) {
        switch (referenceType) {
        case ProjectData::VariableReferenceAssignSecond: return folderRoot({ single });
        case ProjectData::VariableReferenceConditionSecond: return folderRoot({});
        case ProjectData::VariableReferenceConditionBase: return folderRoot({ whole, single });
        default: return folderRoot({ whole });
        }
    }
    if (objectId == 0 || objectId == -2)
        return folderRoot({ single });
    // The negative ids left over, such as -1 or -3, get Single marked as not enabled.
    if (objectId < 0) {
        return rootOfOne(QString("{ \"id\": -1, \"name\": %1, \"enabled\": false }")
                                 .arg(quoted(tr(QT_TRANSLATE_NOOP("ProjectData", "Single")))));
    }
    QStringList list;
    if (referenceType == ProjectData::VariableReferenceAssignBase
            || referenceType == ProjectData::VariableReferenceConditionBase)
        list.append(whole);
    list.append(single);
    const SceneData *scene = sceneId >= 0 ? mProject.collection<SceneData>().getData(sceneId) : nullptr;
    if (!scene)
        return folderRoot(list);
    // The object's instances placed in the scene, in their folders, after the separator.
    list.append(kSeparator);
    const QVariantMap options = { { "isScene", true }, { "itemId", sceneId } };
    // The fixed entries go in as one prefix text. For object 3 as the base of an assignment, the
    // root holds Whole, Single, the separator and then the parts that place object 3; without such
    // a part the separator ends the list.
    return filtered(scene->scenePartList, scene->scenePartList.root,
                    [&](const TreeItem<ScenePartData> &node, const ScenePartData *part) {
        const bool instance = part->partType == Gui::PartTypeObject && part->sceneObject.objectId() == objectId;
        return instance ? node.toJson(options) : QString();
    }, list.join(", "));
}

QString ResourceTreeJson::scenePartTree(bool isScene, int ownerId, int partType, int kindMask) const
{
    const SceneData *scene = isScene ? mProject.collection<SceneData>().getData(ownerId) : nullptr;
    const ObjectData *object = isScene ? nullptr : mProject.collection<ObjectData>().getData(ownerId);
    const TreeDataTemplate<ScenePartData> *parts =
            scene ? &scene->scenePartList : (object ? &object->physicsPartList : nullptr);
    // An owner that is gone offers nothing, which the menu reads as an empty root.
    if (!parts)
        return QString();
    // The writer finds the part's record through its owner.
    const QVariantMap owner { { "isScene", isScene }, { "itemId", ownerId } };
    return filtered(*parts, parts->root, [=](const TreeItem<ScenePartData> &node, const ScenePartData *part) {
        if (partType < 0)
            return node.toJson(owner);
        if (part->partType != partType)
            return QString();
        if (partType == Gui::PartTypeOthers) {
            const int kind = part->others.othersType;
            // The range check has to come before the shift, which is undefined for a negative
            // count, and it keeps clear of the sign bit at 31. A kindMask of 5 keeps the kinds 0
            // and 2.
            if (kind < 0 || kind > 30 || !(kindMask & (1 << kind)))
                return QString();
        }
        return node.toJson(owner);
    });
}

// objectItemTrees() calls ownerItemList() of the same type, so both kinds are listed for both
// methods. Another kind needs its own lines here, as the bodies are in this file.
template QString ResourceTreeJson::ownerItemList<SwitchData>(int, bool) const;
template QString ResourceTreeJson::ownerItemList<VariableData>(int, bool) const;
template QString ResourceTreeJson::objectItemTrees<SwitchData>() const;
template QString ResourceTreeJson::objectItemTrees<VariableData>() const;
