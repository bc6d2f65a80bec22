#include "CompanionFixture.h"
#include "Tutorial/EditorTooltip.h"
#include "Tutorial/TutorialIndicator.h"
#include "Tutorial/TutorialLog.h"
#include "Tutorial/TutorialTooltip.h"

#include <QApplication>
#include <QImage>
#include <QTextDocument>
#include <QTextEdit>

namespace {

using GuidanceTest = CompanionFixture;

TutorialLog *activationWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *log = qobject_cast<TutorialLog *>(window))
            return log;
    }
    return nullptr;
}

// The guidance window on show (windows closed before may still wait for their deletion).
TutorialTooltip *shownGuidanceWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *tooltip = qobject_cast<TutorialTooltip *>(window);
        if (tooltip && tooltip->isVisible())
            return tooltip;
    }
    return nullptr;
}

EditorTooltip *editorTooltip()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *tooltip = qobject_cast<EditorTooltip *>(window))
            return tooltip;
    }
    return nullptr;
}

TEST_F(GuidanceTest, TheWindowEasesTowardsItsGoalAndSnapsOn)
{
    send({ "start", "0", "0", "4000", "2000" });
    settle();
    TutorialIndicator indicator(manager.get());
    indicator.setGoal(400, 0);
    indicator.step();
    EXPECT_EQ(indicator.current().x(), 100);
    indicator.step();
    EXPECT_EQ(indicator.current().x(), 175);
    for (int i = 0; i < 40 && indicator.current() != indicator.goal(); ++i)
        indicator.step();
    EXPECT_EQ(indicator.current(), QPoint(400, 0));
    EXPECT_FALSE(indicator.isLeftSide());
}

TEST_F(GuidanceTest, SidesChangeNearTheEdges)
{
    send({ "start", "0", "0", "1000", "800" });
    settle();
    TutorialIndicator indicator(manager.get());
    indicator.setGoal(900, -10);
    for (int i = 0; i < 60; ++i)
        indicator.step();
    EXPECT_TRUE(indicator.isBelow());
    EXPECT_TRUE(indicator.isLeftSide());
    const int arrowWidth = indicator.arrowPixmap().width();
    EXPECT_EQ(indicator.current(), QPoint(900 - 180 - arrowWidth, -10 + 120));
    indicator.setGoal(100, 64);
    for (int i = 0; i < 60; ++i)
        indicator.step();
    EXPECT_TRUE(indicator.isBelow()) << "the flag clears only from y 65 on";
    EXPECT_FALSE(indicator.isLeftSide());
}

TEST_F(GuidanceTest, StepSettingsChooseButtonsIconAndArrow)
{
    send({ "start", "0", "0", "1280", "720" });
    send({ "indicator", "update", "-9999", "-9999", "ApplicationWindow", "two\nlines", "3", "4" });
    settle();
    TutorialIndicator indicator(manager.get());
    indicator.setTargetWindowOffset(-9999, -9999, "ApplicationWindow", true);
    EXPECT_FALSE(indicator.arrowShown()) << "no target, no arrow";
    indicator.setTargetWindowOffset(10, 20, "Dialog", true);
    EXPECT_TRUE(indicator.arrowShown());
    EXPECT_EQ(indicator.goal(), QPoint(10, 20));
    indicator.init(true, true);
    EXPECT_TRUE(indicator.nextWanted());
    EXPECT_TRUE(indicator.yesNoWanted());
    indicator.setIconKind(9);
    EXPECT_EQ(indicator.iconPixmap(), nullptr);
    indicator.setIconKind(0);
    ASSERT_NE(indicator.iconPixmap(), nullptr);
    EXPECT_FALSE(indicator.iconPixmap()->isNull()) << "the icons are in the resources";
}

// A guidance window made again after a close shows the hint of the step on show and measures
// its box anew; without a hint its box stays hidden.
TEST_F(GuidanceTest, AGuidanceWindowMadeAgainShowsTheStepsHint)
{
    send({ "start", "0", "0", "1280", "720" });
    settle();
    for (const QString &hint : { QString("a hint\nof two lines"), QString() }) {
        SCOPED_TRACE(hint.toStdString());
        TutorialIndicator indicator(manager.get());
        indicator.setHint(hint);
        indicator.step();
        indicator.guidanceWindow()->close();
        ASSERT_EQ(indicator.guidanceWindow(), nullptr);
        indicator.step();
        ASSERT_NE(indicator.guidanceWindow(), nullptr) << "no window made while the guidance is active";
        QTextEdit *box = indicator.guidanceWindow()->hintBox();
        EXPECT_TRUE(box->windowFlags().testFlag(Qt::WindowTransparentForInput));
        EXPECT_EQ(!box->isHidden(), !hint.isEmpty());
        if (hint.isEmpty())
            continue;
        EXPECT_EQ(box->document()->toPlainText(), hint);
        EXPECT_EQ(indicator.hintBoxHeight(), int(box->document()->size().height()));
        EXPECT_EQ(box->height(), indicator.hintBoxHeight());
    }
}

// A step's settings show the guidance window also where the guidance had been put away.
TEST_F(GuidanceTest, AStepsSettingsShowTheGuidanceWindow)
{
    send({ "start", "0", "0", "1280", "720" });
    settle();
    TutorialTooltip *window = shownGuidanceWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    send({ "stop" });
    settle();
    EXPECT_FALSE(window->isVisible());
    send({ "indicator", "update", "100", "100", "ApplicationWindow", "hint", "0", "0" });
    settle();
    EXPECT_TRUE(window->isVisible());
}

// The arrow pixmap points down and left: its tip is the opaque pixel nearest its bottom-left corner.
QPoint arrowTip(const QImage &arrow)
{
    QPoint tip(arrow.width(), 0);
    for (int y = 0; y < arrow.height(); ++y) {
        for (int x = 0; x < arrow.width(); ++x) {
            if (qAlpha(arrow.pixel(x, y)) > 128 && x - y < tip.x() - tip.y())
                tip = QPoint(x, y);
        }
    }
    return tip;
}

// A step that points at a tab, 24 pixels right of and below its top left, puts the arrow's tip
// on the tab all through its bob (up to 16 pixels), not on the menu bar above nor on the row
// under the tab bar, wherever the tab bar stands: near the top of the screen the arrow stands
// below the tab, pointing up. The editor aims at the step's point less the arrow's anchor (38, 133).
TEST_F(GuidanceTest, ATabStepPutsTheArrowTipOnTheTab)
{
    send({ "start", "0", "0", "1280", "720" });
    settle();
    const QPoint offset(24, 24);
    const struct {
        const char *windowKey;
        QRect tab;
        bool below;
    } steps[] = {
        { "TilesetTab", QRect(140, 60, 48, 32), true },
        { "AnimationTab", QRect(280, 60, 48, 32), true },
        { "CreateProjectTab", QRect(120, 40, 60, 30), true },
        { "TilesetTab", QRect(140, 250, 48, 32), false },
        { "AnimationTab", QRect(280, 153, 48, 32), false },
        { "CreateProjectTab", QRect(120, 400, 60, 30), false },
    };
    for (const auto &step : steps) {
        TutorialIndicator indicator(manager.get());
        const QImage arrow = indicator.arrowPixmap().toImage();
        const QPoint tip = arrowTip(arrow);
        indicator.setGoal(step.tab.x() + offset.x() - 38, step.tab.y() + offset.y() - 133);
        for (int i = 0; i < 60; ++i)
            indicator.step();
        ASSERT_EQ(indicator.isBelow(), step.below) << step.windowKey << " at " << step.tab.y();
        ASSERT_FALSE(indicator.isLeftSide()) << step.windowKey;
        // Below the goal the arrow is drawn upside down.
        for (int bob : { 0, 16 }) {
            const int y = step.below ? arrow.height() - (tip.y() + bob) : tip.y() + bob;
            const QPoint onScreen = indicator.current() + QPoint(tip.x(), y);
            EXPECT_TRUE(step.tab.contains(onScreen)) << step.windowKey << " at " << step.tab.y() << ": tip at "
                                                     << onScreen.x() << ", " << onScreen.y();
        }
    }
}

// The activation window comes with the first "start", follows the guidance's visibility, and
// being activated drops a "Popup" key the editor left on the window stack.
TEST_F(GuidanceTest, TheActivationWindowFollowsTheGuidanceAndDropsAPopupKey)
{
    EXPECT_EQ(activationWindow(), nullptr);
    send({ "start", "0", "0", "1280", "720" });
    settle();
    TutorialLog *log = activationWindow();
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->isVisible());
    EXPECT_EQ(log->geometry().topLeft(), QPoint(0, 0));
    send({ "stop" });
    settle();
    EXPECT_FALSE(log->isVisible());
    send({ "start", "0", "0", "1280", "720" });
    send({ "windowStack", "push", "Popup" });
    settle();
    EXPECT_TRUE(log->isVisible());
    EXPECT_EQ(activationWindow(), log) << "one activation window for the process";
    EXPECT_EQ(manager->getCurrentWindowKey(), "Popup");
    QApplication::setActiveWindow(log);
    EXPECT_TRUE(waitFor([&] { return manager->getCurrentWindowKey() != "Popup"; }));
}

// The editor's tooltip: the text box takes its document's size in whole pixels and lets input
// through, the window
// centres it on the point, appears after a delay and fades in; "hideTooltip" hides it.
TEST_F(GuidanceTest, TheEditorTooltipCentresItsTextAndFadesIn)
{
    const QStringList texts { "OK", "Player character names", "i", "WWW mmm" };
    for (const QString &text : texts) {
        send({ "showTooltip", text, "500", "300" });
        settle();
        EditorTooltip *tooltip = editorTooltip();
        ASSERT_NE(tooltip, nullptr);
        auto *box = tooltip->findChild<QTextEdit *>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->windowFlags().testFlag(Qt::WindowTransparentForInput));
        const QSizeF documentSize = box->document()->size();
        const QSize whole(int(documentSize.width()), int(documentSize.height()));
        EXPECT_EQ(box->size(), whole) << text.toStdString() << " " << documentSize.width() << " x "
                                      << documentSize.height();
        EXPECT_EQ(tooltip->pos(), QPoint(500 - whole.width() / 2, 300 - whole.height() / 2));
        EXPECT_TRUE(tooltip->isVisible());
        EXPECT_EQ(tooltip->windowOpacity(), 0.0) << "invisible until its delay is over";
    }
    EditorTooltip *tooltip = editorTooltip();
    EXPECT_TRUE(waitFor([&] { return tooltip->windowOpacity() == 1.0; }));
    send({ "hideTooltip" });
    settle();
    EXPECT_FALSE(tooltip->isVisible());
}

} // namespace
