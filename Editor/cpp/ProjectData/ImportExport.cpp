#include "ImportExport.h"

#include "AddFolderCommand.h"
#include "ScriptSupport.h"
#include "AnimOnlyData.h"
#include "AnimParticleImageListData.h"
#include "AnimationData.h"
#include "BgmData.h"
#include "FontData.h"
#include "ImageData.h"
#include "ImportExportReferences.h"
#include "InputMappingData.h"
#include "InsertTreeItemCommand.h"
#include "LayerData.h"
#include "ModifyAnimOnlyDataCommand.h"
#include "ModifyImageDataCommand.h"
#include "ModifyMovieDataCommand.h"
#include "ModifyProjectDataCommand.h"
#include "ModifySoundDataCommand.h"
#include "MovieData.h"
#include "ObjectData.h"
#include "ObjectSwitchRule.h"
#include "PluginData.h"
#include "ProjectData.h"
#include "tool/PropertyHash.h"
#include "SceneData.h"
#include "SeData.h"
#include "SwitchData.h"
#include "TextData.h"
#include "TilesetData.h"
#include "TransitionFlowData.h"
#include "UndoRedo.h"
#include "VariableData.h"
#include "VoiceData.h"
#include "tool/DataSupport.h"
#include "tool/FontSupport.h"
#include "tool/JsonWrapper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <type_traits>

namespace {

const char *const kSource = "cpp/ProjectData/ImportExport";

QString tr(const char *text)
{
    return QCoreApplication::translate("ImportExport", text);
}

bool fail(QString *error, const QString &text, const QString &detail)
{
    qWarning() << kSource << detail;
    if (error)
        *error = text;
    return false;
}

// Kinds whose records own files of the project folder that travel with them.
template<class T>
constexpr bool isFileKind()
{
    return std::is_base_of<ResourceFileData, T>::value || std::is_same<T, PluginData>::value;
}

// Kinds whose records are compared field by field here rather than by a copy.
template<class T>
constexpr bool isComparedByFields()
{
    return std::is_same<T, AnimOnlyData>::value || std::is_same<T, PluginData>::value;
}

// The order in which a preview compares and an import adds the kinds: every kind after the
// kinds its records refer to, so that their id maps are complete when it is reached.
const QList<int> &importOrder()
{
    static const QList<int> order {
        ProjectData::DataTypeImage, ProjectData::DataTypeFont,     ProjectData::DataTypeText,
        ProjectData::DataTypeMovie, ProjectData::DataTypeBgm,      ProjectData::DataTypeSe,
        ProjectData::DataTypeVoice, ProjectData::DataTypeVariable, ProjectData::DataTypeSwitch,
        ProjectData::DataTypeAnimOnly, ProjectData::DataTypePlugin, ProjectData::DataTypeAnimation,
        ProjectData::DataTypeObject, ProjectData::DataTypeTileset, ProjectData::DataTypeScene,
    };
    return order;
}

// An object's own switches or variables.
template<class T>
const TreeDataTemplate<T> &ownList(const ObjectData &object)
{
    if constexpr (std::is_same<T, VariableData>::value)
        return object.variableList;
    else
        return object.switchList;
}

// Calls f with a null pointer of the record class of an exchanged kind; false for others.
template<class F>
bool forExchangedType(int type, F &&f)
{
    switch (type) {
    case ProjectData::DataTypeScene: f(static_cast<SceneData *>(nullptr)); return true;
    case ProjectData::DataTypeTileset: f(static_cast<TilesetData *>(nullptr)); return true;
    case ProjectData::DataTypeImage: f(static_cast<ImageData *>(nullptr)); return true;
    case ProjectData::DataTypeFont: f(static_cast<FontData *>(nullptr)); return true;
    case ProjectData::DataTypeText: f(static_cast<TextData *>(nullptr)); return true;
    case ProjectData::DataTypeMovie: f(static_cast<MovieData *>(nullptr)); return true;
    case ProjectData::DataTypeBgm: f(static_cast<BgmData *>(nullptr)); return true;
    case ProjectData::DataTypeSe: f(static_cast<SeData *>(nullptr)); return true;
    case ProjectData::DataTypeVoice: f(static_cast<VoiceData *>(nullptr)); return true;
    case ProjectData::DataTypeVariable: f(static_cast<VariableData *>(nullptr)); return true;
    case ProjectData::DataTypeSwitch: f(static_cast<SwitchData *>(nullptr)); return true;
    case ProjectData::DataTypeObject: f(static_cast<ObjectData *>(nullptr)); return true;
    case ProjectData::DataTypeAnimation: f(static_cast<AnimationData *>(nullptr)); return true;
    case ProjectData::DataTypeAnimOnly: f(static_cast<AnimOnlyData *>(nullptr)); return true;
    case ProjectData::DataTypePlugin: f(static_cast<PluginData *>(nullptr)); return true;
    default: return false;
    }
}

template<class T>
T *recordOf(QObject *object)
{
    return static_cast<T *>(object);
}

// Equality as each record class defines it; both directions must agree.
bool sameRecord(const SwitchData &a, const SwitchData &b) { return a.compare(b); }
bool sameRecord(const TilesetData &a, const TilesetData &b) { return a.compare(b); }
template<class T>
bool sameRecord(const T &a, const T &b)
{
    return a == b;
}

// Puts mine into the order of theirs by element id; false when the two hold other ids.
template<class E>
bool takeOrder(QList<E> &mine, const QList<E> &theirs)
{
    QHash<int, int> position;
    for (int i = 0; i < theirs.size(); i++)
        position.insert(theirs[i].id(), i);
    if (mine.size() != theirs.size() || position.size() != theirs.size()
        || std::any_of(mine.begin(), mine.end(), [&position](const E &e) { return !position.contains(e.id()); }))
        return false;
    std::stable_sort(mine.begin(), mine.end(),
                     [&position](const E &a, const E &b) { return position.value(a.id()) < position.value(b.id()); });
    return true;
}

// A project animation's lists in the archive item's order, with the timelines' view flags
// taken over: an animation whose parts only come in another order is the same animation.
// False when they differ in more than order.
bool takeAnimationOrder(AnimationData &mine, const AnimationData &theirs)
{
    if (!takeOrder(mine.resourceInfoList, theirs.resourceInfoList) || !takeOrder(mine.motionList, theirs.motionList)
        || !takeOrder(mine.particleList, theirs.particleList) || mine.frameList.size() != theirs.frameList.size())
        return false;
    for (int m = 0; m < mine.motionList.size(); m++) {
        QList<AnimDirection> &directions = mine.motionList[m].directionList;
        const QList<AnimDirection> &theirDirections = theirs.motionList[m].directionList;
        if (!takeOrder(directions, theirDirections))
            return false;
        for (int d = 0; d < directions.size(); d++) {
            AnimDirection &direction = directions[d];
            const AnimDirection &theirDirection = theirDirections[d];
            if (!takeOrder(direction.timelineInfoList, theirDirection.timelineInfoList)
                || !takeOrder(direction.frameList, theirDirection.frameList))
                return false;
            for (int t = 0; t < direction.timelineInfoList.size(); t++) {
                direction.timelineInfoList[t].previewVisible = theirDirection.timelineInfoList[t].previewVisible;
                direction.timelineInfoList[t].locked = theirDirection.timelineInfoList[t].locked;
            }
        }
    }
    return true;
}

// A file suffix safe to put into a file name of the project: letters and digits only.
bool isPlainSuffix(const QString &suffix)
{
    static const QRegularExpression plain("^[A-Za-z0-9]{1,10}$");
    return plain.match(suffix).hasMatch();
}

bool addFile(int type, int id, const QString &suffix, const QByteArray &bytes)
{
    switch (type) {
    case ProjectData::DataTypeImage: return ModifyImageDataCommand::RegisterChangeImageBytes(id, suffix, bytes, QString());
    case ProjectData::DataTypeMovie: return ModifyMovieDataCommand::RegisterChangeMovie(id, suffix, bytes, QString());
    default: return ModifySoundDataCommand::RegisterChangeSoundBytes(type, id, suffix, bytes, QString());
    }
}

// One entry of "data/digest.json": the member and its file's digest.
void appendDigest(QString *digests, const QString &member, const QByteArray &digest)
{
    if (!digests->isEmpty())
        digests->append(',');
    digests->append(QString("%1:{\"digest\":%2}")
                            .arg(JsonWrapper::getJsonString(member),
                                 JsonWrapper::getJsonString(QString::fromLatin1(digest.toBase64()))));
}

// The first node of the tree, depth first, whose record has the name; folders and items alike.
template<class T>
const TreeItem<T> *findItemByName(const TreeDataTemplate<T> &collection, const TreeItem<T> &parent,
                                  const QString &name)
{
    for (const TreeItem<T> &child : parent.children) {
        const T *record = collection.getData(child.id);
        if (child.id >= 0 && record && record->getName() == name)
            return &child;
        if (const TreeItem<T> *found = findItemByName(collection, child, name))
            return found;
    }
    return nullptr;
}

// The entry an id set holds for a record, under the name it is shown with.
template<class T>
AssetEntry assetEntry(const T &record, const QString &name, bool caution)
{
    AssetEntry entry { name, caution };
    if constexpr (std::is_same<T, AnimationData>::value)
        entry.animationType = record.type;
    return entry;
}

// A font name that names a file directly inside the fonts folder.
bool isPlainFontName(const QString &name)
{
    static const QRegularExpression unsafe("[/\\\\:*?\"<>|]|^\\.|^$");
    return name.size() <= 200 && !unsafe.match(name).hasMatch();
}

QJsonObject readObject(const QHash<QString, QByteArray> &members, const QString &name, bool *ok)
{
    const QJsonDocument document = QJsonDocument::fromJson(members.value(name));
    *ok = members.contains(name) && document.isObject();
    return document.object();
}

} // namespace

const QString ImportExport::kSuffix = QStringLiteral(".tslexport");

ImportExport::ImportExport(ProjectData &project)
    : mProject(project)
{
}

ImportExport::~ImportExport()
{
    reset();
}

const QList<int> &ImportExport::exchangedTypes()
{
    static const QList<int> types {
        ProjectData::DataTypeScene, ProjectData::DataTypeTileset, ProjectData::DataTypeImage,
        ProjectData::DataTypeAnimation, ProjectData::DataTypeObject, ProjectData::DataTypeFont,
        ProjectData::DataTypeText, ProjectData::DataTypeMovie, ProjectData::DataTypeBgm,
        ProjectData::DataTypeSe, ProjectData::DataTypeVoice, ProjectData::DataTypeVariable,
        ProjectData::DataTypeSwitch, ProjectData::DataTypeAnimOnly, ProjectData::DataTypePlugin,
    };
    return types;
}

QString ImportExport::listKey(int type)
{
    switch (type) {
    case ProjectData::DataTypeScene: return QStringLiteral("sceneList");
    case ProjectData::DataTypeTileset: return QStringLiteral("tilesetList");
    case ProjectData::DataTypeImage: return QStringLiteral("imageList");
    case ProjectData::DataTypeAnimation: return QStringLiteral("animationList");
    case ProjectData::DataTypeObject: return QStringLiteral("objectList");
    case ProjectData::DataTypeFont: return QStringLiteral("fontList");
    case ProjectData::DataTypeText: return QStringLiteral("textList");
    case ProjectData::DataTypeMovie: return QStringLiteral("movieList");
    case ProjectData::DataTypeBgm: return QStringLiteral("bgmList");
    case ProjectData::DataTypeSe: return QStringLiteral("seList");
    case ProjectData::DataTypeVoice: return QStringLiteral("voiceList");
    case ProjectData::DataTypeVariable: return QStringLiteral("variableList");
    case ProjectData::DataTypeSwitch: return QStringLiteral("switchList");
    case ProjectData::DataTypeAnimOnly: return QStringLiteral("animOnlyList");
    case ProjectData::DataTypePlugin: return QStringLiteral("pluginList");
    default: return QString();
    }
}

namespace {

// The archive's own suffix and the earlier one; any other name gets the archive's suffix.
const QStringList &archiveSuffixes()
{
    static const QStringList suffixes { "tslexport", "zuvexport" };
    return suffixes;
}

bool hasArchiveSuffix(const QString &path)
{
    return archiveSuffixes().contains(QFileInfo(path).suffix().toLower());
}

// The kind of record a list holds, as the log names it: "imageList" holds imageData.
QString recordKindName(int type)
{
    return ImportExport::listKey(type).chopped(4) + "Data";
}

} // namespace

QString ImportExport::archivePatterns()
{
    QStringList patterns;
    for (const QString &suffix : archiveSuffixes())
        patterns.append("*." + suffix);
    return patterns.join(' ');
}

QString ImportExport::exportPattern()
{
    return "*." + archiveSuffixes().first();
}

QString ImportExport::exportPath(const QString &chosen, QString *error)
{
    QString path = QDir::cleanPath(chosen);
    if (chosen.isEmpty() || !QDir::isAbsolutePath(path)) {
        fail(error, tr("Choose a file to export to."), "not an absolute path");
        return QString();
    }
    if (!hasArchiveSuffix(path))
        path += kSuffix;
    // Replacing a link would write wherever it points; a folder is not a file to replace.
    // The archive is written beside the path first, then renamed over it.
    const QString staged = ImportExportJob::stagedPath(path);
    const auto unsafe = [](const QFileInfo &file) { return file.isSymLink() || (file.exists() && !file.isFile()); };
    if (unsafe(QFileInfo(path)) || unsafe(QFileInfo(staged)) || unsafe(QFileInfo(staged + ".tmp"))) {
        fail(error, tr("The export file cannot be written there."), "a link or a folder");
        return QString();
    }
    return path;
}

QString ImportExport::importPath(const QString &chosen, QString *error)
{
    const QFileInfo info(QDir::cleanPath(chosen));
    // Any name: the picker offers all files, and the reading tells an archive from other files.
    if (chosen.isEmpty() || !info.isAbsolute() || !info.isFile()) {
        fail(error, tr("Choose an exported file."), "not an archive file");
        return QString();
    }
    return info.absoluteFilePath();
}

QString ImportExport::getCompiledScriptName(const QString &name)
{
    return PluginData::isCoffeeScript(name) ? name.left(name.size() - 7) + ".js" : QString();
}

QByteArray ImportExport::metaJson(const QString &title, const QString &author, const QString &description)
{
    const QString datetime = QDateTime::currentDateTime().toString("yyyy/MM/dd hh:mm:ss");
    return QString("{\"title\":%1,\"author\":%2,\"description\":%3,\"datetime\":%4}")
            .arg(JsonWrapper::getJsonString(title), JsonWrapper::getJsonString(author),
                 JsonWrapper::getJsonString(description), JsonWrapper::getJsonString(datetime))
            .toUtf8();
}

void ImportExport::reset()
{
    mArchive.clear();
    mTitle.clear();
    mAuthor.clear();
    mDescription.clear();
    mIdSets.clear();
    mIdMaps.clear();
    for (const QList<QObject *> &records : qAsConst(mNewRecords))
        qDeleteAll(records);
    mNewRecords.clear();
    mArchiveDigests.clear();
    mNewKeys.clear();
    mNewMappings.clear();
    mNewParticleImages.clear();
    mMappingIdMap.clear();
    mFontFiles.clear();
    mFontMembers.clear();
    mFontNameMap.clear();
    mLoadedPlugins.clear();
    mCreatedFiles.clear();
    mCreatedFolders.clear();
    mImported.clear();
}

int ImportExport::mappedId(int type, int archiveId) const
{
    return mIdMaps.value(type).value(archiveId, -1);
}

// ---- export ----

void ImportExport::refreshForExport(int type, const QList<int> &idList)
{
    reset();
    if (type != ProjectData::DataTypeScene && type != ProjectData::DataTypeTileset
        && type != ProjectData::DataTypeObject && type != ProjectData::DataTypeAnimation)
        return;
    for (int id : idList)
        collectDependencies(type, id);
}

void ImportExport::collectDependencies(int type, int id)
{
    if (type == ImportExportReferences::kOperationKey) {
        collectOperationKey(id);
        return;
    }
    if (type == ImportExportReferences::kParticleImage) {
        collectParticleImage(id);
        return;
    }
    if (!exchangedId(type, id) || mIdSets.value(type).contains(id))
        return;
    QObject *record = nullptr;
    forExchangedType(type, [&](auto *kind) {
        using T = std::remove_pointer_t<decltype(kind)>;
        TreeDataTemplate<T> &collection = mProject.collection<T>();
        // Folders are the project's own arrangement; only items travel.
        const TreeItem<T> *node = collection.getTreeItem(id);
        if (node && node->folder)
            return;
        // A switched-off plug-in travels too: a command of it that came alone would name whatever
        // plug-in the receiving project has under the same id.
        T *data = exchangedRecord<T>(id);
        if (data) {
            mIdSets[type].insert(id, assetEntry(*data, data->getName(), false));
            record = data;
        }
    });
    // An item the project lacks (stale data) is not carried: nothing could be written for it.
    if (!record)
        return;
    const auto gather = [this](int kind, const IdFieldRef &field) {
        if (kind == ImportExportReferences::kLockedSwitch || kind == ImportExportReferences::kLockedVariable)
            collectLockOwners(kind, field.value().toInt(), field.owner());
        else
            collectDependencies(kind, field.value().toInt());
    };
    // A switched-off plug-in travels with its commands, and so does what their parameters name.
    const auto definitions = [this](int pluginId, int index, bool command) {
        const PluginData *plugin = mProject.collection<PluginData>().getData(pluginId);
        return plugin ? ImportExportReferences::pluginEntryParameters(plugin->pluginInfo(), index, command) : QString();
    };
    ImportExportReferences::walkRecord(type, record,
                                       ImportExportReferences::Visit::gathering(gather).withPluginDefinitions(definitions));
    if (type == ProjectData::DataTypeFont) {
        const auto *font = static_cast<FontData *>(record);
        if (!font->imageFontFlag())
            collectFontName(font->fontName());
    }
}

bool ImportExport::exchangedId(int type, int id)
{
    if (id < 0 || !exchangedTypes().contains(type))
        return false;
    // Built-in switches and variables exist in every project; the common actions' group is no object.
    if (type == ProjectData::DataTypeVariable || type == ProjectData::DataTypeSwitch)
        return id >= ObjectSwitchRule::kFirstUserSwitchId;
    return type != ProjectData::DataTypeObject || id != ObjectData::kCommonActionGroupId;
}

template<class T>
int ImportExport::ownerOfItem(int id) const
{
    if constexpr (std::is_same<T, VariableData>::value || std::is_same<T, SwitchData>::value) {
        if (!mProject.collection<T>().getData(id)) {
            for (ObjectData *object : mProject.collection<ObjectData>().items) {
                if (ownList<T>(*object).getData(id))
                    return object->getId();
            }
        }
    }
    return 0;
}

template<class T>
T *ImportExport::exchangedRecord(int id) const
{
    if constexpr (std::is_same<T, VariableData>::value || std::is_same<T, SwitchData>::value) {
        const int owner = ownerOfItem<T>(id);
        if (owner > 0)
            return ownList<T>(*mProject.collection<ObjectData>().getData(owner)).getData(id);
    }
    return mProject.collection<T>().getData(id);
}

void ImportExport::collectLockOwners(int kind, int id, int passedOverType)
{
    const bool swtch = kind == ImportExportReferences::kLockedSwitch;
    for (const ObjectData *object : mProject.collection<ObjectData>().items) {
        if (object->getId() >= kReservedDataId || object->field("type").toInt() == passedOverType)
            continue;
        const bool owns = swtch ? object->switchList.getData(id) != nullptr : object->variableList.getData(id) != nullptr;
        if (owns)
            collectDependencies(ProjectData::DataTypeObject, object->getId());
    }
}

void ImportExport::collectOperationKey(int id)
{
    // Built-in keys exist in every project; a key the project lacks cannot be written.
    const OperationKey *key = mProject.inputMappingData().getOperationKey(id);
    if (id >= OperationKey::kFirstUserKeyId && key && !mIdSets.value(ImportExportReferences::kOperationKey).contains(id))
        mIdSets[ImportExportReferences::kOperationKey].insert(id, { key->name, false });
}

void ImportExport::collectParticleImage(int id)
{
    if (id >= 0 && mProject.animParticleImageList().contains(id))
        mIdSets[ImportExportReferences::kParticleImage].insert(id, { QString(), false });
}

template<class T>
QList<ImportExport::RecordFile> ImportExport::recordFiles(const T &record)
{
    QList<RecordFile> files;
    if constexpr (std::is_same<T, PluginData>::value) {
        if (record.filename.isEmpty())
            return files;
        const QString member = PluginData::regularName(record.getId(), DataSupport::getSuffix(record.filename));
        files.append({ QString(), member, record.filename });
        if (PluginData::isCoffeeScript(member))
            files.append({ QStringLiteral("compiled"), getCompiledScriptName(member), record.scriptFilename() });
    } else if constexpr (isFileKind<T>()) {
        if (record.filename.isEmpty())
            return files;
        files.append({ QString(), record.regularFilename(), record.filename });
        if constexpr (std::is_same<T, AnimOnlyData>::value) {
            // Asset files lie beside the main file, and in the archive in the resource's folder.
            const QString folder = QFileInfo(record.filename).path();
            const QString memberFolder = QString("animations/%1/").arg(record.getId(), 3, 10, QChar('0'));
            for (const QString &asset : record.assetFilenameList)
                files.append({ "asset:" + asset, memberFolder + asset, folder + '/' + asset });
        }
    }
    return files;
}

void ImportExport::exportParticleImages(QStringList *lists, QList<ImportExportJob::Member> *members) const
{
    const QMap<int, AssetEntry> set = mIdSets.value(ImportExportReferences::kParticleImage);
    if (set.isEmpty())
        return;
    QStringList ids;
    for (auto it = set.begin(); it != set.end(); ++it) {
        members->append({ AnimationData::getParticleImagePath(it.key()),
                          mProject.animParticleImageList().getFilename(it.key()), QByteArray(), true });
        members->append(ImportExportJob::Member::itemEnd());
        ids.append(QString::number(it.key()));
    }
    lists->append(QString("\"particleImageIdList\":[%1]").arg(ids.join(',')));
}

// The lists of the operation keys and of the input mappings of those keys, or nothing.
QString ImportExport::exportOperationKeys() const
{
    const QMap<int, AssetEntry> keys = mIdSets.value(ImportExportReferences::kOperationKey);
    if (keys.isEmpty())
        return QString();
    const InputMappingData &input = mProject.inputMappingData();
    QStringList keyTexts;
    QStringList mappingTexts;
    for (auto it = keys.begin(); it != keys.end(); ++it)
        keyTexts.append(input.getOperationKey(it.key())->toJson());
    for (const InputMapping &mapping : input.inputMappingList) {
        if (keys.contains(mapping.keyId))
            mappingTexts.append(mapping.toJson());
    }
    QString text = QString("\"operationKeyList\":[%1]").arg(keyTexts.join(','));
    if (!mappingTexts.isEmpty())
        text += QString(",\"inputMappingList\":[%1]").arg(mappingTexts.join(','));
    return text;
}

void ImportExport::collectFontName(const QString &fontName)
{
    if (!fontName.isEmpty() && fontName != FontSupport::kBuiltInFontName && !mFontFiles.contains(fontName))
        mFontFiles.insert(fontName, { fontName, false });
}

bool ImportExport::exportFontFiles(QStringList *lists, QList<ImportExportJob::Member> *members) const
{
    if (mFontFiles.isEmpty())
        return true;
    members->append({ "fonts/", QString(), QByteArray(), false });
    QStringList names;
    for (auto it = mFontFiles.begin(); it != mFontFiles.end(); ++it) {
        // A font whose file is gone cannot travel: the archive would lie about it.
        const QString file = FontData::getFontFilePath(it.key());
        if (file.isEmpty())
            return false;
        members->append({ "fonts/" + it.key() + '.' + QFileInfo(file).suffix(), file, QByteArray(), true });
        members->append(ImportExportJob::Member::itemEnd());
        names.append(JsonWrapper::getJsonString(it.key()));
    }
    lists->append(QString("\"fontNameList\":[%1]").arg(names.join(',')));
    return true;
}

template<class T>
void ImportExport::exportList(int type, QStringList *lists, QList<ImportExportJob::Member> *members,
                              QSet<QString> *folders) const
{
    const QMap<int, AssetEntry> set = mIdSets.value(type);
    if (set.isEmpty())
        return;
    const TreeDataTemplate<T> &collection = mProject.collection<T>();
    // Only records with files write them under their archive names; the others as saved.
    QVariantMap options { { "objectId", 0 } };
    if (isFileKind<T>()) {
        options.insert("excludeUnused", true);
        options.insert("useRegularFilename", true);
    }
    QStringList items;
    for (auto it = set.begin(); it != set.end(); ++it) {
        const T *record = exchangedRecord<T>(it.key());
        TreeItem<T> node;
        node.id = it.key();
        // A switch or variable that only an object holds is written from that object's list.
        options.insert("objectId", ownerOfItem<T>(it.key()));
        items.append(node.toJson(options));
        for (const RecordFile &file : recordFiles(*record)) {
            const QString folder = file.member.section('/', 0, 0) + '/';
            if (!folders->contains(folder))
                members->append({ folder, QString(), QByteArray(), false });
            folders->insert(folder);
            members->append({ file.member, file.source, QByteArray(), true });
        }
        members->append(ImportExportJob::Member::itemEnd());
    }
    lists->append(QString("%1:[%2]").arg(JsonWrapper::getJsonString(listKey(type)), items.join(',')));
}

std::unique_ptr<ImportExportJob> ImportExport::prepareExport(const QString &path, const QString &title,
                                                             const QString &author, const QString &description,
                                                             QString *error)
{
    const QString failed = tr("Failed to create a exported file.");
    const QString archive = exportPath(path, error);
    if (archive.isEmpty())
        return nullptr;
    // Records gone since the gathering (the dialog stays open) cannot be written.
    bool complete = !mIdSets.isEmpty();
    for (auto it = mIdSets.cbegin(); it != mIdSets.cend() && complete; ++it) {
        forExchangedType(it.key(), [&](auto *kind) {
            using T = std::remove_pointer_t<decltype(kind)>;
            for (int id : it.value().keys())
                complete = complete && exchangedRecord<T>(id);
        });
    }
    if (!complete) {
        fail(error, failed, "nothing to export, or an item is gone");
        return nullptr;
    }
    auto job = std::make_unique<ImportExportJob>(ImportExportJob::Export, archive);
    job->members.append({ "meta.json", QString(), metaJson(title, author, description), false });
    QStringList lists;
    QSet<QString> folders;
    // Images and particle images share their folder, which comes second whichever fills it.
    if (!mIdSets.value(ProjectData::DataTypeImage).isEmpty()
        || !mIdSets.value(ImportExportReferences::kParticleImage).isEmpty()) {
        job->members.append({ "img/", QString(), QByteArray(), false });
        folders.insert("img/");
    }
    for (int type : exchangedTypes()) {
        forExchangedType(type, [&](auto *kind) {
            exportList<std::remove_pointer_t<decltype(kind)>>(type, &lists, &job->members, &folders);
        });
    }
    const QString keys = exportOperationKeys();
    if (!keys.isEmpty())
        lists.append(keys);
    for (int i = 0; i < mIdSets.value(ImportExportReferences::kOperationKey).size(); i++)
        job->members.append(ImportExportJob::Member::itemEnd());
    exportParticleImages(&lists, &job->members);
    if (!exportFontFiles(&lists, &job->members)) {
        fail(error, failed, "a font file is missing");
        return nullptr;
    }
    job->members.append({ "data/", QString(), QByteArray(), false });
    job->members.append({ "data/asset.json", QString(), ("{" + lists.join(',') + "}").toUtf8(), false });
    return job;
}

bool ImportExport::finishExport(const ImportExportJob &job, bool ran, QString *error)
{
    // The complete archive replaces the file at the path at once; a cancelled one goes.
    const QString staged = ImportExportJob::stagedPath(job.archive());
    if (ran && std::rename(QFile::encodeName(staged).constData(), QFile::encodeName(job.archive()).constData()) == 0)
        return true;
    QFile::remove(staged);
    return fail(error, tr("Failed to create a exported file."), "the archive was not written");
}

bool ImportExport::exportAssets(const QString &path, const QString &title, const QString &author,
                                const QString &description, QString *error)
{
    std::unique_ptr<ImportExportJob> job = prepareExport(path, title, author, description, error);
    return job && finishExport(*job, job->run(mProject), error);
}

// ---- preview ----

bool ImportExport::checkMemberNames(const QStringList &names)
{
    // Member names are only looked up, never used as paths, but an archive that holds names
    // leaving its own folder was not written by an export and is refused whole.
    static const QRegularExpression drive("^[A-Za-z]:");
    for (const QString &name : names) {
        if (name.startsWith('/') || name.contains('\\') || drive.match(name).hasMatch()
            || name.split('/').contains(QStringLiteral("..")))
            return false;
    }
    return !names.isEmpty();
}

template<class T>
bool ImportExport::sameFiles(const T &archived, const T &candidate) const
{
    const QList<RecordFile> theirs = recordFiles(archived);
    const QList<RecordFile> mine = recordFiles(candidate);
    if (theirs.isEmpty())
        return false;
    // Every file of the archive's item has the same digest as the candidate's file of that
    // role; further files of the candidate do not matter.
    return std::all_of(theirs.begin(), theirs.end(), [&](const RecordFile &file) {
        const QByteArray digest = mArchiveDigests.value(file.member);
        const auto own = std::find_if(mine.begin(), mine.end(),
                                      [&file](const RecordFile &other) { return other.role == file.role; });
        return !digest.isEmpty() && own != mine.end()
                && const_cast<ProjectData &>(mProject).getDigest(own->source) == digest;
    });
}

// A font drawn from a file equals only a project font whose own file has the digest of the
// archive's file; a font the archive brings no file for (the editor's own font) is always new.
bool ImportExport::sameFontFile(const FontData &archived, const FontData &candidate) const
{
    const AssetEntry file = mFontFiles.value(archived.fontName());
    if (!file.caution)
        return false;
    ProjectData &project = const_cast<ProjectData &>(mProject);
    return project.getDigest(FontData::getFontFilePath(candidate.fontName()))
            == project.getDigest(FontData::getFontFilePath(file.name));
}

template<class T>
const T *ImportExport::findEqual(const T &item) const
{
    const int type = item.dataType;
    // A tileset over an image the archive brings anew has no equal in the project, even one
    // whose image id happens to be the number the new image gets.
    if constexpr (std::is_same<T, TilesetData>::value) {
        const QMap<int, AssetEntry> images = mIdSets.value(ProjectData::DataTypeImage);
        if (images.contains(item.imageId()) && !images.value(item.imageId()).caution)
            return nullptr;
    }
    // The archive item's references, in walk order, to line up with a candidate's.
    QList<QPair<int, int>> references;
    T &archived = const_cast<T &>(item);
    ImportExportReferences::walkRecord(type, &archived, [&references](int kind, const IdFieldRef &field) {
        references.append({ kind, field.value().toInt() });
    });
    // The first equal item as the resource tree shows them.
    QList<int> order;
    mProject.collection<T>().root.appendItemIds(&order);
    for (int id : qAsConst(order)) {
        const T *candidate = mProject.collection<T>().getData(id);
        if (!candidate || id >= kReservedDataId)
            continue;
        if constexpr (isFileKind<T>()) {
            if (!sameFiles(item, *candidate))
                continue;
        }
        if constexpr (std::is_same<T, AnimOnlyData>::value) {
            if (item.animationInfoList == candidate->animationInfoList
                && item.assetFilenameList == candidate->assetFilenameList)
                return candidate;
            continue;
        } else if constexpr (std::is_same<T, PluginData>::value) {
            if (item.internalJson == candidate->internalJson && item.paramValueJson == candidate->paramValueJson)
                return candidate;
            continue;
        } else {
            if ((std::is_same<T, VariableData>::value || std::is_same<T, SwitchData>::value)
                && candidate->getName() != item.getName())
                continue;
            if constexpr (std::is_same<T, FontData>::value) {
                if (!item.imageFontFlag() && !sameFontFile(item, *candidate))
                    continue;
            }
            // The copy takes over what legitimately differs between two projects, and every
            // reference that points at the item the archive's reference maps to.
            T copy(*candidate);
            copy.setId(item.getId());
            copy.name = item.getName();
            if constexpr (isFileKind<T>()) {
                copy.assignFilename(item.filename);
                copy.assignSrcFilename(item.srcFilename());
            }
            if constexpr (std::is_same<T, FontData>::value) {
                if (!item.imageFontFlag() && !copy.imageFontFlag())
                    copy.setFontName(item.fontName());
            }
            if constexpr (std::is_same<T, TilesetData>::value)
                copy.setPluginParam(item.pluginParam());
            if constexpr (std::is_same<T, AnimationData>::value) {
                if (!takeAnimationOrder(copy, item))
                    continue;
            }
            int at = 0;
            ImportExportReferences::walkRecord(type, &copy, [&](int kind, const IdFieldRef &field) {
                const QPair<int, int> theirs = references.value(at++, { -1, -1 });
                const int mine = field.value().toInt();
                if (theirs.first == kind && mappedId(kind, theirs.second) == mine)
                    field.set(theirs.second);
                else if (theirs.second == mine)
                    field.set(-2); // the same number naming another item is a difference
            });
            if (sameRecord(archived, copy) && sameRecord(copy, archived))
                return candidate;
        }
    }
    return nullptr;
}

template<class T>
bool ImportExport::previewList(const QJsonObject &assets, int type)
{
    const QJsonValue list = assets.value(listKey(type));
    if (list.isUndefined())
        return true;
    if (!list.isArray())
        return false;
    const TreeDataTemplate<T> &collection = mProject.collection<T>();
    QList<int> ids = collection.getIdList();
    QStringList names = collection.getNameList();
    for (const QJsonValue &element : list.toArray()) {
        QList<T *> read;
        std::unique_ptr<TreeItem<T>> node(element.isObject() && !element.toObject().contains("children")
                                                  ? TreeItem<T>::createFromJson(JsonWrapper(element), &read)
                                                  : nullptr);
        if (!node || read.size() != 1 || node->folder) {
            qDeleteAll(read);
            qWarning() << kSource << qUtf8Printable("Failed to parse " + recordKindName(type));
            return false;
        }
        T *record = read.first();
        const int archiveId = record->getId();
        if (mIdMaps.value(type).contains(archiveId)) {
            delete record;
            qWarning() << kSource << "an id is listed twice" << listKey(type) << archiveId;
            return false;
        }
        // Objects and scenes are always added anew.
        const T *equal = nullptr;
        if constexpr (!std::is_same<T, ObjectData>::value && !std::is_same<T, SceneData>::value)
            equal = findEqual(*record);
        if (equal) {
            mIdMaps[type].insert(archiveId, equal->getId());
            mIdSets[type].insert(archiveId, assetEntry(*equal, equal->getName(), true));
            delete record;
            tellItemDone();
            continue;
        }
        const int first = FirstDataId<T>::value;
        const int newId = archiveId >= first && archiveId < kReservedDataId && !ids.contains(archiveId)
                ? archiveId
                : DataSupport::allocateNewId(ids, first);
        const QString newName = DataSupport::getVacantName(names, record->getName(), -1);
        ids.append(newId);
        names.append(newName);
        record->name = newName;
        mIdMaps[type].insert(archiveId, newId);
        mIdSets[type].insert(archiveId, assetEntry(*record, newName, false));
        mNewRecords[type].append(record);
        tellItemDone();
    }
    return true;
}

QStringList ImportExport::projectFilesToHash() const
{
    QStringList paths;
    for (int type : exchangedTypes()) {
        forExchangedType(type, [&](auto *kind) {
            using T = std::remove_pointer_t<decltype(kind)>;
            for (const T *record : mProject.collection<T>().items) {
                for (const RecordFile &file : recordFiles(*record))
                    paths.append(file.source);
            }
        });
    }
    const AnimParticleImageListData &particles = mProject.animParticleImageList();
    for (int id : particles.getIdList())
        paths.append(particles.getFilename(id));
    for (const QString &name : FontSupport::getProjectFontNameList())
        paths.append(FontData::getFontFilePath(name));
    paths.removeAll(QString());
    return paths;
}

std::unique_ptr<ImportExportJob> ImportExport::preparePreview(const QString &path, QString *error)
{
    reset();
    const QString archive = importPath(path, error);
    if (archive.isEmpty())
        return nullptr;
    auto job = std::make_unique<ImportExportJob>(ImportExportJob::Preview, archive);
    job->paths = projectFilesToHash();
    return job;
}

bool ImportExport::finishPreview(const ImportExportJob &job, bool ran, QString *error)
{
    reset();
    const QString failed = tr("Failed to get the assets.");
    // A file of the project that could not be digested is told after the archive's description.
    if (!ran && job.undigested.isEmpty())
        return fail(error, job.failure.isEmpty() ? failed : job.failure, "the archive was not read");
    if (!checkMemberNames(job.entries))
        return fail(error, failed, "no archive, or member names leave it");
    bool ok = false;
    const QJsonObject meta = readObject(job.read, "meta.json", &ok);
    if (!ok)
        return fail(error, failed, "meta.json not found");
    QString *const fields[] = { &mTitle, &mAuthor, &mDescription };
    const char *const members[] = { "title", "author", "description" };
    for (int i = 0; i < 3; i++) {
        if (!meta.value(members[i]).isString())
            return fail(error, failed, QString("%1 not found").arg(members[i]));
        *fields[i] = meta.value(members[i]).toString();
    }
    const QJsonObject assets = readObject(job.read, "data/asset.json", &ok);
    if (!ok)
        return fail(error, failed, "data/asset.json not found");
    tellCompareCount(assets);
    if (!job.undigested.isEmpty())
        return fail(error, failed, "Failed to get digest " + job.undigested);
    const QJsonObject digests = readObject(job.read, "data/digest.json", &ok);
    if (!ok)
        return fail(error, failed, "Failed to get digest.json");
    for (auto it = digests.begin(); it != digests.end(); ++it) {
        const QJsonValue digest = it.value().toObject().value("digest");
        if (!digest.isString())
            return fail(error, failed, "a digest is not a text");
        mArchiveDigests.insert(it.key(), QByteArray::fromBase64(digest.toString().toUtf8()));
    }
    // Every list is read and compared before anything is added, so a bad archive adds nothing.
    if (!previewOperationKeys(assets) || !previewParticleImages(assets) || !previewFontFiles(assets, job.entries)) {
        reset();
        return fail(error, failed, "a key, particle image or font name could not be read");
    }
    for (int type : importOrder()) {
        bool read = false;
        forExchangedType(type, [&](auto *kind) {
            read = previewList<std::remove_pointer_t<decltype(kind)>>(assets, type);
        });
        if (!read) {
            reset();
            return fail(error, failed, "an item could not be read");
        }
    }
    mArchive = job.archive();
    return true;
}

void ImportExport::tellCompareCount(const QJsonObject &assets) const
{
    if (!exportMaxChanged)
        return;
    QStringList keys { "operationKeyList", "particleImageIdList", "fontNameList" };
    for (int type : importOrder())
        keys.append(listKey(type));
    int count = 0;
    for (const QString &key : qAsConst(keys))
        count += assets.value(key).toArray().size();
    exportMaxChanged(count);
}

void ImportExport::tellImportCount() const
{
    if (!exportMaxChanged)
        return;
    int count = mNewKeys.size() + mNewParticleImages.size() + mFontMembers.size();
    for (int type : importOrder())
        count += mNewRecords.value(type).size();
    exportMaxChanged(count);
}

void ImportExport::tellItemDone() const
{
    if (exportCountChanged)
        exportCountChanged();
}

bool ImportExport::refreshForImport(const QString &path, QString *error)
{
    std::unique_ptr<ImportExportJob> job = preparePreview(path, error);
    return job && finishPreview(*job, job->run(mProject), error);
}

bool ImportExport::previewOperationKeys(const QJsonObject &assets)
{
    const QJsonValue list = assets.value("operationKeyList");
    if (list.isUndefined())
        return true;
    const QJsonValue mappingList = assets.value("inputMappingList");
    if (!list.isArray() || !(mappingList.isUndefined() || mappingList.isArray()))
        return false;
    const InputMappingData &input = mProject.inputMappingData();
    QList<int> keyIds;
    for (const OperationKey &key : input.operationKeyList)
        keyIds.append(key.id);
    QList<int> mappingIds;
    for (const InputMapping &mapping : input.inputMappingList)
        mappingIds.append(mapping.id);
    QHash<int, int> &keyMap = mIdMaps[ImportExportReferences::kOperationKey];
    for (const QJsonValue &value : list.toArray()) {
        std::unique_ptr<OperationKey> key(value.isObject() ? OperationKey::fromJson(JsonWrapper(value)) : nullptr);
        if (!key) {
            qWarning() << kSource << "Failed to parse operationKey";
            return false;
        }
        if (keyMap.contains(key->id) || key->id < OperationKey::kFirstUserKeyId) {
            qWarning() << kSource << "an operation key is listed twice or is built in" << key->id;
            return false;
        }
        // The project's first key of the name; one with a negative id is no key to reuse.
        const auto equal = std::find_if(input.operationKeyList.begin(), input.operationKeyList.end(),
                                        [&key](const OperationKey &own) { return own.name == key->name; });
        if (equal != input.operationKeyList.end() && equal->id >= 0) {
            keyMap.insert(key->id, equal->id);
            mIdSets[ImportExportReferences::kOperationKey].insert(key->id, { equal->name, true });
            tellItemDone();
            continue;
        }
        // Keys below the first user key are built into the editor: a new key never takes one.
        const int first = OperationKey::kFirstUserKeyId;
        const int newId = keyIds.contains(key->id) ? DataSupport::allocateNewId(keyIds, first) : key->id;
        keyIds.append(newId);
        keyMap.insert(key->id, newId);
        mIdSets[ImportExportReferences::kOperationKey].insert(key->id, { key->name, false });
        mNewKeys.append(*key);
        for (const QJsonValue &item : mappingList.toArray()) {
            std::unique_ptr<InputMapping> mapping(item.isObject() ? InputMapping::fromJson(JsonWrapper(item)) : nullptr);
            if (!mapping) {
                qWarning() << kSource << "Failed to parse inputMapping";
                continue;
            }
            if (mapping->keyId != key->id || mMappingIdMap.contains(mapping->id))
                continue;
            const int mappingId = mappingIds.contains(mapping->id) || mapping->id < 0
                    ? DataSupport::allocateNewId(mappingIds, 1)
                    : mapping->id;
            mappingIds.append(mappingId);
            mMappingIdMap.insert(mapping->id, mappingId);
            mNewMappings.append(*mapping);
        }
        tellItemDone();
    }
    return true;
}

bool ImportExport::previewParticleImages(const QJsonObject &assets)
{
    const QJsonValue list = assets.value("particleImageIdList");
    if (list.isUndefined())
        return true;
    if (!list.isArray())
        return false;
    const AnimParticleImageListData &images = mProject.animParticleImageList();
    QList<int> ids = images.getIdList();
    QHash<QByteArray, int> projectImages;
    for (int id : qAsConst(ids)) {
        const QByteArray digest = mProject.getDigest(images.getFilename(id));
        if (!digest.isEmpty() && !projectImages.contains(digest))
            projectImages.insert(digest, id);
    }
    QHash<int, int> &map = mIdMaps[ImportExportReferences::kParticleImage];
    for (const QJsonValue &value : list.toArray()) {
        const int id = value.toInt(-1);
        if (!value.isDouble() || id < 0 || map.contains(id))
            return false;
        const QByteArray digest = mArchiveDigests.value(AnimationData::getParticleImagePath(id));
        if (!digest.isEmpty() && projectImages.contains(digest)) {
            map.insert(id, projectImages.value(digest));
            mIdSets[ImportExportReferences::kParticleImage].insert(id, { QString(), true });
            tellItemDone();
            continue;
        }
        const int newId = !ids.contains(id) ? id : DataSupport::allocateNewId(ids, 1);
        ids.append(newId);
        map.insert(id, newId);
        mIdSets[ImportExportReferences::kParticleImage].insert(id, { QString(), false });
        mNewParticleImages.append(id);
        tellItemDone();
    }
    return true;
}

bool ImportExport::previewFontFiles(const QJsonObject &assets, const QStringList &members)
{
    const QJsonValue list = assets.value("fontNameList");
    if (list.isUndefined())
        return true;
    if (!list.isArray())
        return false;
    QStringList taken = FontSupport::getProjectFontNameList();
    QHash<QByteArray, QString> projectFonts;
    for (const QString &name : qAsConst(taken)) {
        const QByteArray digest = mProject.getDigest(FontData::getFontFilePath(name));
        if (!digest.isEmpty() && !projectFonts.contains(digest))
            projectFonts.insert(digest, name);
    }
    for (const QJsonValue &value : list.toArray()) {
        const QString name = value.toString();
        if (!value.isString() || !isPlainFontName(name) || mFontFiles.contains(name))
            return false;
        // The file of its own name, as an export writes it: not one of a font whose name only
        // begins with it.
        const QString stem = "fonts/" + name;
        QString memberName = stem + ".ttf";
        if (!members.contains(memberName))
            memberName = members.contains(stem + ".ttc") ? stem + ".ttc" : QString();
        const QByteArray digest = mArchiveDigests.value(memberName);
        if (!digest.isEmpty() && projectFonts.contains(digest)) {
            mFontNameMap.insert(name, projectFonts.value(digest));
            mFontFiles.insert(name, { projectFonts.value(digest), true });
            tellItemDone();
            continue;
        }
        // A project file of that name holds another font: the new one gets a free name.
        const QString newName = DataSupport::getVacantName(taken, name, -1);
        taken.append(newName);
        mFontNameMap.insert(name, newName);
        mFontFiles.insert(name, { newName, false });
        mFontMembers.insert(name, memberName);
        tellItemDone();
    }
    return true;
}

// ---- import ----

void ImportExport::importOperationKeys()
{
    InputMappingData &input = mProject.inputMappingData();
    const QHash<int, int> keyMap = mIdMaps.value(ImportExportReferences::kOperationKey);
    // Key by key: the key's input mappings, then the key itself.
    for (OperationKey key : qAsConst(mNewKeys)) {
        for (InputMapping mapping : qAsConst(mNewMappings)) {
            if (mapping.keyId != key.id)
                continue;
            mapping.keyId = keyMap.value(mapping.keyId);
            mapping.id = mMappingIdMap.value(mapping.id);
            input.appendInputMapping(mapping);
        }
        key.id = keyMap.value(key.id);
        input.appendOperationKey(key);
        tellItemDone();
    }
}

bool ImportExport::importParticleImages(const ImportExportJob &job)
{
    for (int id : qAsConst(mNewParticleImages)) {
        QImage image;
        if (!image.loadFromData(job.member(AnimationData::getParticleImagePath(id)))) {
            qWarning() << kSource << "Failed to load image" << AnimationData::getParticleImagePath(id);
            return false;
        }
        // The list keeps the image in the undo copies until a save puts it in place.
        mProject.animParticleImageList().addImage(mappedId(ImportExportReferences::kParticleImage, id), image);
        tellItemDone();
    }
    return true;
}

bool ImportExport::importFontFiles(const ImportExportJob &job)
{
    if (mFontMembers.isEmpty())
        return true;
    // The files go straight into the project's fonts folder: it must lie inside the project
    // folder once links are resolved, and nothing there is replaced.
    const QString projectPath = QFileInfo(mProject.getProjectPath()).canonicalFilePath();
    const QString folder = mProject.getProjectPath() + "/fonts";
    const bool made = !QFileInfo::exists(folder);
    if (projectPath.isEmpty() || !QDir().mkpath(folder)
        || !QFileInfo(folder).canonicalFilePath().startsWith(projectPath + '/')) {
        qWarning() << kSource << "the fonts folder leaves the project" << folder;
        return false;
    }
    if (made)
        mCreatedFolders.append(folder);
    for (auto it = mFontMembers.begin(); it != mFontMembers.end(); ++it) {
        const QString suffix = QFileInfo(it.value()).suffix().toLower();
        const QString name = mFontNameMap.value(it.key());
        const QString target = folder + '/' + name + '.' + suffix;
        if ((suffix != "ttf" && suffix != "ttc") || !isPlainFontName(name) || !job.hasMember(it.value())
            || QFileInfo(target).exists() || QFileInfo(target).isSymLink()) {
            qWarning() << kSource << "fontData not found or unsafe" << it.key();
            return false;
        }
        mCreatedFiles.append(target);
        if (!DataSupport::writeFile(target, job.member(it.value()))) {
            qWarning() << kSource << "Failed to create" << target;
            return false;
        }
        tellItemDone();
    }
    return true;
}

void ImportExport::removeCreatedFiles()
{
    for (auto it = mCreatedFiles.crbegin(); it != mCreatedFiles.crend(); ++it) {
        mProject.removeDigest(*it);
        QFile::remove(*it);
    }
    for (const QString &folder : qAsConst(mCreatedFolders))
        QDir(folder).removeRecursively();
    mCreatedFiles.clear();
    mCreatedFolders.clear();
}

ImportExportReferences::Visit ImportExport::remapVisit() const
{
    // A plug-in command's parameters are read by what its plug-in, running in this project
    // under its new id, declares: an imported one has been registered before the items that
    // use it are rewritten.
    const auto definitions = [this](int pluginId, int index, bool command) {
        const int id = mappedId(ProjectData::DataTypePlugin, pluginId);
        qDebug() << kSource << "plug-in parameters of" << id;
        const PluginData *plugin = mProject.collection<PluginData>().getData(id);
        return plugin && mProject.isPluginLoaded(id)
                ? ImportExportReferences::pluginEntryParameters(plugin->pluginInfo(), index, command)
                : QString();
    };
    return ImportExportReferences::Visit([this](int kind, const IdFieldRef &field) {
        // Keys the archive does not carry are built-in ones, the same everywhere.
        if (kind == ImportExportReferences::kOperationKey && !mIdMaps.value(kind).contains(field.value().toInt()))
            return;
        // So are the built-in switches and variables and the common actions' group (start points).
        if (exchangedTypes().contains(kind) && field.value().toInt() >= 0 && !exchangedId(kind, field.value().toInt()))
            return;
        const int id = mappedId(kind, field.value().toInt());
        // A reference to an item the archive lacks points at nothing rather than at whatever
        // holds that id here.
        if (id < 0)
            qWarning() << kSource << "a reference names an item the archive lacks" << kind << field.value();
        field.set(id);
    }).withPluginDefinitions(definitions);
}

void ImportExport::remapRecord(int type, QObject *record) const
{
    const QList<int> tilesets =
            type == ProjectData::DataTypeScene ? recordOf<SceneData>(record)->tilesetIdList() : QList<int>();
    ImportExportReferences::walkRecord(type, record, remapVisit());
    if (type == ProjectData::DataTypeScene)
        moveTiles(*recordOf<SceneData>(record), tilesets);
    if (type != ProjectData::DataTypeFont)
        return;
    auto *font = recordOf<FontData>(record);
    if (!font->imageFontFlag() && mFontNameMap.contains(font->fontName()))
        font->setFontName(mFontNameMap.value(font->fontName()));
}

void ImportExport::moveTiles(SceneData &scene, const QList<int> &before)
{
    // All cells at once, by the list's ids before and after: one tileset may take the id
    // another had. A tileset the archive lacks leaves its cells empty.
    const QList<int> after = scene.tilesetIdList();
    QHash<int, int> moved;
    for (int i = 0; i < before.size(); i++)
        moved.insert(before[i], after.value(i, -1));
    for (LayerData *layer : qAsConst(scene.layerList)) {
        for (int y = 0; y < layer->vertLayoutTileCount(); y++) {
            for (int x = 0; x < layer->horzLayoutTileCount(); x++) {
                LayerData::TileData *cell = layer->tileData(x, y);
                if (!cell || !moved.contains(cell->tilesetId))
                    continue;
                cell->tilesetId = moved.value(cell->tilesetId);
                if (cell->tilesetId < 0)
                    cell->tileX = cell->tileY = 0;
            }
        }
    }
}

QStringList ImportExport::importMembers() const
{
    QStringList members;
    for (auto it = mNewRecords.cbegin(); it != mNewRecords.cend(); ++it) {
        forExchangedType(it.key(), [&](auto *kind) {
            using T = std::remove_pointer_t<decltype(kind)>;
            for (QObject *record : it.value()) {
                for (const RecordFile &file : recordFiles(*recordOf<T>(record)))
                    members.append(file.member);
            }
        });
    }
    for (int id : mNewParticleImages)
        members.append(AnimationData::getParticleImagePath(id));
    for (const QString &member : mFontMembers) {
        if (!member.isEmpty())
            members.append(member);
    }
    members.removeDuplicates();
    return members;
}

template<class T>
int ImportExport::prepareImportFolder(int type)
{
    TreeDataTemplate<T> &collection = mProject.collection<T>();
    QList<int> ids = collection.getIdList() + mIdMaps.value(type).values();
    const auto makeFolder = [&](int parentId, int index, const QString &name) {
        const int newId = DataSupport::allocateNewId(ids, FirstDataId<T>::value);
        ids.append(newId);
        AddFolderCommand::Register(type, parentId, index, QString(),
                                   { { "newId", newId }, { "objectId", 0 }, { "folderName", name } });
        return newId;
    };
    // Each folder is looked up by name in the whole tree and reused only where it belongs: the
    // first node of the name, depth first, must be a folder right under the root (the top
    // folder) or right under the top folder (the archive's folder).
    const auto folderIn = [&collection](const QString &name, const TreeItem<T> *parent) {
        const TreeItem<T> *node = findItemByName(collection, collection.root, name);
        const bool inParent = node && parent
                && std::any_of(parent->children.begin(), parent->children.end(),
                               [node](const TreeItem<T> &child) { return &child == node; });
        return inParent && node->folder ? node->id : -1;
    };
    // Spelt out: inside a template the translation tools would file the text under another name.
    const QString topName = QCoreApplication::translate("ImportExport", "Imported assets");
    const int topId = folderIn(topName, &collection.root);
    if (topId < 0)
        return makeFolder(makeFolder(-1, 0, topName), -1, mTitle);
    const int subId = folderIn(mTitle, collection.getTreeItem(topId));
    return subId >= 0 ? subId : makeFolder(topId, -1, mTitle);
}

template<class T>
bool ImportExport::addRecordFiles(T &record, int newId, const QList<RecordFile> &files, const ImportExportJob &job)
{
    if (files.isEmpty())
        return true;
    const QByteArray main = job.member(files.first().member);
    const QString suffix = DataSupport::getSuffix(files.first().member);
    if constexpr (std::is_same<T, PluginData>::value) {
        // The scripts go where the project keeps its plug-ins, under the new id.
        const QString projectPath = mProject.getProjectPath();
        if (!QFileInfo::exists(projectPath + "/plugins")) {
            if (!QDir(projectPath).mkpath("plugins")) {
                qWarning() << kSource << "Failed to create" << projectPath + "/plugins";
                return false;
            }
            mCreatedFolders.append(projectPath + "/plugins");
        }
        for (const RecordFile &file : files) {
            const QString path = PluginData::regularFilename(projectPath, newId, DataSupport::getSuffix(file.member));
            mCreatedFiles.append(path);
            if (!DataSupport::writeFile(path, job.member(file.member))) {
                qWarning() << kSource << "Failed to create" << path;
                return false;
            }
            if (file.role.isEmpty())
                record.filename = path;
        }
        return true;
    } else if constexpr (std::is_same<T, AnimOnlyData>::value) {
        // The resource takes the archive's files as they are, with the animations it was read with.
        QList<QPair<QString, QByteArray>> named { { DataSupport::getFileName(files.first().member), main } };
        for (int i = 1; i < files.size(); i++)
            named.append({ files[i].role.mid(6), job.member(files[i].member) });
        return ModifyAnimOnlyDataCommand::RegisterChangeAnimOnlyFiles(newId, named, QString());
    } else {
        return addFile(record.dataType, newId, suffix, main);
    }
}

template<class T>
bool ImportExport::importKind(int type, const ImportExportJob &job)
{
    QList<QObject *> &records = mNewRecords[type];
    if (records.isEmpty())
        return true;
    const int folderId = prepareImportFolder<T>(type);
    QVariantMap params;
    if (std::is_same<T, VariableData>::value || std::is_same<T, SwitchData>::value)
        params.insert("objectId", 0);
    while (!records.isEmpty()) {
        std::unique_ptr<T> record(recordOf<T>(records.takeFirst()));
        const int newId = mIdMaps.value(type).value(record->getId());
        // The members are found by the names the item had in the archive; their names in the
        // project come from the new id and a suffix that must be a plain one.
        const QList<RecordFile> files = recordFiles(*record);
        for (const RecordFile &file : files) {
            if (!job.hasMember(file.member)) {
                qWarning() << kSource << qUtf8Printable(recordKindName(type) + " not found") << file.member;
                return false;
            }
            if (!isPlainSuffix(DataSupport::getSuffix(file.member))
                || (file.role.startsWith("asset:") && !AnimOnlyData::isPlainFileName(file.role.mid(6)))) {
                qWarning() << kSource << "a file is unsafely named" << file.member;
                return false;
            }
        }
        if constexpr (std::is_same<T, PluginData>::value) {
            record->filename.clear();
            record->srcFilename.clear();
            record->setId(newId);
            if (!addRecordFiles(*record, newId, files, job))
                return false;
            PluginData &inserted = *record;
            InsertTreeItemCommand::Register(type, folderId, -1, newId, record.release(), QString(), params);
            if (!registerPlugin(inserted))
                return false;
        } else {
            remapRecord(type, record.get());
            if constexpr (isFileKind<T>()) {
                record->assignFilename(QString());
                record->assignSrcFilename(QString());
            }
            record->setId(newId);
            T &inserted = *record;
            InsertTreeItemCommand::Register(type, folderId, -1, newId, record.release(), QString(), params);
            if (!addRecordFiles(inserted, newId, files, job))
                return false;
        }
        if constexpr (std::is_same<T, SceneData>::value) {
            // A flow without a start scene starts with the first scene imported.
            TransitionFlowData &flow = mProject.transitionFlowData();
            if (flow.getStartSceneId() < 0) {
                const int screenId = mProject.makeAndGetTransitionFlowScreenIdBySceneId(newId);
                if (screenId >= 0)
                    flow.setScreenValue(screenId, "start", true);
            }
        }
        mImported[type].append(newId);
        tellItemDone();
    }
    return true;
}

std::unique_ptr<ImportExportJob> ImportExport::prepareImport(QString *error)
{
    if (mArchive.isEmpty() || !UndoRedo::instance()) {
        fail(error, tr("Failed to import the exported file."), "no archive was previewed");
        return nullptr;
    }
    auto job = std::make_unique<ImportExportJob>(ImportExportJob::Import, mArchive);
    job->paths = importMembers();
    return job;
}

bool ImportExport::registerPlugin(PluginData &plugin)
{
    // A switched-off plug-in is not run; nor is any while the project's plug-ins wait for the
    // user's word that they may run: the imported one then waits with them.
    if (plugin.enabled && !mProject.pluginsIdle()) {
        const QString path = PluginData::isCoffeeScript(plugin.filename) ? plugin.scriptFilename() : plugin.filename;
        QByteArray bytes;
        if (!DataSupport::readFile(path, bytes)) {
            qWarning() << kSource << "Failed to load" << path;
            return false;
        }
        const QString script = QString::fromUtf8(bytes);
        mLoadedPlugins.append(plugin.getId());
        const QVariantMap result = mProject.loadPlugin(script, plugin.getId());
        if (!result.value("success").toBool()) {
            qWarning() << kSource << "Failed to load plugin" << script << result;
            return false;
        }
        ScriptSupport::updatePluginInfo(plugin.getId(), false);
    }
    const QString before = plugin.paramValueJson;
    remapRecord(ProjectData::DataTypePlugin, &plugin);
    qDebug() << kSource << "plug-in parameters" << before << plugin.paramValueJson;
    return true;
}

bool ImportExport::finishImport(const ImportExportJob &job, bool ran, QString *error)
{
    const QString failed = tr("Failed to import the exported file.");
    UndoRedo *undoRedo = UndoRedo::instance();
    // A cancelled or failed read has changed nothing; the preview may be imported again.
    if (!ran || mArchive.isEmpty() || job.archive() != mArchive || !undoRedo)
        return fail(error, job.failure.isEmpty() ? failed : job.failure, "the archive was not read");
    mImported.clear();
    mLoadedPlugins.clear();
    undoRedo->beginSequence("import");
    // Changes nothing: undo and redo bring the editor to the region of the list imported into.
    // It opens and closes the step, so that it is the last shown whichever way the step runs.
    const auto showRegion = [&job] {
        if (job.jumpKind >= 0)
            ModifyProjectDataCommand::Register(PropertyHash("target", QString()), 0,
                                               ProjectData::getLinkJson(job.jumpKind, -1, QVariantMap()));
    };
    showRegion();
    tellImportCount();
    importOperationKeys();
    bool done = importParticleImages(job) && importFontFiles(job);
    for (int type : importOrder()) {
        forExchangedType(type, [&](auto *kind) {
            done = done && importKind<std::remove_pointer_t<decltype(kind)>>(type, job);
        });
    }
    showRegion();
    undoRedo->endSequence();
    // Only the step this import recorded is taken back, never an earlier edit.
    if (!done) {
        undoRedo->rollBackLastSequence();
        // What the import ran stops with its records.
        for (int id : qAsConst(mLoadedPlugins))
            mProject.unloadPlugin(id);
        removeCreatedFiles();
        mImported.clear();
        reset();
        return fail(error, failed, "an item could not be added");
    }
    // The preview's decisions are spent: a second import would add the items again.
    mArchive.clear();
    mCreatedFiles.clear();
    mCreatedFolders.clear();
    return true;
}

bool ImportExport::importAssets(QString *error)
{
    std::unique_ptr<ImportExportJob> job = prepareImport(error);
    return job && finishImport(*job, job->run(mProject), error);
}
