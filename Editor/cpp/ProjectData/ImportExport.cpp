#include "ImportExport.h"

#include "AnimationData.h"
#include "ObjectData.h"
#include "ProjectData.h"
#include "ResourceTreeClipboard.h"
#include "SceneData.h"
#include "TilesetData.h"
#include "tool/JsonWrapper.h"
#include "tool/ZipSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPair>

#include <algorithm>

namespace {

const char *const kSource = "cpp/ProjectData/ImportExport";

QString tr(const char *text)
{
    return QCoreApplication::translate("ImportExport", text);
}

// The exchanged kinds in the order of the archive's lists.
const QList<int> &exchangedTypes()
{
    static const QList<int> types { ProjectData::DataTypeScene, ProjectData::DataTypeTileset,
                                    ProjectData::DataTypeAnimation, ProjectData::DataTypeObject };
    return types;
}

template<class T>
QString itemTexts(const TreeDataTemplate<T> &collection, const QList<int> &idList)
{
    const QString array = ResourceTreeClipboard::copyText(collection, idList, "ImportExport::exportAssets");
    // "[ a, b ]" without its brackets; empty when an id names no item.
    return array.isEmpty() ? QString() : array.mid(2, array.size() - 4);
}

QString itemTexts(const ProjectData &project, int type, const QList<int> &idList)
{
    switch (type) {
    case ProjectData::DataTypeScene: return itemTexts(project.collection<SceneData>(), idList);
    case ProjectData::DataTypeTileset: return itemTexts(project.collection<TilesetData>(), idList);
    case ProjectData::DataTypeObject: return itemTexts(project.collection<ObjectData>(), idList);
    case ProjectData::DataTypeAnimation: return itemTexts(project.collection<AnimationData>(), idList);
    default: return QString();
    }
}

QList<int> pasteItems(ProjectData &project, int type, const QJsonArray &items)
{
    switch (type) {
    case ProjectData::DataTypeScene:
        return ResourceTreeClipboard::pasteArray(project.collection<SceneData>(), items, -1, QVariantMap());
    case ProjectData::DataTypeTileset:
        return ResourceTreeClipboard::pasteArray(project.collection<TilesetData>(), items, -1, QVariantMap());
    case ProjectData::DataTypeObject:
        return ResourceTreeClipboard::pasteArray(project.collection<ObjectData>(), items, -1, QVariantMap());
    case ProjectData::DataTypeAnimation:
        return ResourceTreeClipboard::pasteArray(project.collection<AnimationData>(), items, -1, QVariantMap());
    default: return {};
    }
}

// A member of the archive read as a JSON object; false when it is missing or not an object.
bool readObject(const ZipSupport &zip, const QString &path, const QString &name, QJsonObject *object)
{
    const QVariant bytes = zip.unarchiveFile(path, name);
    if (bytes.type() != QVariant::ByteArray)
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray());
    if (!document.isObject())
        return false;
    *object = document.object();
    return true;
}

bool fail(QString *error, const QString &text, const char *detail)
{
    qWarning() << kSource << detail;
    if (error)
        *error = text;
    return false;
}

} // namespace

const QString ImportExport::kSuffix = QStringLiteral(".tslexport");

QString ImportExport::listKey(int type)
{
    switch (type) {
    case ProjectData::DataTypeScene: return QStringLiteral("sceneList");
    case ProjectData::DataTypeTileset: return QStringLiteral("tilesetList");
    case ProjectData::DataTypeObject: return QStringLiteral("objectList");
    case ProjectData::DataTypeAnimation: return QStringLiteral("animationList");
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
    if (info.isSymLink() || (info.exists() && !info.isFile())) {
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

bool ImportExport::exportAssets(const ProjectData &project, int type, const QList<int> &idList, const QString &path,
                                const QString &title, const QString &author, const QString &description,
                                QString *error)
{
    const QString failed = tr("Failed to create a exported file.");
    const QString key = listKey(type);
    const QString archive = exportPath(path, error);
    if (archive.isEmpty())
        return false;
    if (key.isEmpty() || idList.isEmpty())
        return fail(error, failed, "nothing to export");
    const QString items = itemTexts(project, type, idList);
    if (items.isEmpty())
        return fail(error, failed, "an item is missing");
    // The archive replaces the file at the path only once it is complete.
    ZipSupport zip;
    if (!zip.create(archive) || !zip.archiveData("meta.json", metaJson(title, author, description))
        || !zip.archiveFolder("data/")
        || !zip.archiveData("data/asset.json", QString("{\"%1\":[%2]}").arg(key, items).toUtf8())
        || !zip.archiveData("data/digest.json", "{}") || !zip.close())
        return fail(error, failed, "the archive was not written");
    return true;
}

QList<int> ImportExport::importAssets(ProjectData &project, int type, const QString &path, QString *error)
{
    const QString archive = importPath(path, error);
    if (archive.isEmpty())
        return {};
    const QString failed = tr("Failed to import.");
    ZipSupport zip;
    QJsonObject meta;
    QJsonObject assets;
    QJsonObject digests;
    if (!readObject(zip, archive, "meta.json", &meta)) {
        fail(error, failed, "meta.json not found");
        return {};
    }
    for (const char *member : { "title", "author", "description" }) {
        if (!meta.value(member).isString()) {
            fail(error, failed, member);
            return {};
        }
    }
    if (!readObject(zip, archive, "data/asset.json", &assets)) {
        fail(error, failed, "data/asset.json not found");
        return {};
    }
    if (!readObject(zip, archive, "data/digest.json", &digests)) {
        fail(error, failed, "Failed to get digest.json");
        return {};
    }
    // Every list is read before anything is added, so a bad archive adds nothing.
    QList<QPair<int, QJsonArray>> lists;
    for (int kind : exchangedTypes()) {
        const QJsonValue list = assets.value(listKey(kind));
        if (list.isUndefined())
            continue;
        const QJsonArray items = list.toArray();
        if (!list.isArray()
            || std::any_of(items.begin(), items.end(), [](const QJsonValue &item) { return !item.isObject(); })) {
            fail(error, failed, "a list is not a list of items");
            return {};
        }
        lists.append({ kind, items });
    }
    QList<int> result;
    for (const auto &list : qAsConst(lists)) {
        const QList<int> ids = pasteItems(project, list.first, list.second);
        if (ids.size() != list.second.size()) {
            fail(error, failed, "an item could not be read");
            return {};
        }
        if (list.first == type)
            result = ids;
    }
    return result;
}
