#ifndef COMPANIONFIXTURE_H
#define COMPANIONFIXTURE_H

#include "Tutorial/TutorialFrameReader.h"
#include "Tutorial/TutorialManager.h"

#include "WaitFor.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <gtest/gtest.h>

#include <memory>

// The companion's manager connected to an editor's end in the test's process. The manager
// goes before the editor's end: a disconnection by the editor would end the process.
class CompanionFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString suffix = QString("test%1").arg(QCoreApplication::applicationPid());
        QLocalServer::removeServer("vexa" + suffix);
        ASSERT_TRUE(server.listen("vexa" + suffix));
        manager = std::make_unique<TutorialManager>(suffix, "secret");
        ASSERT_TRUE(waitFor([&] { return server.hasPendingConnections(); }));
        editor = server.nextPendingConnection();
        ASSERT_TRUE(waitFor([&] { return manager->connected(); }));
        ASSERT_EQ(messages(1).value(0), QStringList({ "token", "secret" }));
    }

    void TearDown() override { manager.reset(); }

    void send(const QStringList &fields)
    {
        editor->write(TutorialFrameReader::frame(TutorialFrameReader::kEditorDigit, fields + QStringList { "0" }));
        editor->flush();
    }

    // Everything the companion sent so far, once at least count messages are there.
    QList<QStringList> messages(int count)
    {
        waitFor([&] {
            received.append(editor->readAll());
            return received.count('\0') >= count;
        });
        QList<QStringList> list;
        for (const QByteArray &bytes : received.split('\0').mid(0, received.count('\0')))
            list.append(TutorialFrameReader::fields(QString::fromUtf8(bytes.mid(2))));
        return list;
    }

    // Sends a marker request and waits for its answer: everything sent before was handled.
    void settle()
    {
        const int before = messages(0).size();
        send({ "tutorialList" });
        messages(before + 1);
    }

    QLocalServer server;
    QLocalSocket *editor = nullptr;
    std::unique_ptr<TutorialManager> manager;
    QByteArray received;
};

#endif // COMPANIONFIXTURE_H
