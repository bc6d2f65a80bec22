/*
 * Drives the execution log window and the debug manager directly, without a running game. The log
 * tests append lines, read them back as text and compare numbers and order relative to the first
 * number found, so they do not depend on where the numbering starts. The manager tests work on
 * process-wide singletons: a test that runs to its end purges the manager, and also ends the ImGui
 * host, the view or the audio engine if it started them, so the next test begins afresh.
 */
#include "debug/DebugExecuteLogWindow.h"
#include "debug/DebugManager.h"
#include "audio/AudioEngine.h"
#include "audio/AudioManager.h"

#include "base/CCString.h"
#include "data/SoundSettingData.h"

#include <rapidjson/document.h>
#include "imgui/CCIMGUI.h"
#include "platform/CCGLViewNull.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// The list hands out plain Ref pointers, and the cast is unchecked, so this holds only while the
// log stores __String entries. The text is returned as a copy, which stays valid after the entry
// is dropped.
std::string lineAt(vexa::DebugExecuteLogWindow* log, ssize_t index)
{
    return static_cast<cocos2d::__String*>(log->getLogList()->getObjectAtIndex(index))->getCString();
}

int numberOf(const std::string& line) { return std::atoi(line.substr(0, line.find(' ')).c_str()); }

} // namespace

TEST(ExecutionLog, NumbersLinesAndKeepsTheNewest)
{
    vexa::DebugExecuteLogWindow* log = vexa::DebugExecuteLogWindow::create();
    log->appendExecutionLog("first %d", 1);
    const int firstNumber = numberOf(lineAt(log, 0));
    EXPECT_EQ(lineAt(log, 0).substr(lineAt(log, 0).find(' ')), " first 1");
    char expected[16];
    // Four digits padded with zeros and a space make five characters, hence the substr(0, 5)
    // below. A number above 9999 would be wider and no longer fit that comparison.
    std::snprintf(expected, sizeof(expected), "%04d ", firstNumber);
    EXPECT_EQ(lineAt(log, 0).substr(0, 5), expected);
    // With the line above this appends 1002 lines, one more than the log keeps, so exactly one is
    // dropped: the list then runs from firstNumber + 1 to firstNumber + 1001.
    for (int i = 0; i < 1001; ++i)
        log->appendExecutionLog("line %d", i);
    EXPECT_EQ(log->getLogList()->count(), 1001);
    EXPECT_EQ(numberOf(lineAt(log, 0)), firstNumber + 1) << "the oldest line is dropped first";
    EXPECT_EQ(numberOf(lineAt(log, 1000)), firstNumber + 1001);
}

TEST(ExecutionLog, AFullLogTurnsOverWithoutChangingLinesHeldElsewhere)
{
    vexa::DebugExecuteLogWindow* log = vexa::DebugExecuteLogWindow::create();
    for (int i = 0; i < 1001; ++i)
        log->appendExecutionLog("line %d", i);
    // The extra reference keeps this entry alive while the 1499 lines below replace the whole
    // list. Its text would change if a full log wrote new lines into the string objects it drops.
    cocos2d::Ref* held = log->getLogList()->getObjectAtIndex(0);
    held->retain();
    const std::string heldText = lineAt(log, 0);
    for (int i = 1001; i < 2500; ++i)
        log->appendExecutionLog("line %d", i);
    EXPECT_EQ(static_cast<cocos2d::__String*>(held)->getCString(), heldText);
    held->release();
    EXPECT_EQ(log->getLogList()->count(), 1001);
    const int first = numberOf(lineAt(log, 0));
    for (ssize_t index : {ssize_t(0), ssize_t(500), ssize_t(1000)}) {
        char expected[64];
        std::snprintf(expected, sizeof(expected), "%04d line %d", first + static_cast<int>(index),
                      1499 + static_cast<int>(index));
        EXPECT_EQ(lineAt(log, index), expected);
    }
}

TEST(ExecutionLog, ReadsInOrderWhenReadWhileTurningOverAndAfterAClear)
{
    vexa::DebugExecuteLogWindow* log = vexa::DebugExecuteLogWindow::create();
    for (int i = 0; i < 1001; ++i)
        log->appendExecutionLog("line %d", i);
    int written = 1001;
    // Reads happen 300, 301, 1300 and 2301 lines after the log became full, so the order is
    // checked part way through a turn, one step later and after a complete turn of 1001.
    for (int more : {300, 1, 999, 1001}) {
        for (int i = 0; i < more; ++i)
            log->appendExecutionLog("line %d", written++);
        ASSERT_EQ(log->getLogList()->count(), 1001);
        const int first = numberOf(lineAt(log, 0));
        for (ssize_t index = 0; index < 1001; ++index) {
            const std::string line = lineAt(log, index);
            ASSERT_EQ(numberOf(line), first + index) << more;
            ASSERT_EQ(line.substr(line.find(' ') + 1), "line " + std::to_string(written - 1001 + index)) << more;
        }
    }
    for (int i = 0; i < 10; ++i)
        log->appendExecutionLog("line %d", written++);
    // The list is emptied directly and the log window gets no call about it, so the next append
    // has to cope with a list that became empty in the middle of a turn.
    log->getLogList()->removeAllObjects();
    log->appendExecutionLog("%s", "after the clear");
    ASSERT_EQ(log->getLogList()->count(), 1);
    EXPECT_EQ(lineAt(log, 0).substr(lineAt(log, 0).find(' ')), " after the clear");
}

TEST(ExecutionLog, CutsLongTextsAndKeepsPercentSignsOfArguments)
{
    vexa::DebugExecuteLogWindow* log = vexa::DebugExecuteLogWindow::create();
    log->appendExecutionLog("%s", std::string(2000, 'x').c_str());
    const std::string line = lineAt(log, 0);
    // Subtracting the number and its space leaves the length of the text alone: 1023 of the 2000
    // characters given.
    EXPECT_EQ(line.size() - line.find(' ') - 1, 1023u);
    // The argument itself holds "%d" and "%s". They must come out unchanged, which fails if the
    // finished text is ever used as a format string again.
    log->appendExecutionLog("Runtime error in switchVariableChange(script: %s).", "100%d %s");
    EXPECT_NE(lineAt(log, 1).find("(script: 100%d %s)."), std::string::npos);
}

TEST(ExecutionLog, TextsJoinedFromPiecesReadAsTheSameTextsFormatted)
{
    vexa::DebugExecuteLogWindow* log = vexa::DebugExecuteLogWindow::create();
    const std::string longName(2000, 'x');
    // An ordinary name, an empty piece, a percent sign and a text beyond the length limit: in the
    // last case both ways of appending must cut at the same character.
    for (const std::string& who : {std::string("Runner 7"), std::string(), std::string("100%d"), longName}) {
        log->appendExecutionLog("[%s]:%s", who.c_str(), "Wait");
        log->appendExecutionText({"[", who, "]:", "Wait"});
        const ssize_t last = log->getLogList()->count() - 1;
        const std::string formatted = lineAt(log, last - 1);
        const std::string joined = lineAt(log, last);
        // The joined line was appended directly after the formatted one, so its number is one
        // higher; the texts are compared from the first space on to leave the numbers out.
        EXPECT_EQ(numberOf(joined), numberOf(formatted) + 1);
        EXPECT_EQ(joined.substr(joined.find(' ')), formatted.substr(formatted.find(' '))) << who.size();
    }
}

TEST(DebugManager, HasOneLogForTheRun)
{
    vexa::DebugManager* manager = vexa::DebugManager::getInstance();
    ASSERT_NE(manager->getDebugExecuteLogWindow(), nullptr);
    EXPECT_EQ(vexa::DebugManager::getInstance(), manager);
    EXPECT_FALSE(manager->getWallPass());
    EXPECT_FALSE(manager->getNoDamage());
    vexa::DebugManager::purge();
}

TEST(DebugManager, DrawsItsMenuOnlyWhileTheMenuBarIsShown)
{
    cocos2d::CCIMGUI* host = cocos2d::CCIMGUI::getInstance();
    // ImGui::GetIO needs a current context, so the host is fetched first. No view supplies a size
    // or frame time here, and ImGui needs both to run a frame.
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(640, 480);
    io.DeltaTime = 1.0f / 60.0f;
    vexa::DebugManager* manager = vexa::DebugManager::getInstance();
    manager->attach(nullptr);
    EXPECT_TRUE(host->hasImGUI("DebugWindowId"));
    manager->setMenuBarShown(true);
    manager->getDebugExecuteLogWindow()->appendExecutionLog("%s", "100% shown");
    host->runFrame(); // draws the menu bar without a GL view
    manager->setMenuBarShown(false);
    host->runFrame();
    vexa::DebugManager::purge();
    EXPECT_FALSE(host->hasImGUI("DebugWindowId")) << "purging the menu unhooks it";
    cocos2d::CCIMGUI::destroyInstance();
}

// The window is made with the band the bar takes: the bar's first frames find it reserved and do
// not resize the window, which would race the window manager's first configure of it.
TEST(DebugManager, TheBandAWindowIsMadeWithIsTheMenuBarsHeight)
{
    cocos2d::CCIMGUI* host = cocos2d::CCIMGUI::getInstance();
    const float band = vexa::DebugManager::menuBarHeight();
    EXPECT_GT(band, 0.0f);
    // The window is made higher by the band, so that the 640 by 480 design area fits below the bar
    // at scale 1 and the viewport expected further down starts at (0, 0).
    cocos2d::GLViewNull* view = cocos2d::GLViewNull::create(cocos2d::Size(640, 480 + band));
    view->retain();
    view->attachToDirector();
    view->setDesignResolutionSize(640, 480, cocos2d::ResolutionPolicy::SHOW_ALL);
    view->setTopInset(band);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(640, 480 + band);
    io.DeltaTime = 1.0f / 60.0f;
    vexa::DebugManager* manager = vexa::DebugManager::getInstance();
    manager->attach(nullptr);
    manager->setMenuBarShown(true);
    host->runFrame();
    host->runFrame();
    EXPECT_FLOAT_EQ(view->getTopInset(), band);
    EXPECT_EQ(view->getFrameSize(), cocos2d::Size(640, 480 + band)) << "the bar resized the window";
    EXPECT_EQ(view->getViewPortRect(), cocos2d::Rect(0, 0, 640, 480));
    vexa::DebugManager::purge();
    view->end(); // the director lets go of the view and its renderer
    view->release();
    cocos2d::CCIMGUI::destroyInstance();
}

TEST(DebugManager, SoundWindowChangesVolumesAtOnceAndCancelRestoresThem)
{
    AudioManager* audio = AudioManager::getInstance();
    rapidjson::Document settings;
    settings.Parse(R"({"bgmVolume": 80})");
    if (!cocos2d::experimental::AudioEngine::lazyInit())
        GTEST_SKIP() << "no audio device (set SDL_AUDIODRIVER=dummy)";
    ASSERT_TRUE(audio->init(vexa::data::SoundSettingData::create(settings)));
    // The audio manager takes a master volume at its next update, the next frame.
    const auto bgmVolume = [audio] {
        audio->update(0.0f);
        return audio->getBgmVolume();
    };
    vexa::DebugManager* manager = vexa::DebugManager::getInstance();
    vexa::DebugSoundData* sound = manager->getSoundData();
    ASSERT_NE(sound, nullptr);
    EXPECT_FLOAT_EQ(sound->getBgmVolume(), 80.0f) << "read from the audio manager at start-up";

    manager->setSoundWindowOpen(true);
    sound->setEditBgmVolume(40.0f);
    sound->applyEdited();
    EXPECT_FLOAT_EQ(bgmVolume(), 0.4f) << "a slider takes effect in the next frame";
    // Cancel has to undo a volume that is already audible: 40 was applied as 0.4, and the
    // committed 80 comes back as 0.8.
    manager->cancelSound();
    EXPECT_FALSE(manager->getSoundWindowOpen());
    EXPECT_FLOAT_EQ(bgmVolume(), 0.8f);

    manager->setSoundWindowOpen(true);
    EXPECT_FLOAT_EQ(sound->getEditBgmVolume(), 80.0f) << "opening starts from the committed volumes";
    sound->setEditBgmVolume(30.0f);
    // Confirming applies the edited value by itself, without a call of applyEdited before it, and
    // makes 30 the committed volume.
    manager->confirmSound();
    EXPECT_FLOAT_EQ(bgmVolume(), 0.3f);

    manager->setSoundWindowOpen(true);
    sound->setEditBgmVolume(50.0f);
    sound->applyEdited();
    // Closing the window counts as a cancel: the applied 50 is dropped for the 30 confirmed
    // before, not for the 80 of the start.
    manager->setSoundWindowOpen(false); // the close box
    EXPECT_FLOAT_EQ(bgmVolume(), 0.3f);

    manager->setSoundWindowOpen(true);
    manager->resetSound();
    EXPECT_FLOAT_EQ(bgmVolume(), 0.8f) << "Reset returns to the start-up volumes";
    vexa::DebugManager::purge();
    AudioManager::purge();
    cocos2d::experimental::AudioEngine::end();
}
