#ifndef PROJECTTEMPORARIES_H
#define PROJECTTEMPORARIES_H

#include <QString>

// The editor's own temporary files in a project folder that a killed save left behind:
// the safe writes' "<file>.XXXXXX" of the project data, the project file and the digests,
// and the resource copies' "<file>.tmp" and "<file>.tmp2". A "<file>.tmp2" whose file is
// missing is the old file of a replacement that never finished: it takes its name back.
namespace ProjectTemporaries {

// The number of files removed or restored.
int removeStale(const QString &projectPath, const QString &projectFileName);

} // namespace ProjectTemporaries

#endif // PROJECTTEMPORARIES_H
