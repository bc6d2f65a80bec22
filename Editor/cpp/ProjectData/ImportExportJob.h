#ifndef IMPORTEXPORTJOB_H
#define IMPORTEXPORTJOB_H

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

class QTemporaryDir;
class ZipSupport;

class ProjectData;

// The slow half of one asset exchange job: writing the archive, reading its members and
// hashing files. It touches no record of the project (only its thread-safe digest table),
// so it runs on a thread of its own while the interface thread keeps every edit; what it
// read or wrote is taken up by ImportExport on the interface thread afterwards.
class ImportExportJob
{
public:
    enum Mode { Export = 0, Preview = 1, Import = 2 };

    // An archive member an export writes: a folder (name ending with "/"), bytes, or a file;
    // or, with no name, the end of one exported item, which the progress counts.
    struct Member {
        QString name;
        QString sourcePath;
        QByteArray bytes;
        // Whether "data/digest.json" lists the member with its source file's digest.
        bool digested = false;

        static Member itemEnd() { return {}; }
        bool isItemEnd() const { return name.isEmpty(); }
    };

    ImportExportJob(Mode mode, const QString &archive);
    ~ImportExportJob();

    Mode mode() const { return mMode; }
    QString archive() const { return mArchive; }
    // Where an export writes the archive, beside it; the finish puts it in place.
    static QString stagedPath(const QString &archive) { return archive + ".part"; }

    // Export: the members in writing order; "data/digest.json" is written after them.
    QList<Member> members;
    // Preview: project files whose digests the comparison needs. Import: archive members
    // to read (the preview always reads "meta.json", "data/asset.json" and "data/digest.json").
    QStringList paths;
    // Preview and import: the archive's entries. Preview: the members read, by name.
    QStringList entries;
    QHash<QString, QByteArray> read;
    // Why the archive could not be read, for the user; empty for a plain failure.
    QString failure;
    // Preview: the project file whose digest could not be taken, after the archive was read.
    QString undigested;
    // The most the archive may unpack to in one job.
    qint64 maxTotal;
    // Import: the kind whose region undo and redo of the import show; -1 for none.
    int jumpKind = -1;

    // Import: whether the member was unpacked (and is small enough to be read whole), and its
    // bytes. The members wait in a
    // temporary folder, removed with the job, so that only the one being added is in memory.
    bool hasMember(const QString &name) const;
    QByteArray member(const QString &name) const;

    // Runs the job; false when it failed or was cancelled. Any thread.
    bool run(ProjectData &project);
    // Asks a running job to stop at its next file; it then fails.
    void cancel() { mCancelled = true; }
    bool cancelled() const { return mCancelled; }
    // The number of steps the job takes, known before it starts.
    int stepCount() const;
    // Called on the job's thread after each step of an export or an import with the steps
    // done and the step count.
    std::function<void(int done, int total)> progress;

private:
    bool runExport(ProjectData &project);
    bool runPreview(ProjectData &project);
    bool runImport();
    bool step();
    void noteFailure(const ZipSupport &zip);

    Mode mMode;
    QString mArchive;
    std::unique_ptr<QTemporaryDir> mUnpacked;
    QSet<QString> mUnpackedNames;
    int mDone = 0;
    std::atomic<bool> mCancelled { false };
};

#endif // IMPORTEXPORTJOB_H
