#ifndef PROJECTFOLDERMAKER_H
#define PROJECTFOLDERMAKER_H

#include <QString>
#include <QStringList>
#include <QVariant>

#include <QtGlobal>

#include <functional>

class ConfinedFolder;

// The project operations that write a project folder on disk: a project unpacked from a
// template archive, and the open project copied into a new folder and saved there. The same
// steps run when ProjectData is asked directly and in the background jobs; each caller says
// where the error text and the progress go.
class ProjectFolderMaker
{
public:
    struct Report {
        std::function<void(const QString &)> setError;
        // The number of steps to come; the count starts again from 0.
        std::function<void(int)> setMax;
        std::function<void()> addCount;
    };

    explicit ProjectFolderMaker(Report report);

    // The template archive of a game type, beside the editor.
    static QString templateFilename(int gameType);

    bool createProjectByGameType(const QString &projectName, const QString &projectBasePath, int gameType,
                                 const QString &gameTitle);
    // Unpacks the archive into the new project folder, which may exist but must hold no project.
    // On failure nothing it wrote stays.
    bool createProjectByZipFilename(const QString &projectName, const QString &projectBasePath,
                                    const QString &zipFilename, const QString &gameTitle);
    // The most a template may unpack to, all entries together.
    void setMaxTotalSize(qint64 bytes) { mMaxTotalSize = bytes; }
    // Copies the open project's folder into the empty destination, makes the copy the open
    // project and saves it through save. The named folders are made in the copy but stay empty.
    // True, false (the save failed), or the copy's error text.
    QVariant copyAndSaveProject(const QString &srcProjectPath, const QString &dstProjectPath,
                                const QStringList &emptyFolders, const std::function<bool()> &save);

    // Every folder and file below the path, -1 without it. An excluded folder's contents are left
    // out; the folder itself counts where the walk still makes it (a copy does, an archive not).
    static int countUpDirRecur(const QString &path, const QStringList &excludes, bool countExcludedFolders);
    QVariant copyDirRecur(const QString &srcPath, const QString &dstPath, const QStringList &excludes);

private:
    // error: the text the report gets, the project data's own by default.
    bool failCreation(const QString &why, const QString &error = QString());
    QString failCopy(const QString &error);
    // Writes one archive entry into the new project; why it failed, or empty.
    static QString unpackEntry(ConfinedFolder &folder, const QString &entry, const QString &name,
                               const QByteArray &data, const QString &gameTitle);
    static bool holdsProject(const QString &projectPath);

    Report mReport;
    qint64 mMaxTotalSize;
};

#endif // PROJECTFOLDERMAKER_H
