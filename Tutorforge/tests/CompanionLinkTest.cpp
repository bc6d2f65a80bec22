/*
 * Plays the editor's side of the local socket and checks what the companion's manager does with
 * the records it gets. Requests with an answer are judged by the messages that come back, the
 * others by the manager's state after settle, whose marker answer shows that the earlier records
 * were handled. The received bytes are kept for the whole test, so the token message from the
 * set-up stays at index 0 and answers start at index 1. The language tests also watch the
 * application's translators, which are shared by the whole process and therefore removed around
 * each of those tests.
 */
#include "CompanionFixture.h"
#include "InstalledTranslators.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTranslator>

namespace {

using CompanionLinkTest = CompanionFixture;

TEST_F(CompanionLinkTest, WindowRecordsKeepTheStackAndThePositions)
{
    QSignalSpy keyChanges(manager.get(), &TutorialManager::currentWindowKeyChanged);
    send({ "windowStack", "pop" });
    send({ "windowStack", "push", "Dialog" });
    send({ "windowPosition", "Dialog", "30", "40" });
    send({ "controlPosition", "Button", "5", "6" });
    // A record without its coordinates; the pop sent further down shows that the link still takes
    // records after it.
    send({ "windowPosition", "Short" });
    settle();
    EXPECT_EQ(keyChanges.count(), 1) << "a pop on the empty stack changes nothing";
    EXPECT_EQ(manager->getCurrentWindowKey(), "Dialog");
    EXPECT_EQ(manager->getXy("Dialog"), QPoint(30, 40));
    EXPECT_EQ(manager->getXy("Button"), QPoint(5, 6));
    EXPECT_EQ(manager->getXy("Never"), QPoint());
    send({ "windowStack", "pop" });
    settle();
    // With the stack empty again the key falls back to the main window's name instead of an empty
    // one.
    EXPECT_EQ(manager->getCurrentWindowKey(), "ApplicationWindow");
}

// The shipped list: one side-view and one top-view tutorial.
TEST_F(CompanionLinkTest, TheTutorialListComesTranslated)
{
    send({ "fromServer", "ja_JP" });
    send({ "tutorialList" });
    // Two messages are the token and the list: the language record itself is not answered.
    const QList<QStringList> answers = messages(2);
    ASSERT_EQ(answers.size(), 2);
    ASSERT_EQ(answers.at(1).value(0), "tutorialList");
    const QJsonArray groups = QJsonDocument::fromJson(answers.at(1).value(1).toUtf8()).array();
    ASSERT_EQ(groups.size(), 2);
    const struct {
        const char *title;
        const char *filename;
    } expected[] = { { "サイドビュー", "TutorialSideViewStep1" }, { "トップビュー", "TutorialTopViewStep1" } };
    for (int i = 0; i < groups.size(); ++i) {
        const QJsonObject group = groups.at(i).toObject();
        EXPECT_EQ(group.value("title").toString(), QString::fromUtf8(expected[i].title));
        const QJsonArray contents = group.value("contents").toArray();
        ASSERT_EQ(contents.size(), 1) << expected[i].filename;
        EXPECT_EQ(contents.at(0).toObject().value("filename").toString(), expected[i].filename);
    }
}

TEST_F(CompanionLinkTest, AScenarioRequestIsAnsweredWithItsTextAndTheFirstId)
{
    send({ "fromServer", "ja_JP" });
    send({ "tutorial", "TutorialSideViewStep1" });
    const QList<QStringList> answers = messages(2);
    ASSERT_EQ(answers.size(), 2);
    const QStringList start = answers.at(1);
    ASSERT_EQ(start.value(0), "start");
    EXPECT_EQ(start.value(2), "-1");
    QString text = start.value(1);
    ASSERT_TRUE(text.startsWith("var scenario = [") && text.endsWith("];")) << text.toStdString();
    // The text before the bracket is 15 characters long, and 16 also counts the closing semicolon:
    // of the 19 characters in "var scenario = [1];" the 3 in "[1]" remain, which is plain JSON.
    text = text.mid(15, text.size() - 16);
    const QJsonArray items = QJsonDocument::fromJson(text.toUtf8()).array();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.at(0).toObject().value("hint").toString(),
              QCoreApplication::translate("TutorialSideViewStep1", "#1"));
    // translate returns the key itself when it finds no text, so the comparison above would also
    // hold with no translation installed.
    EXPECT_NE(items.at(0).toObject().value("hint").toString(), "#1");
    EXPECT_EQ(manager->tutorialName(), "TutorialSideViewStep1");
}

TEST_F(CompanionLinkTest, RequestsForUnknownOrStrayNamesGetNoAnswer)
{
    for (const char *name : { "NoSuchTutorial", "../qml/main", "/etc/passwd" })
        send({ "tutorial", name });
    for (const char *name : { "missing.zip", "../translations/ja_JP.qm" })
        send({ "requestPresetData", name });
    // Records are handled in order, so an answer to one of the names would stand before the
    // marker's and raise the count above 2.
    settle();
    const QList<QStringList> answers = messages(0);
    ASSERT_EQ(answers.size(), 2);
    EXPECT_EQ(answers.at(1).value(0), "tutorialList") << "only the marker was answered";
}

// The shipped companion carries no preset; the presets of the tests' own resources.
TEST_F(CompanionLinkTest, APresetTravelsAsBase64)
{
    EXPECT_FALSE(QFile::exists(":/resource/preset/FirstSteps.zip"));
    send({ "requestPresetData", "Sample.bin" });
    send({ "requestPresetData", "Empty.zip" });
    const QList<QStringList> answers = messages(3);
    ASSERT_EQ(answers.size(), 3);
    // The length is given because the content holds a null byte, at which a plain literal would
    // end: 13 characters of text and 3 further bytes make 16. Base64 keeps such a byte out of the
    // message, where it would mark the end of the frame.
    EXPECT_EQ(answers.at(1), QStringList({ "feedbackPresetData", QByteArray("preset bytes \x00\xff\n", 16).toBase64() }));
    // An empty preset is still answered, with an empty field, unlike a missing one.
    EXPECT_EQ(answers.at(2), QStringList({ "feedbackPresetData", "" }));
}

TEST_F(CompanionLinkTest, GuidanceStartsWithStartAndAByeInTheReadStopsTheRest)
{
    send({ "start", "0", "0", "1280", "720" });
    settle();
    EXPECT_TRUE(manager->isGuidanceActive());
    EXPECT_EQ(manager->editorRect(), QRect(0, 0, 1280, 720));
    // Both frames go out in one write so that they can arrive in one read; two calls of send would
    // flush between them.
    QByteArray bytes = TutorialFrameReader::frame('0', { "bye" });
    bytes += TutorialFrameReader::frame('0', { "windowStack", "push", "Late" });
    editor->write(bytes);
    editor->flush();
    EXPECT_TRUE(waitFor([&] { return !manager->isGuidanceActive(); }));
    // The link outlives the bye, and the marker gives a late record time to show up before the key
    // is checked.
    settle();
    EXPECT_EQ(manager->getCurrentWindowKey(), "ApplicationWindow") << "the record behind the bye was handled";
}

// The companion as it starts: the Japanese translation installed, then the editor's language.
class CompanionLanguageTest : public CompanionFixture
{
protected:
    void SetUp() override
    {
        // Translators left by an earlier test would change both the counts and the texts.
        removeInstalledTranslators();
        TutorialManager::installTranslator("ja_JP");
        CompanionFixture::SetUp();
    }

    void TearDown() override
    {
        // The manager goes first, while the translators it works with are still installed.
        CompanionFixture::TearDown();
        removeInstalledTranslators();
    }

    // Asks for the scenario and takes the hint of its first item. The answer is expected at the
    // index equal to the number of messages so far, so no earlier request may still be waiting for
    // its answer: callers settle first.
    QString firstHint()
    {
        const int before = messages(0).size();
        send({ "tutorial", "TutorialSideViewStep1" });
        QString text = messages(before + 1).value(before).value(1);
        text = text.mid(15, text.size() - 16);
        return QJsonDocument::fromJson(text.toUtf8()).array().at(0).toObject().value("hint").toString();
    }
};

TEST_F(CompanionLanguageTest, RawAddsNoTranslatorAndTheStartUpOneStays)
{
    send({ "fromServer", "Raw" });
    settle();
    EXPECT_EQ(installedTranslators().size(), 1);
    const QString hint = firstHint();
    EXPECT_NE(hint, "#1") << "the hint came as its bare key";
    EXPECT_EQ(hint, QCoreApplication::translate("TutorialSideViewStep1", "#1"));
}

TEST_F(CompanionLanguageTest, NoNameOrADashInstallsJapaneseOnceMore)
{
    for (const char *name : { "", "-" }) {
        // Each name adds one more on top of what is there: from 1 to 2 in the first round, from 2
        // to 3 in the second.
        const int before = installedTranslators().size();
        send({ "fromServer", name });
        settle();
        EXPECT_EQ(installedTranslators().size(), before + 1) << name;
        EXPECT_EQ(QCoreApplication::translate("TutorialList", "Side-view"), QString::fromUtf8("サイドビュー")) << name;
    }
}

TEST_F(CompanionLanguageTest, AKeyTheFileLacksArrivesAsTheKey)
{
    send({ "fromServer", "ja_JP" });
    settle();
    EXPECT_EQ(manager->applyTranslation("TutorialSideViewStep1", "#999"), "#999");
}

// The English file is searched first; what it lacks still comes from the Japanese one below it.
TEST_F(CompanionLanguageTest, EnglishComesFirstAndFallsBackToJapanese)
{
    QTranslator english;
    ASSERT_TRUE(english.load("en_US", ":/translations"));
    // Read from the file through a translator that is not installed, so the expected text does not
    // depend on the search order under test.
    const QString englishHint = english.translate("TutorialSideViewStep1", "#1");
    ASSERT_FALSE(englishHint.isEmpty());
    // Qt asks the translator installed last first, which puts English above the Japanese one from
    // the set-up.
    send({ "fromServer", "en_US" });
    settle();
    EXPECT_EQ(installedTranslators().size(), 2);
    const QString hint = firstHint();
    EXPECT_NE(hint, "#1");
    EXPECT_EQ(hint, englishHint) << "the English text comes first";
    EXPECT_EQ(QCoreApplication::translate("TutorialItemListModel", "item"), QString::fromUtf8("項目"));
}

TEST(CompanionTranslationTest, TranslatedLiteralsBecomeJsonStrings)
{
    // Line feeds and tabs stay as they are; the JSON readers of both programs take them.
    const QString escaped = TutorialManager::jsonEscape("a \"b\" \\ c\n\td");
    EXPECT_EQ(escaped, "a \\\"b\\\" \\\\ c\n\td");
    // QJsonDocument wants an array or object at the top, so the string is wrapped in brackets.
    const QJsonDocument read = QJsonDocument::fromJson(("[\"" + escaped + "\"]").toUtf8());
    ASSERT_TRUE(read.isArray());
    EXPECT_EQ(read.array().first().toString(), "a \"b\" \\ c\n\td");
    // Unescaping drops the backslash and keeps the character behind it, so \n becomes the letter n
    // and not a line feed.
    EXPECT_EQ(TutorialManager::literalUnescape("\\\"q\\\" \\n \\\\"), "\"q\" n \\");
    TutorialManager manager { QString(), QString() };
    QStringList errors;
    const QString text = manager.translateLiterals(
            "[qsTr(\"one\\ntwo\"), QT_TRANSLATE_NOOP(\"Ctx\", \"tab\\there\"), \"plain\", qsTr(\"open]\n\n", errors);
    // Both macros shrink to their quoted text and the context "Ctx" is dropped; the plain literal
    // and the unclosed call stay as they were, and the line feeds at the end are gone.
    EXPECT_EQ(text, "[\"onentwo\", \"tabthere\", \"plain\", qsTr(\"open]");
    EXPECT_EQ(errors.size(), 1) << "the unclosed literal is named";
}

} // namespace
