#include "TransitionFlowCanvasModel.h"

#include "ProjectData.h"
#include "UndoRedo.h"

#include <QTimer>

namespace {

const int kTypeScreen = 0;

// One undo step around an edit of the flow; a caller's open step takes it in.
template<class Edit>
auto inSequence(const char *name, Edit edit)
{
    UndoRedo *undoRedo = UndoRedo::instance();
    const bool ownStep = undoRedo && !undoRedo->inTransaction();
    if (ownStep)
        undoRedo->beginSequence(name);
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
    if (ProjectData *project = ProjectData::instance())
        connect(project, &ProjectData::projectLoadedChanged, this, &TransitionFlowCanvasModel::changed);
}

void TransitionFlowCanvasModel::scheduleChanged()
{
    if (mChangePending)
        return;
    mChangePending = true;
    QTimer::singleShot(0, this, [this] {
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
        const int groupId = data->getGroupIdByScreenId(screen.id());
        const TransitionFlowGroup *group = groupId >= 0 ? data->findGroupById(groupId) : nullptr;
        if (group && group->isCollapsed())
            continue;
        const QRect rect = screen.rect();
        result.append(QVariantMap { { "id", screen.id() }, { "name", data->getScreenValue(screen.id(), "name") },
                                    { "x", rect.x() }, { "y", rect.y() }, { "width", rect.width() },
                                    { "height", rect.height() }, { "start", screen.isStart() } });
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
    inSequence("moveTransitionFlowScreen", [&] {
        data->setScreenValue(screenId, "x", qMax(0, x));
        data->setScreenValue(screenId, "y", qMax(0, y));
        data->updateScreenLinkEndPoints(screenId);
        const int groupId = data->getGroupIdByScreenId(screenId);
        if (groupId >= 0)
            data->updateGroupSize(groupId);
        return 0;
    });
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
        data->updateGroupLinkEndPoints(groupId);
        return 0;
    });
    emit changed();
}

int TransitionFlowCanvasModel::appendLink(int screenId1, int screenId2)
{
    TransitionFlowData *data = flow();
    if (!data || screenId1 == screenId2 || !data->findScreenById(screenId1) || !data->findScreenById(screenId2))
        return -1;
    const int linkId = inSequence("appendNewTransitionFlowLink",
                                  [&] { return data->appendNewLink(kTypeScreen, screenId1, kTypeScreen, screenId2); });
    emit changed();
    return linkId;
}
