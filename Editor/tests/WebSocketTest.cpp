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

// A port nobody listens on at the moment.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

QUrl linkUrl(quint16 port, const QString &token)
{
    return QUrl(QString("ws://127.0.0.1:%1/?token=%2").arg(port).arg(token));
}

TEST(WebSocketTest, AcceptsTheRuntimeWithTheTokenOnTheLowBitsPort)
{
    const quint16 port = freePort();
    ASSERT_NE(port, 0);
    WebSocket server(nullptr, 0x5a5a0000u | port);
    EXPECT_EQ(WebSocket::instance(), &server);
    int countChanged = 0;
    QObject::connect(&server, &WebSocket::connectionCountChanged, [&] { ++countChanged; });

    QWebSocket runtime;
    runtime.open(linkUrl(port, server.token()));
    ASSERT_TRUE(waitFor([&] { return server.connectionCount() == 1; })) << "the runtime was not accepted";
    EXPECT_EQ(countChanged, 1);

    QString received;
    QObject::connect(&runtime, &QWebSocket::textMessageReceived, [&](const QString &text) { received = text; });
    server.sendTextMessage("{\"system\": []}");
    ASSERT_TRUE(waitFor([&] { return !received.isEmpty(); }));
    EXPECT_EQ(received, "{\"system\": []}");

    runtime.close();
    ASSERT_TRUE(waitFor([&] { return server.connectionCount() == 0; })) << "a gone runtime is still counted";
    EXPECT_EQ(countChanged, 2);
}

TEST(WebSocketTest, ClosesPeersWithoutTheToken)
{
    const quint16 port = freePort();
    WebSocket server(nullptr, port);
    int countChanged = 0;
    QObject::connect(&server, &WebSocket::connectionCountChanged, [&] { ++countChanged; });

    for (const QString &token : {QString(), QString("0123"), server.token() + "0"}) {
        QWebSocket intruder;
        QUrl url = token.isNull() ? QUrl(QString("ws://127.0.0.1:%1/").arg(port)) : linkUrl(port, token);
        bool wasConnected = false;
        QObject::connect(&intruder, &QWebSocket::connected, [&] { wasConnected = true; });
        intruder.open(url);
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
        WebSocket server(nullptr, 0);
        first = server.token();
    }
    EXPECT_EQ(WebSocket::instance(), nullptr);
    WebSocket server(nullptr, 0);
    EXPECT_TRUE(hex128.match(first).hasMatch()) << first.toStdString();
    EXPECT_NE(server.token(), first);
}

TEST(WebSocketTest, BusyPortIsReportedAndTheEditorGoesOn)
{
    QTcpServer occupant;
    ASSERT_TRUE(occupant.listen(QHostAddress::LocalHost, 0));
    MessageCapture capture;
    WebSocket server(nullptr, occupant.serverPort());
    const QStringList warnings = capture.warnings();

    const QString port = QString::number(occupant.serverPort());
    const bool reported = std::any_of(warnings.cbegin(), warnings.cend(), [&](const QString &warning) {
        return warning.contains("listen error") && warning.contains(port);
    });
    EXPECT_TRUE(reported) << "no \"listen error\" warning with the port: " << warnings.join('\n').toStdString();
    EXPECT_EQ(server.connectionCount(), 0);
}

} // namespace
