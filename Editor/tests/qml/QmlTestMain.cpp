// Runs the Qt Quick tests of the editor's QML with the editor's singletons registered.
#include "ProjectData.h"
#include "QmlLinkPeer.h"
#include "TestFiles.h"
#include "TutorialSteps.h"
#include "comm/SharedMemory.h"
#include "comm/WebSocket.h"
#include "quick/QmlModule.h"

#include <QCoreApplication>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QtQuickTest>

#include <memory>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        // Settings written by the tests stay apart from the editor's own.
        QCoreApplication::setOrganizationName("OndrelcoTest");
        QCoreApplication::setApplicationName("TESAL-qml-tests");
        // Each run starts as a fresh account: the recent projects of an earlier run are not shown.
        QSettings().clear();

        QmlModule::registerTypes();
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        mTestFiles.setEngine(engine);
        engine->rootContext()->setContextProperty("testFiles", &mTestFiles);
        engine->rootContext()->setContextProperty("linkPeer", &mLinkPeer);
        engine->rootContext()->setContextProperty("tutorialSteps", &mTutorialSteps);
        QmlModule::addImageProviders(engine);
        openTestPlayLink();
    }

private:
    // The test-play link as the editor's start-up opens it, once for every test file.
    void openTestPlayLink()
    {
        if (mWebSocket)
            return;
        const auto number = static_cast<quint32>(QCoreApplication::applicationPid());
        mWebSocket = std::make_unique<WebSocket>(nullptr, number);
        QObject::connect(mWebSocket.get(), &WebSocket::connectionCountChanged, [] {
            if (ProjectData *project = ProjectData::instance())
                project->onConnectionCountChanged();
        });
        mSharedMemory = std::make_unique<SharedMemory>(nullptr, number);
    }

    TestFiles mTestFiles;
    QmlLinkPeer mLinkPeer;
    TutorialSteps mTutorialSteps;
    std::unique_ptr<WebSocket> mWebSocket;
    std::unique_ptr<SharedMemory> mSharedMemory;
};

QUICK_TEST_MAIN_WITH_SETUP(editor_qml_tests, Setup)

#include "QmlTestMain.moc"
