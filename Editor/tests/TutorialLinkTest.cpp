/*
 * Runs the manager's link to its companion over a real local socket, from the cutting of bytes
 * into messages to the end of a connection. A fake companion in the same process connects to the
 * server name, sends the token as its first message and gathers the replies, which the tests then
 * compare field by field. Sending and receiving both need time, so the tests wait for a condition
 * before they look at a result. The frame reader and the refusal of unfit windows are tested
 * without a connection.
 */
#include "SystemService.h"
#include "Tutorial/TutorialFrameReader.h"
#include "Tutorial/TutorialManager.h"
#include "MessageCapture.h"
#include "WaitFor.h"

#include <QCursor>
#include <QLocalSocket>
#include <QWindow>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

QByteArray frame(char digit, const QStringList &fields)
{
    return TutorialFrameReader::frame(digit, fields);
}

// The companion's end of the link, in the test's process.
class FakeCompanion
{
public:
    // A null token connects and sends nothing, which lets a test choose its own first bytes. An
    // empty token that is not null would still go out as a token message.
    explicit FakeCompanion(const TutorialManager &manager, const QString &token)
    {
        socket.connectToServer(manager.serverName());
        EXPECT_TRUE(socket.waitForConnected(5000));
        if (!token.isNull())
            send({ "token", token });
    }

    void send(const QStringList &fields) { write(frame(TutorialFrameReader::kCompanionDigit, fields)); }
    // Takes raw bytes, so a test can also send a frame that has no end. The flush hands them to
    // the socket now instead of at the next turn of the event loop.
    void write(const QByteArray &bytes)
    {
        socket.write(bytes);
        socket.flush();
    }

    // The editor's messages as field lists, counter included, once count have arrived.
    QList<QStringList> messages(int count)
    {
        // A lost connection ends the wait too, so the list can be shorter than count and callers
        // check its size first. A count of 0 is met at once and returns what has arrived so far.
        waitFor([&] {
            received.append(socket.readAll());
            return received.count('\0') >= count || socket.state() != QLocalSocket::ConnectedState;
        });
        QList<QStringList> list;
        // The piece behind the last zero byte is an unfinished frame or empty, and mid(0, ...)
        // leaves it out. mid(2) then cuts the digit and the byte after it, so "0\x02alive\x01" "1"
        // becomes the fields alive and 1.
        for (const QByteArray &bytes : received.split('\0').mid(0, received.count('\0')))
            list.append(TutorialFrameReader::fields(QString::fromUtf8(bytes.mid(2))));
        return list;
    }

    QLocalSocket socket;
    // Grows over the whole connection and is never cleared: each call of messages() starts again
    // from the first frame, so index 0 stays the greeting.
    QByteArray received;
};

class TutorialLinkTest : public ::testing::Test
{
protected:
    // The program name is static and outlives the fixture, so TearDown has to put the null value
    // back for later tests. The manager member is already built when SetUp runs.
    void SetUp() override { TutorialManager::setCompanionProgram(QString("")); }
    void TearDown() override { TutorialManager::setCompanionProgram(QString()); }

    // The manager took the companion as its peer.
    bool connect(FakeCompanion &companion) { return waitFor([&] { return manager.isConnected(); }) && companion.messages(1).size() == 1; }

    TutorialManager manager;
};

TEST_F(TutorialLinkTest, TheFirstFrameIsFromServerWithTheLocaleAndCounterZero)
{
    manager.sendMessage({ "alive" }); // dropped: no companion yet, and not counted
    FakeCompanion companion(manager, manager.token());
    ASSERT_TRUE(connect(companion));
    // An empty debug locale or "-" means that none is set, and the expected greeting then carries
    // the ordinary locale.
    QString locale = SystemService::getDebugLocale();
    if (locale.isEmpty() || locale == "-")
        locale = SystemService::getLocale();
    const QByteArray expected = frame(TutorialFrameReader::kEditorDigit, { "fromServer", locale, "0" });
    EXPECT_EQ(companion.received.left(expected.size()), expected);
    // Spells the bytes out once, independent of the frame helper: 2 for the head, 11 for
    // fromServer and its separator, 6 for the locale and its separator, 1 for the counter and 1
    // for the closing zero make 21.
    if (locale == "ja_JP") {
        EXPECT_EQ(expected, QByteArray("0\x02" "fromServer\x01" "ja_JP\x01" "0", 20) + QByteArray(1, '\0'));
        EXPECT_EQ(expected.size(), 21);
    }
    // The counter of this message is 1, since the greeting took 0 and the dropped one took none.
    // The %1 would show if the text went through a placeholder replacement.
    manager.sendMessage({ "eventLog", "append", "100%1" });
    const QList<QStringList> messages = companion.messages(2);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages.at(1), QStringList({ "eventLog", "append", "100%1", "1" })) << "fields stay as given";
}

TEST(TutorialFrameReaderTest, ReadsAreCutIntoTheMessagesOfWholeFrames)
{
    const QByteArray split = frame('1', { "tutorialList", "split" });
    // The expected messages have lost their digit and the byte after it but keep the \x01 between
    // fields. A bye sets the flag and drops what follows it in the same read, here yes.
    const struct {
        const char *name;
        QList<QByteArray> reads;
        QStringList messages;
        bool bye;
    } cases[] = {
        { "three frames, bye second",
          { frame('1', { "next" }) + frame('1', { "bye" }) + frame('1', { "yes" }) }, { "next" }, true },
        { "one frame over two reads", { split.left(2), split.mid(2) }, { "tutorialList\x01split" }, false },
        { "the editor's own digit", { frame('0', { "next" }) + frame('1', { "yes" }) }, {}, false },
        { "a wrong digit after a good frame", { frame('1', { "next" }) + frame('2', { "yes" }) }, { "next" }, false },
        { "the byte after the digit is not checked", { QByteArray("1?no") + '\0' }, { "no" }, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new reader for each case, since a reader keeps the bytes of an unfinished frame from
        // one read to the next.
        TutorialFrameReader reader(TutorialFrameReader::kCompanionDigit);
        QStringList messages;
        bool bye = false;
        for (const QByteArray &bytes : c.reads)
            messages += reader.read(bytes, &bye);
        EXPECT_EQ(messages, c.messages);
        EXPECT_EQ(bye, c.bye);
        // Whatever a read dropped, the next whole frame is read.
        EXPECT_EQ(reader.read(frame('1', { "alive" })), QStringList({ "alive" }));
    }
}

TEST_F(TutorialLinkTest, MessagesWithTooFewFieldsAreIgnored)
{
    QSignalSpy answers(&manager, &TutorialManager::coffeeJsReceived);
    QSignalSpy lists(&manager, &TutorialManager::tutorialListChanged);
    // The literals are split before a digit because \x014 would be read as one escape. The
    // messages go straight into the slot, so no socket or token takes part.
    for (const char *message : { "callbackCoffeeJs\x01" "4", "tutorialList", "start", "untr\x01" "1", "indicator\x01updateXYWindowKey" })
        manager.onReceived(QString::fromLatin1(message));
    EXPECT_EQ(answers.count(), 0);
    EXPECT_EQ(lists.count(), 0);
    EXPECT_FALSE(manager.isTutorialRunning());
}

TEST_F(TutorialLinkTest, OnlyTheCompanionWithTheTokenIsServed)
{
    // The token picks the case: text is sent as a wrong token, null sends an ordinary message
    // first, and empty writes 4098 bytes that never close their frame.
    const struct {
        const char *name;
        QString token;
    } cases[] = { { "a wrong token", "not the token" }, { "no token first", QString() }, { "no frame end", "" } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Null and empty both reach the constructor as null, so it sends no token and the branches
        // below write the first bytes.
        FakeCompanion stranger(manager, c.token.isEmpty() ? QString() : c.token);
        if (c.token.isNull())
            stranger.send({ "callbackCoffeeJs", "1", "{}" });
        else if (c.token.isEmpty())
            stranger.write("1\x02" + QByteArray(4096, 'x'));
        EXPECT_TRUE(waitFor([&] { return stranger.socket.state() == QLocalSocket::UnconnectedState; }));
        // The stranger is cut off without even the greeting, so it learns neither locale nor
        // counter.
        EXPECT_TRUE(stranger.received.isEmpty());
        EXPECT_FALSE(manager.isConnected());
    }
    FakeCompanion companion(manager, manager.token());
    EXPECT_TRUE(connect(companion));
}

TEST_F(TutorialLinkTest, CoffeeScriptRequestsTravelAndAnswersComeBackByKey)
{
    FakeCompanion companion(manager, manager.token());
    ASSERT_TRUE(connect(companion));
    QSignalSpy answers(&manager, &TutorialManager::coffeeJsReceived);
    manager.requestCoffeeJs(4, "\"a = 1\"");
    const QList<QStringList> messages = companion.messages(2);
    ASSERT_EQ(messages.size(), 2);
    // The fourth field is the message counter, which is left out of the comparison.
    EXPECT_EQ(messages.at(1).mid(0, 3), QStringList({ "coffeeJs", "4", "\"a = 1\"" }));
    companion.send({ "callbackCoffeeJs", "4", "{\"javascript\":\"var a;\",\"error\":\"\",\"line\":-1}" });
    ASSERT_TRUE(waitFor([&] { return answers.count() == 1; }));
    EXPECT_EQ(answers.at(0).at(0).toInt(), 4);
}

TEST_F(TutorialLinkTest, WithoutACompanionTheTutorialListIsAnsweredEmpty)
{
    QSignalSpy lists(&manager, &TutorialManager::tutorialListChanged);
    manager.requestTutorialListJson();
    ASSERT_TRUE(waitFor([&] { return lists.count() == 1; }));
    EXPECT_EQ(lists.at(0).at(0).toString(), QString());
}

// Starting a tutorial without a companion drops its messages: nothing is launched or waited
// for, and no tutorial runs.
TEST_F(TutorialLinkTest, WithoutACompanionStartingATutorialDoesNothing)
{
    // Has to exist before the start, or a launch message would pass unseen.
    MessageCapture messages;
    manager.start("TutorialSideViewStep1");
    EXPECT_EQ(messages.count("not found"), 0) << "no companion was launched";
    EXPECT_FALSE(manager.isTutorialRunning());
    EXPECT_FALSE(manager.isRunning());
}

TEST_F(TutorialLinkTest, ADisconnectedCompanionEndsTheRunningState)
{
    {
        // The companion lives only in this block; its destructor closes the socket, and the
        // manager notices that during the wait below.
        FakeCompanion companion(manager, manager.token());
        ASSERT_TRUE(connect(companion));
        manager.setRunning(true);
    }
    EXPECT_TRUE(waitFor([&] { return !manager.isConnected(); }));
    EXPECT_FALSE(manager.isRunning());
}

// The cursor is reported when it moved against the last report, which starts at (0, 0): a
// cursor standing on the window's origin is not reported before it moves.
TEST_F(TutorialLinkTest, TheCursorIsReportedOnlyWhenItLeavesTheLastReportedPlace)
{
    QCursor::setPos(manager.getXy("ApplicationWindow"));
    if (QCursor::pos() != manager.getXy("ApplicationWindow"))
        GTEST_SKIP() << "the platform's cursor stands away from the window's origin";
    FakeCompanion companion(manager, manager.token());
    ASSERT_TRUE(connect(companion));
    QList<QStringList> messages;
    // Asking for 0 messages never blocks, so this polls until the newest whole message is alive.
    // By then a wrongly reported cursor would be in the list.
    ASSERT_TRUE(waitFor([&] {
        messages = companion.messages(0);
        return !messages.isEmpty() && messages.last().value(0) == "alive";
    }));
    for (const QStringList &message : messages)
        EXPECT_NE(message.value(0).toStdString(), "eventLog") << message.join(' ').toStdString();
}

TEST(TutorialManagerInitTest, AnythingButAQuickWindowIsRefusedWithAWarning)
{
    QWindow plainWindow;
    // The plain window is a valid object but no QQuickWindow, and it gets the same warning as
    // null. The capture is new in each pass, so the first warning cannot satisfy the second check.
    for (QObject *window : { static_cast<QObject *>(nullptr), static_cast<QObject *>(&plainWindow) }) {
        MessageCapture capture;
        TutorialManager::init(window);
        EXPECT_TRUE(capture.hasWarning("applicationWindow is null")) << window;
    }
}

} // namespace
