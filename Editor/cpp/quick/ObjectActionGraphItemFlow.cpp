// The screen flow side of the graph canvas (actionGraph off): screens are the boxes, flow
// groups the groups and flow links the links. Geometry and gestures are the action graph's;
// what differs is which records are read and written, and the flow's own rules (the start
// node takes no link and keeps the link that leaves it).
#include "ObjectActionGraphItem.h"

#include "ActionGraphGeometry.h"
#include "ProjectData.h"
#include "ProjectData/ActionLinkGeometry.h"
#include "ProjectData/RecordEdit.h"
#include "ProjectData/TransitionFlowData.h"
#include "SceneImageProvider.h"
#include "quick/Gui.h"

namespace geometry = ActionGraphGeometry;

namespace {

// Links record each end as a type and an id of their own, so these constants go with changeLink
// and appendNewLink, while an Element carries the Gui types. The two sets must not be mixed when
// an end is compared with an Element.
constexpr int kScreen = TransitionFlowLink::kScreen;
constexpr int kGroup = TransitionFlowLink::kGroup;
const int kCollapseSquare = 16;

QVariantMap rectMap(const QRect &rect)
{
    return { { "x", rect.x() }, { "y", rect.y() }, { "width", rect.width() }, { "height", rect.height() } };
}

} // namespace

QRectF ObjectActionGraphItem::groupRect(const TransitionFlowGroup &group)
{
    return QRectF(group.intField("x"), group.intField("y"), group.intField("width"), group.intField("height"));
}

// Only the first and the last stored point shape the curve; points between them are not looked at.
// The normals give the direction in which the curve leaves each box. A link with fewer than two
// points yields an empty curve, which flowElementAt tests before it hits anything.
QVector<QPointF> ObjectActionGraphItem::flowLinkCurve(const TransitionFlowData &flow, const TransitionFlowLink &link)
{
    if (link.coordList.size() < 2)
        return {};
    return geometry::linkCurve(link.coordList.first(), flow.getEndPointNormal(link.id(), false),
                               link.coordList.last(), flow.getEndPointNormal(link.id(), true));
}

QVariantList ObjectActionGraphItem::flowScreens() const
{
    QVariantList result;
    const TransitionFlowData *data = flow();
    if (!data)
        return result;
    for (const TransitionFlowScreen &screen : data->flowScreenList) {
        // A screen in a collapsed group is left out here and in flowElementAt by the same test, so
        // what the page lists and what the mouse can pick agree.
        if (isInCollapsedGroup(screen.id()))
            continue;
        QVariantMap box = rectMap(screen.rect());
        box.insert("id", screen.id());
        box.insert("name", screen.getName());
        box.insert("groupId", data->getGroupIdByScreenId(screen.id()));
        box.insert("start", screen.isStart());
        // The start node is ruled out separately from screens that are not scenes; both get -1, so
        // the page never takes an id for them that would name a scene.
        box.insert("sceneId", screen.isScene() && !screen.isStart() ? screen.sceneMenuId() : -1);
        result.append(box);
    }
    return result;
}

QVariantList ObjectActionGraphItem::flowGroups() const
{
    QVariantList result;
    const TransitionFlowData *data = flow();
    if (!data)
        return result;
    for (const TransitionFlowGroup &group : data->flowGroupList) {
        QVariantMap box = rectMap(groupRect(group).toRect());
        box.insert("id", group.id());
        box.insert("name", group.textField("name"));
        box.insert("collapsed", group.isCollapsed());
        result.append(box);
    }
    return result;
}

QVariantList ObjectActionGraphItem::flowLinks() const
{
    QVariantList result;
    const TransitionFlowData *data = flow();
    if (!data)
        return result;
    for (const TransitionFlowLink &link : data->flowLinkList) {
        if (!link.isVisible())
            continue;
        QVariantList points;
        for (const QPoint &point : link.coordList)
            points << point.x() << point.y();
        const QVector<QPointF> curve = flowLinkCurve(*data, link);
        QVariantList curvePoints;
        for (const QPointF &point : curve)
            curvePoints << point.x() << point.y();
        const geometry::Arrow arrow = geometry::arrowOf(curve);
        result.append(QVariantMap { { "id", link.id() }, { "linkType", link.intField("linkType") },
                                    { "points", points }, { "curve", curvePoints },
                                    { "arrow", QVariantList { arrow.position.x(), arrow.position.y(), arrow.angle } },
                                    { "from", link.endId[0] }, { "to", link.endId[1] } });
    }
    return result;
}

// Only type and id are looked up; shortcutIndex plays no part in the flow. An element of no known
// type, such as the cleared focus with type -1, counts as existing, so it is not mistaken for one
// that has vanished.
bool ObjectActionGraphItem::flowExists(const Element &element) const
{
    const TransitionFlowData *data = flow();
    if (!data)
        return false;
    switch (element.type) {
    case Gui::TypeAction:
        return data->findScreenById(element.id);
    case Gui::TypeActionLink:
        return data->findLinkById(element.id);
    case Gui::TypeActionGroup:
        return data->findGroupById(element.id);
    default:
        return true;
    }
}

// Within each kind the first hit in list order wins. Screens come before groups because a member
// lies inside its group's rectangle and could otherwise not be picked. With exact set only screens
// are tried, without the looser hit test: flowDragLinkEnd needs this, as the link being dragged
// runs under the mouse and would be found instead of the screen.
ObjectActionGraphItem::Element ObjectActionGraphItem::flowElementAt(double x, double y, bool exact) const
{
    const TransitionFlowData *data = flow();
    if (!data)
        return {};
    const QPointF point(x, y);
    if (!exact) {
        for (const TransitionFlowLink &link : data->flowLinkList) {
            if (!link.isVisible())
                continue;
            const QVector<QPointF> curve = flowLinkCurve(*data, link);
            if (!curve.isEmpty()
                && (geometry::isNearCurve(curve, point) || geometry::hitsArrow(geometry::arrowOf(curve), point)))
                return { Gui::TypeActionLink, link.id(), -1 };
        }
    }
    for (const TransitionFlowScreen &screen : data->flowScreenList) {
        // The hidden screen must not catch the click, which then goes on to the box of its
        // collapsed group.
        if (isInCollapsedGroup(screen.id()))
            continue;
        const QRectF rect = screen.rect();
        if (exact ? geometry::containsExactly(rect, x, y) : geometry::hitsBox(rect, x, y))
            return { Gui::TypeAction, screen.id(), -1 };
    }
    if (exact)
        return {};
    for (const TransitionFlowGroup &group : data->flowGroupList) {
        if (geometry::hitsBox(groupRect(group), x, y))
            return { Gui::TypeActionGroup, group.id(), -1 };
    }
    return {};
}

bool ObjectActionGraphItem::flowToggleCollapseAt(double x, double y)
{
    TransitionFlowData *data = flow();
    for (const TransitionFlowGroup &group : data->flowGroupList) {
        // The square sits 4 units in from the group's top left corner. A group at (100, 50)
        // toggles for points from (104, 54) to (120, 70).
        const QRectF square(group.intField("x") + 4, group.intField("y") + 4, kCollapseSquare, kCollapseSquare);
        if (!square.contains(x, y))
            continue;
        const int groupId = group.id();
        // The step lasts until the return, so collapsing, the new rectangle and the moved link
        // ends are undone together. The rectangle is fitted before the link ends are updated,
        // because those ends belong on the group's new outline.
        const RecordEdit step("setTransitionFlowGroupCollapsed");
        data->setGroupCollapsed(groupId, !group.isCollapsed());
        updateGroupGeometry(groupId);
        data->updateGroupLinkEndPoints(groupId);
        // A focused member of this group loses the focus, as collapsing hides it. The pressed
        // handle belongs to the focus and goes with it.
        if (mFocus.type == Gui::TypeAction && data->getGroupIdByScreenId(mFocus.id) == groupId) {
            mFocus = {};
            mPressedHandle = -1;
        }
        scheduleRefresh();
        return true;
    }
    return false;
}

// One press ends the mode whether or not it makes a link. mLinkStart is still read after
// setMode(Idle), so setMode must leave it alone.
bool ObjectActionGraphItem::flowPressLinking(double x, double y)
{
    setMode(Idle);
    TransitionFlowData *data = flow();
    const Element target = flowElementAt(x, y, false);
    if (!data || !target.isSet() || target.type == Gui::TypeActionLink)
        return false;
    if (target.type == mLinkStart.type && target.id == mLinkStart.id)
        return false;
    // A group and its own member may not be linked in either direction, since flowLinkBoxes
    // replaces the group by its members and would link the screen with its own neighbours.
    const auto contains = [data](const Element &group, const Element &screen) {
        return group.type == Gui::TypeActionGroup && screen.type == Gui::TypeAction
                && data->getGroupIdByScreenId(screen.id) == group.id;
    };
    if (contains(mLinkStart, target) || contains(target, mLinkStart))
        return false;
    // Nothing leads into the start node.
    const TransitionFlowScreen *start = data->findStartScreen();
    // A group that holds the start node is refused as a whole, because expanding it would make the
    // start node one of the targets.
    if (start && (target == Element { Gui::TypeAction, start->id(), -1 }
                  || contains(target, { Gui::TypeAction, start->id(), -1 })))
        return false;
    flowLinkBoxes(mLinkStart, target);
    scheduleRefresh();
    return true;
}

// A group stands for the members it has at this moment. An empty or missing group gives an empty
// list, and flowLinkBoxes then makes no link.
QList<ObjectActionGraphItem::Element> ObjectActionGraphItem::flowBoxesOf(const Element &element) const
{
    if (element.type == Gui::TypeAction)
        return { element };
    QList<Element> members;
    const TransitionFlowData *data = flow();
    if (const TransitionFlowGroup *group = data ? data->findGroupById(element.id) : nullptr) {
        for (int screenId : group->screenIdList)
            members.append({ Gui::TypeAction, screenId, -1 });
    }
    return members;
}

void ObjectActionGraphItem::flowLinkBoxes(const Element &start, const Element &target)
{
    TransitionFlowData *data = flow();
    int last = -1;
    // Every source is paired with every target: a group of 2 linked to a group of 3 asks for 6
    // links. Pairs with equal ids are passed over, so no screen is linked to itself.
    for (const Element &from : flowBoxesOf(start)) {
        for (const Element &to : flowBoxesOf(target)) {
            if (from.id != to.id)
                last = data->appendNewLink(kScreen, from.id, kScreen, to.id);
        }
    }
    // Only screen to screen asks for exactly one link, so only then is there a clear link to
    // focus. The focus takes the id from getVisibleLinkId instead of last, because only visible
    // links are listed and can be picked. A negative last leaves the focus as it was.
    if (start.type == Gui::TypeAction && target.type == Gui::TypeAction && last >= 0) {
        mFocus = { Gui::TypeActionLink, data->getVisibleLinkId(last), -1 };
        mPressedHandle = -1;
        emit focusGraphItemChanged();
    }
}

bool ObjectActionGraphItem::flowPressPasteLinking(double x, double y)
{
    setMode(Idle);
    const TransitionFlowData *data = flow();
    const Element target = flowElementAt(x, y, false);
    // No link is made here; the signal hands the target screen to the page. The start node takes
    // no link, and the screen the mode began with is looked up again because it may have been
    // deleted meanwhile.
    const TransitionFlowScreen *screen = data && target.type == Gui::TypeAction ? data->findScreenById(target.id) : nullptr;
    if (!screen || screen->isStart() || target.id == mLinkStart.id || !data->findScreenById(mLinkStart.id))
        return false;
    emit pasteLinkingFinished(target.id, -1);
    return true;
}

// A negative groupId takes the screen out of its group. A screen that is missing or already where
// it should go returns before the step opens, so it leaves no undo step behind.
void ObjectActionGraphItem::flowMoveIntoGroup(int screenId, int groupId)
{
    TransitionFlowData *data = flow();
    if (!data || !data->findScreenById(screenId))
        return;
    const int old = data->getGroupIdByScreenId(screenId);
    if (old == groupId)
        return;
    // Membership, the group outlines and the link ends change in one step.
    const RecordEdit step(groupId >= 0 ? "moveIntoGroup" : "moveOutOfGroup");
    // The screen leaves its old group before it joins the new one, so it is not a member of both.
    // Each group's link ends are updated once its membership has changed, and the screen's own
    // ends come last, when both memberships are settled.
    if (const TransitionFlowGroup *group = data->findGroupById(old)) {
        data->deleteGroupScreenId(old, group->screenIdList.indexOf(screenId));
        data->updateGroupLinkEndPoints(old);
    }
    if (data->findGroupById(groupId)) {
        data->insertGroupScreenId(groupId, -1, screenId);
        data->updateGroupLinkEndPoints(groupId);
    }
    data->updateScreenLinkEndPoints(screenId);
    scheduleRefresh();
}

bool ObjectActionGraphItem::flowPressGroupSelecting(double x, double y)
{
    setMode(Idle);
    const int screenId = mGroupSelectingActionId;
    mGroupSelectingActionId = -1;
    const TransitionFlowData *data = flow();
    const Element target = flowElementAt(x, y, false);
    if (!data || target.type != Gui::TypeActionGroup) {
        scheduleRefresh();
        return true;
    }
    // Compared before the move, as the ids would agree afterwards. A click on the group the screen
    // is already in changes no record and only focuses that group.
    const bool moves = data->getGroupIdByScreenId(screenId) != target.id;
    if (moves)
        flowMoveIntoGroup(screenId, target.id);
    setFocus({ Gui::TypeActionGroup, target.id, -1 }, false);
    mPressedHandle = -1;
    return moves;
}

bool ObjectActionGraphItem::flowPressActionSelecting(double x, double y)
{
    const TransitionFlowData *data = flow();
    const Element target = flowElementAt(x, y, false);
    const int groupId = mActionSelectingGroupId;
    // Any press that cannot add a screen ends the mode. While picking for group 5, clicks on
    // screens 1 and 2 add both, and a second click on screen 1 stops, since it is already a
    // member.
    if (!data || target.type != Gui::TypeAction || !data->findGroupById(groupId)
        || data->getGroupIdByScreenId(target.id) == groupId) {
        mActionSelectingGroupId = -1;
        setMode(Idle);
        scheduleRefresh();
        return false;
    }
    // The mode stays on: each further click picks one more screen.
    flowMoveIntoGroup(target.id, groupId);
    return true;
}

void ObjectActionGraphItem::flowApplyBoxRect(const Element &box, const QRectF &from, const QRectF &to)
{
    TransitionFlowData *data = flow();
    // Rounded once here, and the group's shift below is taken between two rounded corners, so the
    // members move by the same whole units as their group.
    const QRect rect = to.toRect();
    const QList<QPair<QString, int>> values { { "x", rect.x() }, { "y", rect.y() }, { "width", rect.width() },
                                              { "height", rect.height() } };
    if (box.type == Gui::TypeAction) {
        for (const auto &value : values)
            data->setScreenValue(box.id, value.first, value.second);
        // The screen's link ends follow its new place first. Then its group is fitted around it
        // again, and only after that are the group's link ends updated to the new outline.
        data->updateScreenLinkEndPoints(box.id);
        const int groupId = data->getGroupIdByScreenId(box.id);
        if (data->findGroupById(groupId)) {
            updateGroupGeometry(groupId);
            data->updateGroupLinkEndPoints(groupId);
        }
        return;
    }
    for (const auto &value : values)
        data->setGroupValue(box.id, value.first, value.second);
    data->updateGroupLinkEndPoints(box.id);
    // The members travel with their group, a resize from the left or top edge included.
    const QPoint delta = rect.topLeft() - from.toRect().topLeft();
    if (delta.isNull())
        return;
    const TransitionFlowGroup *group = data->findGroupById(box.id);
    for (int screenId : group->screenIdList) {
        const TransitionFlowScreen *screen = data->findScreenById(screenId);
        if (!screen)
            continue;
        const QPoint at = screen->rect().topLeft() + delta;
        data->setScreenValue(screenId, "x", at.x());
        data->setScreenValue(screenId, "y", at.y());
        data->updateScreenLinkEndPoints(screenId);
    }
}

// The link must exist, which flowDragLinkEnd checks before calling. Everything that can fail is
// worked out before the first write, so an answer of false leaves the link untouched and the
// caller goes on to slide the end.
bool ObjectActionGraphItem::flowStraightenLink(int linkId, double x, double y)
{
    TransitionFlowData *data = flow();
    const TransitionFlowLink *link = data->findLinkById(linkId);
    ActionLinkGeometry::Facing facing;
    QPoint first, last;
    if (!data->getMutualFacingInfo(*link, &facing) || !ActionLinkGeometry::straightEnds(facing, x, y, &first, &last))
        return false;
    // Each end's factor is worked out with the other straight end as its neighbour, not with the
    // link's stored points, which still describe the old course.
    const int firstFactor = data->calcEndPointFactor(linkId, false, last, first);
    const int lastFactor = data->calcEndPointFactor(linkId, true, first, last);
    if (firstFactor < 0 || lastFactor < 0)
        return false;
    data->setLinkEndPointFactor(linkId, firstFactor, lastFactor);
    data->setLinkCoord(linkId, 0, first);
    data->setLinkCoord(linkId, data->findLinkById(linkId)->coordList.size() - 1, last);
    return true;
}

bool ObjectActionGraphItem::flowDragLinkEnd(double x, double y, int modifiers)
{
    TransitionFlowData *data = flow();
    const TransitionFlowLink *link = data->findLinkById(mFocus.id);
    if (!link || link->coordList.isEmpty() || mPressedHandle > 1)
        return false;
    // Handle 0 is the link's first end and handle 1 its last; higher handles are refused above.
    const bool second = mPressedHandle == 1;
    const TransitionFlowScreen *start = data->findStartScreen();
    const auto isStart = [start](int type, int id) { return start && type == kScreen && id == start->id(); };
    // A plain link's end moves onto the screen it is dropped on; a group link's ends stay.
    const Element target = flowElementAt(x, y, true);
    // With the last end of a link from 3 to 7 in hand, screen 3 is refused as it would make a
    // loop, 7 changes nothing, and 9 turns the link into 3 to 9. The first end of a link that
    // leaves the start node cannot be moved to another screen. Whatever is refused here falls
    // through to straightening or sliding.
    if (link->endType[0] == kScreen && link->endType[1] == kScreen && target.isSet() && !isStart(kScreen, target.id)
        && target.id != link->endId[second ? 0 : 1] && target.id != link->endId[second ? 1 : 0]
        && (second || !isStart(link->endType[0], link->endId[0]))) {
        const bool leavesStart = isStart(link->endType[0], link->endId[0]);
        data->changeLink(link->id(), second, kScreen, target.id);
        data->updateActionLinkEndPoints(mFocus.id);
        if (second && leavesStart)
            emit startLinkChanged();
        emit linkChanged();
        mPress = QPointF(x, y);
        return true;
    }
    // With Shift, a link between facing screens goes straight at the mouse.
    if ((modifiers & Qt::ShiftModifier) && flowStraightenLink(mFocus.id, x, y)) {
        mPress = QPointF(x, y);
        return true;
    }
    // Otherwise the end slides along its box's outline towards the mouse.
    const int count = link->coordList.size();
    // The stored point next to the dragged end: with 4 points, index 2 for the last end and index
    // 1 for the first. The clamps keep the index at 0 for a link of a single point.
    const QPoint neighbour = link->coordList.at(second ? std::max(0, count - 2) : std::min(1, count - 1));
    const int factor = data->calcEndPointFactor(link->id(), second, neighbour, QPointF(x, y));
    if (factor < 0)
        return false;
    // The setter takes both factors, so the end that is not dragged is passed back its own.
    data->setLinkEndPointFactor(mFocus.id, second ? link->endPointFactor[0] : factor,
                                second ? factor : link->endPointFactor[1]);
    const QPointF cross = data->getCrossPoint(mFocus.id, second, factor);
    data->setLinkCoord(mFocus.id, second ? count - 1 : 0, QPoint(static_cast<int>(cross.x()), static_cast<int>(cross.y())));
    mPress = QPointF(x, y);
    return true;
}

bool ObjectActionGraphItem::flowCanStart(int type, int id) const
{
    const TransitionFlowData *data = flow();
    if (!data)
        return false;
    // Links cannot start a link. The start node can, being a screen like the others here; it is
    // only barred as a target.
    return (type == Gui::TypeAction && data->findScreenById(id)) || (type == Gui::TypeActionGroup && data->findGroupById(id));
}

void ObjectActionGraphItem::flowReverseLink(int linkId)
{
    TransitionFlowData *data = flow();
    if (!data || !data->findLinkById(linkId))
        return;
    const RecordEdit step("reverseLink");
    data->reverseLink(linkId);
    scheduleRefresh();
}

void ObjectActionGraphItem::flowResetLinkPointFactor()
{
    TransitionFlowData *data = flow();
    const TransitionFlowLink *link = data && mFocus.type == Gui::TypeActionLink ? data->findLinkById(mFocus.id) : nullptr;
    if (!link || link->coordList.isEmpty())
        return;
    // Recorded like every other change of the link, so that an undo brings the bend back.
    const RecordEdit step("resetLinkPointFactor");
    // Any handle other than 0, including none pressed (-1), means the last end.
    const bool second = mPressedHandle != 0;
    const int otherFactor = link->endPointFactor[second ? 0 : 1];
    const int count = link->coordList.size();
    data->setLinkEndPointFactor(mFocus.id, second ? otherFactor : -1, second ? -1 : otherFactor);
    // The chosen end is placed first. The other end is placed again only if it has no factor of
    // its own: resetting the last end of factors (40, 60) gives (40, -1) and moves that end alone,
    // while (-1, 60) becomes (-1, -1) and both ends are worked out anew.
    for (const bool end : { second, !second }) {
        if (end != second && otherFactor != -1)
            continue;
        const QPointF cross = data->getCrossPoint(mFocus.id, end, -1);
        data->setLinkCoord(mFocus.id, end ? count - 1 : 0, QPoint(static_cast<int>(cross.x()), static_cast<int>(cross.y())));
    }
    scheduleRefresh();
}

QImage ObjectActionGraphItem::screenImage(int sceneId)
{
    const auto found = mScreenImages.constFind(sceneId);
    if (found != mScreenImages.constEnd())
        return found.value();
    ProjectData *project = ProjectData::instance();
    const QImage image = project ? SceneImageProvider::sceneImage(*project, QString::number(sceneId)) : QImage();
    // An empty image is kept as well, so a scene without a picture is not asked for again on each
    // drawing while its entry stays. Screens that show the same scene share one image.
    mScreenImages.insert(sceneId, image);
    return image;
}
