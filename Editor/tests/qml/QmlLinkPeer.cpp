/*
 * Plays the client end of the test-play link: the socket's signals fill the received list and
 * report connection changes, and open, reply and replyFrame act on that same socket.
 */
#include "QmlLinkPeer.h"

#include "comm/WebSocket.h"

#include <QUrl>

QmlLinkPeer::QmlLinkPeer(QObject *parent)
    : QObject(parent)
{
    connect(&mSocket, &QWebSocket::textMessageReceived, this, [this](const QString &text) {
        mReceived.append(text);
        emit receivedChanged();
    });
    connect(&mSocket, &QWebSocket::connected, this, &QmlLinkPeer::connectedChanged);
    connect(&mSocket, &QWebSocket::disconnected, this, &QmlLinkPeer::connectedChanged);
}

void QmlLinkPeer::open()
{
    const WebSocket *server = WebSocket::instance();
    if (!server)
        return;
    mSocket.open(QUrl(QString("ws://127.0.0.1:%1/?token=%2").arg(server->port()).arg(server->token())));
}

void QmlLinkPeer::close()
{
    mSocket.close();
}

void QmlLinkPeer::reply(const QString &line)
{
    mSocket.sendTextMessage(line);
}

void QmlLinkPeer::replyFrame(int width, int height)
{
    // For 2 by 1 the message is the text "particle feedbackCapture 2 1 ", ending in a space, and
    // then 8 bytes of 0x80, four for each pixel.
    QByteArray frame = "particle feedbackCapture " + QByteArray::number(width) + ' ' + QByteArray::number(height) + ' ';
    frame.append(QByteArray(width * height * 4, char(0x80)));
    mSocket.sendBinaryMessage(frame);
}

void QmlLinkPeer::clear()
{
    mReceived.clear();
    emit receivedChanged();
}
