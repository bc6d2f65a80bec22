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
// that accepts only the runtime the editor started (it carries the launch's token).
class WebSocket : public QObject
{
    Q_OBJECT

public:
    // Larger messages from a runtime are refused: the biggest that is read is a frame of a
    // 1920 x 1080 screen.
    static constexpr qint64 kMaxMessageSize = 16 * 1024 * 1024;

    // The number (the editor's process id) only names the log lines: the port is one the
    // system chose, as the low bits of a process id may be 0, privileged or taken.
    WebSocket(QObject *parent, quint32 number);
    ~WebSocket() override;

    static WebSocket *instance();

    bool isListening() const;
    // The port the runtime connects to; 0 when not listening.
    quint16 port() const;
    // The secret the runtime must present as the query item "token" of its request URL.
    QString token() const { return mToken; }
    // A fresh secret for the next runtime to start; the earlier one admits nobody from now on.
    QString newLaunchToken();
    int connectionCount() const { return mConnections.size(); }
    void broadcast(const QString &message);
    // Ends every connection at once: nothing more is heard from those runtimes.
    void closeConnections();

signals:
    void connectionCountChanged();

private slots:
    void onNewConnection();
    void onTextMessageReceived(const QString &message);
    void onBinaryMessageReceived(const QByteArray &message);
    void onDisconnected();
    void onAcceptError(QAbstractSocket::SocketError socketError);
    void onOriginAuthenticationRequired(QWebSocketCorsAuthenticator *authenticator);
    void onServerError(QWebSocketProtocol::CloseCode closeCode);
#ifndef QT_NO_SSL
    void onPeerVerifyError(const QSslError &error);
    void onSslErrors(const QList<QSslError> &errors);
#endif

private:
    void admit(QWebSocket *connection);

    static WebSocket *sInstance;

    QWebSocketServer *mServer;
    QString mToken;
    QList<QWebSocket *> mConnections;
};

#endif // WEBSOCKET_H
