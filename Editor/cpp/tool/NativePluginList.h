#ifndef NATIVEPLUGINLIST_H
#define NATIVEPLUGINLIST_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// The native plug-ins of a project or game folder: the libraries of its "plugins/linux/" and the
// list "data/nativePlugins.json" that names each with the SHA-256 digest of its file. The runtime
// loads only the listed libraries whose files still have those digests.
class NativePluginList
{
public:
    static const QString kFolder;
    static const QString kListFile;

    // The plain file names of the folder's libraries, sorted.
    static QStringList names(const QString &folder);
    // Their paths.
    static QStringList paths(const QString &folder);
    // The list for those files of the folder; empty when one cannot be read.
    static QByteArray listJson(const QString &folder, const QStringList &names);
};

#endif // NATIVEPLUGINLIST_H
