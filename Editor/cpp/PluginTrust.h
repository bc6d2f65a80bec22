#ifndef PLUGINTRUST_H
#define PLUGINTRUST_H

#include <QMap>
#include <QString>

// The user's word that a project's plug-ins may run. Plug-ins are code from outside the
// editor: none is evaluated until the user trusts the project as it is now. The record is
// per user and per project folder and names the SHA-256 digest of every enabled plug-in's
// script, so that a changed script asks again. The editor's own built-in plug-in needs no word.
class PluginTrust
{
public:
    // Script path (as given) to the hex SHA-256 of its content; empty for an unreadable file.
    using Digests = QMap<QString, QString>;

    static Digests digestsOf(const QStringList &scriptPaths);
    static bool isTrusted(const QString &projectFolder, const Digests &digests);
    // Records the digests for the folder; false when the record could not be written.
    static bool trust(const QString &projectFolder, const Digests &digests);

    // Where the records live: one file per project folder below this folder.
    static QString storeFolder();
    static void setStoreFolder(const QString &folder);

private:
    static QString recordPath(const QString &projectFolder);
    static bool isBuiltIn(const QString &digest);
};

#endif // PLUGINTRUST_H
