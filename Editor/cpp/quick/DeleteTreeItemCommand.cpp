#include "DeleteTreeItemCommand.h"

#include "ProjectData.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/BgmData.h"
#include "ProjectData/FontData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/MovieData.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/PluginData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/ScenePhysicsUpkeep.h"
#include "ProjectData/SeData.h"
#include "ProjectData/SwitchData.h"
#include "ProjectData/TextData.h"
#include "ProjectData/TilesetData.h"
#include "ProjectData/TransitionPortalData.h"
#include "ProjectData/VariableData.h"
#include "ProjectData/VoiceData.h"
#include "UndoRedo.h"
#include "quick/ReferrerListModel.h"
#include "tool/DataSupport.h"
#include "tool/SwitchVariableSupport.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <type_traits>

namespace {

const char kSource[] = "cpp/quick/DeleteTreeItemCommand.cpp";

template<class T> using Kind = std::remove_pointer_t<T>;

// A path with "..", "." and symbolic links resolved; for a missing file its folder is resolved.
QString resolvedPath(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists())
        return info.canonicalFilePath();
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QString() : folder + '/' + info.fileName();
}

// Only files inside the project folder are ever queued for deletion.
bool isInsideProject(const QString &path)
{
    if (path.isEmpty())
        return false;
    ProjectData *project = ProjectData::instance();
    const QString root = QFileInfo(project->getProjectPath()).canonicalFilePath();
    const QString resolved = resolvedPath(project->projectFilePath(path));
    return !root.isEmpty() && resolved.startsWith(root + '/');
}

template<class T> QString fileOf(const T *record)
{
    if constexpr (std::is_same_v<T, ImageData> || std::is_same_v<T, PluginData> || std::is_same_v<T, AnimOnlyData>)
        return record->filename;
    return QString();
}

// The items to delete: each given id once, none below another given one, only ids in the tree.
template<class T> QList<int> topIdList(TreeDataTemplate<T> *list, const QList<int> &idList)
{
    QList<int> result;
    for (int id : idList) {
        if (result.contains(id) || !list->root.find(id) || id < 0)
            continue;
        result.append(id);
    }
    for (int i = result.count() - 1; i >= 0; i--) {
        for (int other : result) {
            TreeItem<T> *node = list->root.find(other);
            if (other != result[i] && node && node->find(result[i])) {
                result.removeAt(i);
                break;
            }
        }
    }
    return result;
}

// Children before their folder, depth first.
template<class T> void expand(const TreeItem<T> &node, QList<int> *allIdList)
{
    for (const TreeItem<T> &child : node.children)
        expand(child, allIdList);
    allIdList->append(node.id);
}

template<class T> void clearFile(T *record)
{
    if constexpr (std::is_same_v<T, ImageData>)
        record->changeImage(QString());
    else if constexpr (std::is_same_v<T, MovieData>)
        record->changeMovie(QString());
    else if constexpr (std::is_base_of_v<SoundData, T>)
        record->changeSound(QString());
    else if constexpr (std::is_same_v<T, AnimOnlyData>)
        record->changeAnimOnly(QString());
}

template<class T> void removeReference(int id, const QVariantMap &params)
{
    const int owner = treeKeyParams(ProjectData::DataTypeVariable, params).toInt();
    if constexpr (std::is_same_v<T, SceneData>) ReferrerListModel::removeSceneReference(id);
    else if constexpr (std::is_same_v<T, TilesetData>) ReferrerListModel::removeTilesetReference(id);
    else if constexpr (std::is_same_v<T, ImageData>) ReferrerListModel::removeImageReference(id);
    else if constexpr (std::is_same_v<T, FontData>) ReferrerListModel::removeFontReference(id);
    else if constexpr (std::is_same_v<T, TextData>) ReferrerListModel::removeTextReference(id);
    else if constexpr (std::is_same_v<T, MovieData>) ReferrerListModel::removeMovieReference(id);
    else if constexpr (std::is_same_v<T, BgmData>) ReferrerListModel::removeBgmReference(id);
    else if constexpr (std::is_same_v<T, SeData>) ReferrerListModel::removeSeReference(id);
    else if constexpr (std::is_same_v<T, VoiceData>) ReferrerListModel::removeVoiceReference(id);
    else if constexpr (std::is_same_v<T, VariableData>) ReferrerListModel::removeVariableReference(owner, id);
    else if constexpr (std::is_same_v<T, SwitchData>) ReferrerListModel::removeSwitchReference(owner, id);
    else if constexpr (std::is_same_v<T, AnimOnlyData>) ReferrerListModel::removeAnimOnlyReference(id);
    else if constexpr (std::is_same_v<T, ObjectData>) ReferrerListModel::removeObjectReference(id);
    else if constexpr (std::is_same_v<T, AnimationData>) ReferrerListModel::removeAnimationReference(id);
    else if constexpr (std::is_same_v<T, ScenePartData>) ReferrerListModel::removeScenePartReference(id, params);
    else if constexpr (std::is_same_v<T, TransitionPortalData>) ReferrerListModel::removePortalReference(id);
    else if constexpr (std::is_same_v<T, PluginData>) ReferrerListModel::removePluginReference(id);
}

// Switches and variables, folders included, leave the project's name and id tables while deleted.
template<class T> void unregisterName(const T *record)
{
    if constexpr (std::is_same_v<T, SwitchData>)
        ProjectData::instance()->switchSupport().unregisterNameId(record->getName(), record->getId());
    else if constexpr (std::is_same_v<T, VariableData>)
        ProjectData::instance()->variableSupport().unregisterNameId(record->getName(), record->getId());
}

template<class T> void registerName(const T *record)
{
    if constexpr (std::is_same_v<T, SwitchData>)
        ProjectData::instance()->switchSupport().registerNameId(record->getName(), record->getId());
    else if constexpr (std::is_same_v<T, VariableData>)
        ProjectData::instance()->variableSupport().registerNameId(record->getName(), record->getId());
}

} // namespace

DeleteTreeItemCommand::DeleteTreeItemCommand(int dataType, const QList<int> &idList, const QString &jumpLink,
                                             const QVariantMap &params)
    : mDataType(dataType)
    , mIdList(idList)
    , mJumpLinkJson(jumpLink)
    , mParams(params)
{
    setText(QString("DeleteTreeItemCommand(%1, %2)").arg(dataType).arg(
        QString("(%1)").arg(DataSupport::getStringList(idList).join(", "))));
}

DeleteTreeItemCommand::~DeleteTreeItemCommand()
{
    if (!mUndone && !mTemporaryDir.isEmpty())
        DataSupport::rmdir(mTemporaryDir);
    for (const Entry &entry : qAsConst(mEntries))
        delete entry.record;
}

QVariant DeleteTreeItemCommand::Register(int dataType, const QList<int> &idList, const QString &jumpLink,
                                         const QVariantMap &params)
{
    if (dataType < 0 || dataType >= ProjectData::DataTypeMax) {
        qWarning() << kSource << "DeleteTreeItemCommand::Register" << __LINE__ << "Bad mDataType" << dataType;
        return QCoreApplication::translate("ProjectData", "The items could not be deleted.");
    }
    // Made before any edit, so that a failure leaves the project as it was.
    QString temporaryDir;
    if (dataType == ProjectData::DataTypeImage) {
        temporaryDir = UndoRedo::instance()->createTemporaryDir();
        if (temporaryDir.isEmpty())
            return QCoreApplication::translate("ImageData", "Failed to change images");
    }
    auto *command = new DeleteTreeItemCommand(dataType, idList, jumpLink, params);
    command->mTemporaryDir = temporaryDir;
    ProjectData::forDataType(dataType, [&](auto *kind) {
        RegisterT<Kind<decltype(kind)>>(dataType, idList, params, &command->mAllIdList, &command->mFiles,
                                        &command->mDigests);
    });
    UndoRedo::instance()->addCommand(command);
    return true;
}

template<class T>
void DeleteTreeItemCommand::RegisterT(int dataType, const QList<int> &idList, const QVariantMap &params,
                                      QList<int> *allIdList, QStringList *files,
                                      QList<QPair<QString, DigestTable::Entry>> *digests)
{
    ProjectData *project = ProjectData::instance();
    TreeDataTemplate<T> *list = project->ownerTreeData<T>(dataType, params);
    if (!list)
        return;
    const QList<int> ids = topIdList(list, idList);
    // An animation-only resource's digest is taken while its record still names the file.
    if constexpr (std::is_same_v<T, AnimOnlyData>) {
        QList<int> expanded;
        for (int id : ids)
            expand(*list->root.find(id), &expanded);
        for (int id : qAsConst(expanded)) {
            const T *record = list->getData(id);
            const QString path = record ? project->projectFilePath(fileOf(record)) : QString();
            if (record && project->digestTable().contains(path))
                digests->append({ path, project->digestTable().entry(path) });
        }
    }
    for (int id : ids) {
        T *record = list->getData(id);
        if (record && !list->isFolderOrAbsent(id))
            clearFile(record);
    }
    // The placed instances' own copies of an object's layout go before its parts do, once.
    if constexpr (std::is_same_v<T, ScenePartData>) {
        const int objectId = params.value("objectId", -1).toInt();
        if (objectId >= 0)
            ScenePhysicsUpkeep::clearSceneObjectPhysicsPartHash(objectId);
    }
    for (int id : ids)
        expand(*list->root.find(id), allIdList);
    for (int id : qAsConst(*allIdList)) {
        if constexpr (std::is_same_v<T, ImageData> || std::is_same_v<T, PluginData>) {
            const T *record = list->getData(id);
            const QString file = record ? fileOf(record) : QString();
            if (isInsideProject(file))
                files->append(file);
        }
        removeReference<T>(id, params);
    }
    if constexpr (std::is_same_v<T, ScenePartData>)
        ReferrerListModel::releaseSingleTargets(*allIdList, params);
}

void DeleteTreeItemCommand::redo()
{
    ProjectData *project = ProjectData::instance();
    // A plug-in stops while its record is still there.
    if (mDataType == ProjectData::DataTypePlugin) {
        for (int id : qAsConst(mAllIdList))
            project->unloadPlugin(id);
    }
    if (!ProjectData::forDataType(mDataType, [this](auto *kind) { redoT<Kind<decltype(kind)>>(); }))
        qWarning() << kSource << "DeleteTreeItemCommand::redo" << __LINE__ << "Bad mDataType" << mDataType;
    queueFiles();
    for (const auto &digest : qAsConst(mDigests))
        project->removeDigest(digest.first);
    // The deleted items are gone: the link shows where they were.
    UndoRedo::showRedoJumpLink(&mFirstRedo, ProjectData::linkWithoutItems(mJumpLinkJson, mDataType, mIdList));
    mUndone = false;
}

void DeleteTreeItemCommand::undo()
{
    if (!ProjectData::forDataType(mDataType, [this](auto *kind) { undoT<Kind<decltype(kind)>>(); }))
        qWarning() << kSource << "DeleteTreeItemCommand::undo" << __LINE__ << "Bad mDataType" << mDataType;
    withdrawFiles();
    ProjectData *project = ProjectData::instance();
    for (const auto &digest : qAsConst(mDigests))
        project->digestTable().restore(digest.first, digest.second);
    if (!mDigests.isEmpty())
        project->saveDigest();
    UndoRedo::showJumpLink(mJumpLinkJson);
    mUndone = true;
}

template<class T>
void DeleteTreeItemCommand::redoT()
{
    TreeDataTemplate<T> *list = ProjectData::instance()->ownerTreeData<T>(mDataType, mParams);
    if (!list)
        return;
    if (mEntries.isEmpty()) {
        for (int id : qAsConst(mAllIdList)) {
            Entry entry;
            entry.id = id;
            mEntries.append(entry);
        }
    }
    for (Entry &entry : mEntries) {
        int index = -1;
        TreeItem<T> *parent = list->root.getParent(entry.id, &index);
        if (!parent || entry.taken) {
            qWarning() << kSource << "DeleteTreeItemCommand::redoT" << __LINE__ << "item not found" << entry.id;
            continue;
        }
        entry.folder = parent->takeAt(index).folder;
        entry.parentId = parent->id;
        entry.childIndex = index;
        entry.dataIndex = list->getDataIndex(entry.id);
        if (entry.dataIndex >= 0) {
            T *record = list->items.takeAt(entry.dataIndex);
            unregisterName(record);
            entry.record = record;
        }
        entry.taken = true;
    }
}

template<class T>
void DeleteTreeItemCommand::undoT()
{
    TreeDataTemplate<T> *list = ProjectData::instance()->ownerTreeData<T>(mDataType, mParams);
    if (!list)
        return;
    for (int i = mEntries.count() - 1; i >= 0; i--) {
        Entry &entry = mEntries[i];
        if (!entry.taken)
            continue;
        TreeItem<T> *parent = list->root.find(entry.parentId);
        if (!parent) {
            qWarning() << kSource << "DeleteTreeItemCommand::undoT" << __LINE__ << "treeItem of id not found"
                       << entry.parentId;
            break;
        }
        TreeItem<T> node;
        node.id = entry.id;
        node.folder = entry.folder;
        parent->children.insert(qBound(0, entry.childIndex, parent->children.count()), node);
        if (entry.record) {
            T *record = static_cast<T *>(entry.record);
            list->items.insert(qBound(0, entry.dataIndex, list->items.count()), record);
            registerName(record);
            entry.record = nullptr;
        }
        entry.taken = false;
    }
    if (mDataType == ProjectData::DataTypePlugin) {
        for (const Entry &entry : qAsConst(mEntries)) {
            if (!entry.taken)
                reloadPlugin(entry.id);
        }
    }
}

// Queues the items' files and their saved files, remembering only what was not queued
// before, so that undo withdraws exactly what this command added.
void DeleteTreeItemCommand::queueFiles()
{
    QStringList names = mFiles;
    for (int id : qAsConst(mAllIdList)) {
        switch (mDataType) {
        case ProjectData::DataTypeImage:
        case ProjectData::DataTypeMovie:
        case ProjectData::DataTypeBgm:
        case ProjectData::DataTypeSe:
        case ProjectData::DataTypeVoice:
            names.append(UndoRedo::getSavedFilename(mDataType, id));
            break;
        case ProjectData::DataTypeAnimOnly:
        case ProjectData::DataTypePlugin:
            names += UndoRedo::getSavedFilenameList(mDataType, id);
            break;
        default:
            break;
        }
    }
    const QSet<QString> queued = UndoRedo::getRemoveFilenames();
    mQueuedFiles.clear();
    for (const QString &name : qAsConst(names)) {
        if (!name.isEmpty() && !queued.contains(name)) {
            UndoRedo::addRemoveFilename(name);
            mQueuedFiles.insert(name);
        }
    }
}

void DeleteTreeItemCommand::withdrawFiles()
{
    for (const QString &name : qAsConst(mQueuedFiles))
        UndoRedo::deleteRemoveFilename(name);
    mQueuedFiles.clear();
}

// A plug-in comes back from the script its record names: after an unsaved change that is
// the undo work copy or the user's chosen file; the compiled ".js" beside a CoffeeScript source.
void DeleteTreeItemCommand::reloadPlugin(int id) const
{
    ProjectData *project = ProjectData::instance();
    const PluginData *plugin = project->collection<PluginData>().getData(id);
    QString filename = plugin ? plugin->filename : QString();
    if (DataSupport::getSuffix(filename) == QLatin1String("coffee"))
        filename = DataSupport::changeSuffix(filename, "js");
    QByteArray bytes;
    // The plug-ins of a project the user has not trusted stay idle.
    if (project->pluginsIdle() || filename.isEmpty() || !DataSupport::readFile(project->projectFilePath(filename), bytes)) {
        project->unloadPlugin(id);
        return;
    }
    project->loadPlugin(QString::fromUtf8(bytes), id);
}
