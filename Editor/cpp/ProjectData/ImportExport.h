#ifndef IMPORTEXPORT_H
#define IMPORTEXPORT_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include "InputMapping.h"
#include "OperationKey.h"

class ProjectData;
class QJsonObject;
class QObject;
class ZipSupport;

// One item an export writes or an archive holds: the name it carries (for an archive item,
// the name it will have in the project) and whether an equal project item is used instead.
struct AssetEntry {
    QString name;
    bool caution = false;
};

// Asset archives: chosen scenes, tilesets, objects or animations of one project, with every
// item and file they use (images, sounds, movies, fonts and their files, texts, variables,
// switches, operation keys, particle images), written into a zip file; read back into another
// open project, where items equal to existing ones are reused and the others are added with
// fresh ids under "Imported assets", their references rewritten. Runs on the user interface
// thread, where every change to the project is made, so nothing edits the project meanwhile.
class ImportExport
{
public:
    static const QString kSuffix;

    explicit ImportExport(ProjectData &project);
    ~ImportExport();
    ImportExport(const ImportExport &) = delete;
    ImportExport &operator=(const ImportExport &) = delete;

    // The kinds an archive carries, in the order of its lists.
    static const QList<int> &exchangedTypes();
    // The archive's list key of a data type ("sceneList", ...); empty for kinds not exchanged.
    static QString listKey(int type);
    // The archive path to write for the user's choice: the suffix added when missing. Empty,
    // with the reason, for a path that is not absolute or that names a folder or a link.
    static QString exportPath(const QString &chosen, QString *error);
    // Empty, with the reason, unless the chosen file is an existing plain archive file.
    static QString importPath(const QString &chosen, QString *error);
    // "meta.json" of an archive.
    static QByteArray metaJson(const QString &title, const QString &author, const QString &description);

    // Forgets every set and table of the last job.
    void reset();

    // The chosen items of a scene, tileset, object or animation list and everything they use.
    void refreshForExport(int type, const QList<int> &idList);
    // Writes what refreshForExport gathered; false, with the previous file at the path left as
    // it was, when anything fails.
    bool exportAssets(const QString &path, const QString &title, const QString &author, const QString &description,
                      QString *error);

    // Reads and checks the whole archive and decides, item by item, whether an equal project
    // item is used or a new one is made; changes nothing in the project.
    bool refreshForImport(const QString &path, QString *error);
    // Adds what the last preview decided as one undo step "import"; a failure takes back
    // only that step and the files it wrote. Each preview is imported at most once.
    bool importAssets(QString *error);

    // What an export writes or an archive holds, by data type, keyed by the id it has there.
    QMap<int, AssetEntry> idSet(int type) const { return mIdSets.value(type); }
    // The project id an archive item has after the preview: the equal item's or the new one's.
    int mappedId(int type, int archiveId) const;
    // The TrueType font files an export writes or an archive holds, by font name; an archive
    // entry's name is the one the file has (or will have) in the project.
    QMap<QString, AssetEntry> fontFileSet() const { return mFontFiles; }
    // The ids of the items of the data type that the last import added, folders left out.
    QList<int> importedIds(int type) const { return mImported.value(type); }

    QString title() const { return mTitle; }
    QString author() const { return mAuthor; }
    QString description() const { return mDescription; }

private:
    void collectDependencies(int type, int id);
    template<class T>
    bool exportList(ZipSupport &zip, int type, QStringList *lists, QString *digests, QSet<QString> *folders);
    template<class T> bool previewList(const QJsonObject &assets, int type);
    template<class T> const T *findEqual(const T &item) const;
    template<class T> bool importKind(int type);
    template<class T> int prepareImportFolder(int type);
    void collectOperationKey(int id);
    QString exportOperationKeys() const;
    bool previewOperationKeys(const QJsonObject &assets);
    void importOperationKeys();
    void collectParticleImage(int id);
    bool exportParticleImages(ZipSupport &zip, QStringList *lists, QString *digests, QSet<QString> *folders);
    bool previewParticleImages(const QJsonObject &assets);
    bool importParticleImages();
    void collectFontName(const QString &fontName);
    bool exportFontFiles(ZipSupport &zip, QStringList *lists, QString *digests);
    bool previewFontFiles(const QJsonObject &assets, const QStringList &members);
    bool importFontFiles();
    void removeCreatedFiles();
    void remapNewRecords();
    static bool checkMemberNames(const QStringList &names);

    ProjectData &mProject;
    QString mArchive;
    QString mTitle;
    QString mAuthor;
    QString mDescription;
    QHash<int, QMap<int, AssetEntry>> mIdSets;
    QHash<int, QHash<int, int>> mIdMaps;
    // Records read from the archive that the import will add, owned until it takes them.
    QHash<int, QList<QObject *>> mNewRecords;
    QHash<QString, QByteArray> mArchiveDigests;
    // Operation keys and their input mappings an import adds, under their archive ids.
    QList<OperationKey> mNewKeys;
    QList<InputMapping> mNewMappings;
    QHash<int, int> mMappingIdMap;
    // Archive ids of the particle images an import adds.
    QList<int> mNewParticleImages;
    QMap<QString, AssetEntry> mFontFiles;
    // Each archive font name and the member holding its file; the project's name for it.
    QHash<QString, QString> mFontMembers;
    QHash<QString, QString> mFontNameMap;
    // Files the running import wrote into the project folder, taken away when it fails.
    QStringList mCreatedFiles;
    QHash<int, QList<int>> mImported;
};

#endif // IMPORTEXPORT_H
