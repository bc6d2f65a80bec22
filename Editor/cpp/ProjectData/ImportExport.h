#ifndef IMPORTEXPORT_H
#define IMPORTEXPORT_H

#include <QByteArray>
#include <QList>
#include <QString>

class ProjectData;

// Asset archives: the chosen scenes, tilesets, objects or animations of one project written
// into a zip file, and read back into an open project as new items. Runs on the user
// interface thread, where every change to the project is made.
class ImportExport
{
public:
    static const QString kSuffix;

    // The archive's list key of a data type ("sceneList", ...); empty for types not exchanged.
    static QString listKey(int type);
    // The archive path to write for the user's choice: the suffix added when missing. Empty,
    // with the reason, for a path that is not absolute or that names a folder or a link.
    static QString exportPath(const QString &chosen, QString *error);
    // Empty, with the reason, unless the chosen file is an existing plain archive file.
    static QString importPath(const QString &chosen, QString *error);

    // The archive with its description and the listed items; false, with the previous file at
    // the path left as it was, when anything fails.
    static bool exportAssets(const ProjectData &project, int type, const QList<int> &idList, const QString &path,
                             const QString &title, const QString &author, const QString &description,
                             QString *error);
    // Adds the archive's items as new items (fresh ids, vacant names) at the root of their
    // collections, inside the caller's transaction; the new ids of the items of the data type.
    static QList<int> importAssets(ProjectData &project, int type, const QString &path, QString *error);

    // "meta.json" of an archive.
    static QByteArray metaJson(const QString &title, const QString &author, const QString &description);
};

#endif // IMPORTEXPORT_H
