#ifndef BUILDGAMEWORKER_H
#define BUILDGAMEWORKER_H

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class ZipSupport;

// One game build or project archive on a thread of its own; reports to BuildGameItem
// through queued signals and deletes itself when done.
class BuildGameWorker : public QObject
{
    Q_OBJECT

public:
    explicit BuildGameWorker(const QString &projectPath);
    ~BuildGameWorker() override;

    // The project data as archived: the source paths of imported files left empty.
    static QByteArray cleanedProjectJson(const QByteArray &projectJson);
    static int countUpDirRecur(const QString &path, const QStringList &excludes);

signals:
    void maxChanged(int max);
    void countChanged();
    void messageChanged(const QString &message);
    void finished(bool success);

public slots:
    void onArchiveProjectRequested(const QString &filename);

private:
    bool archive(const QString &filename);
    QVariant archiveDirRecur(const QString &basePath, const QString &path, ZipSupport &zip,
                             const QStringList &excludes, const QByteArray &projectJson);

    QString mProjectPath;
    int mState = 0;
};

#endif // BUILDGAMEWORKER_H
