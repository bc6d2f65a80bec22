// The Japanese window's texts of the test play's previews, the SpriteStudio import and the game
// build: each reads in Japanese from the translation the build compiles.
#include <gtest/gtest.h>

#include <QTranslator>

TEST(JapaneseTranslationTest, TheTestPlayAndBuildTextsAreTranslated)
{
    // The translator is not installed in an application but asked directly, so the test needs no
    // window and no language setting.
    QTranslator translator;
    // Stops the test at once if the catalogue cannot be loaded, since each lookup would otherwise
    // come back empty and bury the real cause. The directory comes from a macro the build has to
    // define.
    ASSERT_TRUE(translator.load("ja_JP", EDITOR_TRANSLATIONS_DIR));
    // Context and source together form the lookup key, and the source must match letter for
    // letter. When a text changes in the program, its row here has to change with it.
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
        // A text without an entry comes back empty from translate, so this catches a missing
        // translation. The next check catches an entry that merely repeats the English.
        EXPECT_FALSE(translated.isEmpty()) << text.context << ": " << text.source;
        EXPECT_NE(translated, QString::fromUtf8(text.source)) << text.context << ": " << text.source;
    }
    // Placeholders survive, so the arguments still land in the text.
    const QString platforms = translator.translate("BuildGameItem", texts[0].source);
    // Relies on the first row of the table being the text with two placeholders, so that row has
    // to stay first. Their order is left open, since Japanese may need %2 before %1; numbered
    // arguments still reach the right place.
    EXPECT_TRUE(platforms.contains("%1") && platforms.contains("%2")) << platforms.toStdString();
}

// The words of the "used by" lists read in Japanese in the context the lists ask: "Gui", with
// "Transition" telling the flow and the portal from other pages' words, and the course point's
// numbering in "ReferrerListModel".
TEST(JapaneseTranslationTest, TheUsedByListsWordsAreTranslatedInTheirContexts)
{
    // Unlike the test above, the exact Japanese wording is compared, so a changed translation has
    // to be changed here as well.
    QTranslator translator;
    ASSERT_TRUE(translator.load("ja_JP", EDITOR_TRANSLATIONS_DIR));
    const struct {
        const char *context;
        const char *source;
        // The third part of the lookup key, nullptr where there is none. Portal and Flow are asked
        // for with it, so an entry for the same word without it would not do.
        const char *disambiguation;
        // The placeholder is part of the expected text: in the conditions to and from a scene, %1
        // moves from the end of the English to the front of the Japanese.
        const char *japanese;
    } texts[] = {
        { "Gui", "Scene", nullptr, "シーン" },
        { "Gui", "Material", nullptr, "素材" },
        { "Gui", "Tileset", nullptr, "タイルセット" },
        { "Gui", "Object", nullptr, "オブジェクト" },
        { "Gui", "Animation", nullptr, "アニメーション" },
        { "Gui", "Text", nullptr, "テキスト" },
        { "Gui", "Font", nullptr, "フォント" },
        { "Gui", "Transition", nullptr, "画面遷移" },
        { "Gui", "Portal", "Transition", "ポータル" },
        { "Gui", "Flow", "Transition", "遷移フロー" },
        { "Gui", "Common action", nullptr, "コモンアクション" },
        { "Gui", "Condition to %1", nullptr, "%1への遷移条件" },
        { "Gui", "Condition from %1", nullptr, "%1からの遷移条件" },
        { "Gui", "Action program", nullptr, "アクションプログラム" },
        { "Gui", "Action", nullptr, "アクション" },
        { "Gui", "Link", nullptr, "リンク" },
        { "Gui", "Disappear", nullptr, "消滅" },
        { "Gui", "Display and parent-child relationship", nullptr, "表示と親子関係" },
        { "Gui", "Effect", nullptr, "エフェクト" },
        { "Gui", "Connect", nullptr, "接続" },
        { "Gui", "ViewportLight", nullptr, "視界" },
        { "Gui", "Invincible", nullptr, "無敵" },
        { "Gui", "Damage", nullptr, "ダメージ" },
        { "Gui", "Physics", nullptr, "物理演算" },
        { "Gui", "Rotation(right)", nullptr, "回転(右)" },
        { "Gui", "Rotation(left)", nullptr, "回転(左)" },
        { "Gui", "Brake", nullptr, "ブレーキ" },
        { "Gui", "Explosion", nullptr, "爆発" },
        { "Gui", "Attractive", nullptr, "引力" },
        { "Gui", "Repulsive", nullptr, "斥力" },
        { "Gui", "Others", nullptr, "その他" },
        { "ReferrerListModel", "Point%1", nullptr, "ポイント%1" },
        { "ReferrerListModel", "#%1", nullptr, "#%1" },
        { "Gui", "Assign", nullptr, "代入" },
        { "Gui", "Condition", nullptr, "条件" },
        { "Gui", "Conditions", nullptr, "遷移条件" },
        { "Gui", "Post-effect", nullptr, "遷移後の演出" },
        { "Gui", "Pre-effect", nullptr, "遷移前の演出" },
        { "Gui", "Change BGM before move", nullptr, "移動前のBGM変更" },
        { "Gui", "Play SE before move", nullptr, "移動前のSE再生" },
        { "Gui", "Change BGM after move", nullptr, "移動後のBGM変更" },
        { "Gui", "Play SE after move", nullptr, "移動後のSE再生" },
        { "Gui", "Play BGM", nullptr, "BGM再生" },
        { "Gui", "BG image", nullptr, "背景画像" },
        { "Gui", "Scene effect image", nullptr, "シーンエフェクト画像" },
        { "Gui", "Add physics parts", nullptr, "物理パーツの追加" },
        { "Gui", "Change switch/variable before move", nullptr, "移動前のスイッチ・変数変更" },
        { "Gui", "Change switch/variable after move", nullptr, "移動後のスイッチ・変数変更" },
        { "Gui", "Switch/variable condition before move", nullptr, "移動前のスイッチ・変数条件" },
        { "Gui", "Switch/variable condition of touching player before move", nullptr, "移動前の接触プレイヤーのスイッチ・変数条件" },
    };
    for (const auto &text : texts) {
        // toStdString gives UTF-8, and it is compared byte for byte with the literal, so this
        // source has to be stored and compiled as UTF-8. A missing entry is empty and fails here
        // too, without a check of its own. Comparing with the English instead would not work for
        // every row: "#%1" reads the same in both languages.
        EXPECT_EQ(translator.translate(text.context, text.source, text.disambiguation).toStdString(), text.japanese)
                << text.context << ": " << text.source;
    }
}
