#include "ActionGraphFixture.h"
#include "quick/ObjectActionGraphItem.h"

namespace {

using namespace actiongraph;

class ObjectActionGraphItemTest : public ActionGraphTestBase
{
protected:
    static QList<int> ids(const QVariantList &list)
    {
        QList<int> result;
        for (const QVariant &item : list)
            result.append(item.toMap().value("id").toInt());
        return result;
    }
};

} // namespace

TEST_F(ObjectActionGraphItemTest, ShowsWhatIsDrawnOfTheChosenObjectOnly)
{
    QJsonObject withShortcuts = action(1, 0, 0, 120, 60);
    withShortcuts.insert("shortcutList", QJsonArray { QJsonObject { { "x", 0.0 }, { "y", 100.0 }, { "width", 60.0 },
                                                                    { "height", 30.0 } } });
    QJsonObject hidden = link(2, end(A, 2), end(A, 3), 0);
    hidden.insert("visible", false);
    load(objectJson({ withShortcuts, action(2, 200, 0, 120, 60), action(3, 400, 0, 120, 60) },
                    { link(1, end(A, 1), end(A, 2), 0), hidden }, { group(7, { 3 }, true) }));

    ObjectActionGraphItem item;
    EXPECT_TRUE(item.actions().isEmpty()) << "no object chosen";
    item.setObjectId(5);
    const QVariantList actions = item.actions();
    EXPECT_EQ(ids(actions), QList<int>({ 1, 2 })) << "an action inside a collapsed group is not drawn";
    const QVariantList shortcuts = actions.at(0).toMap().value("shortcuts").toList();
    ASSERT_EQ(shortcuts.size(), 1);
    EXPECT_EQ(shortcuts.at(0).toMap().value("y").toDouble(), 100.0);
    EXPECT_EQ(ids(item.links()), QList<int>({ 1 })) << "a hidden link is not drawn";
    EXPECT_EQ(ids(item.groups()), QList<int>({ 7 }));
    EXPECT_TRUE(item.groups().at(0).toMap().value("collapsed").toBool());
    item.setObjectId(99);
    EXPECT_TRUE(item.actions().isEmpty() && item.links().isEmpty()) << "an object that is not there shows nothing";
}
