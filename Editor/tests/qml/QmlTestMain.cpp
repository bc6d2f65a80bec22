// Runs the Qt Quick tests of the editor's QML with the editor's singletons registered.
#include "TestFiles.h"
#include "quick/QmlModule.h"

#include <QCoreApplication>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        // Settings written by the tests stay apart from the editor's own.
        QCoreApplication::setOrganizationName("OndrelcoTest");
        QCoreApplication::setApplicationName("TESAL-qml-tests");

        QmlModule::registerTypes();
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty("testFiles", &mTestFiles);
        QmlModule::addImageProviders(engine);
    }

private:
    TestFiles mTestFiles;
};

QUICK_TEST_MAIN_WITH_SETUP(editor_qml_tests, Setup)

#include "QmlTestMain.moc"
