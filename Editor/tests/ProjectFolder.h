/*
 * Builds a throwaway project on disk for a test and gives access to its files by paths relative to
 * the project folder. The constructor makes the folder with its data subfolder inside a temporary
 * directory and writes the project file. Reads, writes and the JSON helpers then resolve their
 * paths through file(). The directory is deleted together with the object, so paths taken from it
 * must not be used afterwards.
 */
#ifndef PROJECTFOLDER_H
#define PROJECTFOLDER_H

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>

// A project folder made for one test: the project file, "data/project.json" and any files.
class ProjectFolder
{
public:
    explicit ProjectFolder(const QString &name = "Game")
        : mPath(mDir.path() + '/' + name)
    {
        QDir().mkpath(mPath + "/data");
        write("Game.tslproject", "TESAL 0.8.0");
    }

    QString path() const { return mPath; }
    QString file(const QString &relative) const { return mPath + '/' + relative; }
    QString projectFile() const { return file("Game.tslproject"); }
    QString base() const { return mDir.path(); }

    void write(const QString &relative, const QByteArray &bytes) const
    {
        // QFile does not create parent folders, so they are made first. Opening with WriteOnly
        // then truncates, so earlier contents are replaced.
        QDir().mkpath(QFileInfo(file(relative)).absolutePath());
        QFile out(file(relative));
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
    }

    QByteArray read(const QString &relative) const
    {
        QFile in(file(relative));
        in.open(QIODevice::ReadOnly);
        return in.readAll();
    }

    void writeJson(const QJsonObject &object) const
    {
        write("data/project.json", QJsonDocument(object).toJson());
    }

    // A file that is missing or does not parse gives an empty object.
    QJsonObject readJson() const { return QJsonDocument::fromJson(read("data/project.json")).object(); }

    // The smallest project data that loads: the three lists every project holds.
    static QJsonObject minimalJson()
    {
        return QJsonObject { { "version", "0.8.0" }, { "gameIcon", "" }, { "tileWidth", 16 }, { "tileHeight", 16 },
                             { "screenWidth", 640 }, { "screenHeight", 480 }, { "imageList", QJsonArray() },
                             { "tilesetList", QJsonArray() }, { "sceneList", QJsonArray() } };
    }

    // Copies a folder of the source tree, such as a sample project, into this folder.
    void copyFrom(const QString &source) const { copyTree(source, mPath); }

private:
    // Merges recursively: files in the target that have no counterpart in the source stay.
    static void copyTree(const QString &from, const QString &to)
    {
        for (const QFileInfo &entry : QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            const QString target = to + '/' + entry.fileName();
            if (entry.isDir()) {
                QDir().mkpath(target);
                copyTree(entry.filePath(), target);
            } else {
                // QFile::copy refuses to overwrite, so without the removal a sample's own
                // Game.tslproject would lose to the one the constructor wrote.
                QFile::remove(target);
                QFile::copy(entry.filePath(), target);
            }
        }
    }

    // Must stay declared before mPath, whose initializer calls mDir.path().
    QTemporaryDir mDir;
    QString mPath;
};

#endif // PROJECTFOLDER_H
