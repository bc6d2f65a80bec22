#include "ImportExport.h"

#include "AddFolderCommand.h"
#include "AnimParticleImageListData.h"
#include "AnimationData.h"
#include "BgmData.h"
#include "FontData.h"
#include "ImageData.h"
#include "ImportExportReferences.h"
#include "InputMappingData.h"
#include "InsertTreeItemCommand.h"
#include "ModifyImageDataCommand.h"
#include "ModifyMovieDataCommand.h"
#include "ModifySoundDataCommand.h"
#include "MovieData.h"
#include "ObjectData.h"
#include "ProjectData.h"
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
#include "tool/ZipSupport.h"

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
#include <memory>
#include <type_traits>

namespace {

const char *const kSource = "cpp/ProjectData/ImportExport";

QString tr(const char *text)
{
    return QCoreApplication::translate("ImportExport", text);
}

bool fail(QString *error, const QString &text, const char *detail)
{
    qWarning() << kSource << detail;
    if (error)
        *error = text;
    return false;
}

// Kinds whose records own a file of the project folder that travels with them.
template<class T>
constexpr bool isFileKind()
{
    return std::is_base_of<ResourceFileData, T>::value;
}

// The order in which a preview compares and an import adds the kinds: every kind after the
// kinds its records refer to, so that their id maps are complete when it is reached.
const QList<int> &importOrder()
{
    static const QList<int> order {
        ProjectData::DataTypeImage, ProjectData::DataTypeFont,     ProjectData::DataTypeText,
        ProjectData::DataTypeMovie, ProjectData::DataTypeBgm,      ProjectData::DataTypeSe,
        ProjectData::DataTypeVoice, ProjectData::DataTypeVariable, ProjectData::DataTypeSwitch,
        ProjectData::DataTypeAnimation, ProjectData::DataTypeTileset, ProjectData::DataTypeObject,
        ProjectData::DataTypeScene,
    };
    return order;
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

// How a particle image, which has no name, is shown.
QString particleName(int id)
{
    return QFileInfo(AnimationData::getParticleImagePath(id)).completeBaseName();
}

// A font name that names a file directly inside the fonts folder.
bool isPlainFontName(const QString &name)
{
    static const QRegularExpression unsafe("[/\\\\:*?\"<>|]|^\\.|^$");
    return name.size() <= 200 && !unsafe.match(name).hasMatch();
}

QJsonObject readObject(const ZipSupport &zip, const QString &path, const QString &name, bool *ok)
{
    const QVariant bytes = zip.unarchiveFile(path, name);
    const QJsonDocument document =
            bytes.type() == QVariant::ByteArray ? QJsonDocument::fromJson(bytes.toByteArray()) : QJsonDocument();
    *ok = document.isObject();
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
        ProjectData::DataTypeSwitch,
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
    default: return QString();
    }
}

QString ImportExport::exportPath(const QString &chosen, QString *error)
{
    QString path = QDir::cleanPath(chosen);
    if (chosen.isEmpty() || !QDir::isAbsolutePath(path)) {
        fail(error, tr("Choose a file to export to."), "not an absolute path");
        return QString();
    }
    if (!path.endsWith(kSuffix, Qt::CaseInsensitive))
        path += kSuffix;
    // Replacing a link would write wherever it points; a folder is not a file to replace.
    const QFileInfo info(path);
    // The archive is written beside the path first, under ".tmp", then renamed over it.
    const QFileInfo temporary(path + ".tmp");
    if (info.isSymLink() || (info.exists() && !info.isFile()) || temporary.isSymLink()
        || (temporary.exists() && !temporary.isFile())) {
        fail(error, tr("The export file cannot be written there."), "a link or a folder");
        return QString();
    }
    return path;
}

QString ImportExport::importPath(const QString &chosen, QString *error)
{
    const QFileInfo info(QDir::cleanPath(chosen));
    const QString suffix = info.suffix().toLower();
    if (chosen.isEmpty() || !info.isAbsolute() || !info.isFile() || (suffix != "tslexport" && suffix != "zuvexport")) {
        fail(error, tr("Choose an exported file."), "not an archive file");
        return QString();
    }
    return info.absoluteFilePath();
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
    mCreatedFiles.clear();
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
    if (id < 0 || id >= kReservedDataId || !exchangedTypes().contains(type) || mIdSets.value(type).contains(id))
        return;
    QObject *record = nullptr;
    forExchangedType(type, [&](auto *kind) {
        using T = std::remove_pointer_t<decltype(kind)>;
        TreeDataTemplate<T> &collection = mProject.collection<T>();
        // Folders are the project's own arrangement; only items travel.
        const TreeItem<T> *node = collection.getTreeItem(id);
        if (node && node->folder)
            return;
        if (T *data = collection.getData(id)) {
            mIdSets[type].insert(id, { data->getName(), false });
            record = data;
        }
    });
    // An item the project lacks (stale data) is not carried: nothing could be written for it.
    if (!record)
        return;
    ImportExportReferences::walkRecord(type, record, [this](int kind, const IdFieldRef &field) {
        collectDependencies(kind, field.value().toInt());
    });
    if (type == ProjectData::DataTypeFont) {
        const auto *font = static_cast<FontData *>(record);
        if (!font->imageFontFlag())
            collectFontName(font->fontName());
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
        mIdSets[ImportExportReferences::kParticleImage].insert(id, { particleName(id), false });
}

bool ImportExport::exportParticleImages(ZipSupport &zip, QStringList *lists, QString *digests,
                                        QSet<QString> *folders)
{
    const QMap<int, AssetEntry> set = mIdSets.value(ImportExportReferences::kParticleImage);
    if (set.isEmpty())
        return true;
    if (!folders->contains("img/") && !zip.archiveFolder("img/"))
        return false;
    folders->insert("img/");
    QStringList ids;
    for (auto it = set.begin(); it != set.end(); ++it) {
        const QString file = mProject.animParticleImageList().getFilename(it.key());
        const QString member = AnimationData::getParticleImagePath(it.key());
        if (!zip.archive(member, file))
            return false;
        appendDigest(digests, member, mProject.getDigest(file));
        ids.append(QString::number(it.key()));
    }
    lists->append(QString("\"particleImageIdList\":[%1]").arg(ids.join(',')));
    return true;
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

bool ImportExport::exportFontFiles(ZipSupport &zip, QStringList *lists, QString *digests)
{
    if (mFontFiles.isEmpty())
        return true;
    if (!zip.archiveFolder("fonts/"))
        return false;
    QStringList names;
    for (auto it = mFontFiles.begin(); it != mFontFiles.end(); ++it) {
        // A font whose file is gone cannot travel: the archive would lie about it.
        const QString file = FontData::getFontFilePath(it.key());
        if (file.isEmpty())
            return false;
        const QString member = "fonts/" + it.key() + '.' + QFileInfo(file).suffix();
        if (!zip.archive(member, file))
            return false;
        names.append(JsonWrapper::getJsonString(it.key()));
        appendDigest(digests, member, mProject.getDigest(file));
    }
    lists->append(QString("\"fontNameList\":[%1]").arg(names.join(',')));
    return true;
}

template<class T>
bool ImportExport::exportList(ZipSupport &zip, int type, QStringList *lists, QString *digests,
                              QSet<QString> *folders)
{
    const QMap<int, AssetEntry> set = mIdSets.value(type);
    if (set.isEmpty())
        return true;
    const TreeDataTemplate<T> &collection = mProject.collection<T>();
    const QVariantMap options { { "excludeUnused", true }, { "useRegularFilename", true }, { "objectId", 0 } };
    QStringList items;
    for (auto it = set.begin(); it != set.end(); ++it) {
        const T *record = collection.getData(it.key());
        if (!record)
            return false;
        TreeItem<T> node;
        node.id = record->getId();
        items.append(node.toJson(options));
        if constexpr (isFileKind<T>()) {
            if (record->filename.isEmpty())
                continue;
            const QString member = record->regularFilename();
            const QString folder = member.section('/', 0, 0) + '/';
            if (!folders->contains(folder) && !zip.archiveFolder(folder))
                return false;
            folders->insert(folder);
            if (!zip.archive(member, record->filename))
                return false;
            appendDigest(digests, member, mProject.getDigest(record->filename));
        }
    }
    lists->append(QString("%1:[%2]").arg(JsonWrapper::getJsonString(listKey(type)), items.join(',')));
    return true;
}

bool ImportExport::exportAssets(const QString &path, const QString &title, const QString &author,
                                const QString &description, QString *error)
{
    const QString failed = tr("Failed to create a exported file.");
    const QString archive = exportPath(path, error);
    if (archive.isEmpty())
        return false;
    if (mIdSets.isEmpty())
        return fail(error, failed, "nothing to export");
    // The archive replaces the file at the path only once it is complete.
    ZipSupport zip;
    if (!zip.create(archive) || !zip.archiveData("meta.json", metaJson(title, author, description)))
        return fail(error, failed, "the archive was not begun");
    QStringList lists;
    QString digests;
    QSet<QString> folders;
    for (int type : exchangedTypes()) {
        bool written = false;
        forExchangedType(type, [&](auto *kind) {
            written = exportList<std::remove_pointer_t<decltype(kind)>>(zip, type, &lists, &digests, &folders);
        });
        if (!written)
            return fail(error, failed, "an item or its file could not be written");
    }
    const QString keys = exportOperationKeys();
    if (!keys.isEmpty())
        lists.append(keys);
    if (!exportParticleImages(zip, &lists, &digests, &folders))
        return fail(error, failed, "a particle image could not be written");
    if (!exportFontFiles(zip, &lists, &digests))
        return fail(error, failed, "a font file could not be written");
    if (!zip.archiveFolder("data/") || !zip.archiveData("data/asset.json", ("{" + lists.join(',') + "}").toUtf8())
        || !zip.archiveData("data/digest.json", ("{" + digests + "}").toUtf8()) || !zip.close())
        return fail(error, failed, "the archive was not written");
    return true;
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
const T *ImportExport::findEqual(const T &item) const
{
    const int type = item.dataType;
    // The archive item's references, in walk order, to line up with a candidate's.
    QList<QPair<int, int>> references;
    T &archived = const_cast<T &>(item);
    ImportExportReferences::walkRecord(type, &archived, [&references](int kind, const IdFieldRef &field) {
        references.append({ kind, field.value().toInt() });
    });
    QByteArray digest;
    if constexpr (isFileKind<T>())
        digest = mArchiveDigests.value(item.regularFilename());
    for (const T *candidate : mProject.collection<T>().items) {
        if (candidate->getId() >= kReservedDataId || mProject.collection<T>().isFolderOrAbsent(candidate->getId()))
            continue;
        if constexpr (isFileKind<T>()) {
            if (digest.isEmpty() || candidate->filename.isEmpty()
                || const_cast<ProjectData &>(mProject).getDigest(candidate->filename) != digest)
                continue;
        }
        if ((std::is_same<T, VariableData>::value || std::is_same<T, SwitchData>::value)
            && candidate->getName() != item.getName())
            continue;
        // A font drawn from a file equals one whose file the archive's file matched.
        if constexpr (std::is_same<T, FontData>::value) {
            if (!item.imageFontFlag() && !candidate->imageFontFlag()
                && mFontNameMap.value(item.fontName(), item.fontName()) != candidate->fontName())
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
            qWarning() << kSource << "Failed to parse" << listKey(type);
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
            mIdSets[type].insert(archiveId, { equal->getName(), true });
            delete record;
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
        mIdSets[type].insert(archiveId, { newName, false });
        mNewRecords[type].append(record);
    }
    return true;
}

bool ImportExport::refreshForImport(const QString &path, QString *error)
{
    reset();
    const QString failed = tr("Failed to get the assets.");
    const QString archive = importPath(path, error);
    if (archive.isEmpty())
        return false;
    const QStringList members = ZipSupport().getZipFilelist(archive);
    if (!checkMemberNames(members))
        return fail(error, failed, "no archive, or member names leave it");
    ZipSupport zip;
    bool ok = false;
    const QJsonObject meta = readObject(zip, archive, "meta.json", &ok);
    if (!ok)
        return fail(error, failed, "meta.json not found");
    for (const char *member : { "title", "author", "description" }) {
        if (!meta.value(member).isString())
            return fail(error, failed, member);
    }
    const QJsonObject assets = readObject(zip, archive, "data/asset.json", &ok);
    if (!ok)
        return fail(error, failed, "data/asset.json not found");
    const QJsonObject digests = readObject(zip, archive, "data/digest.json", &ok);
    if (!ok)
        return fail(error, failed, "Failed to get digest.json");
    for (auto it = digests.begin(); it != digests.end(); ++it) {
        const QJsonValue digest = it.value().toObject().value("digest");
        if (!digest.isString())
            return fail(error, failed, "a digest is not a text");
        mArchiveDigests.insert(it.key(), QByteArray::fromBase64(digest.toString().toUtf8()));
    }
    // Every list is read and compared before anything is added, so a bad archive adds nothing.
    if (!previewOperationKeys(assets) || !previewParticleImages(assets) || !previewFontFiles(assets, members)) {
        reset();
        return fail(error, failed, "a font name could not be read");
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
    mArchive = archive;
    mTitle = meta.value("title").toString();
    mAuthor = meta.value("author").toString();
    mDescription = meta.value("description").toString();
    return true;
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
        if (!key || keyMap.contains(key->id) || key->id < OperationKey::kFirstUserKeyId)
            return false;
        const auto equal = std::find_if(input.operationKeyList.begin(), input.operationKeyList.end(),
                                        [&key](const OperationKey &own) { return own.name == key->name && own.id >= 0; });
        if (equal != input.operationKeyList.end()) {
            keyMap.insert(key->id, equal->id);
            mIdSets[ImportExportReferences::kOperationKey].insert(key->id, { equal->name, true });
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
            mIdSets[ImportExportReferences::kParticleImage].insert(id, { particleName(projectImages.value(digest)), true });
            continue;
        }
        const int newId = id > 0 && !ids.contains(id) ? id : DataSupport::allocateNewId(ids, 1);
        ids.append(newId);
        map.insert(id, newId);
        mIdSets[ImportExportReferences::kParticleImage].insert(id, { particleName(newId), false });
        mNewParticleImages.append(id);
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
        const QString prefix = "fonts/" + name + '.';
        const auto member = std::find_if(members.begin(), members.end(),
                                         [&prefix](const QString &entry) { return entry.startsWith(prefix); });
        const QString memberName = member == members.end() ? QString() : *member;
        const QByteArray digest = mArchiveDigests.value(memberName);
        if (!digest.isEmpty() && projectFonts.contains(digest)) {
            mFontNameMap.insert(name, projectFonts.value(digest));
            mFontFiles.insert(name, { projectFonts.value(digest), true });
            continue;
        }
        // A project file of that name holds another font: the new one gets a free name.
        const QString newName = DataSupport::getVacantName(taken, name, -1);
        taken.append(newName);
        mFontNameMap.insert(name, newName);
        mFontFiles.insert(name, { newName, false });
        mFontMembers.insert(name, memberName);
    }
    return true;
}

// ---- import ----

void ImportExport::importOperationKeys()
{
    InputMappingData &input = mProject.inputMappingData();
    const QHash<int, int> keyMap = mIdMaps.value(ImportExportReferences::kOperationKey);
    for (InputMapping mapping : qAsConst(mNewMappings)) {
        mapping.keyId = keyMap.value(mapping.keyId);
        mapping.id = mMappingIdMap.value(mapping.id);
        input.appendInputMapping(mapping);
    }
    for (OperationKey key : qAsConst(mNewKeys)) {
        key.id = keyMap.value(key.id);
        input.appendOperationKey(key);
    }
}

bool ImportExport::importParticleImages()
{
    for (int id : qAsConst(mNewParticleImages)) {
        const QVariant bytes = ZipSupport().unarchiveFile(mArchive, AnimationData::getParticleImagePath(id));
        QImage image;
        if (bytes.type() != QVariant::ByteArray || !image.loadFromData(bytes.toByteArray())) {
            qWarning() << kSource << "Failed to load image" << AnimationData::getParticleImagePath(id);
            return false;
        }
        // The list keeps the image in the undo copies until a save puts it in place.
        mProject.animParticleImageList().addImage(mappedId(ImportExportReferences::kParticleImage, id), image);
    }
    return true;
}

bool ImportExport::importFontFiles()
{
    if (mFontMembers.isEmpty())
        return true;
    // The files go straight into the project's fonts folder: it must lie inside the project
    // folder once links are resolved, and nothing there is replaced.
    const QString projectPath = QFileInfo(mProject.getProjectPath()).canonicalFilePath();
    const QString folder = mProject.getProjectPath() + "/fonts";
    if (projectPath.isEmpty() || !QDir().mkpath(folder)
        || !QFileInfo(folder).canonicalFilePath().startsWith(projectPath + '/')) {
        qWarning() << kSource << "the fonts folder leaves the project" << folder;
        return false;
    }
    for (auto it = mFontMembers.begin(); it != mFontMembers.end(); ++it) {
        const QString suffix = QFileInfo(it.value()).suffix().toLower();
        const QString name = mFontNameMap.value(it.key());
        const QString target = folder + '/' + name + '.' + suffix;
        const QVariant bytes =
                it.value().isEmpty() ? QVariant() : ZipSupport().unarchiveFile(mArchive, it.value());
        if ((suffix != "ttf" && suffix != "ttc") || !isPlainFontName(name) || bytes.type() != QVariant::ByteArray
            || QFileInfo(target).exists() || QFileInfo(target).isSymLink()) {
            qWarning() << kSource << "fontData not found or unsafe" << it.key();
            return false;
        }
        mCreatedFiles.append(target);
        if (!DataSupport::writeFile(target, bytes.toByteArray())) {
            qWarning() << kSource << "Failed to create" << target;
            return false;
        }
    }
    return true;
}

void ImportExport::removeCreatedFiles()
{
    for (auto it = mCreatedFiles.crbegin(); it != mCreatedFiles.crend(); ++it) {
        mProject.removeDigest(*it);
        QFile::remove(*it);
    }
    mCreatedFiles.clear();
}

void ImportExport::remapNewRecords()
{
    for (auto it = mNewRecords.begin(); it != mNewRecords.end(); ++it) {
        for (QObject *record : qAsConst(it.value())) {
            ImportExportReferences::walkRecord(it.key(), record, [this](int kind, const IdFieldRef &field) {
                // Keys the archive does not carry are built-in ones, the same everywhere.
                if (kind == ImportExportReferences::kOperationKey
                    && !mIdMaps.value(kind).contains(field.value().toInt()))
                    return;
                const int id = mappedId(kind, field.value().toInt());
                // A reference to an item the archive lacks points at nothing rather than at
                // whatever holds that id here.
                if (id < 0)
                    qWarning() << kSource << "a reference names an item the archive lacks" << kind << field.value();
                field.set(id);
            });
            if (it.key() != ProjectData::DataTypeFont)
                continue;
            auto *font = recordOf<FontData>(record);
            if (!font->imageFontFlag() && mFontNameMap.contains(font->fontName()))
                font->setFontName(mFontNameMap.value(font->fontName()));
        }
    }
}

template<class T>
int ImportExport::prepareImportFolder(int type)
{
    TreeDataTemplate<T> &collection = mProject.collection<T>();
    QList<int> ids = collection.getIdList() + mIdMaps.value(type).values();
    const auto findFolder = [&collection](const TreeItem<T> &parent, const QString &name) {
        for (const TreeItem<T> &child : parent.children) {
            const T *record = collection.getData(child.id);
            if (child.folder && record && record->getName() == name)
                return child.id;
        }
        return -1;
    };
    const auto makeFolder = [&](int parentId, int index, const QString &name) {
        const int newId = DataSupport::allocateNewId(ids, FirstDataId<T>::value);
        ids.append(newId);
        AddFolderCommand::Register(type, parentId, index, QString(),
                                   { { "newId", newId }, { "objectId", 0 }, { "folderName", name } });
        return newId;
    };
    const QString topName = tr("Imported assets");
    int topId = findFolder(collection.root, topName);
    if (topId < 0)
        topId = makeFolder(-1, 0, topName);
    const TreeItem<T> *top = collection.getTreeItem(topId);
    const int subId = top ? findFolder(*top, mTitle) : -1;
    return subId >= 0 ? subId : makeFolder(topId, -1, mTitle);
}

template<class T>
bool ImportExport::importKind(int type)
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
        QString suffix;
        QByteArray bytes;
        if constexpr (isFileKind<T>()) {
            // The member is found by the name the item had in the archive; only its suffix
            // comes from the archive's data, and it must be a plain one.
            const QString member = record->regularFilename();
            suffix = DataSupport::getSuffix(member);
            if (!record->filename.isEmpty()) {
                const QVariant read = ZipSupport().unarchiveFile(mArchive, member);
                if (read.type() != QVariant::ByteArray || !isPlainSuffix(suffix)) {
                    qWarning() << kSource << "a file is missing or unsafely named" << member;
                    return false;
                }
                bytes = read.toByteArray();
            }
            record->assignFilename(QString());
            record->assignSrcFilename(QString());
        }
        record->setId(newId);
        InsertTreeItemCommand::Register(type, folderId, -1, newId, record.release(), QString(), params);
        if (!bytes.isEmpty() && !addFile(type, newId, suffix, bytes))
            return false;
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
    }
    return true;
}

bool ImportExport::importAssets(QString *error)
{
    const QString failed = tr("Failed to import the exported file.");
    UndoRedo *undoRedo = UndoRedo::instance();
    if (mArchive.isEmpty() || !undoRedo)
        return fail(error, failed, "no archive was previewed");
    mImported.clear();
    remapNewRecords();
    undoRedo->beginSequence("import");
    importOperationKeys();
    bool done = importParticleImages() && importFontFiles();
    for (int type : importOrder()) {
        forExchangedType(type, [&](auto *kind) {
            done = done && importKind<std::remove_pointer_t<decltype(kind)>>(type);
        });
    }
    undoRedo->endSequence();
    // Only the step this import recorded is taken back, never an earlier edit.
    if (!done) {
        undoRedo->rollBackLastSequence();
        removeCreatedFiles();
        mImported.clear();
        reset();
        return fail(error, failed, "an item could not be added");
    }
    // The preview's decisions are spent: a second import would add the items again.
    mArchive.clear();
    mCreatedFiles.clear();
    return true;
}
