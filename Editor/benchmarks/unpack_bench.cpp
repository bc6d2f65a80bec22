// Times the creation of a project from a template archive of many entries, against
// extracting the same entries with the archive opened once for all of them, and an import
// that takes every fifth entry of the archive as its members.
// Not a test: run it by hand and compare the ratios between changes.

#include "ProjectData.h"
#include "ProjectData/ImportExportJob.h"
#include "quick/ProjectDataWorker.h"
#include "tool/ZipSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const int kEntryCount = 2500;

QString makeTemplate(const QString &folder)
{
    const QString zipPath = folder + "/template.zip";
    ZipSupport zip;
    zip.create(zipPath);
    zip.addFolder("Template/");
    zip.addData("Template/Game.tslproject", "TESAL 0.8.0");
    const QJsonObject project = { { "gameInformation", QJsonObject { { "title", "" } } } };
    zip.addData("Template/data/project.json", QJsonDocument(project).toJson());
    for (int i = 0; i < kEntryCount; i++)
        zip.addData(QString("Template/img/%1.png").arg(i, 4, 10, QChar('0')), QByteArray(512, char(i)));
    zip.close();
    return zipPath;
}

// The import of every fifth image: the members are read in one walk, so the time grows with
// the archive, not with members times entries. False when a member is missing or wrong.
bool importEveryFifth(const QString &zipPath, int *members)
{
    ProjectData project;
    ImportExportJob job(ImportExportJob::Import, zipPath);
    for (int i = 0; i < kEntryCount; i += 5)
        job.paths.append(QString("Template/img/%1.png").arg(i, 4, 10, QChar('0')));
    *members = job.paths.size();
    if (!job.run(project))
        return false;
    for (int i = 0; i < kEntryCount; i += 5) {
        if (job.member(QString("Template/img/%1.png").arg(i, 4, 10, QChar('0'))) != QByteArray(512, char(i)))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QTemporaryDir folder;
    const QString zipPath = makeTemplate(folder.path());
    QDir().mkpath(folder.path() + "/base");

    QElapsedTimer timer;
    timer.start();
    ProjectDataWorker worker;
    const bool created = worker.createProjectByZipFilenameWorker("Game", folder.path() + "/base", zipPath, "T");
    const double creation = timer.nsecsElapsed() / 1e6;

    timer.restart();
    const QString plainFolder = folder.path() + "/plain";
    const bool extracted = ZipSupport().unarchiveFilelist(zipPath, plainFolder, ZipSupport().getZipFilelist(zipPath));
    const double extraction = timer.nsecsElapsed() / 1e6;

    timer.restart();
    int members = 0;
    const bool imported = importEveryFifth(zipPath, &members);
    const double import = timer.nsecsElapsed() / 1e6;
    if (!created || !extracted || !imported) {
        std::fprintf(stderr, "created %d, extracted %d, imported %d\n", created, extracted, imported);
        return 1;
    }
    std::printf("entries: %d\n", kEntryCount + 3);
    std::printf("one extraction:  %8.1f ms\n", extraction);
    std::printf("creation:        %8.1f ms  (%.2f x one extraction)\n", creation, creation / extraction);
    std::printf("import of %d:  %8.1f ms  (%.2f x one extraction)\n", members, import, import / extraction);
    return 0;
}
