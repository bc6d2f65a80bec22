#ifndef COMPANIONEDITORPEER_H
#define COMPANIONEDITORPEER_H

#include "Tutorial/TutorialFrameReader.h"

#include <QLocalServer>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class QLocalSocket;

// The editor's end of the tutorial link for the companion's window test: it takes the
// companion's connection, keeps it alive, records what the companion sends (fields joined by
// "|") and sends the records a test gives.
class CompanionEditorPeer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList received READ received NOTIFY receivedChanged)

public:
    explicit CompanionEditorPeer(const QString &serverSuffix, QObject *parent = nullptr);

    QStringList received() const { return mReceived; }
    Q_INVOKABLE void send(const QStringList &fields);
    Q_INVOKABLE void clear();

signals:
    void receivedChanged();

private:
    void onNewConnection();
    void onReadyRead();

    QLocalServer mServer;
    QPointer<QLocalSocket> mSocket;
    QTimer mAliveTimer;
    QByteArray mPending;
    QStringList mReceived;
};

#endif // COMPANIONEDITORPEER_H
