#ifndef ASYNCPROCESSING_H
#define ASYNCPROCESSING_H

#include <QQuickItem>
#include <QString>

class QJSEngine;
class QQmlEngine;
class ProjectDataWorker;

// Background load, save, copy and create jobs of the project. Each call starts one
// ProjectDataWorker on a thread of its own; the jobs report here, from any thread.
// QML singleton: the engine creates the one instance through provider.
class AsyncProcessing : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(double progress READ getProgress NOTIFY progressChanged)
    Q_PROPERTY(QString error READ getError NOTIFY errorChanged)

public:
    explicit AsyncProcessing(QQuickItem *parent = nullptr);
    ~AsyncProcessing() override;

    static QObject *provider(QQmlEngine *engine, QJSEngine *scriptEngine);
    static AsyncProcessing *instance();

    Q_INVOKABLE void getSampleGameListJsonAsync();
    Q_INVOKABLE void loadProjectAsync(const QString &filename);
    Q_INVOKABLE void saveProjectAsync();
    Q_INVOKABLE void createProjectByGameTypeAsync(const QString &projectName, const QString &projectBasePath,
                                                  int gameType, const QString &gameTitle);
    Q_INVOKABLE void createProjectByZipFilenameAsync(const QString &projectName, const QString &projectBasePath,
                                                     const QString &zipFilename, const QString &gameTitle);
    Q_INVOKABLE void copyAndSaveProjectAsync(const QString &srcProjectPath, const QString &dstProjectPath);

    // Called by the jobs on their threads; the notifications reach QML on its own thread.
    void setProcessFileMax(int max);
    void setProcessFileCount(int count);
    void addProcessFileCount() { setProcessFileCount(mProcessFileCount + 1); }
    void setError(const QString &error);

    double getProgress() const;
    QString getError() const { return mError; }

signals:
    void progressChanged();
    void errorChanged();
    void finished();
    void scriptRequested();
    void messageChanged(const QString &message);

private:
    // The project's own counter moves while a job runs its load or save.
    void onProjectProgressChanged();
    ProjectDataWorker *startWorker();

    static AsyncProcessing *sInstance;

    int mProcessFileMax = 0;
    int mProcessFileCount = 0;
    double mProjectProgress = -1;
    QString mError;
};

#endif // ASYNCPROCESSING_H
