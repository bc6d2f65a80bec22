#ifndef PROJECTDATAWORKER_H
#define PROJECTDATAWORKER_H

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>

class ProjectData;

// One background job of AsyncProcessing. It lives on a thread of its own, runs the job
// that its request names and deletes itself when the job is over, which ends the thread.
class ProjectDataWorker : public QObject
{
    Q_OBJECT

public:
    ProjectDataWorker();
    ~ProjectDataWorker() override;

    // The job bodies; they report progress and errors through AsyncProcessing. Creation from a
    // template and the copy are ProjectFolderMaker's, as ProjectData's own forms are.
    bool loadProjectWorker(const QString &filename);
    bool saveProjectWorker();
    // The project data alone, written by the project's data writer to path (in the project
    // folder or the undo service's temporary folder) with the writer's options.
    bool saveProjectWithProjectJsonFilePathWorker(const QString &path, const QVariantMap &options);
    // An empty project from its settings (a JSON object text), without a template.
    bool createProjectWorker(const QString &projectName, const QString &projectBasePath, const QString &settings);
    bool createProjectByGameTypeWorker(const QString &projectName, const QString &projectBasePath, int gameType,
                                       const QString &gameTitle);
    bool createProjectByZipFilenameWorker(const QString &projectName, const QString &projectBasePath,
                                          const QString &zipFilename, const QString &gameTitle);
    // True, false, or an error text; only true is success.
    QVariant copyAndSaveProjectWorker(const QString &srcProjectPath, const QString &dstProjectPath);
    QString getSampleGameListJsonWorker();
    // The sample list of the archives in the folder; each archive gives it no more than maxTotal
    // bytes.
    static QString sampleGameListJson(const QString &folderPath, qint64 maxTotal);

    // The archive of a game type, beside the editor.
    static QString templateFilename(int gameType);
    static QString sampleGameFolder();

signals:
    void loadProjectRequested(const QString &filename);
    void saveProjectRequested();
    void createProjectRequested(const QString &projectName, const QString &projectBasePath, const QString &settings);
    void createProjectByGameTypeRequested(const QString &projectName, const QString &projectBasePath,
                                          int gameType, const QString &gameTitle);
    void createProjectByZipFilenameRequested(const QString &projectName, const QString &projectBasePath,
                                             const QString &zipFilename, const QString &gameTitle);
    void copyAndSaveProjectRequested(const QString &srcProjectPath, const QString &dstProjectPath);
    void pluginCheckFinished(const QString &pluginReport);
    void getSampleGameListJsonRequested();

public slots:
    void onLoadProjectRequested(const QString &filename);
    void onSaveProjectRequested();
    void onCreateProjectRequested(const QString &projectName, const QString &projectBasePath, const QString &settings);
    void onCreateProjectByGameTypeRequested(const QString &projectName, const QString &projectBasePath,
                                            int gameType, const QString &gameTitle);
    void onCreateProjectByZipFilenameRequested(const QString &projectName, const QString &projectBasePath,
                                               const QString &zipFilename, const QString &gameTitle);
    void onCopyAndSaveProjectRequested(const QString &srcProjectPath, const QString &dstProjectPath);
    void onPluginCheckFinished(const QString &pluginReport);
    void onGetSampleGameListJsonRequested();

private:
    // Emits AsyncProcessing's finished on the interface thread when the job succeeded, and
    // ends the worker either way.
    void endJob(bool success);
    static bool reportCreated(bool created);
    // A failed save reports the project's error; the result passes through.
    static bool reportSaved(const ProjectData *project, bool saved);
    bool failCreation(const QString &why);
    // One sample's list object, its icon written to the icon folder under the next number;
    // empty when the archive is left out.
    static QString sampleGameObject(const QString &zipFilename, const QString &iconFolder, int *number,
                                    qint64 maxTotal);
};

#endif // PROJECTDATAWORKER_H
