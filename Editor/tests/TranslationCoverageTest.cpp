// Every text of the editor and of the companion has its Japanese translation, so a user who
// chooses Japanese sees no English among it; the translation in force is the one chosen.
#include "SystemService.h"
#include "Tutorial/TutorialStringExpression.h"
#include "SettingsFolder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <utility>

namespace {

// (context, source) -> translation; unfinished or empty translations are left out.
QHash<QPair<QString, QString>, QString> readTranslations(const QString &tsPath, QString *error)
{
    QHash<QPair<QString, QString>, QString> found;
    QFile file(tsPath);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = "cannot read " + tsPath;
        return found;
    }
    QXmlStreamReader xml(&file);
    QString context, source, translation;
    bool finished = true;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            finished = xml.attributes().value("type").isEmpty();
            translation = xml.readElementText();
            if (finished && !translation.isEmpty())
                found.insert({ context, source }, translation);
        }
    }
    if (xml.hasError())
        *error = tsPath + ": " + xml.errorString();
    return found;
}

// The texts the sources of one program mark for translation, as lupdate finds them.
QSet<QPair<QString, QString>> scanTexts(const QStringList &sources, QString *error)
{
    QTemporaryDir tmp;
    const QString ts = tmp.filePath("scan.ts");
    QProcess lupdate;
    lupdate.start(LUPDATE_PROGRAM, QStringList { "-silent", "-locations", "none" } + sources + QStringList { "-ts", ts });
    if (!lupdate.waitForFinished(60000) || lupdate.exitCode() != 0) {
        *error = "lupdate failed: " + QString::fromUtf8(lupdate.readAllStandardError());
        return {};
    }
    QSet<QPair<QString, QString>> texts;
    QFile file(ts);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = "lupdate wrote nothing";
        return texts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.isStartElement() && xml.name() == QLatin1String("source"))
            texts.insert({ context, xml.readElementText() });
    }
    return texts;
}

QString untranslated(const QString &folder, const QStringList &sources)
{
    QString error;
    const auto translations = readTranslations(folder + "/translations/ja_JP.ts", &error);
    const auto texts = scanTexts(sources, &error);
    if (!error.isEmpty())
        return error;
    QStringList missing;
    for (const auto &text : texts) {
        if (!translations.contains(text))
            missing << text.first + ": " + text.second;
    }
    missing.sort();
    return missing.join('\n');
}

// The texts of one source file whose own tr() translates in one fixed context that have no
// Japanese translation there. lupdate files such a call under the class or template parameter
// around it; texts the file names its context for itself are filed where they belong.
QString untranslatedInOwnContext(const QString &path, const QHash<QPair<QString, QString>, QString> &translations)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "cannot read " + path;
    const QString text = QString::fromUtf8(file.readAll());
    const QRegularExpressionMatch helper = QRegularExpression(
            "QString tr\\(const char \\*text[^)]*\\)\\s*\\{\\s*return QCoreApplication::translate\\(\"(\\w+)\", text\\);")
                                                   .match(text);
    if (!helper.hasMatch())
        return QString();
    QSet<QString> named;
    QRegularExpressionMatchIterator contexts =
            QRegularExpression("(?:QT_TRANSLATE_NOOP|translate)\\(\"(\\w+)\"").globalMatch(text);
    while (contexts.hasNext())
        named.insert(contexts.next().captured(1));
    QString error;
    QStringList missing;
    for (const auto &found : scanTexts({ path }, &error)) {
        if (!named.contains(found.first) && !translations.contains({ helper.captured(1), found.second }))
            missing << path.section('/', -2) + ": " + helper.captured(1) + ": " + found.second;
    }
    return error.isEmpty() ? missing.join('\n') : error;
}

// Puts the editor's texts in the language, as a choice in the settings does.
void useLocale(const char *locale)
{
    SystemService::setDebugLocale(locale);
    SystemService::installTranslator(QCoreApplication::instance(), EDITOR_TRANSLATIONS_DIR);
}

} // namespace

// A text a file's own tr() translates is found in the context that tr() asks, so the window
// shows it in Japanese, not only in the context lupdate filed it under.
TEST(TranslationCoverage, TheTextsOfAFileWithItsOwnContextAreTranslatedInThatContext)
{
    const QString editor = EDITOR_SOURCE_DIR;
    QString error;
    const auto translations = readTranslations(editor + "/translations/ja_JP.ts", &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    QStringList missing;
    QDirIterator sources(editor + "/cpp", { "*.cpp" }, QDir::Files, QDirIterator::Subdirectories);
    while (sources.hasNext()) {
        const QString found = untranslatedInOwnContext(sources.next(), translations);
        if (!found.isEmpty())
            missing << found;
    }
    missing.sort();
    EXPECT_EQ(missing.join('\n').toStdString(), "") << "name their context where lupdate can read it";
}

TEST(TranslationCoverage, EveryTextOfTheEditorHasItsJapaneseTranslation)
{
    const QString editor = EDITOR_SOURCE_DIR;
    EXPECT_EQ(untranslated(editor, { editor + "/qml", editor + "/cpp", editor + "/main.cpp" }).toStdString(), "")
        << "add these texts to Editor/translations/ja_JP.ts";
}

TEST(TranslationCoverage, EveryTextOfTheCompanionHasItsJapaneseTranslation)
{
    const QString companion = TUTORFORGE_SOURCE_DIR;
    EXPECT_EQ(untranslated(companion, { companion + "/qml", companion + "/cpp", companion + "/main.cpp" }).toStdString(), "")
        << "add these texts to Tutorforge/translations/ja_JP.ts";
}

TEST(TranslationInForce, TheDisplayLocaleChoosesTheLocaleInForce)
{
    QTemporaryDir settingsTmp;
    SettingsFolder settingsFolder { settingsTmp.path() };
    const struct { const char *setting; const char *inForce; } cases[] = {
        { nullptr, "ja_JP" }, { "-", "ja_JP" }, { "", "ja_JP" }, { "en_US", "en_US" }, { "Raw", "Raw" },
    };
    for (const auto &c : cases) {
        if (c.setting)
            SystemService::setDebugLocale(c.setting);
        EXPECT_EQ(SystemService::getLocaleInForce().toStdString(), c.inForce) << (c.setting ? c.setting : "(unset)");
    }
}

TEST(TranslationInForce, AChosenTranslationReplacesTheOneBefore)
{
    QTemporaryDir settingsTmp;
    SettingsFolder settingsFolder { settingsTmp.path() };
    const auto file = [] { return QCoreApplication::translate("ShellMenus", "&File"); };
    const auto folder = [] { return QCoreApplication::translate("ProjectData", "folder"); };

    useLocale("ja_JP");
    EXPECT_EQ(file().toStdString(), "ファイル(&F)");

    useLocale("en_US");
    EXPECT_EQ(file().toStdString(), "&File") << "the Japanese translation answered a text English leaves as it is";
    EXPECT_EQ(folder().toStdString(), "Folder");

    useLocale("Raw");
    EXPECT_EQ(folder().toStdString(), "folder") << "Raw shows the source texts";
}

// The import's top folder is named in the language in force.
TEST(TranslationInForce, TheImportedAssetsFolderIsTranslated)
{
    QTemporaryDir settingsTmp;
    SettingsFolder settingsFolder { settingsTmp.path() };
    const auto name = [] { return QCoreApplication::translate("ImportExport", "Imported assets"); };
    for (const auto &[locale, translated] : { std::pair("ja_JP", "インポートされた素材"), std::pair("en_US", "Imported Resources") }) {
        useLocale(locale);
        EXPECT_EQ(name().toStdString(), translated) << locale;
    }
    useLocale("Raw");
}

// A scenario text the parser cannot read is told in the editor's language.
TEST(TranslationInForce, TheScenarioParsersErrorsAreTranslated)
{
    QTemporaryDir settingsTmp;
    SettingsFolder settingsFolder { settingsTmp.path() };
    const struct { const char *locale; const char *text; const char *error; } cases[] = {
        { "en_US", " x", "Cannot Parse as Text String Error:   x" },
        { "ja_JP", "\"x", "\"...\"が閉じてないエラー: \"x" },
        { "en_US", "qsTr(\"x", "Mismatch Error: qsTr(\"...\"):  qsTr(\"x" },
        { "ja_JP", "QT_TRANSLATE_NOOP(\"c\")", "見つからないエラー: \", \" または \",\"QT_TRANSLATE_NOOP(\"c\")" },
        { "en_US", "qsTr(\"%1\").arg(\"a\"", "Unclosed .arg( Error:  .arg(\"a\"" },
    };
    for (const auto &c : cases) {
        useLocale(c.locale);
        QString rest;
        QStringList errors;
        TutorialStringExpression().parse(c.text, QString(), rest, errors);
        EXPECT_EQ(errors.join('|').toStdString(), c.error) << c.locale << " " << c.text;
    }
    useLocale("Raw");
}

// In English the object editor's lists read as the English editor names them: the side list's
// links, the numbered names of new settings, a placed object's disappear commands and a plug-in
// command whose plug-in is gone, a new common action, the part catalogues and the connection
// points' first entry.
TEST(TranslationInForce, TheObjectEditorListsReadInTheirEnglishNames)
{
    QTemporaryDir settingsTmp;
    SettingsFolder settingsFolder { settingsTmp.path() };
    const struct {
        const char *context, *source, *english, *disambiguation = nullptr;
    } cases[] = {
        { "ObjectGraphItemListModel", "Link", "Links" },
        { "ObjectEffectListModel", "Effect", "Effects" },
        { "ObjectConnectListModel", "Connect", "Object Connection" },
        { "Object", "FireBullet", "Bullet Settings" },
        { "Object", "Effect", "Effects" },
        { "Object", "Connect", "Object Connections" },
        { "ObjectViewportLightListModel", "ViewportLight", "Field of Vision/Lighting" },
        { "ObjectInvincibleListModel", "Invincible", "Invincibility" },
        { "ObjectDamagedListModel", "Damaged", "Received Damage" },
        { "SceneObjectActionIdListModel", "At disappearing time", "Object After Destruction" },
        { "ProjectData", "Lost plugin command", "Lost Runtime Action" },
        { "DraggableListView", "Lost plugin command", "Lost Runtime Action" },
        { "ObjectCommonActionListModel", "CommonAction", "Common Actions" },
        { "ProjectData", "Object", "Objects" },
        { "ProjectData", "Disk", "Circle" },
        { "ProjectData", "Rectangle", "Square" },
        { "ProjectData", "Tool", "Tools" },
        { "ProjectData", "Pin", "Bonded" },
        { "ProjectData", "Force", "Gravity/Repulsion" },
        { "ProjectData", "Course(Line)", "Course (Straight)" },
        { "ProjectData", "Course(Curve)", "Course (Curve)" },
        { "ProjectData", "Course(Circle)", "Course (Circle)" },
        { "ProjectData", "Slope", "Place Slope" },
        { "ConnectionPoint", "None", "Not Set" },
        { "ObjectEffectSetting", "None", "Not Set", "ConnectionPoint" },
        { "ObjectConnectSetting", "None", "Not Set", "ConnectionPoint" },
        { "ObjectEffectSetting", "None", "None", "EffectId" },
    };
    useLocale("en_US");
    for (const auto &c : cases)
        EXPECT_EQ(QCoreApplication::translate(c.context, c.source, c.disambiguation).toStdString(), c.english) << c.context;
    useLocale("Raw");
}

// In English the group pages read as the English editor names them.
TEST(TranslationInForce, TheGroupPagesReadInTheirEnglishNames)
{
    QTemporaryDir settingsTmp;
    SettingsFolder settingsFolder { settingsTmp.path() };
    const struct {
        const char *context, *source, *english;
    } cases[] = {
        { "ObjectActionGroupSetting", "Action box", "Register/Delete Action Box" },
        { "ObjectColorRow", "Color:", "Color: " },
        { "ObjectGroupActionSettingDialog", "Group edit", "Edit Group" },
        { "ObjectGroupActionSettingDialog", "Search by keyword", "Keyword Search" },
        { "ApplicationMain", "Moving out of another group", "Remove from Other Groups" },
        { "ApplicationMain", "It is about to move the action box out of another group.\nAre you sure?",
          "Removing from Other Groups.\nAre you sure?" },
    };
    useLocale("en_US");
    for (const auto &c : cases)
        EXPECT_EQ(QCoreApplication::translate(c.context, c.source).toStdString(), c.english) << c.source;
    useLocale("Raw");
}

// The plug-in preview's headers and the auto tile settings read as the English editor names them.
TEST(TranslationInForce, PluginHeadersAndThePortalAreaButtonReadInTheirEnglishNames)
{
    QTemporaryDir settingsTmp;
    SettingsFolder settingsFolder { settingsTmp.path() };
    const struct {
        const char *context, *source, *english;
    } cases[] = {
        { "PluginPreview", "ActionCommand List", "Runtime Actions List" },
        { "PluginPreview", "LinkCondition List", "Link Conditions List" },
        { "PluginPreview", "AutoTile", "Auto Tiles" },
        { "TilesetAutoTileCustomSetting", "AutoTile settings", "Auto Tile Settings" },
        { "TransitionPortalAreaSetting", "Add portal", "Add Portal" },
    };
    useLocale("en_US");
    for (const auto &c : cases)
        EXPECT_EQ(QCoreApplication::translate(c.context, c.source).toStdString(), c.english) << c.source;
    useLocale("Raw");
}

// The plug-in page and its parameter menus read as the English editor names them.
TEST(TranslationInForce, ThePluginPanelsReadInTheirEnglishNames)
{
    QTemporaryDir settingsTmp;
    SettingsFolder settingsFolder { settingsTmp.path() };
    const struct {
        const char *context, *source, *english;
    } cases[] = {
        { "PluginSetting", "Enable", "Enable Function" },
        { "PluginSetting", "Open folder", "Open Folder" },
        { "PluginSetting", "Author:", "Creator: " },
        { "PluginSetting", "Parameters:", "Change Parameter: " },
        { "PluginSetting", "Show log", "Show Log" },
        { "PluginSetting", "Failed to load %1", "Failed to load %1." },
        { "PluginParamItem", "None", "Not Set" },
    };
    useLocale("en_US");
    for (const auto &c : cases)
        EXPECT_EQ(QCoreApplication::translate(c.context, c.source).toStdString(), c.english) << c.source;
    useLocale("Raw");
}

// The base names of new motions and directions and the default timelines' names read in Japanese.
TEST(TranslationInForce, TheDefaultAnimationNamesReadInJapanese)
{
    QTemporaryDir settingsTmp;
    SettingsFolder settingsFolder { settingsTmp.path() };
    const std::pair<const char *, const char *> cases[] = {
        { "motion", "モーション" }, { "direction", "方向" }, { "wall area", "壁判定" },
        { "hit area", "当たり判定" }, { "attack area", "攻撃判定" }, { "connection", "接続点" },
    };
    useLocale("ja_JP");
    for (const auto &[source, japanese] : cases)
        EXPECT_EQ(QCoreApplication::translate("AnimationData", source).toStdString(), japanese) << source;
    useLocale("Raw");
}

// The motion material list's row of materials the motions do not share reads in either language.
TEST(TranslationInForce, TheUnsharedMaterialsRowIsTranslated)
{
    QTemporaryDir settingsTmp;
    SettingsFolder settingsFolder { settingsTmp.path() };
    const auto name = [] { return QCoreApplication::translate("AnimationMotionMaterialListModel", "Not same resource"); };
    for (const auto &[locale, translated] : { std::pair("ja_JP", "同じ素材ではありません"), std::pair("en_US", "Not Same Resource") }) {
        useLocale(locale);
        EXPECT_EQ(name().toStdString(), translated) << locale;
    }
    useLocale("Raw");
}

// The marks that hang a row under the one before it are tree branches in both languages: the
// axis's "Reverse a direction" under its rotator, and the indented rows of the object setting forms.
TEST(TranslationInForce, BranchMarksAreTreeBranches)
{
    QTemporaryDir settingsTmp;
    SettingsFolder settingsFolder { settingsTmp.path() };
    const struct {
        const char *context, *source, *branch;
    } cases[] = {
        { "ScenePhysicsAxisSetting", "L", "\u2514" },
        { "ObjectSettingForm", "+", "\u2523" },
        { "ObjectSettingForm", "L", "\u2517" },
    };
    for (const char *locale : { "ja_JP", "en_US" }) {
        useLocale(locale);
        for (const auto &c : cases)
            EXPECT_EQ(QCoreApplication::translate(c.context, c.source).toStdString(), c.branch) << locale << c.context << c.source;
    }
    useLocale("Raw");
}
