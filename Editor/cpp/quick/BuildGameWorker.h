#ifndef BUILDGAMEWORKER_H
#define BUILDGAMEWORKER_H

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <memory>

class ProjectData;
class ZipSupport;

// One game build or project archive on a thread of its own; reports to BuildGameItem
// through queued signals and deletes itself when done.
class BuildGameWorker : public QObject
{
    Q_OBJECT

public:
    // One file of the game folder: where it comes from, its name in the folder, and whether
    // an encrypting build encrypts it.
    struct GameFile {
        QString source;
        QString target;
        bool encrypted;
    };

    explicit BuildGameWorker(const QString &projectPath, const QString &runtimePathname = QString());
    ~BuildGameWorker() override;

    // The most the runtime package may unpack to, all entries together.
    void setRuntimeMaxTotalSize(qint64 bytes) { mRuntimeMaxTotalSize = bytes; }
    // Set from another thread to stop an archive before its next entry; the archive is dropped.
    void setCancelFlag(std::shared_ptr<const std::atomic<bool>> cancelled) { mCancelled = std::move(cancelled); }

    // The project data as archived: the source paths of imported files left empty.
    static QByteArray cleanedProjectJson(const QByteArray &projectJson);

    // Why a game cannot be built into the folder, for the user; empty when it can: the folder
    // must be new or empty, and neither the project folder, inside it nor above it.
    static QString outputFolderError(const QString &pathname, const QString &projectPath);
    // A new key for one build: decimal digits from the system's random source.
    static QString makeBuildKey();
    // The encrypted file of the input under the key, per-file key when mixLength; output may be
    // input. False, with an empty output, when the cipher refuses.
    static bool Encrypt(const QString &key, const QByteArray &input, QByteArray &output, bool mixLength);
    // The one line of "data/info.json": the game's information and the stored build key.
    static QByteArray infoJson(ProjectData *project, const QString &storedKey);
    // The files of the project that go into a game folder, in build order.
    static QList<GameFile> gameFiles(ProjectData *project);
    // The editor's logo picture for one of the runtime's logo files, by the game's screen size.
    static QString logoResource(const QString &target, int screenWidth, int screenHeight);

signals:
    void maxChanged(int max);
    void countChanged();
    void messageChanged(const QString &message);
    // error: the text telling the user why the job failed, or empty for the plain failure.
    void finished(bool success, const QString &error);

public slots:
    void onArchiveProjectRequested(const QString &filename);
    void onBuildGameRequested(int platformType, bool excludeUnused, bool encrypt, const QString &pathname);

private:
    bool archive(const QString &filename);
    QVariant archiveDirRecur(const QString &basePath, const QString &path, ZipSupport &zip,
                             const QStringList &excludes, const QByteArray &projectJson);

    bool buildGameWorker();
    bool prepareOutputFolder();
    bool unpackRuntime(const QStringList &entries);
    // The unpacked runtime program can run; otherwise the error names it.
    bool checkRuntimeProgram();
    bool makeGameFolders();
    bool writeGameFile(const GameFile &file);
    bool writeLogos();
    bool writeProjectData();
    bool writeNativePluginList();
    bool writeInfo();
    // Writes the bytes to the game folder, encrypted when the build encrypts and the file may be.
    bool writeData(const QString &target, const QByteArray &bytes, bool encryptable);
    QString outputPath(const QString &relative) const { return mPathname + '/' + relative; }

    bool cancelled() const { return mCancelled && *mCancelled; }

    QString mProjectPath;
    QString mRuntimePathname;
    std::shared_ptr<const std::atomic<bool>> mCancelled;
    qint64 mRuntimeMaxTotalSize;
    // Why the job failed, for the user; empty for the plain failure.
    QString mError;
    int mState = -1;
    // The build's request; the platform and excludeUnused are stored only.
    QString mPathname;
    int mPlatformType = -1;
    bool mExcludeUnused = true;
    bool mEncrypt = false;
    QString mKey;
    // Whether the output folder is this build's, to remove when the build fails.
    bool mOwnsOutput = false;
};

#endif // BUILDGAMEWORKER_H
