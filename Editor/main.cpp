/*
 * Starts the editor process and keeps it running until its event loop ends. Logging, QML types,
 * the locale and the translator are set up first, then the window is loaded, and only a loaded
 * window gets a WebSocket and a SharedMemory, both keyed by the project's process id. Termination
 * signals reach the loop through a pipe, so they leave by the same path as a normal quit, past
 * glfwTerminate.
 */
#include "EditorLog.h"
#include "ProjectData.h"
#include "SystemService.h"
#include "comm/SharedMemory.h"
#include "comm/WebSocket.h"
#include "quick/QmlModule.h"

#include <GLFW/glfw3.h>

#include <QApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QSocketNotifier>
#include <QUrl>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// SIGTERM (a session logout, a service manager) and SIGINT end the event loop like a normal
// quit: the handler only writes to a pipe, the event loop reads it and quits.
int sSignalPipe[2] = {-1, -1};

void onTerminationSignal(int)
{
    const char byte = 1;
    // write() may be called from a signal handler, while Qt calls and logging may not. The result
    // is deliberately dropped, since nothing could be done about it here.
    const ssize_t written = ::write(sSignalPipe[1], &byte, 1);
    Q_UNUSED(written)
}

void quitOnTerminationSignals(QCoreApplication *app)
{
    // Non-blocking matters at both ends: the handler cannot hang on a full pipe, and the draining
    // loop below ends once the pipe is empty instead of waiting for more.
    if (::pipe2(sSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning() << "main.cpp" << "quitOnTerminationSignals" << __LINE__ << "pipe2 failed";
        return;
    }
    auto *notifier = new QSocketNotifier(sSignalPipe[0], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, []() {
        char buffer[16];
        while (::read(sSignalPipe[0], buffer, sizeof(buffer)) > 0) {
        }
        qDebug() << "main.cpp" << "quitOnTerminationSignals" << __LINE__ << "termination signal";
        QCoreApplication::quit();
    });

    // The handlers go in last, when the pipe and its reader exist. If pipe2 failed, the early
    // return leaves the default signal behaviour in place.
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt reads this attribute while the application object is built, so it has to come before
    // that.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    QApplication app(argc, argv);
    quitOnTerminationSignals(&app);

    QCoreApplication::setApplicationName("TESAL");
    QCoreApplication::setApplicationVersion("0.8.0");
    QCoreApplication::setOrganizationName("Ondrelco");
    QCoreApplication::setOrganizationDomain("ondrelco.com");

    setupMessageHandler();
    QmlModule::registerTypes();
    // The C locale gives default-constructed QLocale objects a decimal point, whatever the system
    // language is.
    QLocale::setDefault(QLocale::c());
    SystemService::installTranslator(&app);

    QQmlApplicationEngine engine;
    engine.addImportPath(QCoreApplication::applicationDirPath() + "/..");
    QmlModule::addImageProviders(&engine);
    QmlModule::loadWindow(&engine, QUrl(QStringLiteral("qrc:/qml/main.qml")));

    // The window touched ProjectData while it was built; without it there is no editor.
    ProjectData *projectData = ProjectData::instance();
    if (!projectData || engine.rootObjects().isEmpty()) {
        qCritical() << "main.cpp" << "main" << __LINE__ << "main.qml failed to load";
        return 1;
    }
    const quint32 processId = projectData->getProcessId();
    qDebug() << "main.cpp" << "main" << __LINE__ << "main.qml loaded" << processId;

    auto *webSocket = new WebSocket(&engine, processId);
    QObject::connect(webSocket, &WebSocket::connectionCountChanged, projectData,
                     &ProjectData::onConnectionCountChanged);

    if (!glfwInit())
        qWarning() << "main.cpp" << "main" << __LINE__ << "failed to glfwInit()";

    new SharedMemory(webSocket, processId);

    const int result = app.exec();
    glfwTerminate();
    return result;
}
