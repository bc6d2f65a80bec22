/*
 * Tests a tutorial's scenario from its texts to its run. String expressions and conditions are
 * parsed first, then JSON items are built into a tree of steps, and at last a manager walks such a
 * tree while the tests report clicks, answers and window moves. Faults in a text are gathered in
 * an error list that the caller passes in. The run tests hand their messages straight to the
 * manager's slot, so they need no companion, and read the shown step and the guidance's target
 * after each report.
 */
#include "MessageCapture.h"
#include "Tutorial/TutorialAction.h"
#include "Tutorial/TutorialCondition.h"
#include "Tutorial/TutorialIndicator.h"
#include "Tutorial/TutorialManager.h"
#include "Tutorial/TutorialStringExpression.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QObject>
#include <gtest/gtest.h>

namespace {

TEST(TutorialStringExpressionTest, ExpressionsAreReadTranslatedAndEscaped)
{
    // The rest is the text left unread behind the expression, and a null error means a clean
    // parse. Most faulty texts come back unchanged with an empty rest; the unclosed .arg( still
    // gives its filled-in text, "x!".
    const struct {
        const char *text;
        const char *result;
        const char *rest;
        const char *error;
    } cases[] = {
        { R"("a \"b\" c", x)", R"("a \"b\" c")", ", x", nullptr },
        { R"(qsTr("%1 apples").arg("two"))", R"("two apples")", "", nullptr },
        { R"(QT_TRANSLATE_NOOP("Ctx","text") tail)", R"("text")", " tail", nullptr },
        { R"(QT_TRANSLATE_NOOP("Ctx", "text"))", R"("text")", "", nullptr },
        { R"(qsTr("say \"hi\"\\n"))", "\"say \\\"hi\\\"\\n\"", "", nullptr },
        { R"( "blank first")", R"( "blank first")", "", "unable to parse as string: " },
        { R"("open)", R"("open)", "", "unterminated \"...\": " },
        { R"(qsTr("open)", R"(qsTr("open)", "", "not matched qsTr(\"...\"): " },
        { R"(QT_TRANSLATE_NOOP("Ctx" "text"))", R"(QT_TRANSLATE_NOOP("Ctx" "text"))", "", "not found \", \" or \",\": " },
        { R"(qsTr("%1!").arg("x" rest)", R"("x!")", "", "not closed .arg(: " },
    };
    const TutorialStringExpression expression;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // A value that no case expects, so a parse that left rest untouched would show, also where
        // the rest should be empty.
        QString rest = "stale";
        QStringList errors;
        EXPECT_EQ(expression.parse(QString::fromUtf8(c.text), QString(), rest, errors), QString::fromUtf8(c.result));
        EXPECT_EQ(rest, QString::fromUtf8(c.rest));
        if (c.error) {
            ASSERT_EQ(errors.size(), 1);
            // Compares only the start, since the message goes on after the fixed words.
            EXPECT_TRUE(errors.first().startsWith(QString::fromUtf8(c.error))) << errors.first().toStdString();
        } else {
            EXPECT_TRUE(errors.isEmpty()) << errors.join('|').toStdString();
        }
    }
}

TEST(TutorialStringExpressionTest, TheEditorsEscapesRoundTrip)
{
    // Holds the three characters that need an escape: a quote, a backslash and a real line break.
    // The backslash stands alone, so reading it back wrongly would break the round trip.
    const QString text = "a \"quote\", a \\ and\na line";
    EXPECT_EQ(TutorialStringExpression::escapeStringLiteral(text), "a \\\"quote\\\", a \\\\ and\\na line");
    EXPECT_EQ(TutorialStringExpression::unescapeStringLiteral(TutorialStringExpression::escapeStringLiteral(text)), text);
}

// A hint may hold the characters that end the array; the array still ends where it ends.
TEST(TutorialStringExpressionTest, AnArrayIsUnwrappedAtItsOwnEnd)
{
    // The hint contains "];" inside its quotes, so a search for the first "];" would cut the array
    // short.
    const QString script = "var scenario = [{\"hint\": \"write ]; here\"}];\n";
    const QString json = TutorialStringExpression::unwrapArray(script, "var scenario = [");
    // The opening bracket stays although it is part of the prefix, and the closing semicolon goes.
    // The line break left at the end is plain white space to the JSON parser.
    EXPECT_EQ(json, "[{\"hint\": \"write ]; here\"}]\n");
    EXPECT_TRUE(QJsonDocument::fromJson(json.toUtf8()).isArray());
}

TEST(TutorialConditionTest, ConditionTextsSetTheirPartsOrNameTheirFault)
{
    // A trailing comma after click is accepted. A wait of 0 is a fault while 0.25 is not, and a
    // quoted but empty window name counts as unknown.
    const struct {
        const char *text;
        const char *error;
    } cases[] = {
        { "click,", nullptr },
        { "wait,0.25", nullptr },
        { "wait,0", ": bad wait: " },
        { "windowState,\"\",open", ": unknown window: " },
        { "windowState,Dialog,shut", ": windowState: " },
        { "textLength,>=", ": parameter shortage: " },
        { "spinBox,~,3", ": bad operator: " },
        { "tabView,Tabs,x", ": bad tabView index: " },
        { "mouseEvent,Save,tripleClick", ": unknown mouseEvent: " },
        { "dance", ": unknown condition: " },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        TutorialCondition condition;
        QStringList errors;
        condition.parse(QString::fromUtf8(c.text), -1, -1, errors);
        if (c.error) {
            ASSERT_EQ(errors.size(), 1);
            // The fragments begin with a colon because other text may stand before them in the
            // message, so this searches instead of comparing the start.
            EXPECT_TRUE(errors.first().contains(c.error)) << errors.first().toStdString();
        } else {
            EXPECT_TRUE(errors.isEmpty());
        }
    }
}

TEST(TutorialConditionTest, TestsHoldForTheReportsTheyName)
{
    // Drops the errors, so the texts used below have to be well formed; a fault would only show as
    // a failed test of the condition.
    const auto parsed = [](const char *text) {
        TutorialCondition condition;
        QStringList errors;
        condition.parse(QString::fromUtf8(text), -1, -1, errors);
        return condition;
    };
    // The condition counts in seconds and the report in milliseconds: 0.25 is met at 250 and not
    // yet at 249. The other arguments are neutral here: no window name, WindowNone and a text
    // length of -1.
    EXPECT_TRUE(parsed("wait,0.25").testTimeAndWindow(QString(), TutorialCondition::WindowNone, 250, -1));
    EXPECT_FALSE(parsed("wait,0.25").testTimeAndWindow(QString(), TutorialCondition::WindowNone, 249, -1));
    EXPECT_TRUE(parsed("windowState,\"Dialog\",close").testTimeAndWindow("Dialog", TutorialCondition::WindowClose, 0, -1));
    EXPECT_TRUE(parsed("textLength,>=,3").testTimeAndWindow(QString(), TutorialCondition::WindowNone, 0, 3));
    EXPECT_FALSE(parsed("textLength,>=,3").testTimeAndWindow(QString(), TutorialCondition::WindowNone, 0, 2));
    // Two lines make one condition with two parts, and a report that meets either part is enough.
    const TutorialCondition windowAndText = parsed("windowState,Dialog,close\ntextLength,>=,3");
    EXPECT_TRUE(windowAndText.testTimeAndWindow("Dialog", TutorialCondition::WindowClose, 0, -1));
    EXPECT_TRUE(windowAndText.testTimeAndWindow(QString(), TutorialCondition::WindowNone, 0, 3))
            << "a text report falls through to the length beside a window";
    // The wrong window fails the first part, and the length of -1 keeps the second from standing
    // in for it.
    EXPECT_FALSE(windowAndText.testTimeAndWindow("Other", TutorialCondition::WindowClose, 0, -1));
    EXPECT_TRUE(parsed("menuEvent,Save,click").testMouse("Save", TutorialCondition::MouseClick));
    // The index -1 accepts any row, here 4.
    EXPECT_TRUE(parsed("list,-1").testList(4));
    EXPECT_FALSE(parsed("click").testList(0)) << "a step without a list part accepts no list";
    // The empty name and the state -1 leave both open, so an unchecked box of another name passes.
    EXPECT_TRUE(parsed("checked,,-1").testCheckBox("Any", false));
    // A spin box without text counts as 0.
    EXPECT_TRUE(parsed("spinBox,=,0").testSpinBox(QString()));
    EXPECT_FALSE(parsed("").testMouse(QString(), TutorialCondition::MouseClick)) << "an empty condition takes nothing";
}

// The caller owns the returned root and wraps it in a unique_ptr. The root is no step itself: it
// has the id -1 and only holds the items as its children.
TutorialAction *scenario(const char *json, QStringList &errors)
{
    auto *root = new TutorialAction(-1, QString(), -1, -1);
    TutorialAction::build(QJsonDocument::fromJson(json).array(), root->children, errors);
    return root;
}

TEST(TutorialActionTest, StepsFollowInReadingOrderAlsoBeyondAFolder)
{
    QStringList errors;
    const std::unique_ptr<TutorialAction> root(scenario(R"([
        {"id": 1, "condition": "click", "icon": "click"},
        {"id": 2, "folder": true, "children": [
            {"id": 3, "condition": "click", "icon": "eye"},
            {"id": 4, "condition": "click", "icon": "wait"}]},
        {"id": 5, "condition": "click", "icon": "Click"}])", errors));
    // Icon names are compared with their case, so "Click" is unknown. The step is still built,
    // without an icon, and the walk below reaches it.
    EXPECT_EQ(errors, QStringList({ "unknown icon: Click(click)" }));
    // The root's -1 leads to the first step, a folder to its first child, and the last child, 4,
    // to the item after the folder, 5. The last step and an id that does not exist both give
    // kEndId.
    const struct { int id, next; } cases[] = { { -1, 1 }, { 1, 2 }, { 2, 3 }, { 3, 4 }, { 4, 5 },
                                                { 5, TutorialAction::kEndId }, { 42, TutorialAction::kEndId } };
    for (const auto &c : cases)
        EXPECT_EQ(root->nextId(c.id), c.next) << c.id;
    EXPECT_EQ(root->findById(4)->iconKind, TutorialAction::IconWait);
    EXPECT_EQ(root->findById(5)->iconKind, TutorialAction::IconNone);
}

TEST(TutorialActionTest, AFolderWithoutChildrenEndsItsArray)
{
    QStringList errors;
    const std::unique_ptr<TutorialAction> root(scenario(R"([
        {"id": 1, "condition": "click", "icon": "click"},
        {"id": 2, "folder": true, "hint": "broken"},
        {"id": 3, "condition": "click", "icon": "click"}])", errors));
    EXPECT_EQ(errors, QStringList({ "child property is not an array: broken" }));
    // Only step 1 remains. The broken folder is left out and so is step 3 behind it, though step 3
    // is well formed.
    EXPECT_EQ(root->children.size(), 1u);
}

TEST(TutorialActionTest, PresentKeysAreReadByTheirOwnTypeAndAbsentOnesTakeTheirDefaults)
{
    QStringList errors;
    const std::unique_ptr<TutorialAction> root(scenario(R"([
        {"id": 1, "condition": "click", "icon": "click"},
        {"id": 2, "condition": "click", "icon": "click", "showArrow": "yes", "prohibited": 1, "x": "left",
         "windowKey": 3},
        {"id": 3, "condition": "click", "icon": "click", "showArrow": false, "prohibited": true, "x": 12}])",
                                                        errors));
    ASSERT_EQ(root->children.size(), 3u);
    // Step 1 has none of the keys and takes the defaults. Step 2 has them with the wrong types and
    // gets false, false and 0 instead, so a present key never falls back to its default.
    const struct { int id; bool showArrow, prohibited; int x; } cases[] = {
        { 1, true, false, -9999 }, { 2, false, false, 0 }, { 3, false, true, 12 } };
    for (const auto &c : cases) {
        const TutorialAction *step = root->findById(c.id);
        EXPECT_EQ(step->showArrow, c.showArrow) << c.id;
        EXPECT_EQ(step->prohibited, c.prohibited) << c.id;
        EXPECT_EQ(step->x, c.x) << c.id;
        // Empty in all three steps, whether the key is absent or holds a number as in step 2.
        EXPECT_EQ(step->windowKey, QString()) << c.id;
    }
}

TEST(TutorialActionTest, PlatformSectionsKeepTheWindowsText)
{
    // The mac section goes with its text, while the windows section loses only its tags.
    EXPECT_EQ(TutorialAction::filterPlatformSections("a<mac>m</mac>b<windows>w</windows>c"), "abwc");
    // A section that is never closed leaves the text as it was, tag included.
    EXPECT_EQ(TutorialAction::filterPlatformSections("a<mac>open"), "a<mac>open");
}

// The manager walks a scenario without a companion: messages are dropped, steps still move.
class TutorialRunTest : public ::testing::Test
{
protected:
    void SetUp() override { TutorialManager::setCompanionProgram(QString("")); }
    void TearDown() override { TutorialManager::setCompanionProgram(QString()); }

    // Sends the items as the companion's start message with its three fields: the word start, the
    // script that assigns the array, and -1. The first step shows before this returns, so a test
    // can check it at once.
    void start(const char *items)
    {
        manager.onReceived(QString("start\x01var scenario = %1;\x01-1").arg(QString::fromUtf8(items)));
    }

    // Each test gets its own manager, so no step or window position carries over from another
    // test.
    TutorialManager manager;
};

TEST_F(TutorialRunTest, ReportsMoveTheStepsOnAndTheEndStopsTheTutorial)
{
    start(R"([
        {"id": 1, "condition": "mouseEvent,Next,click", "icon": "click"},
        {"id": 2, "condition": "click", "icon": "click", "prohibited": true},
        {"id": 3, "folder": true, "children": [{"id": 4, "condition": "yesNo", "icon": "eye", "jumpNo": 1}]},
        {"id": 5, "condition": "tabView,MainWindow,1", "icon": "click"}])");
    EXPECT_EQ(manager.currentStepId(), 1);
    EXPECT_TRUE(manager.isRunning());
    // The condition of step 1 names the button Next, so a click on another one leaves the step as
    // it is.
    manager.onButtonClicked("Other");
    EXPECT_EQ(manager.currentStepId(), 1);
    manager.onButtonClicked("Next");
    EXPECT_EQ(manager.currentStepId(), 3) << "the prohibited step is skipped, the folder shows";
    manager.onReceived("next");
    EXPECT_EQ(manager.currentStepId(), 4);
    manager.onReceived("no");
    EXPECT_EQ(manager.currentStepId(), 1) << "No jumps to jumpNo";
    // Walks the same way a second time, now to answer yes where the first round answered no.
    manager.onButtonClicked("Next");
    manager.onReceived("next");
    manager.onReceived("yes");
    EXPECT_EQ(manager.currentStepId(), 5) << "Yes without a jump goes on after the folder's last item";
    // The report carries the object, and its object name is what the condition
    // "tabView,MainWindow,1" is matched with.
    QObject tabView;
    tabView.setObjectName("MainWindow");
    // Meets the last step. Nothing follows it, so the tutorial ends and the step id goes back to
    // -1.
    manager.onTabViewCurrentIndexChanged(&tabView, 1);
    EXPECT_FALSE(manager.isRunning());
    EXPECT_FALSE(manager.isTutorialRunning());
    EXPECT_EQ(manager.currentStepId(), -1);
}

TEST_F(TutorialRunTest, NextFollowsOnlyTheJumpOfACondition)
{
    // Steps 1 and 2 both carry a jump to 4, but step 1 is a folder. Step 3 stands between them and
    // the target, so a jump that is not followed ends there.
    start(R"([
        {"id": 1, "folder": true, "jump": 4, "children": [{"id": 2, "condition": "click", "icon": "click", "jump": 4}]},
        {"id": 3, "condition": "click", "icon": "click"},
        {"id": 4, "condition": "click", "icon": "click"}])");
    EXPECT_EQ(manager.currentStepId(), 1);
    manager.onReceived("next");
    EXPECT_EQ(manager.currentStepId(), 2) << "a folder, which has no condition, goes on to the next step";
    manager.onReceived("next");
    EXPECT_EQ(manager.currentStepId(), 4) << "a condition's jump is followed";
}

TEST_F(TutorialRunTest, TheCompanionsAuthoringMovePointsTheShownStepsGuidanceElsewhere)
{
    // The positions have to be known before the start, since the first step's target is worked out
    // from them.
    manager.setWindowPosition("ObjectList", 100, 200);
    manager.setWindowPosition("SceneCanvas", 300, 400);
    start(R"([{"id": 1, "x": 5, "y": 6, "windowKey": "ObjectList", "condition": "click", "icon": "click"}])");
    const auto *indicator = manager.findChild<TutorialIndicator *>();
    ASSERT_NE(indicator, nullptr);
    const QPoint arrow(TutorialIndicator::kArrowX, TutorialIndicator::kArrowY);
    // The target is the window's position plus the step's offset, less the arrow's own offset: 100
    // + 5 and 200 + 6 give 105 and 206 before the arrow is taken off.
    EXPECT_EQ(indicator->target(), QPoint(105, 206) - arrow);
    struct Case { const char *message; const char *windowKey; QPoint target; };
    // The cases build on each other. The first gives 300 + 30 and 400 + 40, the second 100 - 7 and
    // 200 + 8, and the third, with an unknown command, has to leave the second's result standing.
    const Case cases[] = {
        { "indicator\x01updateXYWindowKey\x01" "30\x01" "40\x01SceneCanvas", "SceneCanvas", QPoint(330, 440) - arrow },
        { "indicator\x01updateXYWindowKey\x01" "-7\x01" "8\x01ObjectList", "ObjectList", QPoint(93, 208) - arrow },
        { "indicator\x01other\x01" "1\x01" "2\x01SceneCanvas", "ObjectList", QPoint(93, 208) - arrow },
    };
    for (const Case &c : cases) {
        manager.onReceived(QString::fromLatin1(c.message));
        EXPECT_EQ(indicator->windowKey(), c.windowKey) << c.message;
        EXPECT_EQ(manager.trackingControlName(), c.windowKey) << c.message;
        EXPECT_EQ(indicator->target(), c.target) << c.message;
        EXPECT_EQ(manager.currentStepId(), 1) << "the step stays on show";
    }
}

// A move reported without a window object counts for the window the shown step points at;
// a named window's move counts for that window alone.
TEST_F(TutorialRunTest, AMoveWithoutAWindowCountsForTheStepsWindow)
{
    manager.setWindowPosition("Dialog", 300, 200);
    start(R"([{"id": 1, "x": 10, "y": 20, "windowKey": "Dialog", "condition": "click", "icon": "click"}])");
    const auto *indicator = manager.findChild<TutorialIndicator *>();
    ASSERT_NE(indicator, nullptr);
    // 300 + 10 and 200 + 20 make 310 and 220, and the arrow's offset of 38 and 133 leaves 272 and
    // 87. The numbers are written out, so a change of the arrow constants shows here.
    EXPECT_EQ(indicator->target(), QPoint(272, 87));
    // With no window given, the move goes to Dialog, the shown step's window key. It moves by 100
    // and 50, and the target follows by the same amounts.
    manager.onXyChanged(nullptr, 400, 250);
    EXPECT_EQ(manager.getXy("Dialog"), QPoint(400, 250));
    EXPECT_EQ(indicator->target(), QPoint(372, 137));
    QObject other;
    other.setObjectName("Other");
    // The position is stored under the object's name even though no step points at that window.
    manager.onXyChanged(&other, 50, 60);
    EXPECT_EQ(manager.getXy("Other"), QPoint(50, 60));
    EXPECT_EQ(manager.getXy("Dialog"), QPoint(400, 250));
    EXPECT_EQ(indicator->target(), QPoint(372, 137)) << "another window's move re-aimed the guidance";
}

// The tracked control's moves re-aim the shown step that points at it, and say so in the log.
TEST_F(TutorialRunTest, ATrackedControlsMoveReaimsTheStepThatPointsAtIt)
{
    manager.setWindowPosition("ObjectList", 100, 200);
    start(R"([{"id": 1, "x": 5, "y": 6, "windowKey": "ObjectList", "condition": "click", "icon": "click"}])");
    const auto *indicator = manager.findChild<TutorialIndicator *>();
    ASSERT_NE(indicator, nullptr);
    // Nobody set this name: showing a step makes its window key the tracked control, and the move
    // below carries only a point.
    ASSERT_EQ(manager.trackingControlName(), "ObjectList");
    // Created after the start, so only the log lines of the move are counted. One move is expected
    // to write two.
    MessageCapture messages;
    manager.onTrackingControlPositionChanged(QPoint(150, 260));
    EXPECT_EQ(manager.getXy("ObjectList"), QPoint(150, 260));
    EXPECT_EQ(indicator->target(), QPoint(155, 266) - QPoint(TutorialIndicator::kArrowX, TutorialIndicator::kArrowY));
    EXPECT_EQ(messages.debugLines().filter("TutorialManager::onTrackingControlPositionChanged").size(), 2)
            << messages.debugLines().join("\n").toStdString();
}

TEST_F(TutorialRunTest, AnAuthoringMoveWithoutAShownStepMakesNoGuidance)
{
    manager.onReceived(QString::fromLatin1("indicator\x01updateXYWindowKey\x01" "30\x01" "40\x01SceneCanvas"));
    // The guidance object comes with the first shown step. An authoring move alone has to create
    // neither it nor a tracked control name.
    EXPECT_EQ(manager.findChild<TutorialIndicator *>(), nullptr);
    EXPECT_EQ(manager.trackingControlName(), QString());
}

TEST_F(TutorialRunTest, AScenarioThatIsNoArrayBuildsNothing)
{
    // The message is well formed, but its script assigns an object where an array is expected, so
    // there is no step to show and the manager does not go into its running state.
    start("{}");
    EXPECT_FALSE(manager.isTutorialRunning());
    EXPECT_FALSE(manager.isRunning());
}

} // namespace
