// editor_build_game <project file> <game folder> [--encrypt]: builds the project into the folder
// through BuildGameItem; exit status 0 when the build finished, 1 when it failed, 2 when the
// project did not load.
#include "ProjectData.h"
#include "UndoRedo.h"
#include "quick/AsyncProcessing.h"
#include "quick/BuildGameItem.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("TESAL");
    QCoreApplication::setOrganizationName("Ondrelco");
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: editor_build_game <project file> <game folder> [--encrypt]\n");
        return 2;
    }
    UndoRedo undoRedo;
    ProjectData project;
    AsyncProcessing async;
    BuildGameItem build;
    if (!project.loadProject(arguments[1])) {
        std::fprintf(stderr, "editor_build_game: the project did not load: %s\n", qPrintable(project.getError()));
        return 2;
    }
    QObject::connect(&build, &BuildGameItem::finished, &app, [&app] { app.exit(0); });
    QObject::connect(&build, &BuildGameItem::errorChanged, &app, [&app, &build] {
        if (build.getError().isEmpty())
            return;
        std::fprintf(stderr, "editor_build_game: %s\n", qPrintable(build.getError()));
        app.exit(1);
    });
    const bool encrypt = arguments.contains("--encrypt");
    QTimer::singleShot(0, &build, [&] {
        build.buildGame(BuildGameItem::runningPlatformType(), false, encrypt, arguments[2]);
    });
    return app.exec();
}
