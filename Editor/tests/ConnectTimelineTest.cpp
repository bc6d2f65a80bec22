/*
 * Checks how objects use the connection timelines of their animation. A helper builds a small
 * animation from pairs of timeline id and type, and each test links it to an object through
 * animationId 2 inside a ProjectData. The first test looks timelines up through ObjectUpkeep; the
 * second deletes one from the animation and follows the change into the object's commands and
 * settings, and back again through undo.
 */
#include "ActionGraphFixture.h"
#include "MessageCapture.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/ObjConnectSetting.h"
#include "ProjectData/ObjEffectSetting.h"
#include "ProjectData/ObjViewportLightSetting.h"
#include "ProjectData/ObjectUpkeep.h"

#include <QUndoStack>

namespace {

using namespace actiongraph;

// An animation whose first motion's first direction has the given timelines: [id, type] each.
AnimationData *animationWith(int id, const QJsonArray &timelines)
{
    // Each pair becomes one timeline with no areas. In these tests type 3 is a connection timeline
    // and type 0 a wall timeline.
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

// The object's id is 5. An id of -2 in the first argument stands for the object given in the
// second, so (-2, 5, 4) finds the same timeline as (5, 5, 4).
TEST(ConnectTimeline, OnlyConnectionTimelinesOfTheFirstDirectionCount)
{
    UndoRedo undoRedo;
    ProjectData project;
    QJsonObject json = objectJson({}, {}, {});
    json.insert("animationId", 2);
    ObjectData *object = ObjectData::fromJson(JsonWrapper(json));
    ASSERT_TRUE(object);
    project.collection<ObjectData>().appendData(object);
    // Timeline 6 exists but has type 0, so looking it up must fail on its type, while looking up 5
    // fails because there is no such id.
    AnimationData *animation = animationWith(2, { QJsonArray { 4, 3 }, QJsonArray { 6, 0 } });
    ASSERT_TRUE(animation);
    project.collection<AnimationData>().appendData(animation);

    EXPECT_TRUE(ObjectUpkeep::hasConnectTimeline(5, 5, 4));
    EXPECT_TRUE(ObjectUpkeep::hasConnectTimeline(-2, 5, 4)) << "the object itself";
    EXPECT_FALSE(ObjectUpkeep::hasConnectTimeline(5, 5, 5));
    EXPECT_FALSE(ObjectUpkeep::hasConnectTimeline(5, 5, 6)) << "a wall timeline is no connection";

    // Starts capturing only now, so the counts at the end cover just the lookups below.
    MessageCapture messages;
    object->assignField("animationId", -1);
    EXPECT_FALSE(ObjectUpkeep::hasConnectTimeline(5, 5, 4));
    EXPECT_TRUE(messages.warnings().isEmpty()) << "no animation is no fault";
    // Unlike -1, which means no animation and stays silent, 9 names an animation the project lacks
    // and must give a warning.
    object->assignField("animationId", 9);
    EXPECT_FALSE(ObjectUpkeep::hasConnectTimeline(5, 5, 4));
    // Object 8 does not exist, so the lookup ends there with its own warning. That is why the
    // animation warning is still counted once, not twice.
    EXPECT_FALSE(ObjectUpkeep::hasConnectTimeline(8, 5, 4));
    EXPECT_EQ(messages.count("animationData not found"), 1);
    EXPECT_EQ(messages.count("objectData not found"), 1);
}

// Connection point 4 is used in four places of different kinds and point 6 in two, so the test
// sees both that every use of 4 is cleared and that 6 is left alone.
TEST(ConnectTimeline, DeletingAConnectionTimelineClearsTheObjectsReferencesInOneStep)
{
    UndoRedo undoRedo;
    ProjectData project;
    QJsonObject act = action(1, 0, 0, 64, 64);
    act.insert("objCommandList",
               QJsonArray { QJsonObject { { "id", 1 }, { "commandType", 2 },
                                          { "objectCreate", QJsonObject { { "objectId", -1 }, { "connectId", 4 } } } },
                            QJsonObject { { "id", 2 }, { "commandType", 9 },
                                          { "bulletFire", QJsonObject { { "connectId", 6 } } } } });
    QJsonObject json = objectJson({ act }, {}, {});
    json.insert("animationId", 2);
    json.insert("effectSettingList", QJsonArray { QJsonObject { { "id", 1 }, { "connectionId", 4 } } });
    json.insert("connectSettingList", QJsonArray { QJsonObject { { "id", 3 }, { "connectionId", 4 } },
                                                   QJsonObject { { "id", 4 }, { "connectionId", 6 } } });
    json.insert("viewportLightSettingList", QJsonArray { QJsonObject { { "id", 1 }, { "connectionId", 4 } } });
    ObjectData *object = ObjectData::fromJson(JsonWrapper(json));
    ASSERT_TRUE(object);
    project.collection<ObjectData>().appendData(object);
    AnimationData *animation = animationWith(2, { QJsonArray { 4, 3 }, QJsonArray { 6, 3 } });
    ASSERT_TRUE(animation);
    project.collection<AnimationData>().appendData(animation);

    // Reads the live object on every call, in a fixed order: the two commands, the effect setting,
    // the two connect settings, the viewport light setting. The expected lists below follow that
    // order.
    auto references = [&] {
        QList<int> ids;
        for (const ObjCommand &command : object->actionList[0].objCommandList)
            ids.append(command.getValue("connectId").toInt());
        ids.append(object->effectSettingList[0].intField("connectionId"));
        for (const ObjConnectSetting &setting : object->connectSettingList)
            ids.append(setting.intField("connectionId"));
        ids.append(object->viewportLightSettingList[0].intField("connectionId"));
        return ids;
    };
    ASSERT_EQ(references(), (QList<int> { 4, 6, 4, 4, 6, 4 }));
    // The stack may already hold steps, so the test compares with this count instead of a fixed
    // number.
    const int steps = undoRedo.undoStack()->count();
    animation->deleteConnectionTimeline(4);
    EXPECT_EQ(references(), (QList<int> { -1, 6, -1, -1, 6, -1 })) << "only connection point 4 is cleared";
    EXPECT_EQ(animation->motionList[0].directionList[0].timelineInfoList.size(), 1);
    // Deleting the timeline and clearing four references must make a single step; otherwise the
    // one undo below would bring back just part of it.
    EXPECT_EQ(undoRedo.undoStack()->count(), steps + 1);
    undoRedo.undo();
    EXPECT_EQ(references(), (QList<int> { 4, 6, 4, 4, 6, 4 }));
    EXPECT_EQ(animation->motionList[0].directionList[0].timelineInfoList.size(), 2);
}
