// Runs the Qt Quick tests of the editor's QML with the editor's singletons registered.
#include "ProjectData.h"
#include "SystemService.h"
#include "Tutorial/TutorialManager.h"
#include "UndoRedo.h"
#include "quick/AsyncProcessing.h"
#include "quick/BuildGameItem.h"
#include "quick/Gui.h"
#include "quick/PlayerIf.h"

#include <QCoreApplication>
#include <QObject>
#include <QtQuickTest>
#include <qqml.h>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        // Settings written by the tests stay apart from the editor's own.
        QCoreApplication::setOrganizationName("OndrelcoTest");
        QCoreApplication::setApplicationName("TESAL-qml-tests");

        const char *uri = "Brask.qel";
        qmlRegisterSingletonType<ProjectData>(uri, 1, 0, "ProjectData", ProjectData::provider);
        qmlRegisterSingletonType<SystemService>(uri, 1, 0, "SystemService", SystemService::provider);
        qmlRegisterSingletonType<UndoRedo>(uri, 1, 0, "UndoRedo", UndoRedo::provider);
        qmlRegisterSingletonType<Gui>(uri, 1, 0, "Gui", Gui::provider);
        qmlRegisterSingletonType<TutorialManager>(uri, 1, 0, "TutorialManager", TutorialManager::provider);
        qmlRegisterSingletonType<PlayerIf>(uri, 1, 0, "PlayerIf", PlayerIf::provider);
        qmlRegisterSingletonType<BuildGameItem>(uri, 1, 0, "BuildGameItem", BuildGameItem::provider);
        qmlRegisterSingletonType<AsyncProcessing>(uri, 1, 0, "AsyncProcessing", AsyncProcessing::provider);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(editor_qml_tests, Setup)

#include "QmlTestMain.moc"
