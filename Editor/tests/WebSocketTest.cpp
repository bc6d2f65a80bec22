/*
 * Runs the WebSocket server and Qt client sockets in one thread on the loopback address and checks
 * which peers are admitted, what is broadcast to them and how the port and the token are chosen.
 * Both ends advance while waitFor runs the event loop, so network results are waited for and then
 * compared. The server registers itself as the single instance for as long as it lives.
 */
#include "comm/WebSocket.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QUrl>
#include <QWebSocket>

#include <gtest/gtest.h>

#include "MessageCapture.h"
#include "WaitFor.h"

#include <algorithm>
#include <functional>

namespace {

// The token travels as a query item of the address, so the server has it as soon as the handshake
// is done.
QUrl linkUrl(quint16 port, const QString &token)
{
    return QUrl(QString("ws://127.0.0.1:%1/?token=%2").arg(port).arg(token));
}

TEST(WebSocketTest, AcceptsTheRuntimeWithTheTokenOnAPortOfItsOwn)
{
    WebSocket server(nullptr, 0x5a5a0000u);
    EXPECT_EQ(WebSocket::instance(), &server);
    ASSERT_TRUE(server.isListening());
    ASSERT_NE(server.port(), 0);
    // Counts signals, to show that one arrival and one departure are each announced once.
    int countChanged = 0;
    QObject::connect(&server, &WebSocket::connectionCountChanged, [&] { ++countChanged; });

    QWebSocket runtime;
    runtime.open(linkUrl(server.port(), server.token()));
    ASSERT_TRUE(waitFor([&] { return server.connectionCount() == 1; })) << "the runtime was not accepted";
    EXPECT_EQ(countChanged, 1);

    QString received;
    // Connected before the broadcast, since a message that arrives without a receiver is lost to
    // the test.
    QObject::connect(&runtime, &QWebSocket::textMessageReceived, [&](const QString &text) { received = text; });
    server.broadcast("{\"system\": []}");
    ASSERT_TRUE(waitFor([&] { return !received.isEmpty(); }));
    EXPECT_EQ(received, "{\"system\": []}");

    runtime.close();
    ASSERT_TRUE(waitFor([&] { return server.connectionCount() == 0; })) << "a gone runtime is still counted";
    EXPECT_EQ(countChanged, 2);
}

TEST(WebSocketTest, ClosesPeersWithoutTheToken)
{
    WebSocket server(nullptr, 0);
    const quint16 port = server.port();
    const QString launched = server.token();
    // Makes the token read just before outdated; it is tried below as the last of the wrong ones.
    server.newLaunchToken();
    int countChanged = 0;
    QObject::connect(&server, &WebSocket::connectionCountChanged, [&] { ++countChanged; });

    // A null string means an address without a query. The others are a short wrong token, the
    // valid one with a character too many, and the outdated one.
    for (const QString &token : {QString(), QString("0123"), server.token() + "0", launched}) {
        QWebSocket intruder;
        QUrl url = token.isNull() ? QUrl(QString("ws://127.0.0.1:%1/").arg(port)) : linkUrl(port, token);
        bool wasConnected = false;
        QObject::connect(&intruder, &QWebSocket::connected, [&] { wasConnected = true; });
        intruder.open(url);
        // The handshake succeeds first and the server closes afterwards. A new socket also starts
        // as unconnected, so without wasConnected the wait would end before anything happened.
        ASSERT_TRUE(waitFor([&] { return wasConnected && intruder.state() == QAbstractSocket::UnconnectedState; }))
            << "a peer without the token stays connected: " << url.toString().toStdString();
        EXPECT_EQ(intruder.closeCode(), QWebSocketProtocol::CloseCodePolicyViolated);
    }
    EXPECT_EQ(server.connectionCount(), 0);
    EXPECT_EQ(countChanged, 0);
}

TEST(WebSocketTest, TokensAreRandomPerSession)
{
    const QRegularExpression hex128("^[0-9a-f]{32}$");
    QString first;
    {
        // The inner scope ends the first server before the second starts, which also shows that
        // the instance pointer is cleared.
        WebSocket server(nullptr, 0);
        first = server.token();
    }
    EXPECT_EQ(WebSocket::instance(), nullptr);
    WebSocket server(nullptr, 0);
    EXPECT_TRUE(hex128.match(first).hasMatch()) << first.toStdString();
    EXPECT_NE(server.token(), first);
}

// The low bits of a process id may be 0, a privileged port or one in use: none of them matters.
TEST(WebSocketTest, ListensWhateverTheProcessNumber)
{
    QTcpServer occupant;
    ASSERT_TRUE(occupant.listen(QHostAddress::LocalHost, 0));
    // The low 16 bits of these numbers are 0, 80 and the port that occupant holds open.
    for (quint32 number : { 0x10000u, 0x10050u, 0x10000u | occupant.serverPort() }) {
        WebSocket server(nullptr, number);
        EXPECT_TRUE(server.isListening()) << number;
        EXPECT_NE(server.port(), 0);
        EXPECT_NE(server.port(), occupant.serverPort());
    }
}

} // namespace
