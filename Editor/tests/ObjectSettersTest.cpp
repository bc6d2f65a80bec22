#include "ActionGraphFixture.h"
#include "MessageCapture.h"
#include "ProjectData/AnimationData.h"

namespace {

using namespace actiongraph;

QJsonObject motion(int id, const char *name)
{
    return { { "id", id }, { "name", name }, { "directionList", QJsonArray() } };
}

QJsonObject animation(int id, const QJsonArray &motions)
{
    return { { "id", id }, { "name", "anim" }, { "type", 0 }, { "resourceInfoList", QJsonArray() }, { "motionList", motions } };
}

class ObjectSettersTest : public ActionGraphTestBase
{
protected:
    void SetUp() override
    {
        QJsonObject first = action(1, 0, 0, 64, 64);
        first.insert("animMotionId", 4);
        QJsonObject second = action(2, 100, 0, 64, 64);
        second.insert("animMotionId", 3);
        QJsonObject third = action(3, 200, 0, 64, 64);
        QJsonObject json = objectJson({ first, second, third }, { link(1, end(A, 1), end(A, 2), 0) }, {});
        json.insert("animationId", 7);
        load(json);
        for (const QJsonObject &anim : { animation(7, { motion(3, "Idle"), motion(4, "Walk") }),
                                         animation(8, { motion(1, "Walk"), motion(2, "Run") }) })
        {
            AnimationData *data = AnimationData::fromJson(JsonWrapper(anim));
            ASSERT_TRUE(data);
            project.collection<AnimationData>().appendData(data);
        }
    }

    int motionOf(int actionId) { return object->getAction(actionId)->intField("animMotionId"); }
};

} // namespace

TEST_F(ObjectSettersTest, ANewAnimationTakesTheActionsToMotionsOfTheSameNameInOneStep)
{
    undoRedo.beginSequence("setObjectValue");
    project.setObjectDataValue(5, "animationId", 8);
    undoRedo.endSequence();
    EXPECT_EQ(object->field("animationId").toInt(), 8);
    EXPECT_EQ(motionOf(1), 1) << "Walk is found by name";
    EXPECT_EQ(motionOf(2), -1) << "Idle has no namesake";
    EXPECT_EQ(motionOf(3), -1);

    undoRedo.undo();
    EXPECT_EQ(object->field("animationId").toInt(), 7);
    EXPECT_EQ(motionOf(1), 4);
    EXPECT_EQ(motionOf(2), 3);

    const int steps = undoRedo.undoStack()->count();
    project.setObjectDataValue(5, "animationId", 7);
    EXPECT_EQ(undoRedo.undoStack()->count(), steps) << "the current animation changes nothing";
}

TEST_F(ObjectSettersTest, LinksAreReplacedWholeAndTheirElementsOneByOne)
{
    ObjActionLink replacement = *object->getActionLink(1);
    replacement.setField("memo", "new");
    replacement.setField("priority", 3);
    undoRedo.beginSequence("setLink");
    object->setLink(1, replacement);
    undoRedo.endSequence();
    EXPECT_EQ(object->getActionLink(1)->textField("memo"), "new");
    undoRedo.undo();
    EXPECT_EQ(object->getActionLink(1)->textField("memo"), "");
    object->setLink(99, replacement);

    ObjActionLink *link = object->getActionLink(1);
    LinkInputCondition input;
    input.setField("id", 4);
    link->inputConditionList.append(input);
    ObjActionLinkCondition wall;
    wall.setField("id", 2);
    wall.setField("type", 0);
    ObjActionLinkCondition near;
    near.setField("id", 3);
    near.setField("type", 7);
    link->linkConditionList = { wall, near };

    undoRedo.beginSequence("setItem");
    project.setObjectActionLinkItemArrayItemValue(5, 1, "inputConditionList", 0, "keyId", 12);
    project.setObjectActionLinkItemArrayItemValue(5, 1, "linkConditionList", 0, "condAnd", false);
    undoRedo.endSequence();
    EXPECT_EQ(link->inputConditionList.at(0).intField("operationKeyId"), 12);
    EXPECT_FALSE(link->linkConditionList.at(0).boolField("condAnd"));
    undoRedo.undo();
    EXPECT_NE(link->inputConditionList.at(0).intField("operationKeyId"), 12);

    const struct {
        const char *list;
        int index;
        const char *warning;
    } refused[] = { { "linkConditionList", 1, "Unimplemented type" }, { "inputConditionList", 1, "out of index" },
                    { "linkConditionList", -1, "out of index" }, { "coordList", 0, "unknown propertyName" } };
    for (const auto &r : refused) {
        MessageCapture capture;
        project.setObjectActionLinkItemArrayItemValue(5, 1, r.list, r.index, "condAnd", false);
        EXPECT_TRUE(capture.hasWarning(r.warning)) << r.list << r.index;
    }
}

TEST_F(ObjectSettersTest, TheInitialActionJumpsToTheAction)
{
    undoRedo.beginSequence("initial");
    project.setObjectDataValue(5, "initialActionId", 2);
    undoRedo.endSequence();
    EXPECT_EQ(object->field("initialActionId").toInt(), 2);
    undoRedo.undo();
    EXPECT_NE(object->field("initialActionId").toInt(), 2);
}
