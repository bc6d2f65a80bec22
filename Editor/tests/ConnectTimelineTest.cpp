#include "ActionGraphFixture.h"
#include "MessageCapture.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/ObjectUpkeep.h"

namespace {

using namespace actiongraph;

// An animation whose first motion's first direction has the given timelines: [id, type] each.
AnimationData *animationWith(int id, const QJsonArray &timelines)
{
    QJsonArray infos;
    for (const QJsonValue &timeline : timelines) {
        const QJsonArray pair = timeline.toArray();
        infos.append(QJsonObject { { "id", pair.at(0) }, { "name", "t" }, { "timelineType", pair.at(1) },
                                   { "areaList", QJsonArray() } });
    }
    const QJsonObject direction { { "id", 1 }, { "name", "Down" }, { "timelineInfoList", infos },
                                  { "frameList", QJsonArray() } };
    const QJsonObject motion { { "id", 1 }, { "name", "Walk" }, { "directionList", QJsonArray { direction } } };
    return AnimationData::fromJson(JsonWrapper(QJsonObject { { "id", id }, { "name", "anim" }, { "type", 0 },
                                                             { "folder", false }, { "resourceInfoList", QJsonArray() },
                                                             { "motionList", QJsonArray { motion } } }));
}

} // namespace

TEST(ConnectTimeline, OnlyConnectionTimelinesOfTheFirstDirectionCount)
{
    UndoRedo undoRedo;
    ProjectData project;
    QJsonObject json = objectJson({}, {}, {});
    json.insert("animationId", 2);
    ObjectData *object = ObjectData::fromJson(JsonWrapper(json));
    ASSERT_TRUE(object);
    project.collection<ObjectData>().appendData(object);
    AnimationData *animation = animationWith(2, { QJsonArray { 4, 3 }, QJsonArray { 6, 0 } });
    ASSERT_TRUE(animation);
    project.collection<AnimationData>().appendData(animation);

    EXPECT_TRUE(ObjectUpkeep::hasConnectTimeline(5, 5, 4));
    EXPECT_TRUE(ObjectUpkeep::hasConnectTimeline(-2, 5, 4)) << "the object itself";
    EXPECT_FALSE(ObjectUpkeep::hasConnectTimeline(5, 5, 5));
    EXPECT_FALSE(ObjectUpkeep::hasConnectTimeline(5, 5, 6)) << "a wall timeline is no connection";

    MessageCapture messages;
    object->assignField("animationId", -1);
    EXPECT_FALSE(ObjectUpkeep::hasConnectTimeline(5, 5, 4));
    EXPECT_TRUE(messages.warnings().isEmpty()) << "no animation is no fault";
    object->assignField("animationId", 9);
    EXPECT_FALSE(ObjectUpkeep::hasConnectTimeline(5, 5, 4));
    EXPECT_FALSE(ObjectUpkeep::hasConnectTimeline(8, 5, 4));
    EXPECT_EQ(messages.count("animationData not found"), 1);
    EXPECT_EQ(messages.count("objectData not found"), 1);
}
