#ifndef ASYNCPROCESSING_H
#define ASYNCPROCESSING_H

#include "quick/ProgressTarget.h"

#include <QString>

class QJSEngine;
class QQmlEngine;
class ProjectDataWorker;

// Background load, save, copy and create jobs of the project. Each call starts one
// ProjectDataWorker on a thread of its own; the jobs report here, from any thread.
// QML singleton: the engine creates the one instance through provider.
class AsyncProcessing : public ProgressTarget
{
    Q_OBJECT

public:
    explicit AsyncProcessing(QQuickItem *parent = nullptr);
    ~AsyncProcessing() override;

    static QObject *provider(QQmlEngine *engine, QJSEngine *scriptEngine);
    static AsyncProcessing *instance();

    Q_INVOKABLE void getSampleGameListJsonAsync();
    Q_INVOKABLE void loadProjectAsync(const QString &filename);
    Q_INVOKABLE void saveProjectAsync();
    // An empty project, without a template; settings is the JSON object text of its settings.
    Q_INVOKABLE void createProjectAsync(const QString &projectName, const QString &projectBasePath,
                                        const QString &settings);
    Q_INVOKABLE void createProjectByGameTypeAsync(const QString &projectName, const QString &projectBasePath,
                                                  int gameType, const QString &gameTitle);
    Q_INVOKABLE void createProjectByZipFilenameAsync(const QString &projectName, const QString &projectBasePath,
                                                     const QString &zipFilename, const QString &gameTitle);
    Q_INVOKABLE void copyAndSaveProjectAsync(const QString &srcProjectPath, const QString &dstProjectPath);

    // A job's own count takes over from the project's progress.
    void setProcessFileMax(int max) override;
    double getProgress() const override;

private:
    // The project's own counter moves while a job runs its load or save.
    void onProjectProgressChanged();
    ProjectDataWorker *startWorker();

    static AsyncProcessing *sInstance;

    double mProjectProgress = -1;
};

#endif // ASYNCPROCESSING_H
