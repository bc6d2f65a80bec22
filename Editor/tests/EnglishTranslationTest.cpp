// The English window's texts that differ from their source texts.
#include <gtest/gtest.h>

#include <QTranslator>

// Looks each text up the way Qt does, by context and source text together, so the same source may
// read differently in two contexts.
TEST(EnglishTranslationTest, TextsThatReadOtherwiseInEnglish)
{
    // Queried directly and not installed on an application, so no other translator can supply an
    // answer.
    QTranslator translator;
    // Fatal, because with nothing loaded every lookup below would fail and hide the real cause.
    ASSERT_TRUE(translator.load("en_US", EDITOR_TRANSLATIONS_DIR));
    const struct {
        const char *context;
        // Must match the source text in the code character for character, including colons, line
        // breaks and placeholders such as %1; a source text that is reworded there needs its row
        // changed here.
        const char *source;
        // Compared exactly, so trailing spaces count: "Screen Sequence: " without its last space
        // fails.
        const char *english;
    } texts[] = {
        // The tree's check column registers the rows it marks.
        { "TreeListView", "Select", "Register" },
        // The plug-in page and its windows.
        { "MainWindow", "Plugin", "Plug-ins" },
        { "Plugin", "Plugin list", "Plug-ins List" },
        { "TreeListPane", "Add folder", "Add Folder" },
        { "TreeListPane", "Add plugin", "Add Plug-in" },
        { "TreeListPane", "Plugin menu", "Plug-in Menu" },
        { "TreeListPane", "Change name", "Change Name" },
        { "TreeListPane", "Plugin name change", "Change Plug-in Name" },
        { "TreeListPane", "There is the same plugin name.\nChange %2 to %1 ?",
          "Plug-in name already exists.\nChange plug-in name to %1?" },
        { "PluginLogDialog", "Script log", "Script Log" },
        { "PluginScriptErrorDialog", "Script error", "Script Error" },
        // A flow link's effect settings.
        { "TransitionFlowLinkSetting", "Screen effect:", "Screen Sequence: " },
        { "TransitionFlowLinkSetting", "* Duration", "*Time until completion" },
        { "TransitionFlowLinkSetting", "BGM:", "BGM Sequence: " },
        { "TransitionFlowLinkSetting", "Fade out", "Fade-out" },
        { "TransitionFlowLinkSetting", "Play", "Playback" },
        { "TransitionFlowLinkSetting", "Loop", "Loop BGM" },
        { "TransitionFlowLinkSetting", "Bgm change timing:", "Timing to Change/Stop BGM: " },
        { "TransitionFlowLinkSetting", "Before move effect", "When Screen Sequence Starts" },
        { "TransitionFlowLinkSetting", "After move effect", "When Screen Sequence Stops" },
        { "TransitionFlowLinkSetting", "Play SE", "Play Sound Effect" },
        // The viewport light, invincibility and damage pages, their switch rows and the names
        // they give new switches.
        { "ObjectViewportLightSetting", "Viewport/light list", "Field of Vision/Lighting List" },
        { "ObjectViewportLightSetting", "ViewLight", "Field of Vision/Lighting" },
        { "ObjectViewportLightSetting", "Width(angle):", "Width (Central Angle)" },
        { "ObjectInvincibleSetting", "Invincible", "Invincibility Related" },
        { "ObjectInvincibleSetting", "Treat wall area as attack area", "Make Collision Detection into Attack Detection" },
        { "ObjectDamagedSetting", "Damaged", "Received Damage" },
        { "ObjectDamagedSetting", "Damage ratio(%)", "Received Damage Rate Factor (%)" },
        { "ObjectDamagedSetting", "Switch to enable damage settings:",
          "Set Enable/Disable Switch for Received Damage Settings: " },
        { "Attribute", "None", "No Attribute Settings" },
        { "ObjectSettingChoices", "Switch of this object", "This Object's Switch" },
        { "ObjectSettingChoices", "New", "Create New" },
        { "ObjectSettingChoices", "Foot of this object", "Floor of This Object" },
    };
    // An entry that is not in the translation gives a null string, which equals none of the
    // expected texts, so missing and wrong translations both fail. The check is not fatal: one run
    // reports every row that is off, each with its source text.
    for (const auto &text : texts)
        EXPECT_EQ(translator.translate(text.context, text.source), QString(text.english)) << text.source;
}
