#ifndef WEBSOCKET_H
#define WEBSOCKET_H

#include <QAbstractSocket>
#include <QList>
#include <QObject>
#include <QString>
#include <QWebSocketProtocol>

class QWebSocket;
class QWebSocketCorsAuthenticator;
class QWebSocketServer;
#ifndef QT_NO_SSL
class QSslError;
#endif

// The editor's end of the test-play link: a WebSocket server on the loopback interface
// that accepts only the runtime the editor started (it carries this session's token).
class WebSocket : public QObject
{
    Q_OBJECT

public:
    WebSocket(QObject *parent, quint32 number);
    ~WebSocket() override;

    static WebSocket *instance();

    // The secret the runtime must present as the query item "token" of its request URL.
    QString token() const { return mToken; }
    int connectionCount() const { return mConnections.size(); }
    void sendTextMessage(const QString &message);

signals:
    void connectionCountChanged();

private slots:
    void onNewConnection();
    void onDisconnected();
    void onAcceptError(QAbstractSocket::SocketError socketError);
    void onOriginAuthenticationRequired(QWebSocketCorsAuthenticator *authenticator);
    void onServerError(QWebSocketProtocol::CloseCode closeCode);
#ifndef QT_NO_SSL
    void onPeerVerifyError(const QSslError &error);
    void onSslErrors(const QList<QSslError> &errors);
#endif

private:
    static WebSocket *sInstance;

    QWebSocketServer *mServer;
    QString mToken;
    QList<QWebSocket *> mConnections;
};

#endif // WEBSOCKET_H
