// The Japanese window's texts of the test play's previews, the SpriteStudio import and the game
// build: each reads in Japanese from the translation the build compiles.
#include <gtest/gtest.h>

#include <QTranslator>

TEST(JapaneseTranslationTest, TheTestPlayAndBuildTextsAreTranslated)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load("ja_JP", EDITOR_TRANSLATIONS_DIR));
    const struct {
        const char *context;
        const char *source;
    } texts[] = {
        { "BuildGameItem", "Games for %1 are not built here: the runtime is for %2." },
        { "BuildGameItem", "an unknown platform" },
        { "ObjectPhysicsConfig", "The physics simulation could not start the test play." },
        { "ProjectData", "Failed to load SpriteStudio project." },
        { "ParticlePreviewView", "Preview scene" },
        { "AnimationSettingDialog", "The effect's picture holds no named animations." },
        { "AnimationSettingDialog", "None" },
        { "AnimationSettingDialog", "Preview" },
        { "CommandSettingPage", "Test" },
    };
    for (const auto &text : texts) {
        const QString translated = translator.translate(text.context, text.source);
        EXPECT_FALSE(translated.isEmpty()) << text.context << ": " << text.source;
        EXPECT_NE(translated, QString::fromUtf8(text.source)) << text.context << ": " << text.source;
    }
    // Placeholders survive, so the arguments still land in the text.
    const QString platforms = translator.translate("BuildGameItem", texts[0].source);
    EXPECT_TRUE(platforms.contains("%1") && platforms.contains("%2")) << platforms.toStdString();
}
