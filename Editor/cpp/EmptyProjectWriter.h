#ifndef EMPTYPROJECTWRITER_H
#define EMPTYPROJECTWRITER_H

#include <QJsonObject>
#include <QString>
#include <QStringList>

// Writes the folder of a new project that starts from nothing: its subfolders, the built-in
// image fonts and auto-tile plug-in, "data/project.json", "data/digest.json" and the project
// file. It only writes files; the caller opens the project afterwards.
class EmptyProjectWriter
{
public:
    // The creation settings, a JSON object text; a missing member takes its default.
    EmptyProjectWriter(const QString &projectName, const QString &projectBasePath, const QString &settings);

    bool write();
    QString projectPath() const { return mProjectPath; }

    // The image fonts of a new project, in their order.
    static QStringList imageFontNames();
    // The resource names the new project's files are copied from.
    static QString fontPictureResource(const QString &fontName);
    static QString letterLayoutResource();
    static QString autoTilePluginResource();

private:
    bool makeFolders() const;
    bool copyResources() const;
    bool buildDocument(QString *text) const;
    bool fontListMember(QString *member) const;
    QString imageListMember() const;
    QString sceneListMember() const;
    QString pluginListMember() const;

    QString mProjectName;
    QString mProjectPath;
    QJsonObject mSettings;
};

#endif // EMPTYPROJECTWRITER_H
