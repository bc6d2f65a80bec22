#include "ObjectData.h"

#include "ActionGraphUpkeep.h"
#include "AnimationData.h"
#include "ProjectData.h"
#include "RecordEdit.h"
#include "quick/ActionGraphChanges.h"
#include "quick/Gui.h"
#include "quick/ReferrerListModel.h"
#include "tool/PropertyHash.h"

// The setters of an object that do more than set one value: they follow their change through
// the data that depends on it.

namespace {

const int kConnectTimeline = 3;

// The first motion of the animation with that name, else -1.
int motionIdByName(AnimationData *animation, const QString &name)
{
    if (!animation)
        return -1;
    for (const AnimMotion &motion : animation->motionList) {
        if (motion.textField("name") == name)
            return motion.id();
    }
    return -1;
}

// The connection timelines of the first direction of the first motion; none when there is none.
QList<AnimDirection::TimelineInfo> connectionTimelines(AnimationData *animation)
{
    AnimMotion *motion = animation && !animation->motionList.isEmpty() ? &animation->motionList.first() : nullptr;
    if (!motion || motion->directionList.isEmpty())
        return {};
    QList<AnimDirection::TimelineInfo> timelines;
    for (const AnimDirection::TimelineInfo &timeline : motion->directionList.first().timelineInfoList) {
        if (timeline.intField("timelineType") == kConnectTimeline)
            timelines.append(timeline);
    }
    return timelines;
}

} // namespace

void ObjectData::setAnimationId(int animationId)
{
    const int current = field("animationId").toInt();
    if (animationId == current)
        return;
    std::unique_ptr<RecordEdit> edit(RecordEdit::isRecorded(this) ? new RecordEdit("setAnimationId") : nullptr);
    TreeDataTemplate<AnimationData> &animations = ProjectData::instance()->collection<AnimationData>();
    AnimationData *oldAnimation = animations.getData(current);
    AnimationData *newAnimation = animations.getData(animationId);
    // A motion keeps its place when the new animation has one of the same name.
    auto newMotionId = [&](int motionId) {
        AnimMotion *motion = oldAnimation ? oldAnimation->getMotion(motionId) : nullptr;
        return motion ? motionIdByName(newAnimation, motion->textField("name")) : -1;
    };
    auto remap = [&](const ObjAction &action, const QVariantMap &keys, const QVariantMap &jump) {
        const int motionId = action.intField("animMotionId");
        const int mapped = motionId >= 0 ? newMotionId(motionId) : motionId;
        if (mapped == motionId)
            return;
        PropertyHash target("target", "animMotionId");
        for (auto it = keys.begin(); it != keys.end(); ++it)
            target.insert(it.key(), it.value());
        modify(target, mapped, jump);
    };
    for (const ObjAction &action : QList<ObjAction>(actionList)) {
        const int actionId = action.intField("id");
        remap(action, { { "actionId", actionId } }, { { "objectActionProgram", true }, { "actionId", actionId } });
    }
    // A common action's action box is shown on the common actions' tab, as part 1 of its setting.
    for (const ObjCommonActionSetting &setting : QList<ObjCommonActionSetting>(commonActionSettingList)) {
        const int settingId = setting.intField("id");
        remap(setting.objAction, { { "actionId", settingId }, { "commonActionSetting", true } },
              ObjCommonActionSetting::jumpKeys(settingId, 1));
    }

    // A connection point goes to the new one of the same name.
    QHash<int, int> connections { { -1, -1 } };
    const QList<AnimDirection::TimelineInfo> newTimelines = connectionTimelines(newAnimation);
    for (const AnimDirection::TimelineInfo &timeline : connectionTimelines(oldAnimation)) {
        int mapped = -1;
        for (const AnimDirection::TimelineInfo &candidate : newTimelines) {
            if (candidate.textField("name") == timeline.textField("name")) {
                mapped = candidate.id();
                break;
            }
        }
        connections.insert(timeline.id(), mapped);
    }
    ReferrerListModel::removeObjectConnectionPointReference(id, connections);
    modify(PropertyHash("target", "animationId"), animationId);
}

void ObjectData::setInitialActionId(int actionId)
{
    if (actionId == field("initialActionId").toInt())
        return;
    modify(PropertyHash("target", "initialActionId"), actionId, { { "objectActionProgram", true }, { "actionId", actionId } });
}

void ObjectData::setLink(int linkId, const ObjActionLink &link)
{
    int index = -1;
    for (int i = 0; i < actionLinkList.size() && index < 0; i++) {
        if (actionLinkList.at(i).intField("id") == linkId)
            index = i;
    }
    if (index < 0)
        return;
    PropertyHash target("target", "setLink");
    target.insert("linkIndex", index);
    std::unique_ptr<RecordEdit> edit(RecordEdit::isRecorded(this) ? new RecordEdit("setLink") : nullptr);
    if (edit)
        modify(target, link.toJson(QString(), false), { { "objectActionProgram", true } });
    else
        actionLinkList[index] = link;
    ActionGraphUpkeep(*this).updateActionLinkEndPoints(linkId);
    ActionGraphChanges::notifyGraphItemChanged(Gui::TypeActionLink, linkId, -1);
}
