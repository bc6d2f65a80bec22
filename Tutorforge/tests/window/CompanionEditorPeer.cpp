/*
 * Listens on a local socket as the editor, splits the incoming bytes into records for the test to
 * read, and writes framed records back. A timer sends "alive" through the same path as the test's
 * own records.
 */
#include "CompanionEditorPeer.h"

#include <QLocalSocket>

CompanionEditorPeer::CompanionEditorPeer(const QString &serverSuffix, QObject *parent)
    : QObject(parent)
{
    // A socket file left by a crashed run would make listen fail on Unix.
    QLocalServer::removeServer("vexa" + serverSuffix);
    if (!mServer.listen("vexa" + serverSuffix))
        qFatal("the test's editor cannot listen: %s", qPrintable(mServer.errorString()));
    connect(&mServer, &QLocalServer::newConnection, this, &CompanionEditorPeer::onNewConnection);
    // The companion ends after ten seconds without a word from its editor.
    mAliveTimer.setInterval(1000);
    connect(&mAliveTimer, &QTimer::timeout, this, [this] { send({ "alive" }); });
    mAliveTimer.start();
}

void CompanionEditorPeer::onNewConnection()
{
    mSocket = mServer.nextPendingConnection();
    connect(mSocket, &QLocalSocket::readyRead, this, &CompanionEditorPeer::onReadyRead);
}

void CompanionEditorPeer::onReadyRead()
{
    mPending.append(mSocket->readAll());
    int end;
    while ((end = mPending.indexOf('\0')) >= 0) {
        // With the terminator at index 10, bytes 2 to 9 are parsed. An unfinished record stays in
        // mPending for the next read.
        mReceived.append(TutorialFrameReader::fields(QString::fromUtf8(mPending.mid(2, end - 2))).join('|'));
        mPending.remove(0, end + 1);
    }
    emit receivedChanged();
}

void CompanionEditorPeer::send(const QStringList &fields)
{
    // The timer already runs before a companion connects.
    if (!mSocket)
        return;
    // The editor appends its running counter to every record.
    mSocket->write(TutorialFrameReader::frame(TutorialFrameReader::kEditorDigit, fields + QStringList { "0" }));
    mSocket->flush();
}

void CompanionEditorPeer::clear()
{
    mReceived.clear();
    emit receivedChanged();
}
