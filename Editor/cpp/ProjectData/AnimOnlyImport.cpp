/*
 * Takes a chosen file into the "new" side of a swap folder and fills in what the record will need:
 * file name, animations and assets. bringIn picks the way by file type: a GIF is measured by
 * readGif and copied, a SpriteStudio project goes through its loader, which copies and converts
 * it, and a JSON file is copied into the subfolder. A failure gives false with an error text,
 * which the loader sets itself in the SpriteStudio case.
 */
#include "AnimOnlyImport.h"

#include "ProjectData.h"
#include "SpriteStudio/SsUtil.h"
#include "tool/DataSupport.h"

#include <QDebug>
#include <QImage>
#include <QImageReader>

namespace {

const char *const kSource = "cpp/ProjectData/AnimOnlyImport";
// The record's own warnings name the record's source.
const char *const kRecordSource = "..\\Editor\\cpp\\ProjectData\\AnimOnlyData";
const char *const kFunction = "ModifyAnimOnlyDataCommand::RegisterChangeAnimOnly";

// Milliseconds to 1/300 second, as the runtime counts.
int toFrames300(int milliseconds)
{
    // Adding 3 before the multiplication makes the integer division round up: 17 ms is 5.1 units
    // and gives 60 / 10 = 6, while 100 ms gives 309 / 10 = 30 and 0 stays 0.
    return ((milliseconds + 3) * 3) / 10;
}

bool failed(QString *error)
{
    *error = AnimOnlyData::tr("Failed to change animOnly");
    return false;
}

bool copyWithDigest(const QString &from, const QString &to)
{
    if (!DataSupport::copyFile(from, to))
        return false;
    if (ProjectData *project = ProjectData::instance())
        project->copyDigest(from, to);
    return true;
}

} // namespace

bool AnimOnlyImport::readGif(const QString &path, AnimOnlyData::AnimationInfoData *info)
{
    // The reader gives each frame's own delay as stored; a player may stretch delays of 0.
    QImageReader reader(path, "gif");
    QImage frame;
    if (!reader.canRead() || !reader.read(&frame))
        return false;
    info->name = ProjectData::tr("default");
    info->keyframeList = { 0 };
    // Milliseconds are summed and converted when a start is stored. Delays of 100, 100 and 50 ms
    // give starts 0, 30 and 60 and a total of 75.
    int total = qMax(0, reader.nextImageDelay());
    QSize size = frame.size();
    while (reader.canRead() && reader.read(&frame)) {
        info->keyframeList.append(toFrames300(total));
        total += qMax(0, reader.nextImageDelay());
        size = frame.size();
    }
    // A GIF whose delays are all 0, such as a still picture, has no length and is refused.
    if (total == 0)
        return false;
    info->totalFrameCount = toFrames300(total);
    info->imageWidth = size.width();
    info->imageHeight = size.height();
    qDebug() << kSource << "AnimOnlyImport::readGif" << __LINE__ << info->imageWidth << info->imageHeight;
    return true;
}

bool AnimOnlyImport::bringIn(const QString &path, const QString &folder, AnimOnlyFileSwap::Side *side, QString *error)
{
    const int type = AnimOnlyData::fileType(path);
    const QString suffix = DataSupport::getSuffix(path);
    // Lists from an earlier use of the side would otherwise stay beside the new file; a JSON file
    // leaves both empty.
    side->animations.clear();
    side->assets.clear();
    if (type == AnimOnlyData::FileGif) {
        AnimOnlyData::AnimationInfoData info;
        if (!readGif(path, &info)) {
            qWarning() << kRecordSource << kFunction << __LINE__ << "Failed to load as an animated GIF";
            return failed(error);
        }
        side->animations = { info };
        side->filename = folder + "/new." + suffix;
    } else if (type == AnimOnlyData::FileSpriteStudio || type == AnimOnlyData::FileJson) {
        if (!DataSupport::mkdir(folder + "/new"))
            return failed(error);
        side->filename = folder + "/new/" + DataSupport::getFileName(path);
    } else {
        qWarning() << kRecordSource << kFunction << __LINE__ << "Unknown animation" << path;
        return failed(error);
    }
    // A SpriteStudio project is copied with the files it names into the empty folder and
    // converted there.
    if (type == AnimOnlyData::FileSpriteStudio) {
        if (!loadAndCopySpriteStudioProject(folder + "/new", path, &side->animations, &side->assets, error)) {
            qWarning() << kRecordSource << kFunction << __LINE__ << "Failed to load and copy a SpriteStudio project";
            side->filename.clear();
            return false;
        }
        if (ProjectData *project = ProjectData::instance())
            project->copyDigest(path, side->filename);
        return true;
    }
    if (!copyWithDigest(path, side->filename)) {
        side->filename.clear();
        return failed(error);
    }
    return true;
}
