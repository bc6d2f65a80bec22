/*
 * Turns the project's flow data into plain variant lists for drawing and writes edits back to it.
 * An edit checks its ids and indexes first, then changes the data inside inSequence() and emits
 * changed(), upon which a view can read the lists again. Changes reported by the flow data itself
 * also lead to changed(), but gathered through a zero timer. The object keeps no copy of the flow,
 * so each call works on the current project.
 */
#include "TransitionFlowCanvasModel.h"

#include "ProjectData.h"
#include "ProjectData/TransitionFlowData.h"
#include "UndoRedo.h"

#include <QTimer>

namespace {

const int kTypeScreen = 0;

// One undo step around an edit of the flow; a caller's open step takes it in.
template<class Edit>
auto inSequence(const char *name, Edit edit)
{
    UndoRedo *undoRedo = UndoRedo::instance();
    // Decided before the edit runs: a sequence opened elsewhere must also be closed there, so
    // endSequence() is called only for a sequence begun here.
    const bool ownStep = undoRedo && !undoRedo->inTransaction();
    if (ownStep)
        undoRedo->beginSequence(name);
    // The result is stored in a variable, so an edit must return a value. That is why edits with
    // nothing to report return 0.
    const auto result = edit();
    if (ownStep)
        undoRedo->endSequence();
    return result;
}

} // namespace

TransitionFlowCanvasModel::TransitionFlowCanvasModel(QObject *parent)
    : QObject(parent)
{
    if (TransitionFlowData *data = flow())
        connect(data, &TransitionFlowData::changed, this, &TransitionFlowCanvasModel::scheduleChanged);
    // Loading goes straight to changed(), without the delay used for changes of the flow data.
    if (ProjectData *project = ProjectData::instance())
        connect(project, &ProjectData::projectLoadedChanged, this, &TransitionFlowCanvasModel::changed);
}

void TransitionFlowCanvasModel::scheduleChanged()
{
    // The first notice arms the timer and later ones are dropped until it fires: five notices in
    // one pass of the event loop give one changed().
    if (mChangePending)
        return;
    mChangePending = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the signal, so that a flow change made by a receiver can arm a new timer
        // instead of being swallowed.
        mChangePending = false;
        emit changed();
    });
}

TransitionFlowData *TransitionFlowCanvasModel::flow() const
{
    ProjectData *project = ProjectData::instance();
    return project ? &project->transitionFlowData() : nullptr;
}

QVariantList TransitionFlowCanvasModel::screens() const
{
    QVariantList result;
    const TransitionFlowData *data = flow();
    if (!data)
        return result;
    for (const TransitionFlowScreen &screen : data->flowScreenList) {
        // A negative group id means that the screen is in no group, and such a screen is listed
        // whatever the groups' state.
        const int groupId = data->getGroupIdByScreenId(screen.id());
        const TransitionFlowGroup *group = groupId >= 0 ? data->findGroupById(groupId) : nullptr;
        if (group && group->isCollapsed())
            continue;
        const QRect rect = screen.rect();
        // sceneId is the scene's menu id only for a scene that is not the start; otherwise it is
        // -1.
        result.append(QVariantMap { { "id", screen.id() }, { "name", data->getScreenValue(screen.id(), "name") },
                                    { "x", rect.x() }, { "y", rect.y() }, { "width", rect.width() },
                                    { "height", rect.height() }, { "start", screen.isStart() },
                                    { "sceneId", screen.isScene() && !screen.isStart() ? screen.sceneMenuId() : -1 } });
    }
    return result;
}

QVariantList TransitionFlowCanvasModel::links() const
{
    QVariantList result;
    const TransitionFlowData *data = flow();
    if (!data)
        return result;
    for (const TransitionFlowLink &link : data->flowLinkList) {
        if (!link.isVisible())
            continue;
        QVariantList points;
        // Coordinates lie flat in pairs, so point i is found at positions 2i and 2i + 1.
        for (const QPoint &point : link.coordList)
            points << point.x() << point.y();
        result.append(QVariantMap { { "id", link.id() }, { "linkType", link.intField("linkType") },
                                    { "points", points } });
    }
    return result;
}

QVariantList TransitionFlowCanvasModel::groups() const
{
    QVariantList result;
    const TransitionFlowData *data = flow();
    if (!data)
        return result;
    for (const TransitionFlowGroup &group : data->flowGroupList) {
        result.append(QVariantMap { { "id", group.id() }, { "name", group.field("name") },
                                    { "x", group.field("x") }, { "y", group.field("y") },
                                    { "width", group.field("width") }, { "height", group.field("height") },
                                    { "collapsed", group.isCollapsed() } });
    }
    return result;
}

void TransitionFlowCanvasModel::moveScreen(int screenId, int x, int y)
{
    TransitionFlowData *data = flow();
    if (!data || !data->findScreenById(screenId))
        return;
    // The new position is written before the link ends and the enclosing group's size are updated,
    // and all of it shares one undo step. Negative coordinates are cut to the border: (-5, 40)
    // becomes (0, 40).
    inSequence("moveTransitionFlowScreen", [&] {
        data->setScreenValue(screenId, "x", qMax(0, x));
        data->setScreenValue(screenId, "y", qMax(0, y));
        data->updateScreenLinkEndPoints(screenId);
        const int groupId = data->getGroupIdByScreenId(screenId);
        if (groupId >= 0)
            data->updateGroupSize(groupId);
        return 0;
    });
    // This direct signal leaves mChangePending alone, so a gathered one may still follow from the
    // timer.
    emit changed();
}

void TransitionFlowCanvasModel::moveGroup(int groupId, int x, int y)
{
    TransitionFlowData *data = flow();
    if (!data || !data->findGroupById(groupId))
        return;
    inSequence("moveTransitionFlowGroup", [&] {
        data->setGroupValue(groupId, "x", qMax(0, x));
        data->setGroupValue(groupId, "y", qMax(0, y));
        // Link ends are updated only after both coordinates of the box are in place.
        data->updateGroupLinkEndPoints(groupId);
        return 0;
    });
    emit changed();
}

int TransitionFlowCanvasModel::appendLink(int screenId1, int screenId2)
{
    TransitionFlowData *data = flow();
    // Both screens must exist and differ, so a link from a screen to itself is refused with -1.
    if (!data || screenId1 == screenId2 || !data->findScreenById(screenId1) || !data->findScreenById(screenId2))
        return -1;
    const int linkId = inSequence("appendNewTransitionFlowLink",
                                  [&] { return data->appendNewLink(kTypeScreen, screenId1, kTypeScreen, screenId2); });
    emit changed();
    return linkId;
}

int TransitionFlowCanvasModel::screenAt(const QPoint &point) const
{
    // Searching the list from screens() keeps those in a collapsed group from being hit. Where
    // screens overlap, the earlier one in the list wins.
    for (const QVariant &entry : screens()) {
        const QVariantMap screen = entry.toMap();
        const QRect rect(screen.value("x").toInt(), screen.value("y").toInt(), screen.value("width").toInt(),
                         screen.value("height").toInt());
        if (rect.contains(point))
            return screen.value("id").toInt();
    }
    return -1;
}

bool TransitionFlowCanvasModel::isBend(int linkId, int index) const
{
    const TransitionFlowData *data = flow();
    const TransitionFlowLink *link = data ? data->findLinkById(linkId) : nullptr;
    // With four points, indexes 1 and 2 are bends while 0 and 3 are ends; a link of two points has
    // none. True also implies that the flow and the link exist, which moveBend() and removeBend()
    // rely on.
    return link && index > 0 && index < link->coordList.size() - 1;
}

int TransitionFlowCanvasModel::insertBend(int linkId, int segment, int x, int y)
{
    TransitionFlowData *data = flow();
    const TransitionFlowLink *link = data ? data->findLinkById(linkId) : nullptr;
    // A link of n points has n - 1 segments, so the last valid segment is n - 2.
    if (!link || segment < 0 || segment >= link->coordList.size() - 1)
        return -1;
    TransitionFlowLink bent = *link;
    // The edit is made on a copy and handed over whole by setLink(). For points A, B, C and
    // segment 1, the new point goes in at index 2, between B and C.
    bent.coordList.insert(segment + 1, QPoint(qMax(0, x), qMax(0, y)));
    inSequence("insertTransitionFlowLinkBend", [&] {
        data->setLink(linkId, bent);
        return 0;
    });
    emit changed();
    return segment + 1;
}

void TransitionFlowCanvasModel::moveBend(int linkId, int index, int x, int y)
{
    TransitionFlowData *data = flow();
    if (!isBend(linkId, index))
        return;
    inSequence("moveTransitionFlowLinkBend", [&] {
        data->setLinkCoord(linkId, index, QPoint(qMax(0, x), qMax(0, y)));
        data->updateActionLinkEndPoints(linkId);
        return 0;
    });
    emit changed();
}

void TransitionFlowCanvasModel::removeBend(int linkId, int index)
{
    TransitionFlowData *data = flow();
    if (!isBend(linkId, index))
        return;
    // isBend() has already found this link, so the lookup is dereferenced without a further check.
    TransitionFlowLink straightened = *data->findLinkById(linkId);
    straightened.coordList.removeAt(index);
    inSequence("removeTransitionFlowLinkBend", [&] {
        data->setLink(linkId, straightened);
        return 0;
    });
    emit changed();
}

bool TransitionFlowCanvasModel::moveLinkEnd(int linkId, bool second, int x, int y)
{
    TransitionFlowData *data = flow();
    const TransitionFlowLink *link = data ? data->findLinkById(linkId) : nullptr;
    // The neighbour of the moved end is needed below, hence at least two points.
    if (!link || link->coordList.size() < 2 || data->isStartLink(*link))
        return false;
    const QPoint point(x, y);
    const int screenId = screenAt(point);
    if (screenId < 0)
        return false;
    // The flag doubles as an array index: false is end 0, true is end 1, and !second is the
    // opposite end.
    const bool ownScreen = link->endType[second] == kTypeScreen && link->endId[second] == screenId;
    if (!ownScreen) {
        const TransitionFlowScreen *screen = data->findScreenById(screenId);
        const bool otherEnd = link->endType[!second] == kTypeScreen && link->endId[!second] == screenId;
        // Taking the screen of the opposite end would join a screen to itself, which appendLink()
        // refuses as well.
        if (!screen || screen->isStart() || otherEnd)
            return false;
        inSequence("changeTransitionFlowLink", [&] {
            data->changeLink(linkId, second, kTypeScreen, screenId);
            data->updateActionLinkEndPoints(linkId);
            return 0;
        });
        emit changed();
        return true;
    }
    // The end moves along its outline to where the line from its neighbour meets it.
    const int n = link->coordList.size();
    // With four points the second end has its neighbour at index 2 and the first end at index 1.
    // With two points the neighbour is simply the other end.
    const QPoint neighbour = link->coordList[second ? n - 2 : 1];
    const int factor = data->calcEndPointFactor(linkId, second, neighbour, point);
    // A negative factor means that no place on the outline was found, and the link stays as it
    // was.
    if (factor < 0)
        return false;
    // Both factors are set in one call, so the end that stays put passes its present value again.
    const int first = second ? link->endPointFactor[0] : factor;
    const int last = second ? factor : link->endPointFactor[1];
    inSequence("setTransitionFlowLinkEndPointFactor", [&] {
        data->setLinkEndPointFactor(linkId, first, last);
        data->updateActionLinkEndPoints(linkId);
        return 0;
    });
    emit changed();
    return true;
}
