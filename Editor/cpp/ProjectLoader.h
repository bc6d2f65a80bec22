#ifndef PROJECTLOADER_H
#define PROJECTLOADER_H

#include <QJsonObject>
#include <QString>
#include <QStringList>

class ProjectData;

// Reads a project folder into the (unloaded) project: the project file, "data/project.json"
// with migration of older formats, the built-in switches and variables, the plug-ins and the
// digests. Every record is read before the first one enters the project, so a load that
// fails leaves the project as empty as it found it.
class ProjectLoader
{
public:
    explicit ProjectLoader(ProjectData *project);

    bool load(const QString &filename);
    // A background load leaves the plug-in check to the interface thread, which owns the
    // script engine (the Shift switch-off still happens here); it refuses a project data file
    // without the game icon and the tile and screen sizes, which every saved project holds,
    // instead of taking their defaults; and it makes no folders for old projects.
    void setBackgroundJob(bool backgroundJob) { mBackgroundJob = backgroundJob; }
    // Why the load failed, for the user.
    QString error() const { return mError; }

    // The path confined to the project folder: cleaned, relative when it lies inside,
    // empty (with a warning) when it leads outside. Links are followed only when resolveLinks
    // is set, for files whose readers do not check them; else the check is lexical.
    static QString confinedPath(const QString &projectPath, const QString &path, bool resolveLinks);
    // The game type a project data document declares (older files store it as text).
    static int gameType(const QJsonObject &document);

private:
    bool fail(const QString &error);
    bool readProjectFile(const QString &filename);
    bool readDocument(const QString &projectPath, QJsonObject *document);
    bool hasRequiredSettings(const QJsonObject &document);
    void confineResourcePaths(QJsonObject *document) const;
    static void settleFolderIds(QJsonObject *document);
    int progressMaximum(const QJsonObject &document) const;
    void readLayoutSize(const QJsonObject &document);
    int screenSize(const QJsonObject &document, const char *member, int fallback);
    void readSettings(const QJsonObject &document);
    bool readRecords(const QJsonObject &document);
    void keepUnknownMembers(const QJsonObject &document);
    // Loads the enabled plug-ins; the alert that names those switched off, or empty.
    QString loadPlugins();
    void readDigests();
    void replaceLegacyProjectFile(const QString &filename);

    ProjectData *mProject;
    QString mError;
    // What the user is told once the project has loaded.
    QStringList mAlerts;
    QString mProjectPath;
    bool mBackgroundJob = false;
};

#endif // PROJECTLOADER_H
