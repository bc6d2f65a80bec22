/*
 * Turns trees of project records into JSON and back, and gives the record collections their names,
 * ids and deletion. A tree node holds an id, a folder flag and its children, while the record
 * lives in a collection, so writing finds the collection, indexes it by id and then walks the
 * nodes. Reading runs the other way: records go into the caller's list and the nodes keep their
 * ids. What differs by kind sits in overloads and specialisations ahead of the instantiations that
 * close the source.
 */
#include "TreeItem.h"

#include "AnimationData.h"
#include "BgmData.h"
#include "FontData.h"
#include "ImageData.h"
#include "MovieData.h"
#include "ObjectData.h"
#include "PluginData.h"
#include "ProjectData.h"
#include "SceneData.h"
#include "SeData.h"
#include "SwitchData.h"
#include "TextData.h"
#include "TilesetData.h"
#include "TransitionPortalData.h"
#include "VariableData.h"
#include "VoiceData.h"
#include "tool/DataSupport.h"
#include "tool/JsonWrapper.h"
#include "tool/SwitchVariableSupport.h"

#include <QDebug>
#include <QHash>
#include <QRegularExpression>

#include <type_traits>
#include <utility>

namespace {

template<class T>
QString className()
{
    return T::staticMetaObject.className();
}

// The options of one tree write, the flags every record asks for read out once.
struct WriteOptions {
    explicit WriteOptions(const QVariantMap &options)
        : map(options)
        , excludeUnused(DataSupport::getBool(options, "excludeUnused", false))
        , withPreviewData(DataSupport::getBool(options, "withPreviewData", false))
    {
    }

    QVariantMap map;
    bool excludeUnused;
    bool withPreviewData;
};

// Whether a kind's record writer takes the whole option map (the media kinds and plug-ins do).
template<class R, class = void>
struct TakesOptionMap : std::false_type {
};
// Chosen when a const record accepts a toJson call with an option map as fourth argument. A map
// does not convert to bool, so a writer that takes the flag there falls back to the false default.
template<class R>
struct TakesOptionMap<R, std::void_t<decltype(std::declval<const R &>().toJson(
                               QString(), QString(), false, QVariantMap()))>> : std::true_type {
};

// A record writer takes the option map or the unused-member flag alone; the kinds after this
// take other arguments.
template<class R>
QString recordJson(const R *r, const QString &i, const QString &e, bool f, const WriteOptions &o)
{
    if constexpr (TakesOptionMap<R>::value)
        return r->toJson(i, e, f, o.map);
    else
        return r->toJson(i, e, f, o.excludeUnused);
}
QString recordJson(const SceneData *r, const QString &i, const QString &e, bool f, const WriteOptions &o)
{
    return r->toJson(i, e, f, o.excludeUnused, false);
}
// Both flags are bool, so swapping them would still compile: here the preview flag comes first.
QString recordJson(const ObjectData *r, const QString &i, const QString &e, bool f, const WriteOptions &o)
{
    return r->toJson(i, e, f, o.withPreviewData, o.excludeUnused);
}
QString recordJson(const TransitionPortalData *r, const QString &i, const QString &e, bool f, const WriteOptions &)
{
    return r->toJson(i, e, f);
}

// The collection whose records a tree writer names; owned trees take their owner from the options.
template<class T>
const TreeDataTemplate<T> *writerCollection(const QVariantMap &)
{
    return ProjectData::instance()->treeData(static_cast<T *>(nullptr), QVariant());
}

// An object passed in the options wins over an objectId, and its own list is used without a
// lookup. With neither, the id is -1, the same default as in treeKeyParams.
template<>
const TreeDataTemplate<VariableData> *writerCollection<VariableData>(const QVariantMap &options)
{
    if (auto *object = options.value("objectData").value<ObjectData *>())
        return &object->variableList;
    return ProjectData::instance()->treeData(static_cast<VariableData *>(nullptr),
                                             DataSupport::getInt(options, "objectId", -1));
}

template<>
const TreeDataTemplate<SwitchData> *writerCollection<SwitchData>(const QVariantMap &options)
{
    if (auto *object = options.value("objectData").value<ObjectData *>())
        return &object->switchList;
    return ProjectData::instance()->treeData(static_cast<SwitchData *>(nullptr),
                                             DataSupport::getInt(options, "objectId", -1));
}

// Tries the sources in order: itemId with isScene, then a scene, then an object. For example,
// isScene true and itemId 7 give the key [true, 7], the form treeKeyParams builds for sceneId 7.
// With none of them the result is null, and TreeWriter then has no records and writes nothing.
template<>
const TreeDataTemplate<ScenePartData> *writerCollection<ScenePartData>(const QVariantMap &options)
{
    if (options.contains("itemId")) {
        const QVariantList key = { DataSupport::getBool(options, "isScene", false), options.value("itemId").toInt() };
        return ProjectData::instance()->treeData(static_cast<ScenePartData *>(nullptr), key);
    }
    if (auto *scene = options.value("sceneData").value<SceneData *>())
        return &scene->scenePartList;
    if (auto *object = options.value("objectData").value<ObjectData *>())
        return &object->physicsPartList;
    return nullptr;
}

// Built-in presets among switches and variables are written only when asked for.
template<class T>
bool isChildWritten(const T *, const QVariantMap &)
{
    return true;
}

template<class T>
bool isPresetChildWritten(const T *record, const QVariantMap &options)
{
    // An odd presetInfo lets presets through: 1 or 3 writes them, while 0, 2 or the default -1
    // keeps only records whose preset is 0.
    const int presetInfo = DataSupport::getInt(options, "presetInfo", -1);
    return (presetInfo >= 0 && presetInfo % 2 == 1) || record->preset == 0;
}

bool isChildWritten(const VariableData *record, const QVariantMap &options)
{
    return isPresetChildWritten(record, options);
}

bool isChildWritten(const SwitchData *record, const QVariantMap &options)
{
    return isPresetChildWritten(record, options);
}

// Writes nodes with their subtrees into one text, each record once.
template<class T>
class TreeWriter
{
public:
    // Indexes the records once, so that each node costs one hash lookup. The walk runs backwards
    // because insert replaces an earlier entry: for ids 4, 7, 4 the record at index 0 goes in last
    // and stays. The pointers are borrowed, so the collection must not lose records while the
    // writer lives.
    TreeWriter(const TreeDataTemplate<T> *collection, const QVariantMap &options)
        : mOptions(options)
    {
        if (!collection)
            return;
        mRecords.reserve(collection->items.size());
        // The first record of an id wins, as in lookups by id.
        for (auto it = collection->items.crbegin(); it != collection->items.crend(); ++it)
            mRecords.insert((*it)->getId(), *it);
    }

    // Appends the nodes whose records exist, separator between them.
    void writeNodes(const QList<TreeItem<T>> &nodes, const QString &separator, QString *text) const
    {
        forEachWritten(nodes, [&](bool first, const TreeItem<T> &node, const T *record) {
            if (!first)
                text->append(separator);
            write(node, record, text);
        });
    }

    // The same in UTF-8: each node goes through one reused buffer, so the text of the whole
    // list never exists a second time in UTF-16.
    void writeNodes(const QList<TreeItem<T>> &nodes, const char *separator, QByteArray *bytes) const
    {
        QString text;
        text.reserve(kNodeBufferSize);
        forEachWritten(nodes, [&](bool first, const TreeItem<T> &node, const T *record) {
            if (!first)
                bytes->append(separator);
            // Emptying with resize keeps the reserved memory for the next node; clear would
            // release it.
            text.resize(0);
            write(node, record, &text);
            bytes->append(text.toUtf8());
        });
    }

private:
    static constexpr int kNodeBufferSize = 16 * 1024;

    // Calls written(first, node, record) for every node whose record exists.
    template<class Written>
    void forEachWritten(const QList<TreeItem<T>> &nodes, Written written) const
    {
        bool first = true;
        // Unfiltered, because nodes the caller names are written even when they are presets; the
        // preset rule starts with their children.
        forEachPlaced(nodes, false, [&](const TreeItem<T> &node, const T *record) {
            written(first, node, record);
            first = false;
        });
    }

    // Calls placed(node, record) for each node whose record exists (and that the options keep,
    // when filtered). A node whose record is missing gives its place to its children: what the
    // user made below it is kept.
    template<class Placed>
    void forEachPlaced(const QList<TreeItem<T>> &nodes, bool filtered, const Placed &placed) const
    {
        for (const TreeItem<T> &node : nodes) {
            const T *record = recordOf(node);
            // Say 5 has no record but has children 6 and 7: the list 4, 5, 8 is then placed as 4,
            // 6, 7, 8, under the same filter setting. A record that the filter rejects is
            // different, as its whole subtree is left out.
            if (!record)
                forEachPlaced(node.children, filtered, placed);
            else if (!filtered || isChildWritten(record, mOptions.map))
                placed(node, record);
        }
    }

    const T *recordOf(const TreeItem<T> &node) const
    {
        const T *record = mRecords.value(node.id);
        if (!record) {
            qWarning() << "cpp/projectdata/TreeItem" << QString("TreeItem<class %1>::toJson").arg(className<T>())
                       << __LINE__ << "record not found" << node.id << "children kept" << node.children.size();
        }
        return record;
    }

    // A node at indent I: its record at I and two TABs, its node members at I and three TABs,
    // its children two TABs deeper than itself.
    void write(const TreeItem<T> &node, const T *record, QString *text, const QString &indent = QString()) const
    {
        const QString recordIndent = indent + QStringLiteral("\t\t");
        const QString folderMember = recordIndent
                + (node.folder ? QStringLiteral("\t\"folder\": true") : QStringLiteral("\t\"folder\": false"));
        // A folder without children gets no children member, which readNode accepts. A folder
        // whose children are all filtered out goes on below and gets an empty list.
        if (!node.folder || node.children.isEmpty()) {
            text->append(recordJson(record, recordIndent, folderMember, node.folder, mOptions));
            return;
        }
        // Records close right after the node members: the children go in between, straight
        // into the text instead of through a copy at every level.
        const QChar mark(0x1);
        // The mark holds the children's place while the record is rendered once. JSON allows no
        // raw control character inside a string, so the mark stands apart from the record's
        // content. This relies on the record writer copying the extra member text through
        // unchanged.
        const QString whole = recordJson(record, recordIndent,
                                         folderMember + ", " + indent + "\t\"children\": [\n" + mark, true, mOptions);
        const int at = whole.lastIndexOf(mark);
        // With 100 characters and the mark at index 97, the first 97 go out here, the children
        // follow, and the last 2 close the record; the mark itself is dropped.
        text->append(whole.constData(), at);
        writeChildren(node, text, recordIndent);
        text->append(QLatin1Char('\n')).append(indent).append(QLatin1String("\t]"));
        text->append(whole.constData() + at + 1, whole.size() - at - 1);
    }

    void writeChildren(const TreeItem<T> &node, QString *text, const QString &indent) const
    {
        bool first = true;
        // Filtered, unlike the top level. The indent passed on is the parent record's own, so a
        // top record sits at 2 tabs and its child at 4.
        forEachPlaced(node.children, true, [&](const TreeItem<T> &child, const T *record) {
            if (!first)
                text->append(QLatin1String(",\n"));
            first = false;
            write(child, record, text, indent);
        });
    }

    QHash<int, const T *> mRecords;
    WriteOptions mOptions;
};

template<class T>
T *readRecord(const JsonWrapper &json)
{
    return T::fromJson(json);
}

// Adds the record before reading its children, so the list has each parent ahead of its
// descendants. A failure throws out of the whole recursion, and the records read up to then stay
// in the list for the caller to deal with.
template<class T>
TreeItem<T> readNode(const JsonWrapper &json, QList<T *> *list)
{
    T *record = readRecord<T>(json);
    if (!record)
        throw JsonWrapperException(QString("%1::fromJson gave no record").arg(className<T>()));
    list->append(record);
    TreeItem<T> node;
    node.id = record->getId();
    node.folder = json.member(QStringLiteral("folder")).toBool(false);
    // An undefined member means no children, but a null or an object here is an error that ends
    // the read. The folder flag is not consulted, so children are kept even on a node not marked
    // as a folder.
    const QJsonValue children = json.member(QStringLiteral("children"));
    if (children.isUndefined())
        return node;
    if (!children.isArray())
        throw JsonWrapperException(QString("%1: \"children\" is no list").arg(className<T>()));
    const QJsonArray nodes = children.toArray();
    node.children.reserve(nodes.size());
    for (const QJsonValue &child : nodes)
        node.children.append(readNode(JsonWrapper(child), list));
    return node;
}

// Unlike TreeWriter, this keeps a node whose record is missing, in its place and with an empty
// name, and applies no preset filter.
template<class T>
QString compactNodeJson(const TreeItem<T> &node, const TreeDataTemplate<T> &collection)
{
    const T *record = collection.getData(node.id);
    QStringList parts = {
        QString("\"id\":%1").arg(node.id),
        QString("\"name\":%1").arg(JsonWrapper::getJsonString(record ? record->getName() : QString())),
    };
    if (node.folder) {
        QStringList children;
        for (const TreeItem<T> &child : node.children)
            children.append(compactNodeJson(child, collection));
        parts.append("\"folder\":true");
        parts.append(QString("\"children\":[%1]").arg(children.join(",")));
    } else {
        parts.append("\"folder\":false");
    }
    return "{" + parts.join(",") + "}";
}

} // namespace

template<class T>
QString TreeItem<T>::toJson(const QVariantMap &options) const
{
    QString text;
    // A node without its record stands for its children, which then form a list.
    appendJson(QList<TreeItem> { *this }, options, QStringLiteral(",\n"), &text);
    return text;
}

// Each call indexes the whole collection anew, so several nodes belong in one call rather than in
// one call each.
template<class T>
void TreeItem<T>::appendJson(const QList<TreeItem> &nodes, const QVariantMap &options, const QString &separator,
                             QString *text)
{
    TreeWriter<T>(writerCollection<T>(options), options).writeNodes(nodes, separator, text);
}

template<class T>
void TreeItem<T>::appendJsonUtf8(const QList<TreeItem> &nodes, const QVariantMap &options, const char *separator,
                                 QByteArray *bytes)
{
    TreeWriter<T>(writerCollection<T>(options), options).writeNodes(nodes, separator, bytes);
}

// The caller owns the returned node. A JsonWrapperException from any depth becomes a warning and a
// null result; other exceptions pass through.
template<class T>
TreeItem<T> *TreeItem<T>::createFromJson(JsonWrapper json, QList<T *> *list)
{
    try {
        return new TreeItem<T>(readNode(json, list));
    } catch (const JsonWrapperException &e) {
        qWarning() << QString("TreeItem<class %1>::createFromJson").arg(className<T>()) << __LINE__ << e.toString();
        return nullptr;
    }
}

template<class T>
QString TreeDataTemplate<T>::getVacantName(const QString &base, int mode) const
{
    return DataSupport::getVacantName(getNameList(), base, mode);
}

template<class T>
QString TreeDataTemplate<T>::getValidName(const QString &name) const
{
    const QStringList names = getNameList();
    if (!names.contains(name))
        return name;
    int mode = 0;
    const QString base = DataSupport::splitNumberedName(name, &mode);
    qDebug() << "cpp/projectdata/TreeItem" << QString("TreeDataTemplate<class %1>::getValidName").arg(className<T>())
             << __LINE__ << base << mode;
    return DataSupport::getVacantName(names, base, mode);
}

template<class T>
int TreeDataTemplate<T>::getUnusedId() const
{
    return DataSupport::allocateNewId(getIdList(), FirstDataId<T>::value);
}

// Destroys the record but leaves the tree alone: a node that still has the id is reported as
// missing by TreeWriter and gives its place to its children. An unknown id does nothing.
template<class T>
void TreeDataTemplate<T>::deleteData(int id)
{
    const int index = getDataIndex(id);
    if (index >= 0)
        delete items.takeAt(index);
}

// Scene and tileset records are handed over to whoever deletes them (the deletion command keeps them for undo).
template<>
void TreeDataTemplate<SceneData>::deleteData(int id)
{
    const int index = getDataIndex(id);
    // Only the pointer is dropped, so the caller must have fetched it before this call to free or
    // restore the scene.
    if (index >= 0)
        items.removeAt(index);
}

// A deleted tileset leaves every scene's tileset list first, so that no scene names it.
template<>
void TreeDataTemplate<TilesetData>::deleteData(int id)
{
    SceneData::dropTileset(id);
    const int index = getDataIndex(id);
    if (index >= 0)
        items.removeAt(index);
}

template<>
void TreeDataTemplate<SwitchData>::deleteData(int id)
{
    const int index = getDataIndex(id);
    if (index < 0)
        return;
    // The name is read from the record, so unregistering has to come before the delete.
    ProjectData::instance()->switchSupport().unregisterNameId(items[index]->getName(), id);
    delete items.takeAt(index);
}

template<>
void TreeDataTemplate<VariableData>::deleteData(int id)
{
    const int index = getDataIndex(id);
    if (index < 0)
        return;
    ProjectData::instance()->variableSupport().unregisterNameId(items[index]->getName(), id);
    delete items.takeAt(index);
}

template<class T>
QString TreeDataTemplate<T>::toCompactJson() const
{
    QStringList texts;
    for (const TreeItem<T> &child : root.children)
        texts.append(compactNodeJson(child, *this));
    return "{ \"id\": -1, \"name\": \"root\", \"folder\": true, \"children\": [\n\t" + texts.join(",\n\t\t") + "\n] }";
}

// Builds the key that picks a collection. A variable with objectId 12 gives 12, and a scene part
// with sceneId 3 gives [true, 3], the flag telling scene from object; sceneId wins when both are
// present. Without an owner the key is -1, or an empty list for scene parts.
QVariant treeKeyParams(int dataType, const QVariantMap &params)
{
    switch (dataType) {
    case ProjectData::DataTypeVariable:
    case ProjectData::DataTypeSwitch:
        return params.contains("objectId") ? params.value("objectId").toInt() : -1;
    case ProjectData::DataTypeScenePart:
        if (params.contains("sceneId"))
            return QVariantList { true, params.value("sceneId").toInt() };
        if (params.contains("objectId"))
            return QVariantList { false, params.value("objectId").toInt() };
        return QVariantList();
    default:
        return params.contains("sceneId") ? params.value("sceneId").toInt() : -1;
    }
}

// The member templates are defined in this source, so a kind needs its line here for other sources
// to link against it. The deleteData specialisations have to stand above, as the language forbids
// specialising a member after its instantiation.
#define TESSAL_TREE_KIND(T) \
    template class TreeItem<T>; \
    template class TreeDataTemplate<T>;
TESSAL_TREE_KIND(SceneData)
TESSAL_TREE_KIND(TilesetData)
TESSAL_TREE_KIND(ImageData)
TESSAL_TREE_KIND(FontData)
TESSAL_TREE_KIND(TextData)
TESSAL_TREE_KIND(MovieData)
TESSAL_TREE_KIND(BgmData)
TESSAL_TREE_KIND(SeData)
TESSAL_TREE_KIND(VoiceData)
TESSAL_TREE_KIND(VariableData)
TESSAL_TREE_KIND(SwitchData)
TESSAL_TREE_KIND(AnimOnlyData)
TESSAL_TREE_KIND(ObjectData)
TESSAL_TREE_KIND(AnimationData)
TESSAL_TREE_KIND(ScenePartData)
TESSAL_TREE_KIND(TransitionPortalData)
TESSAL_TREE_KIND(PluginData)
