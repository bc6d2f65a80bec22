#ifndef QMLLINKPEER_H
#define QMLLINKPEER_H

#include <QObject>
#include <QStringList>
#include <QWebSocket>

// A runtime on the editor's test-play link for the window's tests: it connects with the
// link's current token, keeps what the editor sends and answers with the lines and frames a
// test gives.
class QmlLinkPeer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList received READ received NOTIFY receivedChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)

public:
    explicit QmlLinkPeer(QObject *parent = nullptr);

    Q_INVOKABLE void open();
    Q_INVOKABLE void close();
    Q_INVOKABLE void reply(const QString &line);
    // A captured particle frame of that size, all its pixels grey, sent in the link as the game does.
    Q_INVOKABLE void replyFrame(int width, int height);
    Q_INVOKABLE void clear();
    QStringList received() const { return mReceived; }
    bool connected() const { return mSocket.state() == QAbstractSocket::ConnectedState; }

signals:
    void receivedChanged();
    void connectedChanged();

private:
    QWebSocket mSocket;
    QStringList mReceived;
};

#endif // QMLLINKPEER_H
