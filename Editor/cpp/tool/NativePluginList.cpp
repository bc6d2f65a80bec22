#include "NativePluginList.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

const QString NativePluginList::kFolder = QStringLiteral("plugins/linux/");
const QString NativePluginList::kListFile = QStringLiteral("data/nativePlugins.json");

QStringList NativePluginList::names(const QString &folder)
{
    return QDir(QDir(folder).filePath(kFolder)).entryList({ "*.so" }, QDir::Files | QDir::Readable, QDir::Name);
}

QStringList NativePluginList::paths(const QString &folder)
{
    QStringList paths;
    for (const QString &name : names(folder))
        paths.append(QDir(folder).filePath(kFolder + name));
    return paths;
}

QByteArray NativePluginList::listJson(const QString &folder, const QStringList &names)
{
    QJsonArray list;
    for (const QString &name : names) {
        QFile file(QDir(folder).filePath(kFolder + name));
        QCryptographicHash digest(QCryptographicHash::Sha256);
        if (!file.open(QIODevice::ReadOnly) || !digest.addData(&file))
            return QByteArray();
        list.append(QJsonObject { { "filename", name }, { "sha256", QString::fromLatin1(digest.result().toHex()) } });
    }
    return QJsonDocument(QJsonObject { { "nativePluginList", list } }).toJson(QJsonDocument::Compact);
}
