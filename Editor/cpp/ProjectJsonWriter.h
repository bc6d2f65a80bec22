#ifndef PROJECTJSONWRITER_H
#define PROJECTJSONWRITER_H

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class ProjectData;

// Builds the text of "data/project.json" from the open project: the settings members by hand,
// each record list through its tree writer, the members no part of the editor knows, and last
// the settings that are written twice.
class ProjectJsonWriter
{
public:
    // Progress steps of one write of the project data, the files included.
    static constexpr int kProgressSteps = 22;

    ProjectJsonWriter(ProjectData *project, const QVariantMap &options);

    // The text in UTF-8, as it is parsed and stored.
    QByteArray writeUtf8() const;

private:
    QStringList settingsMembers() const;
    void writeLists(QByteArray *bytes) const;
    QStringList closingMembers() const;
    template<class T> void writeList(const char *name, const QVariantMap &options, QByteArray *bytes) const;

    ProjectData *mProject;
    bool mWithPreviewData;
    bool mScreenSettings;
    bool mExcludeUnused;
    bool mUseRegularFilename;
    // Plug-ins the user has not let run are written disabled (test play).
    bool mPluginsDisabled;
};

#endif // PROJECTJSONWRITER_H
