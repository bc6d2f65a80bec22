#include "ActionGraphFixture.h"

// The object actions that the pickers of other pages offer.
class ProjectDataObjectActionsTest : public actiongraph::ActionGraphTestBase
{
};

TEST_F(ProjectDataObjectActionsTest, ActionsAreListedInOrderWithTheirNames)
{
    using namespace actiongraph;
    load(objectJson({ action(4, 0, 0, 32, 32), action(2, 64, 0, 32, 32) }, {}, { group(1, { 2 }) }));
    EXPECT_EQ(project.getObjectActionIdList(5), QList<int>({ 4, 2 }));
    EXPECT_TRUE(project.getObjectCommonActionIdList(5).isEmpty());
    EXPECT_EQ(project.getObjectActionValue(5, 2, "name").toString(), "action 2");
    EXPECT_EQ(project.getObjectActionValue(5, 2, "groupId").toInt(), 1);
    EXPECT_EQ(project.getObjectActionValue(5, 4, "groupId").toInt(), -1);

    EXPECT_TRUE(project.getObjectActionIdList(99).isEmpty()) << "an unknown object has no actions";
    EXPECT_TRUE(project.getObjectActionIdList(-1).isEmpty());
    EXPECT_EQ(project.getObjectActionValue(5, 77, "name"), ObjAction().getValue("name"));
    EXPECT_EQ(project.getObjectActionValue(99, 2, "groupId").toInt(), -1);
}
