// The "used by" rows of ReferrerListModel; its clean-ups are in ReferrerListModel.cpp.

#include "ReferrerListModel.h"

#include "ProjectData.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/FontData.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/PluginData.h"
#include "ProjectData/ProjectReferenceWalk.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/TextData.h"
#include "ProjectData/TilesetData.h"
#include "ProjectData/TransitionPortalData.h"
#include "quick/Gui.h"
#include "tool/JsonWrapper.h"

namespace {

// The words that name a record's kind, its region and sub-region (-1 none) and its id key.
struct RecordPlace {
    QStringList words;
    int region;
    int subRegion;
    const char *idKey;
};

RecordPlace placeOf(int recordType)
{
    switch (recordType) {
    case ProjectData::DataTypeScene: return { { ReferrerListModel::tr("Scene") }, Gui::RegionScene, -1, "sceneId" };
    case ProjectData::DataTypeTileset:
        return { { ReferrerListModel::tr("Tileset") }, Gui::RegionTileset, -1, "tilesetId" };
    case ProjectData::DataTypeObject: return { { ReferrerListModel::tr("Object") }, Gui::RegionObject, -1, "objectId" };
    case ProjectData::DataTypeAnimation:
        return { { ReferrerListModel::tr("Animation") }, Gui::RegionAnimation, -1, "animationId" };
    case ProjectData::DataTypeText:
        return { { ReferrerListModel::tr("Text") }, Gui::RegionMaterial, Gui::SubRegionText, "textId" };
    case ProjectData::DataTypeFont:
        return { { ReferrerListModel::tr("Font") }, Gui::RegionMaterial, Gui::SubRegionFont, "fontId" };
    case ProjectData::DataTypeTransitionPortal:
        return { { ReferrerListModel::tr("Transition"), ReferrerListModel::tr("Portal") }, Gui::RegionTransition,
                 Gui::SubRegionPortal, "portalId" };
    case ProjectData::DataTypePlugin: return { { ReferrerListModel::tr("Plug-in") }, Gui::RegionPlugin, -1, "pluginId" };
    default:
        return { { ReferrerListModel::tr("Transition"), ReferrerListModel::tr("Flow") }, Gui::RegionTransition,
                 Gui::SubRegionFlow, nullptr };
    }
}

template<class T>
QString nameOf(int id)
{
    const T *record = ProjectData::instance()->collection<T>().getData(id);
    return record ? record->getName() : QString();
}

QString recordName(int recordType, int recordId)
{
    switch (recordType) {
    case ProjectData::DataTypeScene: return nameOf<SceneData>(recordId);
    case ProjectData::DataTypeTileset: return nameOf<TilesetData>(recordId);
    case ProjectData::DataTypeObject: return nameOf<ObjectData>(recordId);
    case ProjectData::DataTypeAnimation: return nameOf<AnimationData>(recordId);
    case ProjectData::DataTypeText: return nameOf<TextData>(recordId);
    case ProjectData::DataTypeFont: return nameOf<FontData>(recordId);
    case ProjectData::DataTypeTransitionPortal: return nameOf<TransitionPortalData>(recordId);
    case ProjectData::DataTypePlugin: return nameOf<PluginData>(recordId);
    default: return QString();
    }
}

// The tiles of one tileset that use an item in one field give one row, which lists their
// cells and keeps a field's list "index" only where every tile has the item at that place.
class TileRows
{
public:
    explicit TileRows(const QString &separator)
        : mSeparator(separator)
    {
    }

    // False for a place that is not a tile's.
    bool add(const QStringList &path, const QVariantMap &target, QList<ReferrerEntry> &entries)
    {
        if (!target.value("gimmick").toBool())
            return false;
        const QVariant cell = target.value("coordList").toList().value(0);
        const QVariantList xy = cell.toList();
        const QString coord = QString("(%1, %2)").arg(xy.value(0).toInt()).arg(xy.value(1).toInt());
        QVariantMap shape = target;
        shape.remove("coordList");
        shape.remove("index");
        QStringList others = path;
        const int coordAt = others.indexOf(coord);
        others.removeAt(coordAt);
        const QString key = others.join(mSeparator) + JsonWrapper::getJsonString(shape);
        auto row = mRows.find(key);
        if (row == mRows.end()) {
            row = mRows.insert(key, { int(entries.size()), path, coordAt, {}, target, {}, true });
            entries.append(ReferrerEntry());
        }
        row->coords.append(coord);
        row->cells.append(cell);
        row->sameIndex = row->sameIndex && row->target.value("index") == target.value("index");
        QStringList shown = row->path;
        shown[row->coordAt] = row->coords.join(", ");
        QVariantMap jump = row->target;
        jump.insert("coordList", row->cells);
        if (jump.contains("index") && !row->sameIndex)
            jump.insert("index", 0);
        entries[row->entry] = { shown.join(mSeparator), JsonWrapper::getJsonString(jump) };
        return true;
    }

private:
    struct Row {
        int entry;
        QStringList path;
        int coordAt;
        QStringList coords;
        QVariantMap target;
        QVariantList cells;
        bool sameIndex;
    };
    QString mSeparator;
    QHash<QString, Row> mRows;
};

} // namespace

ReferrerListModel::ReferrerListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    setColumnCount(1);
}

QHash<int, QByteArray> ReferrerListModel::roleNames() const
{
    return { { RoleName, "name" }, { RoleReference, "reference" } };
}

QList<ReferrerEntry> ReferrerListModel::entriesOf(int dataType, int owner, int id)
{
    QList<ReferrerEntry> entries;
    if (!ProjectData::instance())
        return entries;
    const QString separator = ProjectData::getReferrerSeparator();
    TileRows tiles(separator);
    ProjectReferenceWalk::forEachReference(dataType, owner, id,
                                           [&](int recordType, int recordId, int, const IdFieldRef &field) {
        const RecordPlace place = placeOf(recordType);
        QStringList path = place.words;
        if (place.idKey)
            path.append(recordName(recordType, recordId));
        for (const QString &component : field.place()) {
            if (!component.isEmpty())
                path.append(component);
        }
        QVariantMap target { { "region", place.region } };
        if (place.subRegion >= 0)
            target.insert("subRegion", place.subRegion);
        if (place.idKey)
            target.insert(place.idKey, recordId);
        const QVariantMap jump = field.jump();
        for (auto it = jump.cbegin(); it != jump.cend(); ++it)
            target.insert(it.key(), it.value());
        if (!tiles.add(path, target, entries))
            entries.append({ path.join(separator), JsonWrapper::getJsonString(target) });
    });
    return entries;
}

void ReferrerListModel::setObjectId(int objectId)
{
    if (objectId == mObjectId)
        return;
    mObjectId = objectId;
    emit objectIdChanged();
    refresh();
}

void ReferrerListModel::setItemId(int itemId)
{
    if (itemId == mItemId)
        return;
    mItemId = itemId;
    emit itemIdChanged();
    refresh();
}

void ReferrerListModel::setDataType(int dataType)
{
    if (dataType == mDataType)
        return;
    mDataType = dataType;
    emit dataTypeChanged();
    refresh();
}

void ReferrerListModel::setFilterText(const QString &filterText)
{
    if (filterText == mFilterText)
        return;
    mFilterText = filterText;
    emit filterTextChanged();
    applyFilter();
}

void ReferrerListModel::refresh()
{
    removeRows(0, rowCount());
    rebuild();
    applyFilter();
}

void ReferrerListModel::rebuild()
{
    // The material kinds list their users; scenes, objects, animations and the other kinds
    // list nothing here.
    static const QList<int> listed = { ProjectData::DataTypeVariable, ProjectData::DataTypeSwitch,
                                       ProjectData::DataTypeImage,    ProjectData::DataTypeFont,
                                       ProjectData::DataTypeText,     ProjectData::DataTypeMovie,
                                       ProjectData::DataTypeBgm,      ProjectData::DataTypeSe,
                                       ProjectData::DataTypeVoice,    ProjectData::DataTypeAnimOnly };
    const bool owned = mDataType == ProjectData::DataTypeSwitch || mDataType == ProjectData::DataTypeVariable;
    mEntryList = listed.contains(mDataType) ? entriesOf(mDataType, owned ? mObjectId : 0, mItemId)
                                            : QList<ReferrerEntry>();
}

ReferrerEntry ReferrerListModel::shownEntry(int row) const
{
    const QModelIndex at = index(row, 0);
    return { data(at, RoleName).toString(), data(at, RoleReference).toString() };
}

void ReferrerListModel::insertEntry(int row, const ReferrerEntry &entry)
{
    auto *item = new QStandardItem(entry.name);
    item->setData(entry.reference, RoleReference);
    item->setEditable(false);
    insertRow(row, item);
}

// The shown rows become the entries whose location holds the filter text, keeping the rows
// that stay so that a view keeps its items while the user types.
void ReferrerListModel::applyFilter()
{
    QList<ReferrerEntry> wanted;
    for (const ReferrerEntry &entry : qAsConst(mEntryList)) {
        if (entry.name.contains(mFilterText))
            wanted.append(entry);
    }
    int bound = wanted.size();
    for (int row = rowCount() - 1; row >= 0; row--) {
        const int match = wanted.mid(0, bound).lastIndexOf(shownEntry(row));
        if (match < 0) {
            removeRow(row);
            continue;
        }
        for (int i = match + 1; i < bound; i++)
            insertEntry(row + i - match, wanted[i]);
        bound = match;
    }
    for (int i = 0; i < bound; i++)
        insertEntry(i, wanted[i]);
}
