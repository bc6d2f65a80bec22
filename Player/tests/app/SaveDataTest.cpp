/*
 * Exercises saving, loading, copying and deleting of numbered save slots, and the action log, on
 * real files in a temporary folder. The game asks for these through common switches and names the
 * slot in common variables; the manager's check methods answer a switch and turn it off. A load
 * takes two steps: checkRequestLoad reports whether the slot's file is acceptable, and loadData
 * then restores the values. Refused files must leave the variables as they were.
 */
#include "GameManager.h"

#include "../FileContents.h"
#include "../data/DataTestSupport.h"
#include "data/PlayData.h"
#include "data/ProjectData.h"
#include "debug/DebugManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using vexa::data::PlayData;

namespace {

bool exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// Gives each test its own folder, a manager with the fixture project, and new play data.
class SaveData : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X's, so this has to be a writable array.
        char pattern[] = "/tmp/tessal-save-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        // The save subfolder is not created here; the first save makes it, and a test below relies
        // on its absence to show that nothing was written.
        folder = std::string(pattern) + "/save/";
        manager = GameManager::getInstance();
        manager->setSaveFolderPath(folder);
        project = vexa::data::ProjectData::create(datatest::fixtureJson(), datatest::fixtureFolder());
        ASSERT_NE(project, nullptr);
        manager->setProjectData(project);
        manager->setPlayData(PlayData::create(project));
        play = manager->getPlayData();
    }
    void TearDown() override
    {
        GameManager::purge();
        // Cuts the six characters of "/save/" to remove the temporary folder itself, with the
        // action log that lies beside the save folder.
        std::system(("rm -rf '" + folder.substr(0, folder.size() - 6) + "'").c_str());
    }

    void setVariable(int id, double value) { play->getCommonVariableData(id)->setValue(value); }
    double variable(int id) const { return play->getCommonVariableData(id)->getValue(); }
    // Turning the switch on is the request; the matching check method has to be called to act on
    // it.
    void request(int switchId) { play->getCommonSwitchData(switchId)->setValue(true); }
    bool requestOn(int switchId) const { return play->getCommonSwitchData(switchId)->getValue(); }

    std::string folder;
    GameManager* manager = nullptr;
    vexa::data::ProjectData* project = nullptr;
    // Used after loads as well, so a load must fill this same object rather than replace it.
    PlayData* play = nullptr;
};

} // namespace

TEST_F(SaveData, SaveThenLoadRestoresVariables)
{
    // The slot 2.9 becomes 2 and, further down, -1.5 becomes -1; rounding down would give -2
    // there.
    setVariable(PlayData::FileSlotId, 2.9);
    setVariable(1, 42);
    // JSON has no NaN, so the value must be written some other way and still come back as NaN.
    setVariable(5, std::numeric_limits<double>::quiet_NaN());
    manager->setNextSceneId(2);
    request(PlayData::SaveFileId);
    manager->checkRequestSave();
    EXPECT_FALSE(requestOn(PlayData::SaveFileId));
    ASSERT_TRUE(exists(folder + "play_2.json")) << "the slot is truncated towards zero";
    EXPECT_EQ(test_support::readFile(folder + "play_2.json").find("nan"), std::string::npos);

    // Overwritten so that the values checked below can come from nowhere but the file.
    setVariable(1, 0);
    setVariable(5, 1);
    request(PlayData::LoadFileId);
    ASSERT_TRUE(manager->checkRequestLoad());
    EXPECT_FALSE(requestOn(PlayData::LoadFileId));
    EXPECT_TRUE(manager->loadData());
    EXPECT_DOUBLE_EQ(variable(1), 42.0);
    EXPECT_TRUE(std::isnan(variable(5))) << "no value comes back as no value";
    EXPECT_EQ(manager->getLoadSceneId(), 2);
    ASSERT_NE(manager->getLoadedSaveDocument(), nullptr);
    EXPECT_EQ((*manager->getLoadedSaveDocument())["sceneData"]["sceneId"].GetInt(), 2);

    setVariable(PlayData::FileSlotId, -1.5);
    manager->saveData();
    EXPECT_TRUE(exists(folder + "play_-1.json"));
}

TEST_F(SaveData, CopyASlotThenLoadTheCopy)
{
    setVariable(PlayData::FileSlotId, 1);
    setVariable(1, 7);
    manager->setNextSceneId(1);
    manager->saveData();
    setVariable(PlayData::CopyDestinationFileSlotId, 4);
    request(PlayData::CopyFileId);
    manager->checkRequestCopy();
    EXPECT_FALSE(requestOn(PlayData::CopyFileId));
    EXPECT_EQ(test_support::readFile(folder + "play_4.json"), test_support::readFile(folder + "play_1.json"));

    // Slot 9 was never saved, while slot 4 holds the copy made above.
    setVariable(PlayData::FileSlotId, 9);
    setVariable(PlayData::CopyDestinationFileSlotId, 4);
    manager->copyData();
    EXPECT_TRUE(exists(folder + "play_4.json")) << "copying from a missing slot leaves the destination alone";

    setVariable(1, 0);
    setVariable(PlayData::FileSlotId, 4);
    manager->loadData();
    EXPECT_DOUBLE_EQ(variable(1), 7.0);

    EXPECT_DOUBLE_EQ(variable(PlayData::FileSlotId), 1.0) << "the slot variable is saved too";
    // The load just set the slot back to 1, the value stored in the copied file. Without this line
    // the delete would remove play_1.json instead of the copy.
    setVariable(PlayData::FileSlotId, 4);
    request(PlayData::DeleteFileId);
    manager->checkRequestDelete();
    EXPECT_FALSE(exists(folder + "play_4.json"));
    EXPECT_FALSE(requestOn(PlayData::DeleteFileId));
}

TEST_F(SaveData, ACorruptOrMissingSaveIsIgnored)
{
    setVariable(PlayData::FileSlotId, 1);
    setVariable(1, 5);
    manager->setNextSceneId(1);
    manager->saveData();
    const std::string good = test_support::readFile(folder + "play_1.json");

    // A save of a scene the project no longer has is not taken at all.
    manager->setNextSceneId(77);
    setVariable(PlayData::FileSlotId, 5);
    // Saving does not look the scene up, so the file is written; it is the load that refuses it.
    manager->saveData();
    setVariable(1, 9);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(manager->loadData());
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("Could not read \"" + folder + "play_5.json\": the save names the scene 77, which the game "
                        "does not have; it is not loaded"),
              std::string::npos) << told;
    EXPECT_DOUBLE_EQ(variable(1), 9.0);
    // Still null, as no load has succeeded in this test.
    EXPECT_EQ(manager->getLoadedSaveDocument(), nullptr);
    setVariable(PlayData::FileSlotId, 1);

    // In order: an empty file, cut-off JSON, an array as the root, no playData, a scene id that is
    // a string, and a switch entry without a value. The last two parse well, so the fields and
    // their types have to be checked before anything is applied.
    const char* const broken[] = {"", "{", "[]", R"({"sceneData": {"sceneId": 1}})",
                                  R"({"sceneData": {"sceneId": "1"}, "playData": {"switchList": [], "variableList": [], "objectList": []}})",
                                  R"({"sceneData": {"sceneId": 1}, "playData": {"switchList": [{"id": 1}], "variableList": [], "objectList": []}})"};
    setVariable(PlayData::FileSlotId, 2);
    for (const char* text : broken) {
        std::ofstream(folder + "play_2.json", std::ios::binary) << text;
        // Set anew for each text, so a partial load would show as a value other than 8.
        setVariable(1, 8);
        request(PlayData::LoadFileId);
        EXPECT_FALSE(manager->checkRequestLoad()) << text;
        EXPECT_FALSE(requestOn(PlayData::LoadFileId));
        manager->loadData();
        EXPECT_DOUBLE_EQ(variable(1), 8.0) << text;
    }
    setVariable(PlayData::FileSlotId, 3);
    request(PlayData::LoadFileId);
    EXPECT_FALSE(manager->checkRequestLoad()) << "a missing slot";

    // A save that cannot be written leaves the previous file as it was.
    setVariable(PlayData::FileSlotId, 1);
    // Differs from the 5 in the earlier save, so an unchanged file proves that nothing was
    // written.
    setVariable(1, 6);
    // Mode 0500 allows reading and entering the folder but not creating files in it.
    ASSERT_EQ(chmod(folder.c_str(), 0500), 0);
    const bool writable = access((folder + "probe").c_str(), F_OK) != 0 && [&] {
        std::ofstream probe(folder + "probe");
        return probe.good();
    }();
    manager->saveData();
    // Given back before TearDown, which could not delete the folder's files without write
    // permission.
    chmod(folder.c_str(), 0700);
    if (!writable) // root may write anywhere; then only the log line is left unchecked
        EXPECT_EQ(test_support::readFile(folder + "play_1.json"), good);
    auto* log = vexa::DebugManager::getInstance()->getDebugExecuteLogWindow()->getLogList();
    if (!writable)
        EXPECT_NE(std::string(static_cast<cocos2d::__String*>(log->getLastObject())->getCString()).find("saveData"),
                  std::string::npos);
}

TEST_F(SaveData, SlotsThatAreNoNumberAreIgnored)
{
    // None of these has a usable slot number: NaN and infinity have no integer value, and 1e12 is
    // beyond a 32-bit int. The request must still be turned off, or it would be raised again at
    // each check.
    for (double slot : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e12}) {
        setVariable(PlayData::FileSlotId, slot);
        request(PlayData::SaveFileId);
        manager->checkRequestSave();
        EXPECT_FALSE(requestOn(PlayData::SaveFileId));
    }
    EXPECT_FALSE(exists(folder)) << "nothing was written";
}

TEST_F(SaveData, ActionLogLinesBesideTheSaveFolder)
{
    const std::string log = manager->getActionLogPath();
    // Cuts just the five characters of "save/", keeping the slash before it: "x/save/" gives
    // "x/action_log.txt".
    EXPECT_EQ(log, folder.substr(0, folder.size() - 5) + "action_log.txt");
    manager->addActionLog("before", false);
    manager->writeActionLog("header", false);
    manager->addActionLog("line\n", false);
    manager->addActionLog("stamped", true);
    const std::string text = test_support::readFile(log);
    // "before" is gone because writeActionLog replaces the file. Each line gets a newline of its
    // own, so "line\n" ends in two; the prefix is 7 + 6 + 1 = 14 characters.
    EXPECT_EQ(text.substr(0, 14), "header\nline\n\n[") << "write starts the file anew; a line ending in a newline gives an empty line";
    EXPECT_EQ(text.substr(text.size() - 10), "] stamped\n");
    // The tail "] stamped\n" takes 10 characters, which leaves 19 for the stamp between the
    // brackets.
    EXPECT_EQ(text[text.size() - 30], '[');
}

TEST_F(SaveData, ASaveNestedAMillionLevelsDeepIsRefusedWithAMessage)
{
    setVariable(PlayData::FileSlotId, 6);
    setVariable(1, 4);
    // At this depth a reader that recurses once per level would exhaust the stack, so the nesting
    // has to be refused by its limit of 512. The rest of the document is complete, leaving depth
    // as the one reason to refuse it.
    const std::string deep = std::string(1000000, '[') + std::string(1000000, ']');
    // No save has run in this test, so the folder has to be made by hand.
    ASSERT_EQ(std::system(("mkdir -p '" + folder + "'").c_str()), 0);
    test_support::writeFile(folder + "play_6.json", R"({"sceneData": {"sceneId": 1, "deep": )" + deep
                                                        + R"(}, "playData": {"switchList": [], "variableList": [], "objectList": []}})");
    request(PlayData::LoadFileId);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(manager->checkRequestLoad());
    EXPECT_FALSE(manager->loadData());
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("Could not read \"" + folder + "play_6.json\": nested deeper than 512 levels"), std::string::npos)
        << told;
    EXPECT_DOUBLE_EQ(variable(1), 4.0);
}
