/*
 * Runs a WebSocket server on a loopback port the system chooses and links the admitted runtimes
 * with ProjectData. A pending socket must show the current token in its request URL; admit then
 * sets its limits, wires its signals and sends it the shared memory message. After that its text
 * and binary messages go to ProjectData, while broadcast writes to each admitted socket.
 * mConnections holds just the admitted sockets, and connectionCountChanged follows each change to
 * it.
 */
#include "WebSocket.h"

#include "ProjectData.h"

#include <QHostAddress>
#include <QRandomGenerator>
#include <QUrlQuery>
#include <QWebSocket>
#include <QWebSocketCorsAuthenticator>
#include <QWebSocketServer>
#ifndef QT_NO_SSL
#include <QSslError>
#endif

WebSocket *WebSocket::sInstance = nullptr;

namespace {

// 128 random bits from the system's source, as hex text.
QString makeToken()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    // Sixteen bytes give 32 hex digits, which need no escaping in a URL query, so onNewConnection
    // can compare the text as it arrives.
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(words), sizeof(words)).toHex());
}

} // namespace

WebSocket::WebSocket(QObject *parent, quint32 number)
    : QObject(parent)
    , mServer(new QWebSocketServer(QStringLiteral("ws://localhost"), QWebSocketServer::NonSecureMode, this))
    , mToken(makeToken())
{
    // The server made last is the one instance() answers; the destructor clears the pointer only
    // while it is still its own, so an older server going leaves a newer one in place.
    sInstance = this;

    connect(mServer, &QWebSocketServer::newConnection, this, &WebSocket::onNewConnection);
    connect(mServer, &QWebSocketServer::acceptError, this, &WebSocket::onAcceptError);
    connect(mServer, &QWebSocketServer::originAuthenticationRequired, this,
            &WebSocket::onOriginAuthenticationRequired);
    connect(mServer, &QWebSocketServer::serverError, this, &WebSocket::onServerError);
#ifndef QT_NO_SSL
    connect(mServer, &QWebSocketServer::peerVerifyError, this, &WebSocket::onPeerVerifyError);
    connect(mServer, &QWebSocketServer::sslErrors, this, &WebSocket::onSslErrors);
#endif

    // Loopback only: the runtime runs on this machine, and nothing else may reach the link.
    if (mServer->listen(QHostAddress::LocalHost, 0))
        qDebug() << "cpp/comm/WebSocket" << "WebSocket::WebSocket" << __LINE__ << number << "listen"
                 << mServer->serverPort();
    else
        qWarning() << "cpp/comm/WebSocket" << "WebSocket::WebSocket" << __LINE__ << number << "listen error"
                   << mServer->errorString();
}

WebSocket::~WebSocket()
{
    if (sInstance == this)
        sInstance = nullptr;
    // The server is a child of this object and still exists here; ~QObject deletes it afterwards,
    // along with the admitted sockets.
    mServer->close();
}

WebSocket *WebSocket::instance()
{
    return sInstance;
}

bool WebSocket::isListening() const
{
    return mServer->isListening();
}

quint16 WebSocket::port() const
{
    return mServer->isListening() ? mServer->serverPort() : 0;
}

QString WebSocket::newLaunchToken()
{
    // Only onNewConnection reads the token, so runtimes already admitted stay connected until
    // closeConnections or their own end.
    mToken = makeToken();
    return mToken;
}

void WebSocket::broadcast(const QString &message)
{
    // Nothing is queued: without a connection the message is dropped.
    for (QWebSocket *connection : qAsConst(mConnections))
        connection->sendTextMessage(message);
}

void WebSocket::closeConnections()
{
    if (mConnections.isEmpty())
        return;
    for (QWebSocket *connection : qAsConst(mConnections)) {
        // The signals are cut before closing, as close() can emit disconnected, and onDisconnected
        // would then change the list during this loop and report the count once per socket.
        disconnect(connection, nullptr, this, nullptr);
        connection->close(QWebSocketProtocol::CloseCodeNormal);
        // Deletion waits for the event loop, since this may run inside a slot that one of these
        // sockets called.
        connection->deleteLater();
    }
    mConnections.clear();
    qDebug() << "cpp/comm/WebSocket" << "WebSocket::closeConnections" << __LINE__;
    emit connectionCountChanged();
}

void WebSocket::onNewConnection()
{
    // One signal can stand for several waiting sockets, so the queue is emptied each time.
    while (mServer->hasPendingConnections()) {
        QWebSocket *connection = mServer->nextPendingConnection();
        // A URL without the item yields an empty string, which differs from the 32-digit token and
        // is turned away too.
        if (QUrlQuery(connection->requestUrl()).queryItemValue(QStringLiteral("token")) != mToken) {
            qWarning() << "cpp/comm/WebSocket" << "WebSocket::onNewConnection" << __LINE__ << "rejected"
                       << connection->peerAddress().toString() << connection->peerPort();
            // A rejected socket was never wired or listed, so its end changes no count and reaches
            // no slot here.
            connection->close(QWebSocketProtocol::CloseCodePolicyViolated);
            connection->deleteLater();
            continue;
        }
        admit(connection);
    }
}

void WebSocket::admit(QWebSocket *connection)
{
    // The socket arrives as the server's child; from here this object owns it.
    connection->setParent(this);
    connection->setMaxAllowedIncomingMessageSize(kMaxMessageSize);
    // Both limits are set, as a message may come as a single frame or be spread over several.
    connection->setMaxAllowedIncomingFrameSize(kMaxMessageSize);
    connect(connection, &QWebSocket::textMessageReceived, this, &WebSocket::onTextMessageReceived);
    connect(connection, &QWebSocket::binaryMessageReceived, this, &WebSocket::onBinaryMessageReceived);
    connect(connection, &QWebSocket::disconnected, this, &WebSocket::onDisconnected);
    mConnections.append(connection);
    qDebug() << "cpp/comm/WebSocket" << "WebSocket::onNewConnection" << __LINE__ << mConnections.size();
    // The frame memory's name reaches the new runtime before any other message.
    if (ProjectData *project = ProjectData::instance())
        connection->sendTextMessage(project->sharedMemoryMessage());
    // Emitted last, so a listener that broadcasts in answer cannot get ahead of the shared memory
    // message.
    emit connectionCountChanged();
}

void WebSocket::onTextMessageReceived(const QString &message)
{
    // The answers to a playing preview's frame requests, one a frame, stay out of the log.
    if (!message.startsWith(QLatin1String("particle feedbackCaptureInfo ")))
        qDebug() << "cpp/comm/WebSocket" << "WebSocket::onTextMessageReceived" << __LINE__ << message.left(256);
    if (ProjectData *project = ProjectData::instance())
        project->onTextMessageReceived(message);
}

void WebSocket::onBinaryMessageReceived(const QByteArray &message)
{
    qDebug() << "cpp/comm/WebSocket" << "WebSocket::onBinaryMessageReceived" << __LINE__ << message.size();
    if (ProjectData *project = ProjectData::instance())
        project->onBinaryMessageReceived(message);
}

void WebSocket::onDisconnected()
{
    QWebSocket *connection = qobject_cast<QWebSocket *>(sender());
    // removeOne fails for a socket already taken off the list, so the cleanup and the count signal
    // happen once per socket.
    if (!connection || !mConnections.removeOne(connection))
        return;
    connection->close(QWebSocketProtocol::CloseCodeNormal);
    connection->deleteLater();
    qDebug() << "cpp/comm/WebSocket" << "WebSocket::onDisconnected" << __LINE__ << mConnections.size();
    emit connectionCountChanged();
}

void WebSocket::onAcceptError(QAbstractSocket::SocketError socketError)
{
    qWarning() << "cpp/comm/WebSocket" << "WebSocket::onAcceptError" << __LINE__ << socketError;
}

void WebSocket::onOriginAuthenticationRequired(QWebSocketCorsAuthenticator *authenticator)
{
    // The authenticator keeps Qt's default answer, which allows the origin; admission is decided
    // by the token in onNewConnection.
    qDebug() << "cpp/comm/WebSocket" << "WebSocket::onOriginAuthenticationRequired" << __LINE__
             << authenticator->origin();
}

void WebSocket::onServerError(QWebSocketProtocol::CloseCode closeCode)
{
    qWarning() << "cpp/comm/WebSocket" << "WebSocket::onServerError" << __LINE__ << closeCode
               << mServer->errorString();
}

#ifndef QT_NO_SSL
void WebSocket::onPeerVerifyError(const QSslError &error)
{
    qWarning() << "cpp/comm/WebSocket" << "WebSocket::onPeerVerifyError" << __LINE__ << error.errorString();
}

void WebSocket::onSslErrors(const QList<QSslError> &errors)
{
    qWarning() << "cpp/comm/WebSocket" << "WebSocket::onSslErrors" << __LINE__ << errors;
}
#endif
