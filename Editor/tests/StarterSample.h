#ifndef STARTERSAMPLE_H
#define STARTERSAMPLE_H

#include <QString>

// The sample game that ships with the sources, to be copied into a test's own folder.
inline QString starterSampleFolder()
{
    return QStringLiteral(EDITOR_SOURCE_DIR "/../samples/Starter");
}

#endif // STARTERSAMPLE_H
