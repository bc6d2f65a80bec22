#include "ProjectData.h"

#include "tool/DataSupport.h"

bool ProjectData::copyResourceFile(const QString &srcPath, const QString &dstPath)
{
    // Records that share one file get copies of their own; after the first, each is one more
    // name of that copy. Files are only ever replaced whole, so the names never change together.
    const QString copied = mSavedResourceCopies.value(srcPath);
    if (!copied.isEmpty() && DataSupport::linkFile(copied, dstPath))
        return true;
    if (!DataSupport::copyFile(srcPath, dstPath))
        return false;
    mSavedResourceCopies.insert(srcPath, dstPath);
    return true;
}
