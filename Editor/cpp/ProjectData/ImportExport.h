#ifndef IMPORTEXPORT_H
#define IMPORTEXPORT_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include "ImportExportJob.h"
#include "ImportExportReferences.h"
#include "InputMapping.h"
#include "OperationKey.h"
#include "PluginData.h"

#include <functional>
#include <memory>

class FontData;
class ProjectData;
class QJsonObject;
class SceneData;
class QObject;

// One item an export writes or an archive holds: the name it carries (for an archive item,
// the name it will have in the project) and whether an equal project item is used instead;
// an animation's entry also carries the animation's type, which picks its icon.
struct AssetEntry {
    QString name;
    bool caution = false;
    int animationType = -1;
};

// Asset archives: chosen scenes, tilesets, objects or animations of one project, with every
// item and file they use (images, sounds, movies, animation-only files, plug-ins, fonts and
// their files, texts, variables, switches, operation keys, particle images), written into a
// zip file; read back into another open project, where items equal to existing ones are
// reused and the others are added with fresh ids under "Imported assets", their references
// rewritten. Each job is prepared and finished on the user interface thread, where every
// change to the project is made; its slow middle (an ImportExportJob: zipping, unzipping,
// hashing) may run on a thread of its own in between, and a cancelled job changes nothing.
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
    // The names an export keeps as chosen, as file-dialog patterns ("*.tslexport ...").
    static QString archivePatterns();
    // The pattern of the archive's own suffix ("*.tslexport"), the one a save dialog offers.
    static QString exportPattern();
    // The archive path to write for the user's choice: the suffix added when missing. Empty,
    // with the reason, for a path that is not absolute or that names a folder or a link.
    static QString exportPath(const QString &chosen, QString *error);
    // Empty, with the reason, unless the chosen file is an existing plain archive file.
    static QString importPath(const QString &chosen, QString *error);
    // The member or file holding the JavaScript of a CoffeeScript source ("x.coffee", any
    // case, gives "x.js"); empty for any other name.
    static QString getCompiledScriptName(const QString &name);
    // "meta.json" of an archive.
    static QByteArray metaJson(const QString &title, const QString &author, const QString &description);

    // Forgets every set and table of the last job.
    void reset();

    // The chosen items of a scene, tileset, object or animation list and everything they use.
    void refreshForExport(int type, const QList<int> &idList);
    // The three jobs, each prepared here, run (ImportExportJob::run, any thread) and finished
    // here with whether the run succeeded. A prepare that cannot start gives no job, with the
    // reason; a finish after a failed or cancelled run changes nothing and tells the reason.
    //
    // Export: writes what refreshForExport gathered; the file at the path stays as it was
    // unless the whole archive was written.
    std::unique_ptr<ImportExportJob> prepareExport(const QString &path, const QString &title, const QString &author,
                                                   const QString &description, QString *error);
    bool finishExport(const ImportExportJob &job, bool ran, QString *error);
    // Preview: reads and checks the whole archive and decides, item by item, whether an equal
    // project item is used or a new one is made; changes nothing in the project.
    std::unique_ptr<ImportExportJob> preparePreview(const QString &path, QString *error);
    bool finishPreview(const ImportExportJob &job, bool ran, QString *error);
    // Import: adds what the last preview decided as one undo step "import"; a failure takes
    // back only that step and the files it wrote. Each preview is imported at most once.
    std::unique_ptr<ImportExportJob> prepareImport(QString *error);
    bool finishImport(const ImportExportJob &job, bool ran, QString *error);

    // The same three jobs with the slow part run at once on the caller's thread.
    bool exportAssets(const QString &path, const QString &title, const QString &author, const QString &description,
                      QString *error);
    bool refreshForImport(const QString &path, QString *error);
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

    // The progress of a preview's comparison: told once with the number of archive items to
    // compare, then once per item compared (an item found equal too). An import tells the
    // same of the items it adds: keys, particle images, font files and records.
    std::function<void(int count)> exportMaxChanged;
    std::function<void()> exportCountChanged;

private:
    // One file of a record with the member it travels as: its main file (role empty), an
    // asset file of an animation-only resource (the asset's name) or a plug-in's JavaScript.
    struct RecordFile {
        QString role;
        QString member;
        QString source;
    };
    template<class T> static QList<RecordFile> recordFiles(const T &record);

    void collectDependencies(int type, int id);
    template<class T> void exportList(int type, QStringList *lists, QList<ImportExportJob::Member> *members,
                                      QSet<QString> *folders) const;
    template<class T> bool previewList(const QJsonObject &assets, int type);
    template<class T> const T *findEqual(const T &item) const;
    template<class T> bool sameFiles(const T &archived, const T &candidate) const;
    bool sameFontFile(const FontData &archived, const FontData &candidate) const;
    template<class T> bool importKind(int type, const ImportExportJob &job);
    template<class T> bool addRecordFiles(T &record, int newId, const QList<RecordFile> &files,
                                          const ImportExportJob &job);
    template<class T> int prepareImportFolder(int type);
    void collectOperationKey(int id);
    // Whether an id of the kind may travel at all, present in the project or not.
    static bool exchangedId(int type, int id);
    // 0 for an item of the project-wide list; for a switch or variable that only objects hold,
    // the first such object in project order.
    template<class T> int ownerOfItem(int id) const;
    // The item of the id, from the project-wide list or else from its owning object's list.
    template<class T> T *exchangedRecord(int id) const;
    // The objects, in project order, whose own switch (or variable) list holds id; objects of
    // the passed-over type stay.
    void collectLockOwners(int kind, int id, int passedOverType);
    QString exportOperationKeys() const;
    bool previewOperationKeys(const QJsonObject &assets);
    void importOperationKeys();
    void collectParticleImage(int id);
    void exportParticleImages(QStringList *lists, QList<ImportExportJob::Member> *members) const;
    bool previewParticleImages(const QJsonObject &assets);
    bool importParticleImages(const ImportExportJob &job);
    void collectFontName(const QString &fontName);
    bool exportFontFiles(QStringList *lists, QList<ImportExportJob::Member> *members) const;
    bool previewFontFiles(const QJsonObject &assets, const QStringList &members);
    void tellCompareCount(const QJsonObject &assets) const;
    void tellImportCount() const;
    void tellItemDone() const;
    bool importFontFiles(const ImportExportJob &job);
    QStringList projectFilesToHash() const;
    QStringList importMembers() const;
    void removeCreatedFiles();
    // Rewrites the ids in a record read from the archive by the preview's maps.
    ImportExportReferences::Visit remapVisit() const;
    void remapRecord(int type, QObject *record) const;
    // Runs an imported plug-in's script under its new id, then rewrites its parameters by
    // what it declares; false when the script does not register.
    bool registerPlugin(PluginData &plugin);
    // Moves the cells painted with each tileset of the list before to the tileset's id now.
    static void moveTiles(SceneData &scene, const QList<int> &before);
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
    // Plug-ins the running import started, stopped again when it fails.
    QList<int> mLoadedPlugins;
    // Files and folders the running import wrote, taken away when it fails.
    QStringList mCreatedFiles;
    QStringList mCreatedFolders;
    QHash<int, QList<int>> mImported;
};

#endif // IMPORTEXPORT_H
