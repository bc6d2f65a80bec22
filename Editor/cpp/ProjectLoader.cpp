#include "ProjectLoader.h"

#include "DigestTable.h"
#include "ProjectData.h"
#include "ProjectData/ObjectActionProgramSetting.h"
#include "ProjectData/AnimOnlyData.h"
#include "ProjectData/AnimParticleImageListData.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/BgmData.h"
#include "ProjectData/FontData.h"
#include "ProjectData/GameInformationData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/InputMappingData.h"
#include "ProjectData/MovieData.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/PlayerCharacterData.h"
#include "ProjectData/PluginData.h"
#include "ProjectData/RecordEdit.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/SceneOthersData.h"
#include "ProjectData/ScenePartData.h"
#include "ProjectData/SeData.h"
#include "ProjectData/SoundSettingData.h"
#include "ProjectData/SwitchData.h"
#include "ProjectData/TextData.h"
#include "ProjectData/TilesetData.h"
#include "ProjectData/TransitionFlowData.h"
#include "ProjectData/TransitionPortalData.h"
#include "ProjectData/VariableData.h"
#include "ProjectData/VoiceData.h"
#include "ProjectMigration.h"
#include "ProjectData/RecordJson.h"
#include "ProjectData/SystemSwitchVariable.h"
#include "SystemService.h"
#include "UndoRedo.h"
#include "quick/Gui.h"
#include "tool/DataSupport.h"
#include "tool/JsonWrapper.h"
#include "tool/SwitchVariableSupport.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>

namespace {

const char *const kSource = "cpp/ProjectLoader";

// Lists every project holds; the others may be absent.
const char *const kMandatoryLists[] = { "imageList", "tilesetList", "sceneList" };

// Lists whose records name files of the project folder.
const char *const kFileLists[] = { "imageList", "movieList", "bgmList", "seList", "voiceList", "animationOnlyList",
                                   "pluginList" };

// Of these, the lists whose records read their file through the reader that resolves links.
const QByteArray kCheckedFileLists[] = { "imageList", "movieList", "bgmList", "seList", "voiceList" };

const char *const kRecordLists[] = { "imageList", "fontList", "textList", "movieList", "bgmList", "seList",
                                     "voiceList", "variableList", "switchList", "animationOnlyList", "objectList",
                                     "animationList", "transitionPortalList", "pluginList", "tilesetList", "sceneList" };

const char *const kSettingMembers[] = {
    "version", "gameIcon", "gameIconSrcFilename", "gameType", "playerCount", "tileWidth", "tileHeight",
    "screenWidth", "screenHeight", "loadingSceneId", "screenSettings", "magnifyWindow", "windowMagnification",
    "displayMenuBar", "displayMousePointer", "screenEffectFlagList", "screenEffectValueList", "initialLocale",
    "inputMapping", "gameInformation", "soundSetting", "playerCharacter", "actionProgramSetting", "transitionFlow",
    "objectActionProgramSettings", "animParticleImageList",
};

// Each text names its context where it is written: lupdate would file it under the class
// (or a template's parameter) around the call, not the context asked here.
QString tr(const char *text)
{
    return QCoreApplication::translate("ProjectData", text);
}

// The nodes of a record tree, folders and their contents included.
int treeCount(const QJsonArray &nodes)
{
    int count = nodes.size();
    for (const QJsonValue &node : nodes) {
        if (node.toObject().value("folder").toBool())
            count += treeCount(node.toObject().value("children").toArray());
    }
    return count;
}

// Every id a record tree's nodes carry, folders' contents included, counting repeats.
void countNodeIds(const QJsonArray &nodes, QHash<int, int> *counts)
{
    for (const QJsonValue &value : nodes) {
        const QJsonObject node = value.toObject();
        (*counts)[node.value("id").toInt(-1)]++;
        countNodeIds(node.value("children").toArray(), counts);
    }
}

// The ids of the objects' own lists of one kind (objects inside folders included).
void countObjectListIds(const QJsonArray &objects, const char *list, QHash<int, int> *counts)
{
    for (const QJsonValue &value : objects) {
        const QJsonObject object = value.toObject();
        countNodeIds(object.value(list).toArray(), counts);
        countObjectListIds(object.value("children").toArray(), list, counts);
    }
}

// A folder that shares its id with another node (such as itself, inside) takes a free id:
// records are found by id, so the two would otherwise be read and written as one. Nothing
// refers to a folder, so the record keeps the id. The free id is free in the other lists of
// the id space too (shared, counted only once a folder needs a free id), so that no later
// repair has to move it again.
bool settleNodeFolderIds(QJsonArray *nodes, QHash<int, int> *counts, const std::function<const QHash<int, int> &()> &shared,
                         int firstId)
{
    bool changed = false;
    for (int i = 0; i < nodes->size(); i++) {
        QJsonObject node = nodes->at(i).toObject();
        bool nodeChanged = false;
        const int id = node.value("id").toInt(-1);
        if (node.value("folder").toBool() && counts->value(id) > 1) {
            const QHash<int, int> &elsewhere = shared();
            int free = firstId;
            while (counts->contains(free) || elsewhere.contains(free))
                free++;
            qWarning() << kSource << "ProjectLoader::settleFolderIds" << __LINE__ << "folder id" << id << "taken, now"
                       << free;
            (*counts)[id]--;
            (*counts)[free] = 1;
            node.insert("id", free);
            nodeChanged = true;
        }
        QJsonArray children = node.value("children").toArray();
        if (settleNodeFolderIds(&children, counts, shared, firstId)) {
            node.insert("children", children);
            nodeChanged = true;
        }
        if (nodeChanged) {
            (*nodes)[i] = node;
            changed = true;
        }
    }
    return changed;
}

// The flow of a project that has none: the start screen alone, which the game begins from.
QJsonObject defaultTransitionFlow()
{
    const QJsonObject startScreen = { { "id", 1 }, { "scene", true }, { "sceneMenuId", -1 },
                                      { "x", 8 }, { "y", 8 }, { "width", 64 }, { "height", 16 } };
    return { { "flowScreenList", QJsonArray { startScreen } }, { "flowLinkList", QJsonArray() },
             { "flowGroupList", QJsonArray() } };
}

} // namespace

namespace {

// The records of one list and the top nodes of their tree, held until every list has been read.
template<class T>
class LoadedList
{
public:
    LoadedList() = default;
    LoadedList(const LoadedList &) = delete;
    LoadedList &operator=(const LoadedList &) = delete;
    ~LoadedList() { qDeleteAll(records); }

    // False when an entry gives no record.
    bool read(const QJsonArray &entries)
    {
        for (const QJsonValue &entry : entries) {
            std::unique_ptr<TreeItem<T>> node(TreeItem<T>::createFromJson(JsonWrapper(entry), &records));
            if (!node)
                return false;
            roots.append(*node);
        }
        return true;
    }

    void moveInto(TreeDataTemplate<T> &collection)
    {
        collection.items.append(records);
        records.clear();
        collection.root.children.append(roots);
        roots.clear();
    }

    QList<T *> records;
    QList<TreeItem<T>> roots;
};

QJsonValue systemInitialValue(const VariableData *, double value)
{
    return value;
}

QJsonValue systemInitialValue(const SwitchData *, double value)
{
    return value != 0;
}

// The game sets these variables itself (player count and the players' object, instance
// and controller ids, the mouse position): their initial values are not the user's.
void setSystemReadOnly(VariableData *record)
{
    const int id = record->getId();
    record->setReadOnly((id >= 6 && id <= 10) || (id >= 14 && id <= 23));
}

// Built-in switches are all writable; the record does not keep the flag.
void setSystemReadOnly(SwitchData *)
{
}

// A built-in record that exists keeps its value and place and takes the current name; a
// missing one is made with its initial value and put at its place at the top of the tree.
template<class T>
void addSystemRecords(LoadedList<T> *list, const QVector<SystemSwitchVariable> &entries, int playerCount)
{
    for (int i = 0; i < entries.size(); i++) {
        const SystemSwitchVariable &entry = entries[i];
        const QString name = tr(entry.name);
        const int index = [&] {
            for (int k = 0; k < list->records.size(); k++) {
                if (list->records[k]->getId() == entry.id)
                    return k;
            }
            return -1;
        }();
        T *record = nullptr;
        if (index >= 0) {
            record = list->records[index];
            static_cast<NameData *>(record)->setName(name);
        } else {
            const double initialValue = std::is_same<T, VariableData>::value && entry.id == 6 ? playerCount
                                                                                            : entry.initialValue;
            const QJsonObject json = { { "id", entry.id }, { "name", name },
                                       { "initialValue", systemInitialValue(static_cast<T *>(nullptr), initialValue) },
                                       { "toBeSaved", true } };
            record = T::fromJson(JsonWrapper(json));
            list->records.append(record);
            TreeItem<T> node;
            node.id = entry.id;
            list->roots.insert(qMin(static_cast<int>(i), list->roots.size()), node);
        }
        record->preset = entry.id;
        setSystemReadOnly(record);
    }
}

// Every scene has a camera: one without gets a camera of the screen's size at the end of its parts.
void addMissingCamera(SceneData *scene, int screenWidth, int screenHeight)
{
    TreeDataTemplate<ScenePartData> &parts = scene->scenePartList;
    for (const ScenePartData *part : qAsConst(parts.items)) {
        if (part->partType == Gui::PartTypeOthers && part->others.othersType == Gui::OthersTypeCamera)
            return;
    }
    auto *camera = new ScenePartData();
    camera->id = parts.getUnusedId();
    camera->name = parts.getValidName(SceneOthersData::getTypeName(Gui::OthersTypeCamera));
    camera->partType = Gui::PartTypeOthers;
    camera->others.othersType = Gui::OthersTypeCamera;
    camera->others.camera.assignValue("x", 0.0);
    camera->others.camera.assignValue("y", 0.0);
    camera->others.camera.assignValue("width", double(screenWidth));
    camera->others.camera.assignValue("height", double(screenHeight));
    parts.appendData(camera);
    TreeItem<ScenePartData> node;
    node.id = camera->id;
    parts.root.children.append(node);
}

} // namespace

ProjectLoader::ProjectLoader(ProjectData *project)
    : mProject(project)
{
}

bool ProjectLoader::fail(const QString &error)
{
    mError = error;
    return false;
}

QString ProjectLoader::confinedPath(const QString &projectPath, const QString &path, bool resolveLinks)
{
    if (path.isEmpty())
        return path;
    const QString absolute = QDir::cleanPath(DataSupport::isAbsolutePath(path) ? path : projectPath + '/' + path);
    // A link inside the folder must not lead out of it either.
    const bool inside = resolveLinks ? RecordJson::isInside(absolute, projectPath)
                                     : absolute.startsWith(projectPath + '/');
    if (!inside) {
        qWarning() << kSource << "ProjectLoader::confinedPath" << __LINE__ << "refused outside the project" << path;
        return QString();
    }
    return absolute.mid(projectPath.size() + 1);
}

bool ProjectLoader::load(const QString &filename)
{
    qDebug() << kSource << "ProjectLoader::load" << __LINE__ << filename;
    const RecordEdit::Reading reading;
    if (!readProjectFile(filename))
        return false;
    mProjectPath = QFileInfo(filename).absolutePath();
    QJsonObject document;
    if (!readDocument(mProjectPath, &document) || !hasRequiredSettings(document))
        return false;
    const QString version = document.value("version").toString();
    // The steps are those of the file as it lies on disk, before migration drops records.
    const int maximum = progressMaximum(document);
    qDebug() << kSource << "ProjectLoader::load" << __LINE__ << "progress maximum" << maximum;
    ProjectMigration(version).run(&document);

    mProject->setProjectFilename(QFileInfo(filename).absoluteFilePath());
    confineResourcePaths(&document);
    settleFolderIds(&document);
    mProject->setProcessFileMax(maximum);
    mProject->setProcessFileCount(0);
    // Layers take the tile and screen sizes when they are read; set later, the sizes would
    // reach them as edits, after tiles outside the old size were left out.
    readLayoutSize(document);
    if (!readRecords(document))
        return false;
    for (const AnimOnlyData *resource : qAsConst(mProject->collection<AnimOnlyData>().items))
        mProject->adjustAnimOnlyReference(resource->getId());
    readSettings(document);
    keepUnknownMembers(document);
    mProject->switchSupport().construct();
    mProject->variableSupport().construct();
    mProject->addProcessFileCount();
    SystemService::updateRecentByCurrentProject();

    if (!mBackgroundJob && ProjectMigration::isDateForm(version) && version < "20171101") {
        for (const char *folder : { "fonts", "cache" }) {
            if (!QFileInfo(mProjectPath + '/' + folder).isDir())
                DataSupport::mkdir(mProjectPath + '/' + folder);
        }
    }
    // The migration's work on the document ran before any record was read; what it does on
    // the records follows the legacy folders.
    ProjectMigration(version).runOnRecords(mProject);
    mProject->addProcessFileCount();
    const QString pluginAlert = loadPlugins();
    if (!pluginAlert.isEmpty())
        mAlerts.append(pluginAlert);
    readDigests();
    UndoRedo::resetSavedFilename();
    mProject->addProcessFileCount();
    if (!mAlerts.isEmpty())
        emit mProject->invokeAlertRequested(mAlerts.join('\n'));
    replaceLegacyProjectFile(filename);
    return true;
}

bool ProjectLoader::hasRequiredSettings(const QJsonObject &document)
{
    if (!mBackgroundJob)
        return true;
    for (const char *member : { "gameIcon", "tileWidth", "tileHeight", "screenWidth", "screenHeight" }) {
        if (!document.contains(member))
            return fail(tr(QT_TRANSLATE_NOOP("ProjectData", "data/project.json holds no \"%1\"")).arg(member));
    }
    return true;
}

bool ProjectLoader::readProjectFile(const QString &filename)
{
    QByteArray bytes;
    if (!DataSupport::readFile(filename, bytes))
        return fail(tr(QT_TRANSLATE_NOOP("ProjectData", "the project file cannot be read")));
    const QString text = QString::fromUtf8(bytes);
    if (!text.startsWith(ProjectData::kApplicationName) && !text.startsWith("Pelvrin"))
        return fail(tr(QT_TRANSLATE_NOOP("ProjectData", "the file is no project file of this editor")));
    return true;
}

bool ProjectLoader::readDocument(const QString &projectPath, QJsonObject *document)
{
    QByteArray bytes;
    if (!DataSupport::readFile(projectPath + "/data/project.json", bytes))
        return fail(tr(QT_TRANSLATE_NOOP("ProjectData", "data/project.json cannot be read")));
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return fail(tr(QT_TRANSLATE_NOOP("ProjectData", "data/project.json is no valid JSON (%1 at offset %2)"))
                            .arg(parseError.errorString()).arg(parseError.offset));
    if (!json.isObject())
        return fail(tr(QT_TRANSLATE_NOOP("ProjectData", "data/project.json holds no JSON object")));
    *document = json.object();
    for (const char *list : kMandatoryLists) {
        if (!document->value(list).isArray())
            return fail(tr(QT_TRANSLATE_NOOP("ProjectData", "data/project.json has no list \"%1\"")).arg(list));
    }
    return true;
}

void ProjectLoader::settleFolderIds(QJsonObject *document)
{
    for (const char *list : kRecordLists) {
        QJsonArray nodes = document->value(list).toArray();
        QHash<int, int> counts;
        countNodeIds(nodes, &counts);
        // User switches and variables start at 2000, below lie the built-in ones; the objects'
        // own ones share their ids.
        const bool user = qstrcmp(list, "switchList") == 0 || qstrcmp(list, "variableList") == 0;
        QHash<int, int> shared;
        bool counted = !user;
        const auto sharedIds = [&]() -> const QHash<int, int> & {
            if (!counted)
                countObjectListIds(document->value("objectList").toArray(), list, &shared);
            counted = true;
            return shared;
        };
        if (settleNodeFolderIds(&nodes, &counts, sharedIds, user ? 2000 : 1))
            document->insert(list, nodes);
    }
}

void ProjectLoader::confineResourcePaths(QJsonObject *document) const
{
    // Each file is checked for links once, here or by its record's reader.
    const QString icon = document->value("gameIcon").toString();
    const QString confinedIcon = confinedPath(mProjectPath, icon, true);
    if (confinedIcon != icon)
        document->insert("gameIcon", confinedIcon);
    // Nodes are written back only when a path changed, so the document is not copied for nothing.
    std::function<bool(QJsonArray *, bool)> confineNodes = [&](QJsonArray *nodes, bool resolveLinks) {
        bool changedAny = false;
        for (int i = 0; i < nodes->size(); i++) {
            if (!nodes->at(i).isObject())
                continue;
            QJsonObject node = nodes->at(i).toObject();
            bool changed = false;
            const QJsonValue filename = node.value("filename");
            if (filename.isString()) {
                const QString confined = confinedPath(mProjectPath, filename.toString(), resolveLinks);
                if (confined != filename.toString()) {
                    node.insert("filename", confined);
                    changed = true;
                }
            }
            if (node.contains("assetFilenameList")) {
                QJsonArray assets = node.value("assetFilenameList").toArray();
                for (int k = 0; k < assets.size(); k++) {
                    // Part files lie in the resource's own folder.
                    const QString clean = QDir::cleanPath(assets[k].toString());
                    if (DataSupport::isAbsolutePath(clean) || clean == ".." || clean.startsWith("../")) {
                        qWarning() << kSource << "ProjectLoader::confineResourcePaths" << __LINE__ << "refused" << clean;
                        assets[k] = QString();
                        changed = true;
                    }
                }
                if (changed)
                    node.insert("assetFilenameList", assets);
            }
            if (node.contains("children")) {
                QJsonArray children = node.value("children").toArray();
                if (confineNodes(&children, resolveLinks)) {
                    node.insert("children", children);
                    changed = true;
                }
            }
            if (changed) {
                (*nodes)[i] = node;
                changedAny = true;
            }
        }
        return changedAny;
    };
    for (const char *list : kFileLists) {
        if (!document->contains(list))
            continue;
        QJsonArray nodes = document->value(list).toArray();
        // Records of files (images, movies, sounds) resolve links when they read their file.
        const bool readerResolves = std::find(std::begin(kCheckedFileLists), std::end(kCheckedFileLists),
                                              QByteArray(list)) != std::end(kCheckedFileLists);
        if (confineNodes(&nodes, !readerResolves))
            document->insert(list, nodes);
    }
}

int ProjectLoader::progressMaximum(const QJsonObject &document) const
{
    // One step per entry, one per group of lists and one per animation and plug-in for their
    // icons and scripts.
    int maximum = 7;
    for (const char *list : kRecordLists)
        maximum += document.value(list).toArray().size();
    return maximum + treeCount(document.value("animationList").toArray())
            + treeCount(document.value("pluginList").toArray());
}

bool ProjectLoader::readRecords(const QJsonObject &document)
{
    LoadedList<ImageData> images;
    LoadedList<FontData> fonts;
    LoadedList<TextData> texts;
    LoadedList<MovieData> movies;
    LoadedList<BgmData> bgms;
    LoadedList<SeData> ses;
    LoadedList<VoiceData> voices;
    LoadedList<VariableData> variables;
    LoadedList<SwitchData> switches;
    LoadedList<AnimOnlyData> animOnlys;
    LoadedList<ObjectData> objects;
    LoadedList<AnimationData> animations;
    LoadedList<TransitionPortalData> portals;
    LoadedList<PluginData> plugins;
    LoadedList<TilesetData> tilesets;
    LoadedList<SceneData> scenes;

    // A list of the wrong kind fails the load like a bad entry: read as empty, the next save would
    // write it empty.
    auto read = [&](auto &list, const char *member, const char *failure) {
        const QJsonValue value = document.value(member);
        if ((!value.isUndefined() && !value.isArray()) || !list.read(value.toArray())) {
            qWarning() << kSource << "ProjectLoader::readRecords" << __LINE__ << failure;
            return fail(tr(QT_TRANSLATE_NOOP("ProjectData", "data/project.json has an unreadable entry in \"%1\"")).arg(member));
        }
        for (int i = 0; i < list.roots.size(); i++)
            mProject->addProcessFileCount();
        return true;
    };
    const int playerCount = document.value("playerCount").toInt(1);
    mProject->addProcessFileCount();
    const bool ok = read(images, "imageList", "Failed to load image json")
            && read(fonts, "fontList", "Failed to load font json")
            && read(texts, "textList", "Failed to load text json")
            && read(movies, "movieList", "Failed to load movie json")
            && read(bgms, "bgmList", "Failed to load bgm json")
            && read(ses, "seList", "Failed to load se json")
            && read(voices, "voiceList", "Failed to load voice json")
            && read(variables, "variableList", "Failed to load variable json")
            && read(switches, "switchList", "Failed to load switch json")
            && read(animOnlys, "animationOnlyList", "Failed to load animation-only json")
            && read(objects, "objectList", "Failed to load object json")
            && read(animations, "animationList", "Failed to load animation json")
            && read(portals, "transitionPortalList", "Failed to load portal json")
            && read(plugins, "pluginList", "Failed to load plugin json")
            && read(tilesets, "tilesetList", "Failed to load tileset json")
            && read(scenes, "sceneList", "Failed to load scene json");
    if (!ok)
        return false;
    addSystemRecords(&variables, SystemSwitchVariable::variables(), playerCount);
    mProject->addProcessFileCount();
    addSystemRecords(&switches, SystemSwitchVariable::switches(), playerCount);
    mProject->addProcessFileCount();
    // The particle images' step: they are kept whole, present or not.
    mProject->addProcessFileCount();

    images.moveInto(mProject->collection<ImageData>());
    fonts.moveInto(mProject->collection<FontData>());
    texts.moveInto(mProject->collection<TextData>());
    movies.moveInto(mProject->collection<MovieData>());
    bgms.moveInto(mProject->collection<BgmData>());
    ses.moveInto(mProject->collection<SeData>());
    voices.moveInto(mProject->collection<VoiceData>());
    variables.moveInto(mProject->collection<VariableData>());
    switches.moveInto(mProject->collection<SwitchData>());
    animOnlys.moveInto(mProject->collection<AnimOnlyData>());
    objects.moveInto(mProject->collection<ObjectData>());
    animations.moveInto(mProject->collection<AnimationData>());
    for (AnimationData *animation : qAsConst(mProject->collection<AnimationData>().items)) {
        animation->loadIconFiles();
        mProject->addProcessFileCount();
    }
    portals.moveInto(mProject->collection<TransitionPortalData>());
    plugins.moveInto(mProject->collection<PluginData>());
    tilesets.moveInto(mProject->collection<TilesetData>());
    scenes.moveInto(mProject->collection<SceneData>());
    for (SceneData *scene : qAsConst(mProject->collection<SceneData>().items)) {
        addMissingCamera(scene, mProject->getScreenWidth(), mProject->getScreenHeight());
        scene->loadShrinkIcon();
    }
    return true;
}

void ProjectLoader::readLayoutSize(const QJsonObject &document)
{
    // Sizes that cannot tile a layer would divide by zero wherever tiles are counted.
    auto tileSize = [&](const char *member) {
        const QJsonValue value = document.value(member);
        if (value.isDouble() && value.toInt() >= 1)
            return value.toInt();
        qWarning() << kSource << "ProjectLoader::readLayoutSize" << __LINE__ << "no tile size, default taken" << member
                   << value << ProjectData::kDefaultTileSize;
        return ProjectData::kDefaultTileSize;
    };
    mProject->setTileWidth(tileSize("tileWidth"));
    mProject->setTileHeight(tileSize("tileHeight"));
    mProject->setScreenWidth(screenSize(document, "screenWidth", ProjectData::kDefaultScreenWidth));
    mProject->setScreenHeight(screenSize(document, "screenHeight", ProjectData::kDefaultScreenHeight));
}

// A screen size of no pixels would leave the layers no cells, and the next save would keep none
// of their tiles: the default is taken instead, and the user is told before anything is saved.
int ProjectLoader::screenSize(const QJsonObject &document, const char *member, int fallback)
{
    const QJsonValue value = document.value(member);
    if (value.isDouble() && value.toInt() >= 1)
        return value.toInt();
    qWarning() << kSource << "ProjectLoader::screenSize" << __LINE__ << "no screen size, default taken" << member
               << value << fallback;
    mAlerts.append(tr(QT_TRANSLATE_NOOP("ProjectData", "data/project.json holds no valid \"%1\": %2 is taken."))
                           .arg(member).arg(fallback));
    return fallback;
}

int ProjectLoader::gameType(const QJsonObject &document)
{
    const QJsonValue gameType = document.value("gameType");
    return gameType.isString() ? gameType.toString().toInt() : gameType.toInt(-1);
}

void ProjectLoader::readSettings(const QJsonObject &document)
{
    ProjectData *p = mProject;
    p->setGameIcon(p->projectFilePath(document.value("gameIcon").toString()));
    p->setGameIconSrcFilename(document.value("gameIconSrcFilename").toString());
    p->setGameType(gameType(document));
    // After the records: the count brings the player count variable and the start points into
    // step, assigned as read.
    p->setPlayerCount(document.value("playerCount").toInt(1));
    p->setLoadingSceneId(document.value("loadingSceneId").toInt(-1));
    p->setScreenSettings(document.value("screenSettings").toInt(1));
    p->setMagnifyWindow(document.value("magnifyWindow").toBool(false));
    p->setWindowMagnification(document.value("windowMagnification").toInt(2));
    p->setDisplayMenuBar(document.value("displayMenuBar").toBool(false));
    p->setDisplayMousePointer(document.value("displayMousePointer").toBool(false));
    const QJsonArray flags = document.value("screenEffectFlagList").toArray();
    const QJsonArray values = document.value("screenEffectValueList").toArray();
    for (int i = 0; i < ProjectData::kScreenEffectCount; i++) {
        p->setScreenEffectFlag(i, flags.at(i).toBool(false));
        p->setScreenEffectValue(i, values.at(i).toDouble(0.0));
    }
    p->setInitialLocale(document.contains("initialLocale") ? document.value("initialLocale").toString()
                                                           : SystemService::getLocale());

    // A setting that is absent or cannot be read leaves the defaults.
    p->actionProgramSetting() = ObjectActionProgramSetting();
    if (document.value("actionProgramSetting").isObject()) {
        std::unique_ptr<ObjectActionProgramSetting> setting(
                ObjectActionProgramSetting::fromJson(JsonWrapper(document.value("actionProgramSetting"))));
        if (setting)
            p->actionProgramSetting() = *setting;
    }
    p->animParticleImageList().clear();
    if (document.value("animParticleImageList").isArray()) {
        std::unique_ptr<AnimParticleImageListData> images(
                AnimParticleImageListData::fromJson(JsonWrapper(document.value("animParticleImageList"))));
        if (images)
            p->animParticleImageList() = *images;
    }
    // A record that cannot be read leaves the project's defaults.
    auto read = [&document](auto *record, const char *member) {
        using Record = std::remove_pointer_t<decltype(record)>;
        std::unique_ptr<Record> loaded(Record::fromJson(JsonWrapper(document.value(member))));
        if (loaded)
            *record = *loaded;
    };
    read(&p->gameInformationData(), "gameInformation");
    read(&p->soundSettingData(), "soundSetting");
    read(&p->playerCharacterData(), "playerCharacter");
    // Without the member (or with one that cannot be read) the project gets the default
    // mappings and no keys: the keys come back when the saved project is read again.
    std::unique_ptr<InputMappingData> mapping(
            document.contains("inputMapping") ? InputMappingData::fromJson(JsonWrapper(document.value("inputMapping")))
                                              : nullptr);
    if (mapping) {
        p->inputMappingData() = *mapping;
    } else {
        InputMappingData defaults;
        defaults.setDefaultInputMappingList();
        p->inputMappingData() = defaults;
    }
    const QJsonValue flow = document.value("transitionFlow");
    const std::unique_ptr<TransitionFlowData> loadedFlow(
            TransitionFlowData::fromProjectValue(flow.isUndefined() ? QJsonValue(defaultTransitionFlow()) : flow));
    p->transitionFlowData().assign(*loadedFlow);
}

void ProjectLoader::keepUnknownMembers(const QJsonObject &document)
{
    QStringList known;
    for (const char *member : kSettingMembers)
        known.append(member);
    for (const char *list : kRecordLists)
        known.append(list);
    mProject->keptMembers().read(JsonWrapper(document), known);
}

QString ProjectLoader::loadPlugins()
{
    // A background load asks on the interface thread, where the script engine lives.
    if (mBackgroundJob)
        return QString();
    return mProject->startPlugins();
}

void ProjectLoader::readDigests()
{
    QByteArray bytes;
    DigestTable &digests = mProject->digestTable();
    digests.clear();
    if (DataSupport::fileExists(mProjectPath + "/data/digest.json")
            && DataSupport::readFile(mProjectPath + "/data/digest.json", bytes))
        digests.readJson(bytes);
}

void ProjectLoader::replaceLegacyProjectFile(const QString &filename)
{
    if (!filename.endsWith(".zuvproject"))
        return;
    const QString current = filename.left(filename.size() - 10) + "tslproject";
    const QByteArray text = QString("%1 %2").arg(ProjectData::kApplicationName, ProjectData::kFormatVersion).toUtf8();
    if (DataSupport::writeFile(current, text))
        DataSupport::removeFile(filename);
}
