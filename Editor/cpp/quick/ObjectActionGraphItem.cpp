/*
 * Holds the state and the mouse handling of an editable graph of boxes, links and groups. One set
 * of gestures serves two graphs: an object's actions when mActionGraph is set, otherwise the
 * project's transition flow. object() and flow() answer null in each other's case, and the shared
 * lookups choose their branch by that. A drag runs through beginGesture, onPositionChanged and
 * endGesture, and cancelGesture closes its undo sequence. Edits come back as change signals, which
 * scheduleRefresh gathers into one reload; that drops a focus whose element is gone and announces
 * the new graph.
 */
#include "ObjectActionGraphItem.h"

#include "ActionGraphGeometry.h"
#include "ProjectData.h"
#include "ProjectData/ActionGraphEdit.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/RecordEdit.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/TransitionFlowData.h"
#include "UndoRedo.h"
#include "quick/Gui.h"

#include <QColor>
#include <QDebug>
#include <QMutexLocker>
#include <QTimer>

namespace geometry = ActionGraphGeometry;

namespace {

const char *const kSource = "cpp/quick/ObjectActionGraphItem";
// A press that may grow into a drag is recorded under the first name, a click that completes a
// pick under the second. The flow has a pair of its own below.
const char *const kGestureStep = "objectActionGraphItem.onPressed(2)";
const char *const kPickStep = "objectActionGraphItem.onPressed";
const char *const kFlowGestureStep = "transitionFlowGraphItem.onPressed(2)";
const char *const kFlowPickStep = "transitionFlowGraphItem.onPressed";
// Side, in graph units, of the square in a group's corner that folds and unfolds it.
const int kCollapseSquare = 16;

QVariantMap boxOf(const QString &name, const QRectF &rect)
{
    return { { "name", name }, { "x", rect.x() }, { "y", rect.y() }, { "width", rect.width() },
             { "height", rect.height() } };
}

QVariantMap rectOf(const QRectF &rect)
{
    return { { "x", rect.x() }, { "y", rect.y() }, { "width", rect.width() }, { "height", rect.height() } };
}

// Either key held during a drag lets the box leave the grid while snapping is on.
bool ctrlOrAlt(int modifiers)
{
    return modifiers & (Qt::ControlModifier | Qt::AltModifier);
}

} // namespace

QRectF ObjectActionGraphItem::groupRect(const ObjActionGroup &group)
{
    return QRectF(group.doubleField("x"), group.doubleField("y"), group.doubleField("width"),
                  group.doubleField("height"));
}

// The curve is built from the first and last points and the outline normals there; points between
// them have no influence. A link with fewer than two points gives an empty curve, which elementAt
// passes over.
QVector<QPointF> ObjectActionGraphItem::linkCurve(ObjectData &object, const ObjActionLink &link)
{
    if (link.coordList.size() < 2)
        return {};
    const QVector2D fromNormal = object.getEndPointNormal(link.id(), false);
    const QVector2D toNormal = object.getEndPointNormal(link.id(), true);
    return geometry::linkCurve(link.coordList.first(), fromNormal.toPointF(), link.coordList.last(),
                               toNormal.toPointF());
}

ObjectActionGraphItem::ObjectActionGraphItem(QQuickItem *parent)
    : QuickItem(parent)
{
    setFlag(ItemHasContents);
    // Graph point (0, 0) stays at the item's corner whatever the zoom.
    setTransformOrigin(TopLeft);
    // From here on edits can reach graphItemChanged, so the destructor has to take the
    // registration back.
    ActionGraphChanges::setLiveObserver(this);
    updateSize();
    mFadeTimer = new QTimer(this);
    mFadeTimer->setInterval(10);
    connect(mFadeTimer, &QTimer::timeout, this, &ObjectActionGraphItem::askForFadeFrame);
    if (ProjectData *project = ProjectData::instance()) {
        connect(project, &ProjectData::projectLoadedChanged, this, &ObjectActionGraphItem::scheduleRefresh);
        // A motion's picture arrived or changed: the icons are taken again.
        connect(project, &ProjectData::motionIconChanged, this, [this] {
            mIconImages.clear();
            redraw();
        });
        connect(project, &ProjectData::sceneIconChanged, this, [this] {
            mScreenImages.clear();
            redraw();
        });
    }
}

ObjectActionGraphItem::~ObjectActionGraphItem()
{
    qDebug() << kSource << "ObjectActionGraphItem::~ObjectActionGraphItem";
    ActionGraphChanges::clearLiveObserver();
    // An open gesture holds an undo sequence, which would otherwise stay open after the item is
    // gone.
    cancelGesture();
    releaseResources();
}

void ObjectActionGraphItem::setScaling(double scaling)
{
    if (qFuzzyCompare(mScaling, scaling))
        return;
    mScaling = scaling;
    emit scalingChanged();
    // The implicit size contains the scaling, so it is worked out again although no box has moved.
    updateSize();
    redraw();
}

void ObjectActionGraphItem::setActionGraph(bool actionGraph)
{
    if (mActionGraph == actionGraph)
        return;
    // Closes the undo sequence before the switch, so that no step spans both graphs. The focus is
    // dropped below for a like reason: its ids belong to the old graph.
    cancelGesture();
    mActionGraph = actionGraph;
    setMode(Idle);
    setFocus({}, true);
    resetDrawing();
    // Must follow the assignment of mActionGraph, as object() and flow() read it to decide which
    // record to answer.
    watch();
    emit actionGraphChanged();
    updateSize();
    scheduleRefresh();
}

void ObjectActionGraphItem::setEmphasis(bool emphasis)
{
    qDebug() << kSource << "ObjectActionGraphItem::setEmphasis" << emphasis << mEmphasis;
    if (mEmphasis == emphasis)
        return;
    mEmphasis = emphasis;
    emit emphasisChanged();
    redraw();
}

void ObjectActionGraphItem::setIconHidden(bool hidden)
{
    if (mIconHidden == hidden)
        return;
    mIconHidden = hidden;
    emit iconHiddenChanged();
    redraw();
}

void ObjectActionGraphItem::setObjectId(int objectId)
{
    if (mObjectId == objectId)
        return;
    // Ends the gesture while the old object is still the current one, so its undo sequence does
    // not take in edits of the next object.
    cancelGesture();
    mObjectId = objectId;
    setMode(Idle);
    setFocus({}, true);
    resetDrawing();
    // Another object's lights mean nothing here.
    mGroupFade.clear();
    watch();
    emit objectIdChanged();
    updateSize();
    scheduleRefresh();
}

// Lights one action until the next call. Clearing both lit ids first releases the former light,
// which then starts to fade. An action in a collapsed group has no box of its own to light, so the
// group is lit for it. An unknown id lights nothing and just lets the former light go.
void ObjectActionGraphItem::lightupAction(int actionId)
{
    mLitBoxId = -1;
    mLitGroupId = -1;
    ObjectData *data = object();
    if (data && data->getAction(actionId)) {
        const int groupId = ActionGraphUpkeep(*data).getGroupIdByActionId(actionId);
        const ObjActionGroup *group = groupId >= 0 ? data->getActionGroup(groupId) : nullptr;
        if (group && group->boolField("collapsed")) {
            mLitGroupId = groupId;
            mGroupFade.insert(groupId, 0);
        } else {
            mLitBoxId = actionId;
            mBoxFade.insert(actionId, 0);
        }
    }
    // Started even when nothing new is lit, because the former light still has to fade out.
    mFadeTimer->start();
    emit lightChanged();
    redraw();
}

void ObjectActionGraphItem::lightupLink(int linkId)
{
    ObjectData *data = object();
    if (!data || !data->getActionLink(linkId))
        return;
    // A link hidden in a collapsed group lights the link drawn for it.
    const int shown = data->getVisibleLinkId(linkId);
    // Without a shown link the given id is used itself. Inserting 0 also restarts a fade that is
    // already running.
    mLinkFade.insert(shown >= 0 ? shown : linkId, 0);
    mFadeTimer->start();
    emit lightChanged();
    redraw();
}

double ObjectActionGraphItem::outlineWidth(int type, int id) const
{
    // Any type other than an action or a group is looked up among the links. An element without an
    // entry has no outline, hence the 0 below.
    const QHash<int, int> &fades = type == Gui::TypeAction ? mBoxFade : type == Gui::TypeActionGroup ? mGroupFade : mLinkFade;
    const auto found = fades.constFind(id);
    return found == fades.constEnd() ? 0 : geometry::fadeWidth(found.value());
}

void ObjectActionGraphItem::advanceFades()
{
    const auto advance = [](QHash<int, int> &fades, int lit) {
        for (auto it = fades.begin(); it != fades.end();) {
            // The lit element keeps its count and so its outline, while the others count up and
            // leave the table at kFadeFrames. Since erase answers the following entry, the loop
            // header must not advance the iterator itself.
            if (it.key() != lit)
                it.value()++;
            it = it.value() >= geometry::kFadeFrames ? fades.erase(it) : std::next(it);
        }
    };
    advance(mBoxFade, mLitBoxId);
    advance(mGroupFade, mLitGroupId);
    // Links never hold their light.
    advance(mLinkFade, -1);
    if (!isFading())
        mFadeTimer->stop();
    mLightRevision++;
    emit lightChanged();
}

// A light that is being held counts too, as its entry stays in the table; the timer therefore runs
// until the last entry is gone.
bool ObjectActionGraphItem::isFading() const
{
    return !mBoxFade.isEmpty() || !mGroupFade.isEmpty() || !mLinkFade.isEmpty();
}

// The timer only asks for redraws and leaves the counts to advanceFades. The check here also stops
// it when the tables were emptied in another way, as setObjectId does with the groups.
void ObjectActionGraphItem::askForFadeFrame()
{
    if (isFading())
        redraw();
    else
        mFadeTimer->stop();
}

void ObjectActionGraphItem::setGridSnapped(bool snapped)
{
    if (mGridSnapped == snapped)
        return;
    mGridSnapped = snapped;
    emit gridSnappedChanged();
}

void ObjectActionGraphItem::setAutoApart(bool autoApart)
{
    if (mAutoApart == autoApart)
        return;
    mAutoApart = autoApart;
    emit autoApartChanged();
}

// Connects to the records that the current ids resolve to. reload calls this each time, so the
// records are compared first; otherwise every reload would add one more connection. In the flow
// graph object() is null, which lets go of the object, and the other way round for the flow.
void ObjectActionGraphItem::watch()
{
    ObjectData *current = object();
    if (mWatched != current) {
        // Takes off only this item's connections; other listeners of the old record keep theirs.
        if (mWatched)
            disconnect(mWatched.data(), nullptr, this, nullptr);
        mWatched = current;
        // Every edit of the object, undo and redo included, comes through here.
        if (mWatched)
            connect(mWatched.data(), &ObjectData::changed, this, &ObjectActionGraphItem::scheduleRefresh);
    }
    TransitionFlowData *currentFlow = flow();
    if (mWatchedFlow != currentFlow) {
        if (mWatchedFlow)
            disconnect(mWatchedFlow.data(), nullptr, this, nullptr);
        mWatchedFlow = currentFlow;
        // The flow's edit commands report each step, undo and redo included.
        if (mWatchedFlow)
            connect(mWatchedFlow.data(), &TransitionFlowData::changed, this, &ObjectActionGraphItem::scheduleRefresh);
    }
}

// The pointers lead into the object's own lists, so they hold only until those lists are edited.
// The object's own actions come first, which also makes them win over common actions in the hit
// test.
QList<const ObjAction *> ObjectActionGraphItem::shownActions(const ObjectData &data) const
{
    QList<const ObjAction *> shown;
    for (const ObjAction &action : data.actionList)
        shown.append(&action);
    // With the flag off, the common actions stay in the object but are neither listed nor hit.
    if (data.field("commonActionSettingFlag").toBool()) {
        for (const ObjCommonActionSetting &setting : data.commonActionSettingList)
            shown.append(&setting.objAction);
    }
    return shown;
}

QList<const ObjActionGroup *> ObjectActionGraphItem::shownGroups(const ObjectData &data) const
{
    QList<const ObjActionGroup *> shown;
    // The common actions' group lies under the others.
    if (data.field("commonActionSettingFlag").toBool())
        shown.append(&data.commonActionGroup);
    for (const ObjActionGroup &group : data.actionGroupList)
        shown.append(&group);
    return shown;
}

// Resolved from the id on each call instead of being stored, since an undo can put a new record
// under the same id. Null stands for no project, no object id, an unknown id and the flow graph
// alike, so one check covers them.
ObjectData *ObjectActionGraphItem::object() const
{
    ProjectData *project = ProjectData::instance();
    return project && mActionGraph && mObjectId >= 0 ? project->collection<ObjectData>().getData(mObjectId) : nullptr;
}

// Null whenever the action graph is on; callers use this as the test for which graph they work on.
TransitionFlowData *ObjectActionGraphItem::flow() const
{
    ProjectData *project = ProjectData::instance();
    return project && !mActionGraph ? &project->transitionFlowData() : nullptr;
}

// Finds the rectangle of a box or group in either graph. A link or a missing element answers false
// and leaves rect as it was. Shortcut index -1 means the action's own box and 0 upwards its
// shortcut boxes; the flow branch does not read the index.
bool ObjectActionGraphItem::boxRect(const Element &element, QRectF *rect) const
{
    if (const TransitionFlowData *data = flow()) {
        if (element.type == Gui::TypeAction) {
            const TransitionFlowScreen *screen = data->findScreenById(element.id);
            if (screen)
                *rect = screen->rect();
            return screen;
        }
        const TransitionFlowGroup *group = element.type == Gui::TypeActionGroup ? data->findGroupById(element.id) : nullptr;
        if (group)
            *rect = groupRect(*group);
        return group;
    }
    ObjectData *data = object();
    if (!data)
        return false;
    if (element.type == Gui::TypeAction) {
        const ObjAction *action = data->getAction(element.id);
        // Index -1 passes this test for an action without shortcuts too, as the size is signed and
        // at least 0.
        if (!action || element.shortcutIndex >= action->shortcutList.size())
            return false;
        *rect = action->getCoord(element.shortcutIndex);
        return true;
    }
    const ObjActionGroup *group = element.type == Gui::TypeActionGroup ? data->getActionGroup(element.id) : nullptr;
    if (!group)
        return false;
    *rect = groupRect(*group);
    return true;
}

int ObjectActionGraphItem::groupIdOf(int boxId) const
{
    if (const TransitionFlowData *data = flow())
        return data->getGroupIdByScreenId(boxId);
    ObjectData *data = object();
    return data ? ActionGraphUpkeep(*data).getGroupIdByActionId(boxId) : -1;
}

// A box outside any group hands on -1, so the group lookups must find nothing for that id.
bool ObjectActionGraphItem::isInCollapsedGroup(int boxId) const
{
    return isCollapsedGroupBox(groupIdOf(boxId));
}

bool ObjectActionGraphItem::isCollapsedGroupBox(int groupId) const
{
    if (const TransitionFlowData *data = flow()) {
        const TransitionFlowGroup *group = data->findGroupById(groupId);
        return group && group->isCollapsed();
    }
    ObjectData *data = object();
    const ObjActionGroup *group = data ? data->getActionGroup(groupId) : nullptr;
    return group && group->boolField("collapsed");
}

// Copies what the hit tests need from either kind of link, so that the callers need not know which
// graph is shown. False means a missing link or one without points, and leaves shape unfilled. A
// hidden link gets an empty curve, and a count of 1 is possible, so callers check visible and
// count themselves.
bool ObjectActionGraphItem::linkShape(int linkId, LinkShape *shape) const
{
    if (const TransitionFlowData *data = flow()) {
        const TransitionFlowLink *link = data->findLinkById(linkId);
        if (!link || link->coordList.isEmpty())
            return false;
        shape->visible = link->isVisible();
        shape->count = link->coordList.size();
        shape->first = link->coordList.first();
        shape->last = link->coordList.last();
        shape->curve = shape->visible ? flowLinkCurve(*data, *link) : QVector<QPointF>();
        return true;
    }
    ObjectData *data = object();
    const ObjActionLink *link = data ? data->getActionLink(linkId) : nullptr;
    if (!link || link->coordList.isEmpty())
        return false;
    shape->visible = link->boolField("visible");
    shape->count = link->coordList.size();
    shape->first = link->coordList.first();
    shape->last = link->coordList.last();
    shape->curve = shape->visible ? linkCurve(*data, *link) : QVector<QPointF>();
    return true;
}

void ObjectActionGraphItem::graphItemChanged(const ActionGraphChanges::Item &item)
{
    queueChange(item.type, item.id, item.shortcutIndex);
}

void ObjectActionGraphItem::queueChange(int type, int id, int shortcutIndex)
{
    {
        // Held for the append only and released before the refresh is asked for, as reload takes
        // the same mutex.
        QMutexLocker lock(&mChangeMutex);
        mPendingChanges.append({ type, id, shortcutIndex });
    }
    // Edits may run off the interface thread; the redraw is asked for on the item's own.
    QMetaObject::invokeMethod(this, &ObjectActionGraphItem::scheduleRefresh, Qt::QueuedConnection);
}

void ObjectActionGraphItem::scheduleRefresh()
{
    if (mRefreshPending)
        return;
    // Stays set until reload starts, so further requests in between fall into the same pass.
    mRefreshPending = true;
    // The many commands of one edit make one redraw.
    QTimer::singleShot(0, this, &ObjectActionGraphItem::reload);
}

// Starts the graph afresh and at once, without waiting for the event loop. reload alone keeps the
// mode and the drawing, because it also runs in the middle of a drag, after each edit the drag
// makes.
void ObjectActionGraphItem::refresh()
{
    // A page that reloads the graph ends whatever the mouse was doing on it.
    cancelGesture();
    setMode(Idle);
    resetDrawing();
    reload();
}

void ObjectActionGraphItem::reload()
{
    // Cleared before the work, so that a change arriving while the listeners run schedules another
    // pass instead of being swallowed.
    mRefreshPending = false;
    // A loaded project or an undone deletion brings a new record under the same id.
    watch();
    // The page redraws the whole graph, so the queued elements only tell that something changed.
    {
        QMutexLocker lock(&mChangeMutex);
        const ActionGraphChanges::Item commonGroup { Gui::TypeActionGroup, ObjectData::kCommonActionGroupId, -1 };
        // Once set, the mark is kept here, so a later pass without this change does not lose it.
        mCommonGroupRecoloured = mCommonGroupRecoloured || (mActionGraph && mPendingChanges.contains(commonGroup));
        // A box asked to be drawn again takes its icon afresh.
        for (const ActionGraphChanges::Item &change : qAsConst(mPendingChanges)) {
            if (mActionGraph && change.type == Gui::TypeAction)
                mIconImages.remove(change.id);
        }
        mPendingChanges.clear();
    }
    // An undo or a deletion can remove the focused element, a shortcut box included. Dropping the
    // pressed handle with it makes onPositionChanged ignore the rest of a drag that is under way.
    if (mFocus.isSet() && !exists(mFocus)) {
        mFocus = {};
        mPressedHandle = -1;
    }
    emit graphChanged();
    redraw();
}

// Queues each shortcut box of an action and then its own box under -1. An id that finds no action,
// as in the flow graph, still queues the -1 entry.
void ObjectActionGraphItem::refreshActionIdList(const QList<int> &actionIdList)
{
    ObjectData *data = mActionGraph ? object() : nullptr;
    for (int actionId : actionIdList) {
        if (const ObjAction *action = data ? data->getAction(actionId) : nullptr) {
            for (int i = 0; i < action->shortcutList.size(); i++)
                queueChange(Gui::TypeAction, actionId, i);
        }
        queueChange(Gui::TypeAction, actionId, -1);
    }
    update();
}

void ObjectActionGraphItem::refreshTypeIdList(const QVariant &typeIdList)
{
    // An entry is [type, id] or [type, id, shortcut index]. Without the third value -1 is queued,
    // the box itself; entries with fewer than two values are passed over.
    for (const QVariant &entry : typeIdList.toList()) {
        const QVariantList element = entry.toList();
        if (element.size() >= 2)
            queueChange(element[0].toInt(), element[1].toInt(), element.size() > 2 ? element[2].toInt() : -1);
    }
    update();
}

void ObjectActionGraphItem::updateFocusItem()
{
    queueChange(mFocus.type, mFocus.id, mFocus.shortcutIndex);
    update();
}

// The size of a group depends on the room its title needs, so the title is measured here and its
// size handed to the update of whichever graph is shown. An unknown group is left alone.
void ObjectActionGraphItem::updateGroupGeometry(int groupId)
{
    if (!mActionGraph) {
        TransitionFlowData *data = flow();
        if (const TransitionFlowGroup *group = data ? data->findGroupById(groupId) : nullptr) {
            const QSize title = groupTitleSize(group->textField("name"));
            data->updateGroupSize(groupId, title.width(), title.height());
        }
        return;
    }
    ObjectData *data = object();
    if (ObjActionGroup *group = data ? data->getActionGroup(groupId) : nullptr) {
        const QSize title = groupTitleSize(group->textField("name"));
        ActionGraphUpkeep(*data).updateGroupSize(*group, title.width(), title.height());
    }
}

QSize ObjectActionGraphItem::groupTitleSize(const QString &name) const
{
    // Once the title has been drawn, the size of its image counts. Until then 8 units per
    // character and a height of 24 are assumed, so "Jump" takes 32 by 24.
    const auto drawn = mTextImages.constFind(QStringLiteral("title:") + name);
    return drawn != mTextImages.cend() ? drawn->size() : QSize(8 * name.size(), 24);
}

bool ObjectActionGraphItem::exists(const Element &element) const
{
    if (!mActionGraph)
        return flowExists(element);
    ObjectData *data = object();
    if (!data)
        return false;
    switch (element.type) {
    case Gui::TypeAction: {
        const ObjAction *action = data->getAction(element.id);
        return action && element.shortcutIndex < action->shortcutList.size();
    }
    case Gui::TypeActionLink:
        return data->getActionLink(element.id);
    case Gui::TypeActionGroup:
        return data->getActionGroup(element.id);
    default:
        // Other types have no record to look for and count as present, so reload does not drop a
        // focus because of them.
        return true;
    }
}

QVariantList ObjectActionGraphItem::actions() const
{
    if (!mActionGraph)
        return flowScreens();
    QVariantList result;
    ObjectData *data = object();
    if (!data)
        return result;
    ActionGraphUpkeep upkeep(*data);
    const int initial = data->field("initialActionId").toInt();
    for (const ObjAction *shown : shownActions(*data)) {
        const ObjAction &action = *shown;
        // The box of a collapsed group stands in for its members.
        if (upkeep.isInCollapsedGroup(action.id()))
            continue;
        const QString name = action.textField("name");
        const QRectF rect = action.getCoord(-1);
        QVariantMap box = boxOf(name, rect);
        box.insert("id", action.id());
        box.insert("color", colorOf(action).name(QColor::HexArgb));
        box.insert("initial", action.id() == initial);
        box.insert("groupId", upkeep.getGroupIdByActionId(action.id()));
        // The title takes the room beside the motion's icon.
        const QSize titleSize(std::max(1, 8 * name.size()), 16);
        // The layout works with assumed sizes: this icon and a title of 8 units per character, so
        // "Walk" takes 32 by 16. An empty name still gets a width of 1.
        const QSize iconSize(64, 64);
        box.insert("title", rectOf(geometry::layoutBox(rect, iconSize, titleSize, mIconHidden).title));
        // Filled in list order, so that an entry's position is the shortcut index the mouse code
        // uses.
        QVariantList shortcuts;
        for (int i = 0; i < action.shortcutList.size(); i++)
            shortcuts.append(boxOf(name, action.getCoord(i)));
        box.insert("shortcuts", shortcuts);
        result.append(box);
    }
    return result;
}

QVariantList ObjectActionGraphItem::groups() const
{
    if (!mActionGraph)
        return flowGroups();
    QVariantList result;
    ObjectData *data = object();
    if (!data)
        return result;
    // Listed from back to front, the common actions' group first when it is shown.
    for (const ObjActionGroup *shown : shownGroups(*data)) {
        const ObjActionGroup &group = *shown;
        QVariantMap box = boxOf(group.textField("name"), groupRect(group));
        box.insert("id", group.id());
        box.insert("color", colorOf(group).name(QColor::HexArgb));
        box.insert("collapsed", group.boolField("collapsed"));
        result.append(box);
    }
    return result;
}

QVariantList ObjectActionGraphItem::links() const
{
    if (!mActionGraph)
        return flowLinks();
    QVariantList result;
    ObjectData *data = object();
    if (!data)
        return result;
    for (const ObjActionLink &link : qAsConst(data->actionLinkList)) {
        if (!link.boolField("visible"))
            continue;
        // The points go out as one flat list of numbers: (10, 20) and (30, 40) become 10, 20, 30,
        // 40. The curve below has the same form.
        QVariantList points;
        for (const QPoint &point : link.coordList)
            points << point.x() << point.y();
        const QVector<QPointF> curve = linkCurve(*data, link);
        QVariantList curvePoints;
        for (const QPointF &point : curve)
            curvePoints << point.x() << point.y();
        const geometry::Arrow arrow = geometry::arrowOf(curve);
        result.append(QVariantMap { { "id", link.id() }, { "linkType", link.intField("linkType") },
                                    { "color", colorOf(link).name(QColor::HexArgb) }, { "points", points }, { "curve", curvePoints },
                                    { "arrow", QVariantList { arrow.position.x(), arrow.position.y(), arrow.angle } },
                                    { "count", link.actionLinkIdList.size() }, { "dashed", !link.isConfigured() },
                                    { "from", link.ends[0].id }, { "to", link.ends[1].id } });
    }
    return result;
}

void ObjectActionGraphItem::moveAction(int actionId, int x, int y)
{
    ObjectData *data = object();
    const ObjAction *action = data ? data->getAction(actionId) : nullptr;
    // Leaving before the step is opened keeps a move to the same place from recording an empty
    // undo step.
    if (!action || (action->doubleField("x") == x && action->doubleField("y") == y))
        return;
    // Lives to the end of the method, so the single field writes of applyBoxRect, link ends and
    // group outline included, make one undo step.
    const RecordEdit step("moveObjAction");
    const QRectF from = action->getCoord(-1);
    applyBoxRect({ Gui::TypeAction, actionId, -1 }, from, QRectF(x, y, from.width(), from.height()));
}

void ObjectActionGraphItem::applyApart()
{
    ObjectData *data = object();
    if (!data)
        return;
    UndoRedo *undoRedo = UndoRedo::instance();
    const QString transaction = undoRedo ? undoRedo->transactionName() : QString();
    qDebug() << kSource << "ObjectActionGraphItem::applyApart" << mObjectId << transaction;
    // The object is marked only when the edit runs inside a transaction of this very name. The
    // mark is lowered right after the edit, so it does not outlast the call.
    const bool inLayout = transaction == QLatin1String("applyApart");
    data->applyingApart = inLayout;
    ActionGraphEdit(*data).applyApart();
    data->applyingApart = false;
    updateSize();
}

// Gathers the boxes of the current graph, leaving out those in collapsed groups, and sizes the
// item to hold them. It has to run after each change that can move a box or alter the scaling.
void ObjectActionGraphItem::updateSize()
{
    QList<QRectF> boxes;
    if (const TransitionFlowData *data = flow()) {
        for (const TransitionFlowScreen &screen : data->flowScreenList) {
            if (!isInCollapsedGroup(screen.id()))
                boxes.append(screen.rect());
        }
        for (const TransitionFlowGroup &group : data->flowGroupList)
            boxes.append(groupRect(group));
    } else if (const ObjectData *data = object()) {
        for (const ObjAction &action : data->actionList) {
            if (!isInCollapsedGroup(action.id()))
                boxes.append(action.getCoord(-1));
        }
        if (data->field("commonActionSettingFlag").toBool()) {
            for (const ObjCommonActionSetting &setting : data->commonActionSettingList) {
                if (!isInCollapsedGroup(setting.objAction.id()))
                    boxes.append(setting.objAction.getCoord(-1));
            }
        }
        for (const ObjActionGroup &group : data->actionGroupList)
            boxes.append(groupRect(group));
        boxes.append(groupRect(data->commonActionGroup));
    }
    // The bounds only ever grow from here, so an empty graph still takes 16 units each way and the
    // origin stays inside.
    int minX = 0, minY = 0, maxX = 15, maxY = 15;
    for (const QRectF &box : qAsConst(boxes)) {
        // Every box gets a margin of 8 on each side. A box at x 100 that is 80 wide runs from 92
        // to 92 + 96 - 1 = 187, which gives 188 units; at scaling 0.5 the item is 188 * 0.5 + 1 =
        // 95 wide.
        const int left = int(box.x() - 8);
        const int top = int(box.y() - 8);
        minX = qMin(minX, left);
        minY = qMin(minY, top);
        maxX = qMax(maxX, left + int(box.width() + 16) - 1);
        maxY = qMax(maxY, top + int(box.height() + 16) - 1);
    }
    // Turns negative as soon as a margin passes the origin: a box at x 3 gives -5.
    mMinXy = QPoint(minX, minY);
    setImplicitSize((maxX - minX + 1) * mScaling + 1, (maxY - minY + 1) * mScaling + 1);
}

QVariantList ObjectActionGraphItem::focusGraphItem() const
{
    // The third value of the answer tells whether the focus is a common action or their group. It
    // stays false in the flow graph, where an id may happen to equal that of the common group.
    ObjectData *data = object();
    bool isCommon = false;
    if (data && mFocus.type == Gui::TypeAction)
        isCommon = ActionGraphUpkeep(*data).getGroupIdByActionId(mFocus.id) == ObjectData::kCommonActionGroupId;
    else if (mFocus.type == Gui::TypeActionGroup)
        isCommon = mActionGraph && mFocus.id == ObjectData::kCommonActionGroupId;
    return { mFocus.type, mFocus.id, isCommon, mFocus.shortcutIndex };
}

void ObjectActionGraphItem::setFocusGraphItem(int type, int id, int shortcutIndex)
{
    setFocus({ type, id, shortcutIndex }, true);
}

// With notify false the focus changes and is redrawn without the signal. Setting the same element
// again does nothing.
void ObjectActionGraphItem::setFocus(const Element &element, bool notify)
{
    if (mFocus == element)
        return;
    mFocus = element;
    redraw();
    if (notify)
        emit focusGraphItemChanged();
}

QVariantList ObjectActionGraphItem::getRect(int type, int id, int shortcutIndex) const
{
    qDebug() << kSource << "ObjectActionGraphItem::getRect" << type << id << shortcutIndex;
    // Answered for a missing element, with a warning, and without one for a type that has no
    // rectangle.
    const QVariantList none { -1, -1, -1, -1 };
    const auto missing = [&](const char *what, int line) {
        qWarning() << kSource << "ObjectActionGraphItem::getRect" << line << what << id;
        return none;
    };
    if (!hasGraph()) {
        qWarning() << kSource << "ObjectActionGraphItem::getRect" << __LINE__ << "objectData not found" << mObjectId;
        return none;
    }
    if (type == Gui::TypeActionLink) {
        LinkShape shape;
        if (!linkShape(id, &shape))
            return missing("linkData not found", __LINE__);
        const QPoint a = shape.first, b = shape.last;
        // A link answers the rectangle spanned by its two ends, smaller values first: ends (50,
        // 10) and (20, 40) give 20, 10, 50, 40.
        return { std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()), std::max(a.y(), b.y()) };
    }
    if (type != Gui::TypeAction && type != Gui::TypeActionGroup)
        return none;
    QRectF rect;
    if (!boxRect({ type, id, shortcutIndex }, &rect)) {
        if (type == Gui::TypeActionGroup)
            return missing("groupData not found", __LINE__);
        return missing(mActionGraph ? "actionData not found" : "screenData not found", __LINE__);
    }
    // The last two values are the far corner and still belong to the box: x 10 with width 100
    // gives 109.
    return { rect.x(), rect.y(), rect.x() + rect.width() - 1, rect.y() + rect.height() - 1 };
}

QVariantList ObjectActionGraphItem::getGraphItemAt(double x, double y) const
{
    return elementAt(x, y).toList();
}

int ObjectActionGraphItem::getCommonActionIdByActionId(int actionId) const
{
    qDebug() << kSource << "ObjectActionGraphItem::getCommonActionIdByActionId" << actionId;
    const ProjectData *project = ProjectData::instance();
    return mActionGraph && project ? project->getCommonActionIdByActionId(mObjectId, actionId) : -1;
}

QVariantList ObjectActionGraphItem::getBoxAt(double x, double y) const
{
    return boxAt(x, y).toList();
}

// The first hit wins, so the order of the tests matters. Links come first, so that one crossing a
// box can still be picked. Boxes come before groups, as a group would otherwise take the clicks
// meant for its members.
ObjectActionGraphItem::Element ObjectActionGraphItem::elementAt(double x, double y) const
{
    if (!mActionGraph)
        return flowElementAt(x, y, false);
    ObjectData *data = object();
    if (!data)
        return {};
    const QPointF point(x, y);
    for (const ObjActionLink &link : qAsConst(data->actionLinkList)) {
        if (!link.boolField("visible"))
            continue;
        const QVector<QPointF> curve = linkCurve(*data, link);
        if (curve.isEmpty())
            continue;
        // The arrow is tested apart from the curve, so a click on the arrow alone also picks the
        // link.
        if (geometry::isNearCurve(curve, point) || geometry::hitsArrow(geometry::arrowOf(curve), point))
            return { Gui::TypeActionLink, link.id(), -1 };
    }
    ActionGraphUpkeep upkeep(*data);
    for (const ObjAction *action : shownActions(*data)) {
        if (upkeep.isInCollapsedGroup(action->id()))
            continue;
        // Starts at -1, the action's own box, and goes on through its shortcut boxes.
        for (int i = -1; i < action->shortcutList.size(); i++) {
            if (geometry::hitsBox(action->getCoord(i), x, y))
                return { Gui::TypeAction, action->id(), i };
        }
    }
    // The common actions' group lies under the others, so they answer a click before it.
    QList<const ObjActionGroup *> groups = shownGroups(*data);
    if (!groups.isEmpty() && groups.first() == &data->commonActionGroup)
        groups.append(groups.takeFirst());
    for (const ObjActionGroup *group : groups) {
        if (geometry::hitsBox(groupRect(*group), x, y))
            return { Gui::TypeActionGroup, group->id(), -1 };
    }
    return {};
}

ObjectActionGraphItem::Element ObjectActionGraphItem::boxAt(double x, double y) const
{
    if (!mActionGraph)
        return flowElementAt(x, y, true);
    ObjectData *data = object();
    if (!data)
        return {};
    // Only the object's own actions: a link end never goes onto a common action.
    ActionGraphUpkeep upkeep(*data);
    for (const ObjAction &action : data->actionList) {
        if (upkeep.isInCollapsedGroup(action.id()))
            continue;
        for (int i = -1; i < action.shortcutList.size(); i++) {
            if (geometry::containsExactly(action.getCoord(i), x, y))
                return { Gui::TypeAction, action.id(), i };
        }
    }
    return {};
}

int ObjectActionGraphItem::getHandleAt(double x, double y) const
{
    // Handles exist on the focused element only. For a link, 0 is its first end and 1 its second,
    // and both need a visible link with two points or more. -1 means that no handle was hit.
    if (!mFocus.isSet())
        return -1;
    if (mFocus.type == Gui::TypeActionLink) {
        LinkShape shape;
        if (!linkShape(mFocus.id, &shape) || !shape.visible || shape.count < 2)
            return -1;
        return geometry::linkHandleAt(shape.first, shape.last, x, y);
    }
    QRectF rect;
    return boxRect(mFocus, &rect) ? geometry::handleAt(rect, x, y) : -1;
}

int ObjectActionGraphItem::snapX(double value) const
{
    return geometry::snap(value);
}

int ObjectActionGraphItem::snapY(double value) const
{
    return geometry::snap(value);
}

void ObjectActionGraphItem::setMode(Mode mode)
{
    if (mMode == mode)
        return;
    const Mode old = mMode;
    mMode = mode;
    // Picking a group or actions dims groups and boxes: the drawing starts afresh.
    for (Mode picking : { GroupSelecting, ActionSelecting }) {
        if (old == picking || mode == picking)
            resetDrawing();
    }
    redraw();
    // Both modes are announced, as one property turns off while another turns on. The new mode is
    // already stored, so a listener that reads the state sees the outcome. Idle and Dragging have
    // no signal of their own.
    for (Mode changed : { old, mode }) {
        if (changed == Linking)
            emit linkingChanged();
        else if (changed == PasteLinking)
            emit pasteLinkingChanged();
        else if (changed == GroupSelecting)
            emit groupSelectingChanged();
        else if (changed == ActionSelecting)
            emit actionSelectingChanged();
    }
}

bool ObjectActionGraphItem::onPressed(double x, double y, int modifiers)
{
    Q_UNUSED(modifiers)
    bool changed = false;
    switch (mMode) {
    case Linking:
        changed = mActionGraph ? pressLinking(x, y) : flowPressLinking(x, y);
        break;
    case PasteLinking:
        changed = mActionGraph ? pressPasteLinking(x, y) : flowPressPasteLinking(x, y);
        break;
    case GroupSelecting:
        changed = mActionGraph ? pressGroupSelecting(x, y) : flowPressGroupSelecting(x, y);
        break;
    case ActionSelecting:
        changed = mActionGraph ? pressActionSelecting(x, y) : flowPressActionSelecting(x, y);
        break;
    default:
        changed = pressIdle(x, y);
        break;
    }
    // The press may have folded a group or moved an action into one, which changes the extent of
    // the graph.
    updateSize();
    return changed;
}

// Tries the collapse square first, then the handles of the present focus, then whatever lies under
// the mouse. The result tells only whether the focus has changed.
bool ObjectActionGraphItem::pressIdle(double x, double y)
{
    setMode(Idle);
    if (!hasGraph())
        return false;
    // A click on the square only folds or unfolds the group; it starts no drag.
    if (mActionGraph ? toggleCollapseAt(x, y) : flowToggleCollapseAt(x, y))
        return false;
    const Element before = mFocus;
    mPressedHandle = -1;
    // Tested before looking for a new element, so the focused box can be resized by an edge that
    // another box covers. The two checks below name the cases in which the handle gives way.
    int handle = getHandleAt(x, y);
    if (handle >= 0 && mFocus.type == Gui::TypeAction && elementAt(x, y).type == Gui::TypeActionLink)
        handle = -1; // a link over a box's handle is what the user reaches for
    // Inside a focused group, its members and the links keep their clicks. Where nothing is hit,
    // the handle is dropped as well and the focus is cleared below.
    if (handle >= 0 && mFocus.type == Gui::TypeActionGroup && elementAt(x, y).type != Gui::TypeActionGroup)
        handle = -1;
    if (handle < 0) {
        const Element hit = elementAt(x, y);
        if (!hit.isSet()) {
            setFocus({}, true);
            return before != mFocus;
        }
        // The focus must be set first, because getHandleAt answers for the focused element.
        setFocus(hit, true);
        handle = getHandleAt(x, y);
        // An expanded group is picked up by its title bar and its inside alike.
        if (hit.type == Gui::TypeActionGroup && !isCollapsedGroupBox(hit.id))
            handle = 5;
    }
    // The first drag step is measured from this point.
    mPress = QPointF(x, y);
    mPressedHandle = handle;
    // Dragging starts with the press, before the mouse has moved. With a handle of -1
    // onPositionChanged ignores the moves.
    if (mFocus.isSet())
        setMode(Dragging);
    return before != mFocus;
}

// Needs an existing object, which pressIdle has checked through hasGraph. Where squares overlap,
// the first group in the order of shownGroups is the one toggled.
bool ObjectActionGraphItem::toggleCollapseAt(double x, double y)
{
    ObjectData *data = object();
    for (const ObjActionGroup *group : shownGroups(*data)) {
        // For a group at (100, 50) the square reaches from (104, 54) to (120, 70).
        const QRectF square(group->doubleField("x") + 4, group->doubleField("y") + 4, kCollapseSquare, kCollapseSquare);
        if (!square.contains(x, y))
            continue;
        const int groupId = group->id();
        ProjectData::instance()->setObjectActionGroupCollapsed(mObjectId, groupId, !group->boolField("collapsed"));
        // A focused member would vanish into the folded group, so the focus and its handle are
        // given up.
        if (mFocus.type == Gui::TypeAction && ActionGraphUpkeep(*data).getGroupIdByActionId(mFocus.id) == groupId) {
            mFocus = {};
            mPressedHandle = -1;
        }
        scheduleRefresh();
        return true;
    }
    return false;
}

bool ObjectActionGraphItem::pressLinking(double x, double y)
{
    // The pick ends with this click whether or not a link comes of it.
    setMode(Idle);
    ObjectData *data = object();
    const Element target = elementAt(x, y);
    if (!data || !target.isSet() || target == mLinkStart || target.type == Gui::TypeActionLink)
        return false;
    ActionGraphUpkeep upkeep(*data);
    const auto contains = [&upkeep](const Element &group, const Element &action) {
        return group.type == Gui::TypeActionGroup && action.type == Gui::TypeAction
                && upkeep.getGroupIdByActionId(action.id) == group.id;
    };
    // A box and its own shortcut boxes, or a group and its members, are never linked.
    if (target.type == mLinkStart.type && target.id == mLinkStart.id)
        return false;
    if (contains(mLinkStart, target) || contains(target, mLinkStart))
        return false;
    // Common actions and their group may start a link but cannot be its target.
    if (target.id == ObjectData::kCommonActionGroupId
        || (target.type == Gui::TypeAction && upkeep.getGroupIdByActionId(target.id) == ObjectData::kCommonActionGroupId))
        return false;
    linkBoxes(mLinkStart, target);
    scheduleRefresh();
    return true;
}

// A group stands for its members, each by its own box (-1). A group that is gone gives an empty
// list, and so no links.
QList<ObjectActionGraphItem::Element> ObjectActionGraphItem::boxesOf(const Element &element) const
{
    if (element.type == Gui::TypeAction)
        return { element };
    QList<Element> members;
    ObjectData *data = object();
    if (const ObjActionGroup *group = data ? data->getActionGroup(element.id) : nullptr) {
        for (int actionId : group->actionIdList)
            members.append({ Gui::TypeAction, actionId, -1 });
    }
    return members;
}

// Links every box of the start with every box of the target: a group of two and a group of three
// ask for up to six links. Pairs with the same action on both sides are left out.
void ObjectActionGraphItem::linkBoxes(const Element &start, const Element &target)
{
    ObjectData *data = object();
    ActionGraphEdit edit(*data);
    int last = -1;
    for (const Element &from : boxesOf(start)) {
        for (const Element &to : boxesOf(target)) {
            if (from.id != to.id)
                last = edit.appendNewLink({ from.type, from.id, from.shortcutIndex }, { to.type, to.id, to.shortcutIndex });
        }
    }
    // Only a link between two single boxes gets the focus. The link may be drawn as part of
    // another, so the id of the visible one is taken. The focus is written directly here, hence
    // the signal by hand.
    if (start.type == Gui::TypeAction && target.type == Gui::TypeAction && last >= 0) {
        mFocus = { Gui::TypeActionLink, data->getVisibleLinkId(last), -1 };
        mPressedHandle = -1;
        emit focusGraphItemChanged();
    }
}

bool ObjectActionGraphItem::pressPasteLinking(double x, double y)
{
    setMode(Idle);
    ObjectData *data = object();
    const Element target = elementAt(x, y);
    // The start is looked up again, since its action may have been deleted after the pick began.
    if (!data || target.type != Gui::TypeAction || target.id == mLinkStart.id || !data->getAction(mLinkStart.id)
        || ActionGraphUpkeep(*data).getGroupIdByActionId(target.id) == ObjectData::kCommonActionGroupId)
        return false;
    // No link is made here; the listener learns which box was picked and does the rest.
    emit pasteLinkingFinished(target.id, target.shortcutIndex);
    return true;
}

// A negative group id takes the action out of its group. An action that is in no group then
// compares equal at -1 and the call ends without a step.
void ObjectActionGraphItem::moveIntoGroup(int actionId, int groupId)
{
    ObjectData *data = object();
    if (!data || !data->getAction(actionId))
        return;
    // Common actions stay in their own group, which takes no other: an empty step would drop the redo history.
    const int from = ActionGraphUpkeep(*data).getGroupIdByActionId(actionId);
    if (from == groupId || from == ObjectData::kCommonActionGroupId || groupId == ObjectData::kCommonActionGroupId)
        return;
    // Membership, the group outlines and the link ends change in one step.
    const RecordEdit step(groupId >= 0 ? "moveIntoGroup" : "moveOutOfGroup");
    ProjectData::instance()->moveObjActionToGroup(mObjectId, actionId, groupId);
    scheduleRefresh();
}

bool ObjectActionGraphItem::pressGroupSelecting(double x, double y)
{
    setMode(Idle);
    // Copied and cleared before any of the returns, so that the next pick starts without a
    // leftover action.
    const int actionId = mGroupSelectingActionId;
    mGroupSelectingActionId = -1;
    ObjectData *data = object();
    const Element target = elementAt(x, y);
    if (!data || target.type != Gui::TypeActionGroup || target.id == ObjectData::kCommonActionGroupId)
        return true;
    // Picking the group the action is already in moves nothing but still puts the focus on that
    // group.
    const bool moves = ActionGraphUpkeep(*data).getGroupIdByActionId(actionId) != target.id;
    if (moves)
        moveIntoGroup(actionId, target.id);
    setFocus({ Gui::TypeActionGroup, target.id, -1 }, false);
    mPressedHandle = -1;
    return moves;
}

bool ObjectActionGraphItem::pressActionSelecting(double x, double y)
{
    ObjectData *data = object();
    const Element target = elementAt(x, y);
    const int groupId = mActionSelectingGroupId;
    // Any click that brings no new member ends the picking: empty ground, a link, a group, an
    // action already inside or a common action. It also ends when the group itself has gone.
    if (!data || target.type != Gui::TypeAction || !data->getActionGroup(groupId)
        || ActionGraphUpkeep(*data).getGroupIdByActionId(target.id) == groupId
        || ActionGraphUpkeep(*data).getGroupIdByActionId(target.id) == ObjectData::kCommonActionGroupId) {
        mActionSelectingGroupId = -1;
        setMode(Idle);
        scheduleRefresh();
        return false;
    }
    // The mode stays on: each further click picks one more action.
    moveIntoGroup(target.id, groupId);
    return true;
}

bool ObjectActionGraphItem::onPositionChanged(double x, double y, int modifiers)
{
    // While a link is being drawn only its loose end follows the mouse. The graph is not edited,
    // hence the false.
    if (mMode == Linking || mMode == PasteLinking) {
        mLinkMouse = QPointF(x, y);
        emit linkMouseChanged();
        redraw();
        return false;
    }
    if (mMode != Dragging || !mFocus.isSet() || mPressedHandle < 0 || !hasGraph())
        return false;
    if (mFocus.type == Gui::TypeActionLink)
        return mActionGraph ? dragLinkEnd(x, y, modifiers) : flowDragLinkEnd(x, y, modifiers);
    return dragBox(x, y, modifiers);
}

bool ObjectActionGraphItem::dragBox(double x, double y, int modifiers)
{
    QRectF rect;
    if (!boxRect(mFocus, &rect))
        return false;
    const bool snapped = mGridSnapped && !ctrlOrAlt(modifiers);
    // The step answers the new rectangle together with the handle and the anchor for the next one.
    // Both are taken over even when the rectangle has not changed, as the next step is reckoned
    // from them.
    const geometry::DragStep step = geometry::dragBox(rect, mPressedHandle, mPress, QPointF(x, y), snapped);
    mPressedHandle = step.handle;
    mPress = step.anchor;
    // Without a change nothing is written, so moves too small to reach the next grid place record
    // no edits.
    if (step.rect == rect)
        return false;
    if (mActionGraph)
        applyBoxRect(mFocus, rect, step.rect);
    else
        flowApplyBoxRect(mFocus, rect, step.rect);
    return true;
}

void ObjectActionGraphItem::applyBoxRect(const Element &box, const QRectF &from, const QRectF &to)
{
    ObjectData *data = object();
    ProjectData *project = ProjectData::instance();
    const QList<QPair<QString, double>> values { { "x", to.x() }, { "y", to.y() }, { "width", to.width() },
                                                 { "height", to.height() } };
    ActionGraphUpkeep upkeep(*data);
    if (box.type == Gui::TypeAction) {
        // Not checked for null, as both callers have found the box before they come here.
        ObjAction *action = data->getAction(box.id);
        for (const auto &value : values) {
            if (box.shortcutIndex >= 0)
                action->setShortcutValue(mObjectId, box.shortcutIndex, value.first, value.second);
            else
                project->setObjectActionValue(mObjectId, box.id, value.first, value.second);
        }
        // The order matters: the link ends follow the box just written, then the group's outline
        // is fitted, and last come the links that end on that outline.
        upkeep.updateLinkEndPointsOfBox(box.id, box.shortcutIndex);
        const int groupId = upkeep.getGroupIdByActionId(box.id);
        if (groupId >= 0 && data->getActionGroup(groupId)) {
            updateGroupGeometry(groupId);
            upkeep.updateLinkEndPointsOfGroup(groupId);
        }
        return;
    }
    for (const auto &value : values)
        project->setObjectActionGroupValue(mObjectId, box.id, value.first, value.second);
    upkeep.updateLinkEndPointsOfGroup(box.id);
    // The members travel with their group, a resize from the left or top edge included.
    const QPointF delta = to.topLeft() - from.topLeft();
    // A resize from the right or bottom edge keeps the corner, so the members stay where they are.
    // If the corner goes from (100, 50) to (90, 50), a member at x 120 goes to 110.
    if (delta.isNull())
        return;
    const ObjActionGroup *group = data->getActionGroup(box.id);
    for (int actionId : group->actionIdList) {
        const ObjAction *action = data->getAction(actionId);
        if (!action)
            continue;
        project->setObjectActionValue(mObjectId, actionId, "x", action->doubleField("x") + delta.x());
        project->setObjectActionValue(mObjectId, actionId, "y", action->doubleField("y") + delta.y());
        // Only the member's own box has moved, not its shortcut boxes, so only the link ends on
        // that box are renewed.
        upkeep.updateLinkEndPointsOfBox(actionId, -1);
    }
}

// Tries three things in turn: put the end onto another box, straighten the link while Shift is
// held, or slide the end along the outline of its box. The first that works ends the call.
bool ObjectActionGraphItem::dragLinkEnd(double x, double y, int modifiers)
{
    ObjectData *data = object();
    ObjActionLink *link = data->getActionLink(mFocus.id);
    // Handle 0 is the first end and 1 the second; others mean nothing for a link.
    if (!link || link->coordList.isEmpty() || mPressedHandle > 1)
        return false;
    const bool second = mPressedHandle == 1;
    const ObjActionLink::End other = link->ends[second ? 0 : 1];
    ActionGraphEdit edit(*data);
    // A plain link's end moves onto the box it is dropped on; a bunch's ends stay with their groups.
    const Element target = boxAt(x, y);
    if (link->ends[0].type == Gui::TypeAction && link->ends[1].type == Gui::TypeAction && target.isSet()
        && target.id != other.id && ActionGraphUpkeep(*data).getGroupIdByActionId(target.id) != ObjectData::kCommonActionGroupId) {
        const ObjActionLink::End current = link->ends[second ? 1 : 0];
        // Over the box the end already sits on, the code goes on to straightening and sliding.
        // Another shortcut box of the same action does count as a change.
        if (current.id != target.id || current.shortcutIndex != target.shortcutIndex) {
            edit.changeLink(link->id(), second, Gui::TypeAction, target.id, target.shortcutIndex);
            emit linkChanged();
            mPress = QPointF(x, y);
            return true;
        }
    }
    link = data->getActionLink(mFocus.id);
    if ((modifiers & Qt::ShiftModifier) && straightenLink(*link, x, y)) {
        mPress = QPointF(x, y);
        return true;
    }
    // Otherwise the end slides along its box's outline towards the mouse.
    const int count = link->coordList.size();
    // The neighbour is the next point inwards: with four points it is index 2 for the second end
    // and index 1 for the first. A link with one point falls back on that point itself.
    const QPoint neighbour = link->coordList.at(second ? std::max(0, count - 2) : std::min(1, count - 1));
    const int factor = edit.calcEndPointFactor(link->id(), second, QVector3D(neighbour.x(), neighbour.y(), 0),
                                               QVector3D(static_cast<float>(x), static_cast<float>(y), 0));
    // A negative factor gives no place on the outline, so the end stays where it is.
    if (factor < 0)
        return false;
    // Both factors are written at once, so the one of the end at rest is passed back unchanged.
    link->setEndPointFactor(mObjectId, second ? link->endPointFactor[0] : factor,
                            second ? factor : link->endPointFactor[1]);
    // The factor only says where on the outline the end belongs; the point is derived from it and
    // cut to whole units.
    const QVector3D cross = data->getCrossPoint(link->id(), second, factor);
    link->setCoord(mObjectId, second ? count - 1 : 0, QPoint(static_cast<int>(cross.x()), static_cast<int>(cross.y())));
    mPress = QPointF(x, y);
    return true;
}

// Works only between two action boxes that face each other. False means that nothing was written,
// and dragLinkEnd then slides the end instead.
bool ObjectActionGraphItem::straightenLink(ObjActionLink &link, double x, double y)
{
    ObjectData *data = object();
    ActionLinkGeometry::Facing facing;
    if (link.ends[0].type != Gui::TypeAction || link.ends[1].type != Gui::TypeAction
        || !data->getMutualFacingInfo(link, &facing))
        return false;
    QPoint first, last;
    if (!ActionLinkGeometry::straightEnds(facing, x, y, &first, &last))
        return false;
    const auto point3 = [](const QPoint &p) { return QVector3D(p.x(), p.y(), 0); };
    ActionGraphEdit edit(*data);
    const int firstFactor = edit.calcEndPointFactor(link.id(), false, point3(last), point3(first));
    const int lastFactor = edit.calcEndPointFactor(link.id(), true, point3(first), point3(last));
    // Both factors are known before the first write, so a failure at one end leaves no
    // half-straightened link.
    if (firstFactor < 0 || lastFactor < 0)
        return false;
    link.setEndPointFactor(mObjectId, firstFactor, lastFactor);
    ObjActionLink *current = data->getActionLink(link.id());
    current->setCoord(mObjectId, 0, first);
    // Looked up again after the write instead of keeping the pointer across it. The last index is
    // taken from the fresh record.
    current = data->getActionLink(link.id());
    current->setCoord(mObjectId, current->coordList.size() - 1, last);
    return true;
}

bool ObjectActionGraphItem::onReleased(double x, double y, int modifiers)
{
    // The release counts as a last move and must come first, as the drag is ignored once the mode
    // is Idle.
    const bool changed = onPositionChanged(x, y, modifiers);
    if (mMode == Dragging)
        setMode(Idle);
    updateSize();
    return changed;
}

bool ObjectActionGraphItem::onRightPressed()
{
    // There is no pick to end here, which the false tells the caller.
    if (mMode == Idle || mMode == Dragging)
        return false;
    mGroupSelectingActionId = -1;
    mActionSelectingGroupId = -1;
    setMode(Idle);
    scheduleRefresh();
    return true;
}

bool ObjectActionGraphItem::beginGesture(double x, double y, int modifiers)
{
    UndoRedo *undoRedo = UndoRedo::instance();
    // A gesture left open is closed first, so that two sequences never nest. This also turns
    // Dragging into Idle, while a pick stays on for the test below.
    cancelGesture();
    if (!undoRedo)
        return onPressed(x, y, modifiers);
    const bool picking = mMode != Idle && mMode != Dragging;
    if (picking) {
        // The pasted link is made by the page when the pick ends, in a step of its own.
        if (mMode == PasteLinking)
            return onPressed(x, y, modifiers);
        // A pick is done with one click, so its sequence opens and closes around that click and
        // all the edits it makes are undone together.
        undoRedo->beginSequence(mActionGraph ? kPickStep : kFlowPickStep);
        const bool changed = onPressed(x, y, modifiers);
        undoRedo->endSequence();
        return changed;
    }
    // Comes before the new sequence opens, so that this drag does not merge with the step before
    // it.
    undoRedo->setUnmergeable();
    undoRedo->beginSequence(mActionGraph ? kGestureStep : kFlowGestureStep);
    // The sequence stays open over all the moves that follow; endGesture or cancelGesture closes
    // it.
    mGestureOpen = true;
    return onPressed(x, y, modifiers);
}

bool ObjectActionGraphItem::endGesture(double x, double y, int modifiers)
{
    if (!mGestureOpen)
        return false;
    // Runs while the sequence is still open, so the last move belongs to the same undo step.
    const bool changed = onReleased(x, y, modifiers);
    cancelGesture();
    return changed;
}

// Can be called at any time, also with no gesture open. It takes nothing back: the moves made so
// far stay and become one finished undo step.
void ObjectActionGraphItem::cancelGesture()
{
    if (mMode == Dragging)
        setMode(Idle);
    if (!mGestureOpen)
        return;
    // Cleared before the sequence is closed, so a call that comes back here meanwhile does not
    // close a second one.
    mGestureOpen = false;
    if (UndoRedo *undoRedo = UndoRedo::instance())
        undoRedo->endSequence();
}

void ObjectActionGraphItem::startLinking(int type, int id, int shortcutIndex, double x, double y)
{
    setFocus({}, true);
    // Going through Idle announces the end of a pick that was still on before the new one begins.
    setMode(Idle);
    const Element start { type, id, mActionGraph ? shortcutIndex : -1 };
    ObjectData *data = object();
    const bool valid = start.isSet()
            && (mActionGraph ? data && ((type == Gui::TypeAction && data->getAction(id))
                                        || (type == Gui::TypeActionGroup && data->getActionGroup(id)))
                             : flowCanStart(type, id));
    // A start that is not in the graph leaves an empty link start and the mode at Idle. In the
    // flow graph the shortcut index is replaced by -1 above.
    mLinkStart = valid ? start : Element();
    if (!valid)
        return;
    // Set before the mode, so that the loose end starts at the mouse and not where the previous
    // pick left it.
    mLinkMouse = QPointF(x, y);
    emit linkMouseChanged();
    setMode(Linking);
}

void ObjectActionGraphItem::startPasteLinking(int type, int id, int shortcutIndex, double x, double y)
{
    setFocus({}, true);
    setMode(Idle);
    ObjectData *data = object();
    // Unlike in startLinking, a group cannot be the start here.
    const bool valid = type == Gui::TypeAction
            && (mActionGraph ? data && data->getAction(id) : flowCanStart(type, id));
    mLinkStart = valid ? Element { type, id, mActionGraph ? shortcutIndex : -1 } : Element();
    if (!valid)
        return;
    mLinkMouse = QPointF(x, y);
    emit linkMouseChanged();
    setMode(PasteLinking);
}

void ObjectActionGraphItem::stopLinking()
{
    if (mMode == Linking || mMode == PasteLinking)
        setMode(Idle);
}

void ObjectActionGraphItem::startGroupSelecting(int actionId)
{
    if (!exists({ Gui::TypeAction, actionId, -1 }))
        return;
    mGroupSelectingActionId = actionId;
    setMode(GroupSelecting);
}

void ObjectActionGraphItem::startActionSelecting(int groupId)
{
    // The common actions' group takes no other members, so picking for it does not begin.
    if (!exists({ Gui::TypeActionGroup, groupId, -1 }) || (mActionGraph && groupId == ObjectData::kCommonActionGroupId))
        return;
    mActionSelectingGroupId = groupId;
    setMode(ActionSelecting);
}

void ObjectActionGraphItem::moveOutOfGroup(int actionId)
{
    if (mActionGraph)
        moveIntoGroup(actionId, -1);
    else
        flowMoveIntoGroup(actionId, -1);
}

int ObjectActionGraphItem::makeShortcut(int actionId)
{
    ObjectData *data = object();
    // Also answers -1 in the flow graph, where object() is null.
    if (!data || !data->getAction(actionId))
        return -1;
    return ActionGraphEdit(*data).insertShortcut(actionId);
}

void ObjectActionGraphItem::reverseLink(int linkId)
{
    if (!mActionGraph)
        flowReverseLink(linkId);
    else if (object())
        ProjectData::instance()->reverseObjLink(mObjectId, linkId);
}

// Gives up the fixed place of one link end and lets its point be worked out anew. It acts on the
// focused link.
void ObjectActionGraphItem::resetLinkPointFactor()
{
    if (!mActionGraph) {
        flowResetLinkPointFactor();
        return;
    }
    ObjectData *data = object();
    ObjActionLink *link = data && mFocus.type == Gui::TypeActionLink ? data->getActionLink(mFocus.id) : nullptr;
    if (!link || link->coordList.isEmpty())
        return;
    // Recorded like every other change of the link, so that an undo brings the bend back.
    const auto step = ActionGraphUpkeep::oneStep(*data, "resetLinkPointFactor");
    // Handle 0 picks the first end; any other value, -1 included, picks the second.
    const bool second = mPressedHandle != 0;
    const int otherFactor = link->endPointFactor[second ? 0 : 1];
    // A factor of -1 means that the end has no fixed place. The other end keeps whatever it had.
    link->setEndPointFactor(mObjectId, second ? otherFactor : -1, second ? -1 : otherFactor);
    const int count = link->coordList.size();
    for (const bool end : { second, !second }) {
        // The reset end is worked out first. The other end is renewed only if it has no fixed
        // place either: with handle 0, factors 30 and -1 move both points, while 30 and 40 move
        // the first alone.
        if (end != second && otherFactor != -1)
            continue;
        const QVector3D cross = data->getCrossPoint(link->id(), end, -1);
        link = data->getActionLink(mFocus.id);
        link->setCoord(mObjectId, end ? count - 1 : 0, QPoint(static_cast<int>(cross.x()), static_cast<int>(cross.y())));
    }
}

void ObjectActionGraphItem::dragStart(bool scene, int sceneMenuId, double x, double y)
{
    // Separate from the Dragging mode: this follows a drag that the caller reports through
    // dragStart, dragPositionChanged and dragEnd. The three only alter what is drawn and open no
    // undo sequence.
    mDragging = true;
    ProjectData *project = ProjectData::instance();
    const SceneData *data = project && scene ? project->collection<SceneData>().getData(sceneMenuId) : nullptr;
    if (data)
        mDragLabel = data->getName();
    mDragAt = QPointF(x, y);
    redraw();
}

void ObjectActionGraphItem::dragPositionChanged(double x, double y)
{
    mDragAt = QPointF(x, y);
    redraw();
}

void ObjectActionGraphItem::dragEnd(bool dropped)
{
    Q_UNUSED(dropped)
    mDragging = false;
    redraw();
}
