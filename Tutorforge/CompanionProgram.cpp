#include "CompanionProgram.h"

#include "EditorLog.h"
#include "SystemService.h"
#include "Tutorial/TutorialManager.h"
#include "quick/CompanionQmlModule.h"

#include <QApplication>
#include <QDebug>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QUrl>
#include <QtWebEngine/QtWebEngine>

#include <unistd.h>

int runCompanion(int argc, char *argv[], bool makingSupported)
{
    // The web engine's sandbox refuses to run as root (containers, CI).
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Without a display there is no OpenGL for the window's scene graph.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    // The shipped window's compiler web view shares its graphics context: set up before the
    // application.
    QtWebEngine::initialize();
    QApplication app(argc, argv);

    QCoreApplication::setApplicationName("Tutorforge");
    QCoreApplication::setApplicationVersion("0.1.0");
    QCoreApplication::setOrganizationName("Ondrelco");
    QCoreApplication::setOrganizationDomain("ondrelco.com");
    setupMessageHandler("Tutorforge.log");

    // Japanese until the editor tells the language in force (its "fromServer" record).
    TutorialManager::installTranslator(SystemService::getLocale());

    TutorialManager::setMakingSupported(makingSupported);
    registerCompanionQmlTypes();
    QLocale::setDefault(QLocale::c());

    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    qDebug() << "CompanionProgram.cpp" << "runCompanion" << __LINE__ << engine.rootObjects();
    if (engine.rootObjects().isEmpty())
        return 1;
    TutorialManager::setMainWindow(engine.rootObjects().first());
    return app.exec();
}
