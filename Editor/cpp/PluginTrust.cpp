/*
 * Decides whether a project's plug-in scripts may run, by comparing SHA-256 digests of the scripts
 * with a JSON record kept for the project folder. A caller builds the map with digestsOf, asks
 * isTrusted, and once the user agrees passes a map to trust, which writes the record that later
 * isTrusted calls read. Both sides find the file through recordPath, so the folder key has to come
 * out the same when writing and when reading.
 */
#include "PluginTrust.h"

#include "EmptyProjectWriter.h"
#include "tool/DataSupport.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

const char *const kSource = "cpp/PluginTrust";

QString &storeFolderOverride()
{
    static QString folder;
    return folder;
}

QString sha256(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// Two spellings of one folder share one record.
QString folderKey(const QString &projectFolder)
{
    // canonicalFilePath is empty for a folder that does not exist; the cleaned path stands in
    // then.
    const QString canonical = QFileInfo(projectFolder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(projectFolder) : canonical;
}

} // namespace

QString PluginTrust::storeFolder()
{
    if (!storeFolderOverride().isEmpty())
        return storeFolderOverride();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/trustedPlugins";
}

void PluginTrust::setStoreFolder(const QString &folder)
{
    storeFolderOverride() = folder;
}

QString PluginTrust::recordPath(const QString &projectFolder)
{
    return storeFolder() + '/' + sha256(folderKey(projectFolder).toUtf8()) + ".json";
}

PluginTrust::Digests PluginTrust::digestsOf(const QStringList &scriptPaths)
{
    Digests digests;
    for (const QString &path : scriptPaths) {
        QByteArray bytes;
        // An unreadable file stays in the map with an empty digest, so that isTrusted refuses it
        // instead of overlooking it.
        digests.insert(path, DataSupport::readFile(path, bytes) ? sha256(bytes) : QString());
    }
    return digests;
}

bool PluginTrust::isBuiltIn(const QString &digest)
{
    // Read once per process. If the resource cannot be read this stays empty, and the emptiness
    // test below keeps an unreadable script from matching it.
    static const QString builtIn = [] {
        QByteArray bytes;
        return DataSupport::readFile(EmptyProjectWriter::autoTilePluginResource(), bytes) ? sha256(bytes) : QString();
    }();
    return !digest.isEmpty() && digest == builtIn;
}

bool PluginTrust::isTrusted(const QString &projectFolder, const Digests &digests)
{
    // An empty map leaves the flag true, so a project without scripts needs no record.
    bool onlyBuiltIn = true;
    for (const QString &digest : digests)
        onlyBuiltIn = onlyBuiltIn && isBuiltIn(digest);
    if (onlyBuiltIn)
        return true;
    QByteArray bytes;
    if (!DataSupport::readFile(recordPath(projectFolder), bytes))
        return false;
    const QJsonObject record = QJsonDocument::fromJson(bytes).object();
    if (record.value("folder").toString() != folderKey(projectFolder))
        return false;
    const QJsonObject stored = record.value("digests").toObject();
    // Equal sizes plus a match for each current path make the sets identical: a record of a and b
    // covers neither a alone nor a, b and c.
    if (stored.size() != digests.size())
        return false;
    for (auto it = digests.constBegin(); it != digests.constEnd(); ++it) {
        if (it.value().isEmpty() || stored.value(it.key()).toString() != it.value())
            return false;
    }
    return true;
}

bool PluginTrust::trust(const QString &projectFolder, const Digests &digests)
{
    if (!QFileInfo(storeFolder()).isDir() && !QDir().mkpath(storeFolder())) {
        qWarning() << kSource << "PluginTrust::trust" << __LINE__ << "cannot make" << storeFolder();
        return false;
    }
    QJsonObject stored;
    for (auto it = digests.constBegin(); it != digests.constEnd(); ++it)
        stored.insert(it.key(), it.value());
    const QJsonObject record { { "folder", folderKey(projectFolder) }, { "digests", stored } };
    // QSaveFile replaces the record at commit, so a failed write leaves the earlier one in place.
    QSaveFile file(recordPath(projectFolder));
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(record).toJson()) < 0 || !file.commit()) {
        qWarning() << kSource << "PluginTrust::trust" << __LINE__ << "cannot write" << file.fileName() << file.errorString();
        return false;
    }
    return true;
}
