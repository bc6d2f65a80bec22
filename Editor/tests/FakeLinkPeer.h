#ifndef FAKELINKPEER_H
#define FAKELINKPEER_H

#include "WaitFor.h"
#include "comm/WebSocket.h"

#include <QStringList>
#include <QUrl>
#include <QWebSocket>

// A runtime on the test-play link as the editor's tests need it: it connects with the
// launch's token, keeps every text the editor sends and answers with reply lines.
class FakeLinkPeer
{
public:
    explicit FakeLinkPeer(const WebSocket &server)
    {
        QObject::connect(&mSocket, &QWebSocket::textMessageReceived,
                         [this](const QString &text) { mReceived.append(text); });
        mSocket.open(QUrl(QString("ws://127.0.0.1:%1/?token=%2").arg(server.port()).arg(server.token())));
    }

    bool waitConnected() { return waitFor([this] { return mSocket.state() == QAbstractSocket::ConnectedState; }); }
    bool waitReceived(int count) { return waitFor([this, count] { return mReceived.size() >= count; }); }
    QStringList received() const { return mReceived; }
    QString last() const { return mReceived.isEmpty() ? QString() : mReceived.last(); }
    void clear() { mReceived.clear(); }
    void reply(const QString &line) { mSocket.sendTextMessage(line); }
    void replyBinary(const QByteArray &bytes) { mSocket.sendBinaryMessage(bytes); }
    QWebSocket &socket() { return mSocket; }

private:
    QWebSocket mSocket;
    QStringList mReceived;
};

#endif // FAKELINKPEER_H
