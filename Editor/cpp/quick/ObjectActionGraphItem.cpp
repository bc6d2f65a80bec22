#include "ObjectActionGraphItem.h"

#include "ActionGraphChanges.h"
#include "ProjectData/ActionGraphEdit.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/RecordEdit.h"
#include "UndoRedo.h"

#include <QColor>
#include <QTimer>

namespace {

ObjectActionGraphItem *liveGraphItem = nullptr;

template<class Record>
QString colorName(const Record &record)
{
    return QColor(record.intField("r"), record.intField("g"), record.intField("b"), record.intField("a"))
            .name(QColor::HexArgb);
}

QVariantMap boxOf(const QString &name, const QRectF &rect)
{
    return { { "name", name }, { "x", rect.x() }, { "y", rect.y() }, { "width", rect.width() },
             { "height", rect.height() } };
}

} // namespace

ObjectActionGraphItem::ObjectActionGraphItem(QQuickItem *parent)
    : QuickItem(parent)
{
    liveGraphItem = this;
    ActionGraphChanges::setLive(true);
    if (ProjectData *project = ProjectData::instance())
        connect(project, &ProjectData::projectLoadedChanged, this, &ObjectActionGraphItem::scheduleRefresh);
}

ObjectActionGraphItem::~ObjectActionGraphItem()
{
    if (liveGraphItem == this) {
        liveGraphItem = nullptr;
        ActionGraphChanges::setLive(false);
    }
}

void ObjectActionGraphItem::setObjectId(int objectId)
{
    if (mObjectId == objectId)
        return;
    mObjectId = objectId;
    watch();
    emit objectIdChanged();
    scheduleRefresh();
}

void ObjectActionGraphItem::watch()
{
    ObjectData *current = object();
    if (mWatched == current)
        return;
    if (mWatched)
        disconnect(mWatched.data(), nullptr, this, nullptr);
    mWatched = current;
    // Every edit of the object, undo and redo included, comes through here.
    if (mWatched)
        connect(mWatched.data(), &ObjectData::changed, this, &ObjectActionGraphItem::scheduleRefresh);
}

ObjectData *ObjectActionGraphItem::object() const
{
    ProjectData *project = ProjectData::instance();
    return project && mObjectId >= 0 ? project->collection<ObjectData>().getData(mObjectId) : nullptr;
}

void ObjectActionGraphItem::scheduleRefresh()
{
    if (mRefreshPending)
        return;
    mRefreshPending = true;
    // The many commands of one edit make one redraw.
    QTimer::singleShot(0, this, &ObjectActionGraphItem::refresh);
}

void ObjectActionGraphItem::refresh()
{
    mRefreshPending = false;
    // A loaded project or an undone deletion brings a new record under the same id.
    watch();
    // The page redraws the whole graph, so the queued elements only tell that something changed.
    if (liveGraphItem == this)
        ActionGraphChanges::takeChanged();
    emit graphChanged();
}

QVariantList ObjectActionGraphItem::actions() const
{
    QVariantList result;
    ObjectData *data = object();
    if (!data)
        return result;
    ActionGraphUpkeep upkeep(*data);
    const int initial = data->field("initialActionId").toInt();
    for (const ObjAction &action : qAsConst(data->actionList)) {
        if (upkeep.isInCollapsedGroup(action.id()))
            continue;
        QVariantMap box = boxOf(action.textField("name"), action.getCoord(-1));
        box.insert("id", action.id());
        box.insert("color", colorName(action));
        box.insert("initial", action.id() == initial);
        box.insert("groupId", upkeep.getGroupIdByActionId(action.id()));
        // Further boxes of the action that link ends may attach to.
        QVariantList shortcuts;
        for (int i = 0; i < action.shortcutList.size(); i++)
            shortcuts.append(boxOf(action.textField("name"), action.getCoord(i)));
        box.insert("shortcuts", shortcuts);
        result.append(box);
    }
    return result;
}

QVariantList ObjectActionGraphItem::groups() const
{
    QVariantList result;
    ObjectData *data = object();
    if (!data)
        return result;
    for (const ObjActionGroup &group : qAsConst(data->actionGroupList)) {
        QVariantMap box = boxOf(group.textField("name"),
                                QRectF(group.doubleField("x"), group.doubleField("y"), group.doubleField("width"),
                                       group.doubleField("height")));
        box.insert("id", group.id());
        box.insert("color", colorName(group));
        box.insert("collapsed", group.boolField("collapsed"));
        result.append(box);
    }
    return result;
}

QVariantList ObjectActionGraphItem::links() const
{
    QVariantList result;
    ObjectData *data = object();
    if (!data)
        return result;
    for (const ObjActionLink &link : qAsConst(data->actionLinkList)) {
        if (!link.boolField("visible"))
            continue;
        QVariantList points;
        for (const QPoint &point : link.coordList)
            points << point.x() << point.y();
        result.append(QVariantMap { { "id", link.id() }, { "linkType", link.intField("linkType") },
                                    { "color", colorName(link) }, { "points", points },
                                    { "from", link.ends[0].id }, { "to", link.ends[1].id } });
    }
    return result;
}

void ObjectActionGraphItem::moveAction(int actionId, int x, int y)
{
    ObjectData *data = object();
    const ObjAction *action = data ? data->getAction(actionId) : nullptr;
    if (!action || (action->doubleField("x") == x && action->doubleField("y") == y))
        return;
    ProjectData *project = ProjectData::instance();
    const RecordEdit step("moveObjAction");
    project->setObjectActionValue(mObjectId, actionId, "x", static_cast<double>(x));
    project->setObjectActionValue(mObjectId, actionId, "y", static_cast<double>(y));
    ActionGraphUpkeep upkeep(*data);
    upkeep.updateLinkEndPointsOfBox(actionId, -1);
    const int groupId = upkeep.getGroupIdByActionId(actionId);
    if (ObjActionGroup *group = groupId >= 0 ? data->getActionGroup(groupId) : nullptr) {
        upkeep.updateGroupSize(*group, -1, -1);
        upkeep.updateLinkEndPointsOfGroup(groupId);
    }
}

void ObjectActionGraphItem::applyApart()
{
    ObjectData *data = object();
    if (!data)
        return;
    UndoRedo *undoRedo = UndoRedo::instance();
    const bool inLayout = undoRedo && undoRedo->transactionName() == QLatin1String("applyApart");
    data->applyingApart = inLayout;
    ActionGraphEdit(*data).applyApart();
    data->applyingApart = false;
}
