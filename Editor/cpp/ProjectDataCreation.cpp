#include "ProjectData.h"

#include "EmptyProjectWriter.h"

bool ProjectData::createProject(const QString &projectName, const QString &projectBasePath, const QString &settings)
{
    return EmptyProjectWriter(projectName, projectBasePath, settings).write();
}
