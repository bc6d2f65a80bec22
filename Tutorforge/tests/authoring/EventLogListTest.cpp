/*
 * Covers the event log from the editor's messages to the lists that show them. The model tests
 * fill the two list models directly; the link test sends messages through the companion fixture
 * and counts the manager's signals, once with the authoring setting and once without.
 */
#include "../CompanionFixture.h"
#include "AuthoringSetting.h"
#include "quick/TutorialEventListModel.h"
#include "quick/TutorialRaisedHandListModel.h"

#include <QSignalSpy>

#include <optional>
#include <string>

namespace {

// Reads the default display role of the first column, top to bottom.
QStringList rows(const QStandardItemModel &model)
{
    QStringList list;
    for (int r = 0; r < model.rowCount(); r++)
        list.append(model.index(r, 0).data().toString());
    return list;
}

} // namespace

TEST(EventLogListTest, TaggedLinesReadAsTheirWords)
{
    TutorialEventListModel model;
    // Tags are dropped and entities decoded, so "&lt;name&gt;" ends up as "<name>" and is not
    // taken for a tag.
    const struct {
        const char *html;
        const char *text;
    } cases[] = {
        { "<font color=\"#ff0000\">Clicked</font> <font color=\"blue\">SceneList</font>", "Clicked SceneList" },
        { "<b>Typed</b> &quot;a &amp; b&quot; &lt;name&gt;", "Typed \"a & b\" <name>" },
        { "plain", "plain" },
        { "", "" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(model.getTagStrippedText(c.html), QString(c.text)) << c.html;
}

TEST(EventLogListTest, EventLinesAppendUntilCleared)
{
    TutorialEventListModel model;
    EXPECT_EQ(model.roleNames().value(model.roleName()), "name");
    for (const char *line : { "one", "<i>two</i>", "three" })
        model.addEventText(line);
    // Lines are stored with their tags; stripping is a separate call.
    EXPECT_EQ(rows(model), QStringList({ "one", "<i>two</i>", "three" }));
    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
    model.addEventText("four");
    // This model keeps no list to refill from, so a refresh empties it, "four" included.
    model.refresh();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(EventLogListTest, RaisedHandsKeepTheirListThroughAClear)
{
    TutorialRaisedHandListModel model;
    EXPECT_EQ(model.rowCount(), 0);
    model.setTextList({ "SceneList", "ObjectTab" });
    model.refresh();
    EXPECT_EQ(rows(model), QStringList({ "SceneList", "ObjectTab" }));
    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
    // The clear took away the rows but not the list given to setTextList, from which refresh
    // builds them again.
    model.refresh();
    EXPECT_EQ(rows(model), QStringList({ "SceneList", "ObjectTab" }));
}

// In the authoring setting (true) the editor's reports reach the event dialog's models through
// the manager's signals; the shipped companion (false), which has no event dialog, ignores them.
class EventLogLinkTest : public CompanionFixture, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        // Switched on before the base set-up, so everything created there already runs in the
        // chosen setting.
        if (GetParam())
            authoring.emplace();
        CompanionFixture::SetUp();
    }

    // Stays empty for the shipped case. When filled, it switches the mode off again as the test
    // object is destroyed, so the next case starts without it.
    std::optional<AuthoringSetting> authoring;
};

TEST_P(EventLogLinkTest, TheEditorsReportsReachTheEventDialog)
{
    const int reports = GetParam() ? 1 : 0;
    QSignalSpy lines(manager.get(), &TutorialManager::eventLogAppended);
    QSignalSpy coords(manager.get(), &TutorialManager::eventLogCoordsChanged);
    QSignalSpy hands(manager.get(), &TutorialManager::eventLogHandRaised);
    send({ "eventLog", "append", "<b>Clicked</b> Add" });
    send({ "eventLog", "coords", "12", "-3", "" });
    // One comma-separated argument arrives as a list of two names, whereas the two coordinates
    // above are joined into the single text "12, -3".
    send({ "eventLog", "raisedHand", "SceneList,ObjectTab" });
    settle();
    ASSERT_EQ(lines.count(), reports);
    ASSERT_EQ(coords.count(), reports);
    ASSERT_EQ(hands.count(), reports);
    // Without reports the spies are empty and there is no first entry to read.
    if (!reports)
        return;
    EXPECT_EQ(lines.at(0).at(0).toString(), "<b>Clicked</b> Add");
    EXPECT_EQ(coords.at(0).at(0).toString(), "12, -3");
    EXPECT_EQ(hands.at(0).at(0).toStringList(), QStringList({ "SceneList", "ObjectTab" }));
}

INSTANTIATE_TEST_SUITE_P(BothSettings, EventLogLinkTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "Authoring" : "Shipped");
                         });
