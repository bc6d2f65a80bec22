/*
 * Builds the rows for one kind of project data and turns the view's edits into changes of the
 * records. mDataType and the owner ids choose the collection through treeList(), and buildRows()
 * turns it into plain Row trees. refresh() writes these out as new items, while refreshPartial()
 * and updateFiltering() merge them into the items already there. finishRows() then fills in what
 * depends on several rows, the marks above the start scene and the folders' lock bits. Adding,
 * deleting and moving register commands and leave the rows alone here.
 */
#include "TreeListModel.h"
#include "TreeRowNavigation.h"

#include "CreateItemCommand.h"
#include "AddFolderCommand.h"
#include "DeleteTreeItemCommand.h"
#include "MoveTreeItemCommand.h"
#include "ProjectData.h"
#include "ProjectData/AnimOnlyData.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/BgmData.h"
#include "ProjectData/FontData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/MovieData.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/PluginData.h"
#include "ProjectData/RecordEdit.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/SeData.h"
#include "ProjectData/SwitchData.h"
#include "ProjectData/TextData.h"
#include "ProjectData/TilesetData.h"
#include "ProjectData/TransitionFlowData.h"
#include "ProjectData/TransitionPortalData.h"
#include "ProjectData/VariableData.h"
#include "ProjectData/VoiceData.h"
#include "RenameTreeItemNameCommand.h"
#include "UndoRedo.h"
#include "quick/Gui.h"
#include "tool/DataSupport.h"
#include "tool/JsonWrapper.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <functional>
#include <type_traits>

namespace {

// ProjectData::forDataType hands its callback a pointer that matters for its type alone; this
// takes the record type from it.
template<class T> using Kind = std::remove_pointer_t<T>;

// The scene ids and layers of a portal's two areas.
QJsonObject portalArea(const TransitionPortalData *portal, int index)
{
    // A portal has exactly two areas; another index gives an empty object and not a read past
    // them.
    if (index < 0 || index > 1)
        return QJsonObject();
    const TransitionPortalAreaSetting &area = portal->areaSettingList[index];
    return { { "sceneId", area.intField("sceneId") }, { "layerIndex", area.intField("layerIndex") } };
}

// One matching side is enough: a portal between scenes 3 and 7 belongs to both.
bool isPortalOfScene(const TransitionPortalData *portal, int sceneId)
{
    for (int i = 0; i < 2; i++) {
        const QJsonValue id = portalArea(portal, i).value("sceneId");
        if (id.isDouble() && id.toInt() == sceneId)
            return true;
    }
    return false;
}

// Locked counts 1 and visible 2, so a locked, visible record gives 3 and an unlocked, hidden one
// 0. collectInfoBits() reads the same two bits.
template<class T> int lockVisibleBits(const T *record)
{
    return (record->locked ? 1 : 0) + (record->visible ? 2 : 0);
}

// A portal's "locked" or "visible" flag, set as one undo step when it changes.
void setPortalFlag(TransitionPortalData *portal, const QString &name, bool value)
{
    if (portal->getValue(name).toBool() == value)
        return;
    // Made before the write and alive until the function ends, so the change falls inside it. The
    // return above keeps an equal value from opening an edit.
    RecordEdit edit("PortalFlag");
    portal->setValue(name, value);
}

// A part's "locked" or "visible" flag, set as one undo step when it changes.
void setPartFlag(ScenePartData *part, const QVariant &treeKey, const QString &name, bool value)
{
    if (part->getValue(name).toBool() == value)
        return;
    // The key is the pair from getTreeKey(): whether the owner is a scene, then the owner's id.
    // Missing members read as false and -1.
    const QVariantList owner = treeKey.toList();
    RecordEdit edit("PartFlag");
    part->setValue(owner.value(0).toBool(), owner.value(1, -1).toInt(), name, value);
}

// othersType is looked at only when the part is of the "others" type.
bool isCamera(const ScenePartData *part)
{
    return part->partType == Gui::PartTypeOthers && part->others.othersType == Gui::OthersTypeCamera;
}

// The rows below an item, at every depth.
int rowsBelow(const QStandardItem *item)
{
    // The item itself is not counted: a folder holding one subfolder with two items gives 3.
    int count = 0;
    for (int i = 0; i < item->rowCount(); i++)
        count += 1 + rowsBelow(item->child(i));
    return count;
}

// The names under which a jump link carries one id or a list of ids.
struct IdMembers {
    const char *single;
    const char *list;
};

IdMembers idMembers(int dataType)
{
    // Indexed by the data type, so the order has to be that of ProjectData's types, with one entry
    // for each type below DataTypeMax.
    static const IdMembers table[] = {
        { "sceneId", "sceneIdList" }, { "tilesetId", "tilesetIdList" }, { "imageId", "imageIdList" },
        { "fontId", "fontIdList" }, { "textId", "textIdList" }, { "movieId", "movieIdList" },
        { "bgmId", "bgmIdList" }, { "seId", "seIdList" }, { "voiceId", "voiceIdList" },
        { "variableId", "variableIdList" }, { "switchId", "switchIdList" }, { "animOnlyId", "animOnlyIdList" },
        { "objectId", "objectIdList" }, { "animationId", "animationIdList" },
        { "scenePartId", "scenePartIdList" }, { "portalId", "portalIdList" }, { "pluginId", "pluginIdList" },
    };
    // Null names tell makeUndoRegionMap() to add no ids.
    if (dataType < 0 || dataType >= ProjectData::DataTypeMax)
        return { nullptr, nullptr };
    return table[dataType];
}

} // namespace

TreeListModel::TreeListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    setColumnCount(1);
    refresh();
}

QHash<int, QByteArray> TreeListModel::roleNames() const
{
    // TreeListItemSelectionModel finds the id role by the name "id"; under another name it would
    // read no ids from this model.
    return {
        { NameRole, "name" }, { FolderRole, "folder" }, { IdRole, "id" }, { ShrinkIconRole, "shrinkIcon" },
        { InfoBitRole, "infoBit" }, { ColorRole, "color" }, { ObjectIdRole, "objectId" },
        { CheckedRole, "checked" }, { SelectedRole, "selected" },
    };
}

// An equal value does nothing. Otherwise the signal goes out before the step, so a directly
// connected handler sees the new value with the old rows.
#define TREE_LIST_SETTER(setter, member, type, signal, step) \
    void TreeListModel::setter(type value) \
    { \
        if (member == value) \
            return; \
        member = value; \
        emit signal(); \
        step; \
    }

// Properties that choose the data rebuild all rows. Changes of the filter text, layer and hide
// filter first try to merge, so that kept rows keep their state in the views.
TREE_LIST_SETTER(setDataType, mDataType, int, dataTypeChanged, refresh())
TREE_LIST_SETTER(setObjectId, mObjectId, int, objectIdChanged, refresh())
TREE_LIST_SETTER(setSceneId, mSceneId, int, sceneIdChanged, refresh())
TREE_LIST_SETTER(setStartPoint, mStartPoint, bool, startPointChanged, refresh())
TREE_LIST_SETTER(setPartType, mPartType, int, partTypeChanged, refresh())
TREE_LIST_SETTER(setSelection, mSelection, bool, selectionChanged, refresh())
TREE_LIST_SETTER(setSelfObjectId, mSelfObjectId, int, selfObjectIdChanged, refresh())
TREE_LIST_SETTER(setFullSearchOnFiltering, mFullSearchOnFiltering, bool, fullSearchOnFilteringChanged, refresh())
TREE_LIST_SETTER(setFilterText, mFilterText, const QString &, filterTextChanged, filterChanged(false))
TREE_LIST_SETTER(setLayerIndex, mLayerIndex, int, layerIndexChanged, filterChanged(true))
TREE_LIST_SETTER(setHideFilter, mHideFilter, int, hideFilterChanged, updateFiltering())

#undef TREE_LIST_SETTER

bool TreeListModel::showsPortals() const
{
    // A scene part list set to the portal type counts too, since buildRowsForDataType() then reads
    // the portal collection.
    return (mDataType == ProjectData::DataTypeScenePart || mDataType == ProjectData::DataTypeTransitionPortal)
        && mPartType == Gui::PartTypePortal;
}

bool TreeListModel::filterApplies() const
{
    // A portal list counts as filtered even without a text or layer. A negative layer index means
    // no layer filter, so layer 0 is a real one.
    return showsPortals() || !mFilterText.isEmpty() || mLayerIndex >= 0;
}

void TreeListModel::filterChanged(bool fullOnClear)
{
    // When the last filter goes, the rows it took out have to return: by a full rebuild after a
    // layer change, or by a merge after a text change.
    if (filterApplies())
        updateFiltering();
    else if (fullOnClear)
        refresh();
    else
        refreshPartial();
}

void TreeListModel::logBadDataType(const char *function) const
{
    qWarning() << __FILE__ << function << __LINE__ << "Bad mDataType" << mDataType;
}

QVariant TreeListModel::getTreeKey(int dataType) const
{
    switch (dataType) {
    case ProjectData::DataTypeVariable:
    case ProjectData::DataTypeSwitch:
        // For the running object's own list the id in mSelfObjectId takes the place of the marker
        // value.
        return mObjectId == Gui::SelfObject ? mSelfObjectId : mObjectId;
    case ProjectData::DataTypeScenePart:
        // Parts belong to a scene or an object, so their key is a pair. A set object id goes
        // before the scene id.
        if (mObjectId < 0)
            return QVariantList { true, mSceneId };
        return QVariantList { false, mObjectId };
    default:
        return mSceneId;
    }
}

// Pages are built before a project exists (and tests run without one): no project, no list.
// An owner that is unset or gone shows an empty list.
template<class T>
TreeDataTemplate<T> *TreeListModel::treeList(int dataType) const
{
    ProjectData *project = ProjectData::instance();
    const QVariant key = getTreeKey(dataType);
    // A negative owner id has no collection to look up. Owner 0 passes, as it stands for the
    // project's own switches and variables.
    if constexpr (std::is_same_v<T, SwitchData> || std::is_same_v<T, VariableData>) {
        if (key.toInt() < 0)
            return nullptr;
    }
    return project ? project->existingTreeData(static_cast<T *>(nullptr), key) : nullptr;
}

// Rows

template<class T>
QList<TreeListModel::Row> TreeListModel::buildRows(Build purpose) const
{
    // Gives one root row with the collection's tree below it. A full build applies the skip rules,
    // a filtered one tests names and layers as well, and a partial one prepares a merge and also
    // keeps nodes whose record is gone.
    const bool filtered = purpose == Build::Filtered;
    constexpr bool isScene = std::is_same_v<T, SceneData>;
    constexpr bool isSwitchVariable = std::is_same_v<T, SwitchData> || std::is_same_v<T, VariableData>;
    constexpr bool isPart = std::is_same_v<T, ScenePartData>;
    constexpr bool isPortal = std::is_same_v<T, TransitionPortalData>;
    // Finds the type number belonging to T. mDataType would not do, because portals are also built
    // while it says scene part.
    int dataType = -1;
    for (int d = 0; d < ProjectData::DataTypeMax; d++) {
        ProjectData::forDataType(d, [&](auto *kind) {
            if (std::is_same_v<Kind<decltype(kind)>, T>)
                dataType = d;
        });
    }
    const bool portals = isPortal && mPartType == Gui::PartTypePortal;
    TreeDataTemplate<T> *list = treeList<T>(dataType);
    const int startSceneId = isScene ? this->startSceneId() : -2;
    auto placedOnFlow = [](int sceneId) {
        const ProjectData *project = ProjectData::instance();
        return project && project->isPlacedOnTransitionFlow(true, sceneId);
    };

    Row root;
    root.name = ProjectData::tr("/");
    // Children start with the objectId of the row above them, so the owner passes down the tree
    // from here.
    root.objectId = isSwitchVariable ? mObjectId : -1;
    // The root row of a scene list is never the start scene, nor marked above it.
    if constexpr (isScene)
        root.infoBit = 0;
    // Without a collection the bare root row still stands, so the list has its top row.
    if (!list)
        return { root };
    root.folder = list->root.folder;

    const bool partial = purpose == Build::Partial;
    // Declared ahead because this function and build call each other. Both capture the locals by
    // reference, so neither may outlive this call.
    std::function<bool(const TreeItem<T> &, Row *, bool)> buildChildren;

    // A node's own test when filtering: its name, and for parts and portals its layer.
    auto passes = [&](const T *record, bool folder) {
        // The comparison is case-sensitive, and a match anywhere in the name is enough.
        if (!mFilterText.isEmpty() && !record->getName().contains(mFilterText))
            return false;
        // The layer filter applies to parts and portals alone; other lists are done once the name
        // fits.
        if (mLayerIndex < 0 || !(isPart || isPortal))
            return true;
        // A folder has no layer of its own. Under a layer filter it stays just for the sake of a
        // child that passes, by the last return of build.
        if (folder)
            return false;
        if constexpr (isPart) {
            // Parts of the "others" type from the camera up to the circle course pass on any
            // layer.
            if (record->partType == Gui::PartTypeOthers && record->others.othersType <= Gui::OthersTypeCircleCourse
                && record->others.othersType >= Gui::OthersTypeCamera)
                return true;
            return record->layerIndex == mLayerIndex;
        } else if constexpr (isPortal) {
            // Scene and layer have to match on the same side: a portal from scene 3, layer 0 to
            // scene 5, layer 2 does not pass for scene 3 with layer 2.
            for (int i = 0; i < 2; i++) {
                const QJsonObject area = portalArea(record, i);
                if (area.value("sceneId").toInt(-1) == mSceneId && area.value("layerIndex").toInt(-1) == mLayerIndex)
                    return true;
            }
            return false;
        }
        return true;
    };

    // The scene list marks the start scene, and greys the scenes placed on the flow while it
    // filters by them.
    auto markScene = [&](int id, bool folder, Row *row) {
        row->infoBit = id == startSceneId ? 1 : 0;
        // At hide filter 0 placed scenes are greyed and stay; from 1 on the skip rule below takes
        // them out wherever it applies.
        if (mHideFilter >= 0 && !folder && placedOnFlow(id))
            row->color = QStringLiteral("gray");
    };

    // A partial refresh keeps nodes without a record and applies no skip rule below an item;
    // the other builds apply the rules everywhere and drop such nodes.
    std::function<bool(const TreeItem<T> &, Row *, bool)> build = [&](const TreeItem<T> &node, Row *row,
                                                                        bool applyRules) -> bool {
        // Builds that do not filter let each node pass; a filtered node has to match itself or
        // through a child.
        bool passed = !filtered;
        // A node with a negative id, such as a root, has no record: the tests of this block are
        // skipped, and the last return keeps it.
        if (node.id >= 0) {
            // True throughout the full and filtered builds; in a partial build it holds just where
            // the rules are still passed down.
            const bool skipRules = applyRules || !partial;
            if constexpr (isScene) {
                if (skipRules && mHideFilter >= 0 && node.id == kReservedDataId) {
                    if (partial)
                        qDebug() << __FILE__ << "refreshPartialT" << __LINE__ << "skip MENU_SCENE_ID";
                    return false;
                }
                if (skipRules && mHideFilter >= 1 && !node.folder && placedOnFlow(node.id)) {
                    if (partial)
                        qDebug() << __FILE__ << "refreshPartialT" << __LINE__ << "skip for placed" << node.id;
                    return false;
                }
            }
            const T *record = list->getData(node.id);
            row->id = node.id;
            row->folder = node.folder;
            if (!record) {
                // A switch or variable node without its record passes only while every name does.
                if constexpr (isSwitchVariable) {
                    if (filtered) {
                        qWarning() << __FILE__ << "updateFilteringT" << __LINE__ << "data not found" << node.id;
                        row->checked = mCheckSet.contains({ row->objectId, node.id });
                        buildChildren(node, row, applyRules);
                        return mFilterText.isEmpty() || !row->children.isEmpty();
                    }
                }
                // A partial build goes on without the record. recordName stays unset then, so
                // updateRoles() leaves the name shown in a kept row alone.
                if (!partial)
                    return false;
                if constexpr (isScene)
                    markScene(node.id, node.folder, row);
                if (isPart && node.id == kStartPointId) {
                    row->name = ProjectData::tr("Start point");
                    row->infoBit = 4;
                }
                // A folder hands the rules on even without its record, while an item ends them for
                // the rows below it.
                buildChildren(node, row, applyRules && node.folder);
                return true;
            }
            if constexpr (isPortal) {
                // Folders are not tested here; the test further down drops a portal folder that
                // ends up empty.
                if (portals && applyRules && !node.folder && !isPortalOfScene(record, mSceneId))
                    return false;
            }
            if constexpr (isPart) {
                // The children are not built in this case, so a node of another part type goes
                // with everything below it.
                if (skipRules && record->partType != mPartType)
                    return false;
            }
            row->name = record->getName();
            // A valid recordName tells updateRoles() that a row kept by a refresh should take this
            // name.
            row->recordName = row->name;
            if constexpr (isSwitchVariable) {
                row->objectId = mObjectId;
                row->checked = mCheckSet.contains({ mObjectId, node.id });
                // Just lists with a real owner show these marks: bit 1 for a value that is not
                // saved, and the colour for a record with a preset above 0.
                if (mObjectId >= 0) {
                    row->infoBit = record->toBeSaved() ? 0 : 1;
                    if (record->preset > 0)
                        row->color = QStringLiteral("#307209");
                }
            } else if constexpr (std::is_same_v<T, ObjectData>) {
                row->infoBit = record->getValue("operatable").toBool() ? 1 : 0;
            } else if constexpr (isPart) {
                row->infoBit = lockVisibleBits(record);
            } else if constexpr (isPortal) {
                if (portals)
                    row->infoBit = lockVisibleBits(record);
            } else if constexpr (isScene) {
                markScene(node.id, node.folder, row);
            }
            if constexpr (isPart) {
                if (partial && node.id == kStartPointId)
                    row->name = ProjectData::tr("Start point");
            }
            if (filtered)
                passed = passes(record, node.folder);
        }
        // In a partial build only folders hand the rules on. In the others a root with a negative
        // id starts them and each node passes on what it got, so they hold at every depth.
        const bool rules = partial ? applyRules && node.folder : applyRules && (node.id >= 0 || node.folder);
        buildChildren(node, row, partial ? rules : rules || node.id < 0);
        // A portal folder with nothing left in it is dropped; a partial build keeps it.
        if (portals && node.folder && row->children.isEmpty() && !partial)
            return false;
        // A row stays for its own match or for one below it. If "door" matches inside the folder
        // "hall", the folder stays as the way to it although its own name does not match.
        return passed || !row->children.isEmpty() || node.id < 0;
    };
    buildChildren = [&](const TreeItem<T> &node, Row *row, bool applyRules) {
        for (const TreeItem<T> &child : node.children) {
            Row childRow;
            childRow.objectId = row->objectId;
            if (build(child, &childRow, applyRules))
                row->children.append(childRow);
        }
        return !row->children.isEmpty();
    };
    // Happens for a portal tree whose root folder has nothing left: not even the root row is shown
    // then.
    if (!build(list->root, &root, list->root.folder))
        return {};
    return { root };
}

// The switch or variable search across collections: the project's own first, then each
// object's local one, each under a root row of its owner.
template<class T>
QList<TreeListModel::Row> TreeListModel::buildAllOwnerRows() const
{
    QList<Row> owners;
    // Stands in for this model with each owner in turn. Its members are set directly and not by
    // the setters, which would refresh and signal for each owner, and this model's own mObjectId
    // stays untouched.
    TreeListModel probe;
    probe.mDataType = mDataType;
    probe.mFilterText = mFilterText;
    ProjectData *project = ProjectData::instance();
    if (!project)
        return {};
    // Owner 0 with an empty name is the project's own collection, whose title is filled in below.
    QList<QPair<int, QString>> ownerList { { 0, QString() } };
    for (const ObjectData *object : project->collection<ObjectData>().items) {
        if (object->getId() >= 0)
            ownerList.append({ object->getId(), object->getName() });
    }
    for (const auto &owner : ownerList) {
        probe.mObjectId = owner.first;
        QList<Row> rows = probe.buildRows<T>(Build::Filtered);
        // A filtered build keeps its root row even when nothing matches, so the children decide
        // whether the owner appears.
        if (rows.isEmpty() || rows.first().children.isEmpty())
            continue;
        rows.first().name = owner.first == 0 ? project->getGlobalObjectName() : owner.second;
        owners.append(rows.first());
    }
    // Gathers the owners under one folder, so that topItem() and the walks starting there cover
    // all of them.
    Row top;
    top.name = ProjectData::tr("/");
    top.folder = true;
    top.objectId = mObjectId;
    top.children = owners;
    return { top };
}

QList<TreeListModel::Row> TreeListModel::buildRowsForDataType(Build purpose, bool *known) const
{
    QList<Row> rows;
    // Portals are shown through a part list of the portal type, but their records lie in a
    // collection of their own, so the type is switched.
    const int dataType = mPartType == Gui::PartTypePortal && mDataType == ProjectData::DataTypeScenePart
        ? int(ProjectData::DataTypeTransitionPortal) : mDataType;
    *known = ProjectData::forDataType(dataType, [&](auto *kind) { rows = buildRows<Kind<decltype(kind)>>(purpose); });
    // The start point becomes a top row beside the root: row 0 is then the start point and row 1
    // the root, on which the object list's navigation relies.
    if (mStartPoint && *known) {
        Row start;
        start.id = kStartPointId;
        start.name = ProjectData::tr("Start point");
        start.infoBit = 4;
        rows.prepend(start);
    }
    return rows;
}

QStandardItem *TreeListModel::makeItem(const Row &row, int *count) const
{
    auto *item = new QStandardItem(row.name);
    item->setData(row.folder, FolderRole);
    // An unset value stays unset and does not become 0, so collectInfoBits() can tell a folder
    // that has not been summed up yet.
    if (row.infoBit.isValid())
        item->setData(row.infoBit, InfoBitRole);
    item->setData(row.id, IdRole);
    item->setData(row.color, ColorRole);
    item->setData(row.objectId, ObjectIdRole);
    item->setData(row.checked, CheckedRole);
    item->setData(false, SelectedRole);
    item->setEditable(false);
    // Counts this row and, by the recursion, each row below it.
    ++*count;
    for (const Row &child : row.children)
        item->appendRow(makeItem(child, count));
    return item;
}

void TreeListModel::refresh()
{
    if (mDataType == kNoDataType)
        return;
    // Resets the model, so views lose open folders and selection; refreshPartial() exists to avoid
    // that. It comes before the type is tested, so a bad data type leaves the model empty.
    clear();
    bool known = false;
    const QList<Row> rows = buildRowsForDataType(Build::Full, &known);
    if (!known) {
        logBadDataType("TreeListModel::refresh");
        return;
    }
    int count = 0;
    for (const Row &row : rows)
        appendRow(makeItem(row, &count));
    // Needs all the rows in place, because it reads the finished tree.
    finishRows();
    setItemCount(count);
}

void TreeListModel::refreshPartial()
{
    if (mDataType == kNoDataType)
        return;
    bool known = false;
    const QList<Row> rows = buildRowsForDataType(Build::Partial, &known);
    // Unlike refresh(), a bad type leaves the present rows as they are.
    if (!known) {
        logBadDataType("TreeListModel::refreshPartial");
        return;
    }
    mergeRows(rows, Build::Partial);
}

void TreeListModel::updateFiltering()
{
    const bool switchVariable = mDataType == ProjectData::DataTypeSwitch || mDataType == ProjectData::DataTypeVariable;
    // Filters work on switches, variables, parts and portals. A scene list with a hide filter
    // takes the partial refresh, whose build applies that filter, and for other types nothing
    // happens.
    if (!switchVariable && mDataType != ProjectData::DataTypeScenePart && !showsPortals()) {
        if (mDataType == ProjectData::DataTypeScene && mHideFilter >= 0)
            refreshPartial();
        return;
    }
    // Without its scene or object a part list keeps the rows it has.
    if (mDataType == ProjectData::DataTypeScenePart && !showsPortals()
        && !treeList<ScenePartData>(ProjectData::DataTypeScenePart)) {
        qWarning() << __FILE__ << "TreeListModel::updateFiltering" << __LINE__ << "sceneData/objectData not found"
                   << mSceneId << mObjectId;
        return;
    }
    QList<Row> rows;
    // Without a self object, or when the full search is asked for, the rows come from the
    // collections of all owners.
    if (switchVariable && (mSelfObjectId < 0 || mFullSearchOnFiltering)) {
        if (mDataType == ProjectData::DataTypeSwitch)
            rows = buildAllOwnerRows<SwitchData>();
        else
            rows = buildAllOwnerRows<VariableData>();
    } else {
        bool known = false;
        rows = buildRowsForDataType(Build::Filtered, &known);
    }
    mergeRows(rows, Build::Filtered);
}

void TreeListModel::mergeRows(const QList<Row> &rows, Build purpose)
{
    int count = 0;
    mergeChildren(invisibleRootItem(), rows, purpose, &count);
    // Filtering a part list leaves the folders' summaries as the last rebuild made them.
    if (purpose != Build::Filtered || mDataType != ProjectData::DataTypeScenePart || showsPortals())
        finishRows();
    // A filtered list counts the rows below the top row, the others count the top row too: a root
    // with three rows gives 3 when filtered and 4 otherwise.
    setItemCount(purpose == Build::Filtered ? rowsBelow(topItem()) : count);
}

// The first wanted row of the (owner, id), or -1.
int TreeListModel::wantedIndexOf(const QList<Row> &rows, const QStandardItem *item)
{
    const QVariant id = item->data(IdRole);
    // A row without an integer id matches nothing, so mergeChildren() removes it.
    if (id.type() != QVariant::Int)
        return -1;
    const int objectId = item->data(ObjectIdRole).toInt();
    for (int k = 0; k < rows.size(); k++) {
        // The id alone is not enough: in a search across owners, two objects may each have a
        // switch 5, and the owners' root rows differ by objectId.
        if (rows[k].id == id.toInt() && rows[k].objectId == objectId)
            return k;
    }
    return -1;
}

// Walks the rows from the bottom up: a row stays when its wanted row lies above the wanted row
// of the last row kept, the others go, and the wanted rows without a row are inserted where
// they belong. Views keep the state of kept rows.
void TreeListModel::mergeChildren(QStandardItem *parent, const QList<Row> &rows, Build purpose, int *count)
{
    // Wanted rows from this index on are already in place. For rows A, B, C and the wanted A, D,
    // C: C is kept and end becomes 2, B is removed, then A is kept and D is inserted after it.
    int end = rows.size();
    for (int i = parent->rowCount() - 1; i >= 0; i--) {
        QStandardItem *child = parent->child(i);
        const int pos = wantedIndexOf(rows, child);
        // A row that is still wanted but stands in the wrong order goes as well; it is made anew
        // at its right place and loses its state in the views.
        if (pos < 0 || pos >= end) {
            parent->removeRow(i);
            continue;
        }
        updateRoles(child, rows[pos], purpose);
        ++*count;
        // Each row is inserted at the same position, so running k downwards leaves them in
        // ascending order.
        for (int k = end - 1; k > pos; k--)
            parent->insertRow(i + 1, makeItem(rows[k], count));
        end = pos;
        mergeChildren(child, rows[pos].children, purpose, count);
    }
    // What remains belongs before the first kept row; with no row kept, this inserts the whole
    // list.
    for (int k = end - 1; k >= 0; k--)
        parent->insertRow(0, makeItem(rows[k], count));
}

// A row kept by a refresh shows its record's values as they are now: the name (a row without a
// record keeps its own), the bits (an undone lock or a saved flag shows at once) and the colour.
// A row kept by filtering keeps every role it has.
void TreeListModel::updateRoles(QStandardItem *item, const Row &row, Build purpose)
{
    if (purpose == Build::Filtered)
        return;
    // Writes just differing values, so a row without changes sends no dataChanged to the views.
    auto set = [item](const QVariant &value, int role) {
        if (item->data(role) != value)
            item->setData(value, role);
    };
    if (row.recordName.isValid())
        set(row.recordName, NameRole);
    if (row.infoBit.isValid())
        set(row.infoBit, InfoBitRole);
    set(row.color, ColorRole);
}

// The flow's start scene, -2 when it has none (so that no row, not even the root, matches).
int TreeListModel::startSceneId() const
{
    ProjectData *project = ProjectData::instance();
    const int id = project ? project->transitionFlowData().getStartSceneId() : -1;
    return id >= 0 ? id : -2;
}

void TreeListModel::finishRows()
{
    // Folders above the start scene are marked too, so a closed folder shows that the start scene
    // lies inside.
    if (mDataType == ProjectData::DataTypeScene)
        markAncestorItems(nullptr, startSceneId());
    // Folder rows of part and portal trees sum up the lock and visibility of the rows below.
    if (mDataType == ProjectData::DataTypeScenePart || showsPortals()) {
        int counts[4] = {};
        collectInfoBits(topItem(), counts);
    }
}

void TreeListModel::setItemCount(int count)
{
    // The signal tells of a changed number alone; rows exchanged at an equal count do not send it.
    if (mItemCount == count)
        return;
    mItemCount = count;
    emit itemCountChanged();
}

// Tells whether the id lies at or below the item. On the way back up it marks the ancestors, but
// not the found row, whose bit buildRows() has already set.
bool TreeListModel::markAncestorItems(QStandardItem *item, int id)
{
    if (!item)
        item = invisibleRootItem();
    // The invisible root carries no id and would read as 0, so it is excluded by name.
    if (item->data(IdRole).toInt() == id && item != invisibleRootItem())
        return true;
    for (int i = 0; i < item->rowCount(); i++) {
        if (markAncestorItems(item->child(i), id)) {
            // Root rows with a negative id stay unmarked.
            if (item != invisibleRootItem() && item->data(IdRole).toInt() >= 0)
                item->setData(1, InfoBitRole);
            return true;
        }
    }
    return false;
}

// Counts locked, unlocked, visible and invisible leaves, and sums them up on each folder.
void TreeListModel::collectInfoBits(QStandardItem *item, int counts[4])
{
    const int bits = item->data(InfoBitRole).toInt();
    if (!item->data(FolderRole).toBool()) {
        // Reached when the model is empty and topItem() gives the invisible root, which is no leaf
        // to count.
        if (item == invisibleRootItem())
            return;
        counts[0] += bits & 1;
        counts[1] += (bits & 1) ? 0 : 1;
        counts[2] += (bits & 2) ? 1 : 0;
        counts[3] += (bits & 2) ? 0 : 1;
        return;
    }
    // Sums of this folder alone, kept apart from the caller's counts so that siblings do not mix
    // into its summary.
    int sums[4] = {};
    for (int i = 0; i < item->rowCount(); i++)
        collectInfoBits(item->child(i), sums);
    // 1 means some leaf is locked, 2 that one is visible or none is hidden, 4 mixed locks and 8
    // mixed visibility. A locked, visible leaf beside an unlocked, hidden one gives 1 + 2 + 4 + 8
    // = 15; an empty folder gives 2.
    const int value = (sums[0] > 0 ? 1 : 0) + (sums[2] > 0 || sums[3] == 0 ? 2 : 0)
        + (sums[0] > 0 && sums[1] > 0 ? 4 : 0) + (sums[2] > 0 && sums[3] > 0 ? 8 : 0);
    // An unset role reads as 0 bits, so its validity is tested as well; the signal goes out just
    // when the icon changes.
    if (value != bits || !item->data(InfoBitRole).isValid()) {
        item->setData(value, InfoBitRole);
        emit infoIconChanged(item->data(IdRole).toInt());
    }
    // Hands the leaves on to the folder above, whose summary thus covers all depths.
    for (int i = 0; i < 4; i++)
        counts[i] += sums[i];
}

// Lookups

QStandardItem *TreeListModel::findItemById(int id) const
{
    return TreeRowNavigation::findById(invisibleRootItem(), IdRole, id);
}

QStandardItem *TreeListModel::topItem() const
{
    return rowCount() > 0 ? item(0) : invisibleRootItem();
}

QStandardItem *TreeListModel::itemAt(const QModelIndex &index) const
{
    return index.isValid() ? itemFromIndex(index) : nullptr;
}

// An invalid index and a row without an id both give -1, which addItem() and addFolder() pass on
// as the parent.
int TreeListModel::rowId(const QModelIndex &index) const
{
    QStandardItem *item = itemAt(index);
    if (!item)
        return -1;
    const QVariant id = item->data(IdRole);
    return id.isValid() ? id.toInt() : -1;
}

QModelIndex TreeListModel::getModelIndexById(int id) const
{
    QStandardItem *item = findItemById(id);
    return item ? item->index() : QModelIndex();
}

QModelIndex TreeListModel::getRootIndex() const
{
    return rowCount() > 0 ? index(0, 0) : QModelIndex();
}

// Single rows

QString TreeListModel::getItemName(const QModelIndex &index)
{
    // Reads the name from the record and not from the row, so a row that is behind does not
    // matter. Without a list or record it stays empty.
    QString name;
    const int id = rowId(index);
    const bool known = ProjectData::forDataType(mDataType, [&](auto *kind) {
        using T = Kind<decltype(kind)>;
        if (TreeDataTemplate<T> *list = treeList<T>(mDataType)) {
            if (index.isValid() && id >= 0) {
                if (T *record = list->getData(id))
                    name = record->getName();
            }
        }
    });
    if (!known)
        logBadDataType("TreeListModel::getItemName");
    return name;
}

// Copies the name and the bits of one record into its row. Without a list or record it gives false
// and leaves the row alone.
template<class T>
bool TreeListModel::updateItemT(QStandardItem *item, int id)
{
    TreeDataTemplate<T> *list = treeList<T>(mDataType);
    T *record = list ? list->getData(id) : nullptr;
    if (!record)
        return false;
    item->setData(record->getName(), NameRole);
    // The bits mean the same as in buildRows(), so a change of their meaning belongs in both
    // places.
    if constexpr (std::is_same_v<T, SwitchData> || std::is_same_v<T, VariableData>)
        item->setData(record->toBeSaved() ? 0 : 1, InfoBitRole);
    else if constexpr (std::is_same_v<T, ObjectData>)
        item->setData(record->getValue("operatable").toBool() ? 1 : 0, InfoBitRole);
    else if constexpr (std::is_same_v<T, ScenePartData> || std::is_same_v<T, TransitionPortalData>)
        item->setData(lockVisibleBits(record), InfoBitRole);
    return true;
}

bool TreeListModel::updatePortalName(QStandardItem *item, int id)
{
    TreeDataTemplate<TransitionPortalData> *portals = treeList<TransitionPortalData>(mDataType);
    TransitionPortalData *portal = portals ? portals->getData(id) : nullptr;
    if (!portal)
        return false;
    item->setData(portal->getName(), NameRole);
    return true;
}

void TreeListModel::updateItem(int id)
{
    QStandardItem *item = findItemById(id);
    // The start point row has no record to read from, and negative ids belong to no record either.
    const bool wanted = item && id >= 0 && id != kStartPointId;
    bool found = false;
    if (mDataType == ProjectData::DataTypeTransitionPortal && !showsPortals()) {
        // Portals outside a portal list carry no lock bits: only the name follows.
        found = wanted && updatePortalName(item, id);
    } else {
        const int dataType = showsPortals() ? int(ProjectData::DataTypeTransitionPortal) : mDataType;
        // Runs even when no row is wanted, so that a bad data type is still reported.
        const bool known = ProjectData::forDataType(dataType, [&](auto *kind) {
            found = wanted && updateItemT<Kind<decltype(kind)>>(item, id);
        });
        if (!known) {
            logBadDataType("TreeListModel::updateItem");
            return;
        }
    }
    // One changed leaf can alter the summary of each folder above it, so the whole tree is summed
    // up again.
    if (found && (mDataType == ProjectData::DataTypeScenePart || mDataType == ProjectData::DataTypeTransitionPortal)) {
        int counts[4] = {};
        collectInfoBits(topItem(), counts);
    }
}

void TreeListModel::updateName(int id, const QString &name)
{
    // Changes the text of the row alone; the record's name is not written.
    if (QStandardItem *item = findItemById(id))
        item->setData(name, NameRole);
    else
        qWarning() << __FILE__ << "TreeListModel::updateName" << __LINE__ << "item not found" << id;
}

void TreeListModel::reassignItemId(int oldId, int newId)
{
    // Gives a new id to the first row found with the old one. The project's records and mCheckSet
    // are not changed.
    if (QStandardItem *item = findItemById(oldId))
        item->setData(newId, IdRole);
    else
        qWarning() << __FILE__ << "TreeListModel::reassignItemId" << __LINE__ << "item not found" << oldId;
}

void TreeListModel::DumpItem(QStandardItem *item) const
{
    QStringList lines;
    QStandardItem *start = item;
    // Starts one level higher when there is a parent, so the output shows the item among its
    // siblings.
    if (item && item->parent()) {
        lines.append("parent up");
        start = item->parent();
    }
    dumpLines(start, QString(), &lines);
    qDebug().noquote() << lines.join("\n");
}

void TreeListModel::dumpLines(const QStandardItem *item, const QString &indent, QStringList *lines) const
{
    if (!item)
        return;
    lines->append(indent + QString("%1: %2").arg(item->data(IdRole).toString(), item->data(NameRole).toString()));
    for (int row = 0; row < item->rowCount(); row++)
        dumpLines(item->child(row), indent + "   ", lines);
}

// Navigation. Walks start at the top item: in a model with the start point row that row is
// the top of the tree.

int TreeListModel::getDepth(const QModelIndex &index) const
{
    return TreeRowNavigation::depth(topItem(), itemAt(index));
}

int TreeListModel::getAncestorId(const QModelIndex &index) const
{
    return TreeRowNavigation::ancestorId(topItem(), itemAt(index), IdRole);
}

int TreeListModel::getParentId(const QModelIndex &index) const
{
    return TreeRowNavigation::parentId(itemAt(index), IdRole);
}

QModelIndex TreeListModel::getAncestor(const QModelIndex &index, int upCount) const
{
    QStandardItem *item = TreeRowNavigation::ancestor(itemAt(index), upCount);
    return item ? item->index() : QModelIndex();
}

bool TreeListModel::isAncestor(const QModelIndex &ancestor, const QModelIndex &index) const
{
    return TreeRowNavigation::isAncestor(topItem(), itemAt(ancestor), itemAt(index));
}

bool TreeListModel::showsObjectStartPoint() const
{
    // Both top rows have to be there, the start point at 0 and the root at 1, because callers go
    // on to read item(1).
    return mDataType == ProjectData::DataTypeObject && mStartPoint && rowCount() >= 2;
}

QVariant TreeListModel::getFocusIdList(int id) const
{
    QVariantList list;
    // A negative id asks for a default focus and not for the path to a given row.
    if (id < 0) {
        if (mDataType == ProjectData::DataTypeObject && mStartPoint) {
            if (rowCount() >= 2)
                list = { item(1)->data(IdRole).toInt(), item(0)->data(IdRole).toInt() };
            return list;
        }
        // Follows the first child on each level, which lists the ids from the top row down to the
        // first leaf.
        for (QStandardItem *item = topItem(); item; item = item->rowCount() > 0 ? item->child(0) : nullptr) {
            if (item->data(IdRole).isValid())
                list.append(item->data(IdRole).toInt());
        }
        return list;
    }
    // With a start point row the top item is that row and has no tree below it, so the search has
    // to begin above both top rows.
    QStandardItem *found = TreeRowNavigation::findById(
            mDataType == ProjectData::DataTypeObject && mStartPoint ? invisibleRootItem() : topItem(), IdRole, id);
    // Walks from the row upwards and prepends, so the list reads from the outermost ancestor down.
    // An id without a row adds nothing.
    for (QStandardItem *item = found; item; item = item->parent())
        list.prepend(item->data(IdRole).toInt());
    if (showsObjectStartPoint())
        list.prepend(item(1)->data(IdRole).toInt());
    return list;
}

// The first row after the listed rows in tree order that is none of them nor below them;
// else the last such row before them. Rows below a listed folder go with it, so they are no
// place to focus afterwards.
int TreeListModel::getNextOrPreviousId(const QList<int> &idList) const
{
    const QSet<int> listed(idList.begin(), idList.end());
    bool passed = false;
    // -2 stands for "none yet", because -1 can itself be the id of a row.
    int previous = -2;
    int next = -2;
    std::function<void(QStandardItem *, bool)> walk = [&](QStandardItem *item, bool inside) {
        const int id = item->data(IdRole).toInt();
        const bool covered = inside || (item->data(IdRole).isValid() && listed.contains(id));
        if (covered) {
            passed = true;
            // Forgets a candidate found between two listed rows. With rows 1, 2, 3, 4 and the list
            // {2, 4}, row 3 is taken after 2 and dropped at 4, so the result is the previous row
            // 1; with {2} alone it is 3.
            next = -2;
        } else if (item->data(IdRole).isValid()) {
            if (!passed)
                previous = id;
            else if (next == -2)
                next = id;
        }
        for (int i = 0; i < item->rowCount(); i++)
            walk(item->child(i), covered);
    };
    walk(topItem(), false);
    return next != -2 ? next : (previous != -2 ? previous : -1);
}

QList<int> TreeListModel::getNonFolderIdList(const QList<int> &idList) const
{
    QList<int> result;
    const QSet<int> chosen(idList.begin(), idList.end());
    // A listed folder stands for the items below it at every depth. Each row is visited once, so
    // listing a folder together with its child does not double the child, and the result is in
    // tree order.
    std::function<void(QStandardItem *, bool)> walk = [&](QStandardItem *item, bool inside) {
        const QVariant id = item->data(IdRole);
        const bool in = inside || (id.isValid() && chosen.contains(id.toInt()));
        if (in && id.isValid() && !item->data(FolderRole).toBool())
            result.append(id.toInt());
        for (int i = 0; i < item->rowCount(); i++)
            walk(item->child(i), in);
    };
    walk(topItem(), false);
    return result;
}

bool TreeListModel::isLower(int id1, int id2) const
{
    return TreeRowNavigation::isLower(topItem(), IdRole, id1, id2);
}

// The rows from fromId up to toId (left out) with their ancestors around them, as JSON for
// the view's scrolling.
QString TreeListModel::getReachTree(int fromId, int toId) const
{
    bool started = false;
    bool done = false;
    std::function<QString(QStandardItem *)> text = [&](QStandardItem *item) -> QString {
        if (done)
            return QString();
        const bool folder = item->data(FolderRole).toBool();
        const int id = item->data(IdRole).toInt();
        if (id == fromId)
            started = true;
        // The skip flag is fixed before the children are visited. For a folder 1 with rows 2, 3
        // and 4, from 3 to 4, the folder is written with skip true, row 2 is dropped, row 3 has
        // skip false, and the walk ends at 4.
        QStringList members {
            QString("\"id\":%1").arg(id),
            QString("\"name\":%1").arg(JsonWrapper::getJsonString(item->data(NameRole).toString())),
            QString("\"folder\":%1").arg(folder ? "true" : "false"),
            QString("\"skip\":%1").arg(started ? "false" : "true"),
        };
        if (id == toId) {
            // Ends the whole walk: the loops of the folders around it stop too, yet those folders
            // are still written with the children gathered so far.
            done = true;
            return QString();
        }
        if (folder) {
            QStringList children;
            for (int i = 0; i < item->rowCount() && !done; i++) {
                const QString child = text(item->child(i));
                if (!child.isEmpty())
                    children.append(child);
            }
            members.append(QString("\"children\":[%1]").arg(children.join(',')));
        }
        // A row finished before fromId was met is dropped; a folder that contains fromId is kept,
        // since started has turned true by then.
        return started ? QString("{%1}").arg(members.join(',')) : QString();
    };
    return QString("[%1]").arg(text(topItem()));
}

// Check boxes and selection

void TreeListModel::updateChecked(int objectId, int itemId, bool checked)
{
    // The set is what later rebuilds read; the rows are brought up to date in place below, which
    // spares a refresh.
    if (checked)
        mCheckSet.insert({ objectId, itemId });
    else
        mCheckSet.remove({ objectId, itemId });
    std::function<void(QStandardItem *)> walk = [&](QStandardItem *item) {
        for (int i = 0; i < item->rowCount(); i++) {
            QStandardItem *child = item->child(i);
            // The owner is compared as well as the id, because rows of different owners can have
            // equal ids.
            if (child->data(IdRole).toInt() == itemId && child->data(ObjectIdRole).toInt() == objectId)
                child->setData(checked, CheckedRole);
            walk(child);
        }
    };
    walk(invisibleRootItem());
}

void TreeListModel::setCheckList(const QVariant &checkList)
{
    mCheckSet.clear();
    for (const QVariant &entry : checkList.toList()) {
        const QVariantList pair = entry.toList();
        // Entries that are not a pair of owner id and item id are passed over.
        if (pair.count() == 2)
            mCheckSet.insert({ pair[0].toInt(), pair[1].toInt() });
    }
    // The rows take their check marks from the set when they are built.
    refresh();
}

QVariant TreeListModel::getCheckList() const
{
    QList<QPair<int, int>> pairs(mCheckSet.begin(), mCheckSet.end());
    // A QSet has no dependable order. Sorting by owner and then by item gives equal sets equal
    // lists: (2, 1) and (1, 5) come out as (1, 5), (2, 1).
    std::sort(pairs.begin(), pairs.end());
    QVariantList list;
    for (const auto &pair : qAsConst(pairs))
        list.append(QVariant(QVariantList { pair.first, pair.second }));
    return list;
}

void TreeListModel::setSelected(int id, bool selected, bool single)
{
    // This selection lives in SelectedRole and covers the top-level rows alone; it is separate
    // from any selection model of a view.
    for (int i = 0; i < rowCount(); i++) {
        QStandardItem *row = item(i);
        if (row->data(IdRole).toInt() == id)
            row->setData(selected, SelectedRole);
        else if (single && row->data(SelectedRole).toBool())
            row->setData(false, SelectedRole);
    }
}

void TreeListModel::setSelectedBetween(int id1, int id2)
{
    int row1 = -1;
    int row2 = -1;
    for (int i = 0; i < rowCount(); i++) {
        const int id = item(i)->data(IdRole).toInt();
        // The first row with the id counts, should it occur twice.
        if (row1 < 0 && id == id1)
            row1 = i;
        if (row2 < 0 && id == id2)
            row2 = i;
    }
    if (row1 < 0 || row2 < 0) {
        // With one end missing the other is selected alone; with both missing, all rows are
        // deselected.
        setSelected(row1 >= 0 ? id1 : (row2 >= 0 ? id2 : -1), row1 >= 0 || row2 >= 0, true);
        return;
    }
    for (int i = 0; i < rowCount(); i++) {
        // The ends may come in either order, and both belong to the range.
        const bool selected = i >= qMin(row1, row2) && i <= qMax(row1, row2);
        if (item(i)->data(SelectedRole).toBool() != selected)
            item(i)->setData(selected, SelectedRole);
    }
}

QList<int> TreeListModel::getSelectedIdList() const
{
    QList<int> list;
    for (int i = 0; i < rowCount(); i++) {
        if (item(i)->data(SelectedRole).toBool())
            list.append(item(i)->data(IdRole).toInt());
    }
    return list;
}

bool TreeListModel::isCopyable(const QList<int> &idList) const
{
    if (mDataType != ProjectData::DataTypeScene)
        return true;
    // Folders are expanded first, so the reserved scene also blocks the copy when it lies inside a
    // chosen folder.
    return !getNonFolderIdList(idList).contains(kReservedDataId);
}

// A scene keeps at least one camera: a selection holding every camera may not be deleted.
// A scene without cameras has nothing to keep, so its parts may go.
bool TreeListModel::isDeleteable(const QList<int> &idList) const
{
    // Covers the items inside chosen folders, so that deleting a folder counts as deleting its
    // contents.
    const QList<int> expanded = getNonFolderIdList(idList);
    if (mDataType == ProjectData::DataTypeScene)
        return !expanded.contains(kReservedDataId);
    if (mDataType != ProjectData::DataTypeScenePart || mPartType == Gui::PartTypePhysics)
        return true;
    auto *list = treeList<ScenePartData>(mDataType);
    if (!list)
        return true;
    int cameras = 0;
    int chosen = 0;
    // Counts the cameras in the records and not in the rows, so cameras hidden by a filter count
    // as ones that stay. With two cameras, choosing one allows the deletion and choosing both does
    // not.
    for (const ScenePartData *part : list->items) {
        if (isCamera(part)) {
            cameras++;
            chosen += expanded.contains(part->getId()) ? 1 : 0;
        }
    }
    return cameras == 0 || chosen != cameras;
}

// Whether the part is the one camera left in its scene's part list.
bool TreeListModel::isLastCamera(int id) const
{
    // Cameras are listed among the parts of the "others" type, so lists of another part type need
    // no look at the records.
    if (mDataType != ProjectData::DataTypeScenePart || mPartType != Gui::PartTypeOthers)
        return false;
    auto *list = treeList<ScenePartData>(mDataType);
    const ScenePartData *part = list ? list->getData(id) : nullptr;
    if (!part || !isCamera(part))
        return false;
    const auto cameras = std::count_if(list->items.cbegin(), list->items.cend(), isCamera);
    return cameras == 1;
}

// Lock and visibility

// Sets the flag on the part of the row, or on every part row below a folder row that the
// model holds (parts a filter has taken out stay as they are), then brings the icons up to date.
void TreeListModel::setProperty(int id, const QString &name, const QVariant &value)
{
    // The tree sets only these two flags; any other name changes no record, yet the rows
    // still read their bits again.
    const bool flagName = name == QLatin1String("locked") || name == QLatin1String("visible");
    const bool portals = showsPortals();
    const QVariant key = portals ? QVariant() : getTreeKey(ProjectData::DataTypeScenePart);
    auto *portalList = portals ? treeList<TransitionPortalData>(ProjectData::DataTypeTransitionPortal) : nullptr;
    auto *partList = portals ? nullptr : treeList<ScenePartData>(ProjectData::DataTypeScenePart);
    // Just one of the two lists is looked up. Past this test a null portalList means that partList
    // is set, which the lambdas below rely on.
    if (!portalList && !partList) {
        qWarning() << __FILE__ << "TreeListModel::setProperty" << __LINE__ << "sceneData/objectData not found"
                   << mSceneId << mObjectId;
        return;
    }
    // The lock and visibility bits of the row's record; -1 when the record is gone.
    auto bitsOf = [&](int rowId) {
        if (portalList) {
            const TransitionPortalData *portal = portalList->getData(rowId);
            return portal ? lockVisibleBits(portal) : -1;
        }
        const ScenePartData *part = partList->getData(rowId);
        return part ? lockVisibleBits(part) : -1;
    };
    QStandardItem *item = findItemById(id);
    if (!item) {
        qWarning() << __FILE__ << "TreeListModel::setProperty" << __LINE__ << "item not found" << id;
        return;
    }
    const bool flag = value.toBool();
    auto change = [&](QStandardItem *row) {
        const int rowId = row->data(IdRole).toInt();
        // Read before the write to learn whether the record still exists; the value itself is not
        // used further.
        const int before = bitsOf(rowId);
        if (before < 0) {
            qWarning() << __FILE__ << "TreeListModel::setProperty" << __LINE__ 
                       << (portalList ? "transitionPortalData not found" : "scenePartData not found") << rowId;
            return false;
        }
        if (flagName && portalList)
            setPortalFlag(portalList->getData(rowId), name, flag);
        else if (flagName)
            setPartFlag(partList->getData(rowId), key, name, flag);
        // The bits are read back from the record, so the row shows what is stored there and not
        // what was asked for.
        row->setData(bitsOf(rowId), InfoBitRole);
        emit infoIconChanged(rowId);
        return true;
    };
    // A folder passes the flag to the items below it and gets no flag itself; its icon follows
    // from the sums at the end. An item without a record is passed over and the others go on.
    if (item->data(FolderRole).toBool()) {
        std::function<void(QStandardItem *)> visit = [&](QStandardItem *folder) {
            for (int i = 0; i < folder->rowCount(); i++) {
                QStandardItem *child = folder->child(i);
                if (child->data(FolderRole).toBool())
                    visit(child);
                else
                    change(child);
            }
        };
        visit(item);
    } else if (!change(item)) {
        return;
    }
    int counts[4] = {};
    collectInfoBits(topItem(), counts);
}

// Editing

QString TreeListModel::makeUndoRegionMap(const QList<int> &idList, QVariantMap *params) const
{
    // Builds the jump link that goes with a command, as JSON, and fills params with the owner ids
    // for the command itself. Old contents of params are dropped, so one map can serve several
    // calls.
    params->clear();
    QVariantMap link;
    const int d = mDataType;
    const int material = Gui::RegionMaterial;
    switch (d) {
    case ProjectData::DataTypeScene: link["region"] = int(Gui::RegionScene); break;
    case ProjectData::DataTypeTileset: link["region"] = int(Gui::RegionTileset); break;
    case ProjectData::DataTypeImage: case ProjectData::DataTypeFont: case ProjectData::DataTypeText:
    case ProjectData::DataTypeMovie: case ProjectData::DataTypeBgm: case ProjectData::DataTypeSe:
    case ProjectData::DataTypeVoice:
        link["region"] = material;
        // Counts from the image type, so the types from image to voice have to be consecutive and
        // in the order of the sub-regions: image gives 0, font 1 and voice 6.
        link["subRegion"] = d - ProjectData::DataTypeImage;
        break;
    case ProjectData::DataTypeVariable:
    case ProjectData::DataTypeSwitch:
        link["region"] = Gui::switchVariableRegion();
        link["subRegion"] = d == ProjectData::DataTypeVariable ? int(Gui::SubRegionVariable) : int(Gui::SubRegionSwitch);
        if (mObjectId >= 0)
            (*params)["objectId"] = mObjectId;
        break;
    case ProjectData::DataTypeAnimOnly:
        link["region"] = material;
        link["subRegion"] = int(Gui::SubRegionAnimOnly);
        break;
    case ProjectData::DataTypeObject: link["region"] = int(Gui::RegionObject); break;
    case ProjectData::DataTypeAnimation: link["region"] = int(Gui::RegionAnimation); break;
    case ProjectData::DataTypeScenePart:
        if (mSceneId >= 0) {
            link["region"] = int(Gui::RegionScene);
            (*params)["sceneId"] = mSceneId;
        } else if (mObjectId >= 0) {
            link["region"] = int(Gui::RegionObject);
            link["subRegion"] = int(Gui::SubRegionPhysics);
            (*params)["objectId"] = mObjectId;
        }
        (*params)["partType"] = mPartType;
        break;
    case ProjectData::DataTypeTransitionPortal:
        link["region"] = int(Gui::RegionTransition);
        link["subRegion"] = int(Gui::SubRegionPortal);
        break;
    case ProjectData::DataTypePlugin: link["region"] = int(Gui::RegionPlugin); break;
    default: break;
    }
    // The link repeats the params, so it names the owner as well as the edited ids.
    for (auto it = params->cbegin(); it != params->cend(); ++it)
        link.insert(it.key(), it.value());
    const IdMembers members = idMembers(d);
    // One id goes in under the single name, any other number as a list: for scenes, 4 alone gives
    // "sceneId": 4, while 4 and 5 give "sceneIdList": [4, 5].
    if (members.single) {
        if (idList.count() == 1)
            link[members.single] = idList.first();
        else
            link[members.list] = DataSupport::getVariantList(idList);
    }
    link["refresh"] = true;
    return JsonWrapper::getJsonString(link);
}

// Edits need the project, the undo service and a collection: without them nothing is pushed.
bool TreeListModel::canEdit(const char *function) const
{
    // Each registering method asks this first, since some of them use the project afterwards
    // without a test of their own.
    if (mDataType < 0 || mDataType >= ProjectData::DataTypeMax) {
        qWarning() << __FILE__ << function << __LINE__ << "Bad mDataType" << mDataType;
        return false;
    }
    if (ProjectData::instance() && UndoRedo::instance())
        return true;
    qWarning() << __FILE__ << function << __LINE__ << "no project or undo service";
    return false;
}

int TreeListModel::addFolder(const QModelIndex &index)
{
    if (!canEdit("TreeListModel::addFolder"))
        return -1;
    const int parentId = rowId(index);
    QVariantMap params;
    const QString link = makeUndoRegionMap({ parentId }, &params);
    auto *command = static_cast<AddFolderCommand *>(AddFolderCommand::Register(mDataType, parentId, -1, link, params));
    const int newId = command->getNewId();
    // The new id is known only once the command is registered. The link made before names the
    // parent, and this replaces it with one to the new folder.
    command->setJumpLink(makeUndoRegionMap({ newId }, &params));
    return newId;
}

int TreeListModel::addItem(const QModelIndex &index, const QString &itemName)
{
    if (!canEdit("TreeListModel::addItem"))
        return -1;
    const int parentId = rowId(index);
    QVariantMap params;
    const QString link = makeUndoRegionMap({ parentId }, &params);
    auto *command = static_cast<CreateItemCommand *>(
        CreateItemCommand::Register(mDataType, parentId, -1, itemName, link, params));
    const int newId = command->getNewId();
    // A new scene gets its camera at once, as a second command, which fits the rule in
    // isDeleteable() that a scene keeps one.
    if (mDataType == ProjectData::DataTypeScene && newId >= 0) {
        const QVariantMap cameraParams { { "sceneId", newId }, { "partType", int(Gui::PartTypeOthers) },
                                         { "othersType", 0 } };
        CreateItemCommand::Register(ProjectData::DataTypeScenePart, -1, -1, Gui::tr("Camera"), QString(),
                                    cameraParams);
        TransitionFlowData &flow = ProjectData::instance()->transitionFlowData();
        // A flow without a start takes the new scene; an existing start is not moved.
        if (flow.getStartSceneId() < 0)
            flow.startAtScene(newId);
    }
    return newId;
}

void TreeListModel::deleteIdList(const QList<int> &idList)
{
    if (!canEdit("TreeListModel::deleteIdList"))
        return;
    QList<int> ids = idList;
    if (mDataType == ProjectData::DataTypeScenePart) {
        auto *list = treeList<ScenePartData>(mDataType);
        const QList<int> records = list ? list->getIdList() : QList<int>();
        // Drops ids that the part collection does not hold. Going from the end keeps the positions
        // still to be tested valid after a removal.
        for (int i = ids.count() - 1; i >= 0; i--) {
            if (!records.contains(ids[i]))
                ids.removeAt(i);
        }
    }
    QVariantMap params;
    const QString link = makeUndoRegionMap(ids, &params);
    TransitionFlowData &flow = ProjectData::instance()->transitionFlowData();
    // Has to be read before the command runs, because the deletion can itself change the flow's
    // start.
    const int startBefore = flow.getStartSceneId();
    const QVariant result = DeleteTreeItemCommand::Register(mDataType, ids, link, params);
    // A string as the result is a message for the user; another result type raises no alert.
    if (result.type() == QVariant::String)
        ProjectData::instance()->onInvokeAlertRequested(result.toString());
    if (mDataType != ProjectData::DataTypeScene)
        return;
    // The start passes to the first scene of the list, whatever the flow shows next to it. The
    // flow has already linked its start elsewhere when the start scene went inside a folder.
    TreeDataTemplate<SceneData> &scenes = ProjectData::instance()->collection<SceneData>();
    const bool startDeleted = startBefore >= 0 && !scenes.getData(startBefore);
    if (startDeleted || flow.getStartSceneId() < 0) {
        // Takes the first entry in the collection's order that is not a folder. If no scene is
        // left, the flow's start is not set here.
        for (int id : scenes.getIdList()) {
            const TreeItem<SceneData> *node = scenes.getTreeItem(id);
            if (node && !node->folder) {
                flow.startAtScene(id);
                break;
            }
        }
    }
}

void TreeListModel::moveBeforeIndex(const QModelIndex &baseIndex, const QModelIndex &movedIndex)
{
    moveIdListBeforeIndex(baseIndex, { rowId(movedIndex) });
}

void TreeListModel::moveIdListBeforeIndex(const QModelIndex &baseIndex, const QList<int> &idList)
{
    if (!canEdit("TreeListModel::moveIdListBeforeIndex"))
        return;
    QVariantMap params;
    const QString link = makeUndoRegionMap(idList, &params);
    // The third argument tells the two kinds of move apart: true puts the rows before the base
    // row, false, as in moveIdListIntoIndex(), puts them into the folder.
    MoveTreeItemCommand::Register(mDataType, idList, true, rowId(baseIndex), link, params);
}

void TreeListModel::moveIntoIndex(const QModelIndex &folderIndex, const QModelIndex &movedIndex)
{
    moveIdListIntoIndex(folderIndex, { rowId(movedIndex) });
}

void TreeListModel::moveIdListIntoIndex(const QModelIndex &folderIndex, const QList<int> &idList)
{
    qDebug() << __FILE__ << "TreeListModel::moveIdListIntoIndex" << __LINE__ << folderIndex << idList;
    if (!canEdit("TreeListModel::moveIdListIntoIndex"))
        return;
    QVariantMap params;
    const QString link = makeUndoRegionMap(idList, &params);
    MoveTreeItemCommand::Register(mDataType, idList, false, rowId(folderIndex), link, params);
}

bool TreeListModel::isNameFixed(int id) const
{
    auto builtIn = [&](auto *kind) {
        const auto *list = treeList<Kind<decltype(kind)>>(mDataType);
        const auto *record = list ? list->getData(id) : nullptr;
        // A preset other than 0 fixes the name, negative ones included, whereas buildRows()
        // colours just those above 0.
        return record && record->preset != 0;
    };
    if (mDataType == ProjectData::DataTypeSwitch)
        return builtIn(static_cast<SwitchData *>(nullptr));
    if (mDataType == ProjectData::DataTypeVariable)
        return builtIn(static_cast<VariableData *>(nullptr));
    return false;
}

void TreeListModel::changeItemName(const QModelIndex &index, const QString &name)
{
    if (!canEdit("TreeListModel::changeItemName"))
        return;
    const int id = rowId(index);
    ProjectData *project = ProjectData::instance();
    auto rename = [&](auto *kind) {
        using T = Kind<decltype(kind)>;
        // The running object's list (objectId -2) holds that object's own records.
        const int key = getTreeKey(mDataType).toInt();
        // Key 7 gives owner 7, while 0 and negative keys give 0, the project's own collection.
        const int owner = key > 0 ? key : 0;
        if (T *record = project->treeData(kind, owner)->getData(id))
            record->setName(owner, name);
    };
    // Switches and variables are renamed through their record, which is told its owner; the other
    // types go through a rename command with a jump link.
    if (mDataType == ProjectData::DataTypeSwitch) {
        rename(static_cast<SwitchData *>(nullptr));
    } else if (mDataType == ProjectData::DataTypeVariable) {
        rename(static_cast<VariableData *>(nullptr));
    } else {
        QVariantMap params;
        const QString link = makeUndoRegionMap({ id }, &params);
        RenameTreeItemNameCommand::Register(mDataType, id, name, link, params);
    }
}
