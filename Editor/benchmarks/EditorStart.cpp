/*
 * Keeps the application and the QML engine on the stack around the call to run, so the window
 * handed over is valid only until run returns.
 */
#include "EditorStart.h"

#include "SystemService.h"
#include "quick/QmlModule.h"

#include <QApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int runEditor(int argc, char *argv[], const std::function<int(QApplication &, QQuickWindow *)> &run)
{
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("TESAL");
    QCoreApplication::setOrganizationName("Ondrelco");
    QmlModule::registerTypes();
    // Default-constructed locales now format numbers with a decimal point, whatever the system's
    // language.
    QLocale::setDefault(QLocale::c());
    SystemService::installTranslator(&app);
    QQmlApplicationEngine engine;
    QmlModule::addImageProviders(&engine);
    QmlModule::loadWindow(&engine, QUrl(QStringLiteral("qrc:/qml/ApplicationMain.qml")));
    // first() needs a non-empty list; a root that is no QQuickWindow casts to null and also ends
    // in 1.
    auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    return window ? run(app, window) : 1;
}
