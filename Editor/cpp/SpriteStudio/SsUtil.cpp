/*
 * Turns a SpriteStudio project on disk into a folder of files for the editor and a description of
 * its animations. The work runs in a fixed order: parse the project, copy the files it names, copy
 * the project file, run the converter on that copy, then describe the animations from the parsed
 * project. A failing stage ends the run at once and leaves the earlier copies in place. The
 * details go to the log, while the user gets one general error text.
 */
#include "SsUtil.h"

#include "SsProject.h"
#include "tool/DataSupport.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <set>

namespace {

const char *const kSource = "cpp/SpriteStudio/SsUtil";
const char *const kFunction = "loadAndCopySpriteStudioProject";
const char *const kShippedConverter = "/SpriteStudioConverter/win/Ss6Converter.exe";

// Copies a file the project names from its folder into the destination, once; a name that is
// not a plain file name beside the project is refused.
bool copyNamedFile(const QString &sourceFolder, const QString &destination, const QString &name, QStringList *assets)
{
    // The slash test also refuses a name in a subfolder, so the copy never needs a folder made in
    // the destination.
    if (name.isEmpty() || !DataSupport::isConfinedName(name) || name.contains('/')) {
        qWarning() << kFunction << __LINE__ << "refused a file name" << name;
        return false;
    }
    // A name listed twice, such as one image shared by two cell maps, is found here the second
    // time and passes without another copy or asset entry.
    if (QFileInfo::exists(destination + '/' + name))
        return true;
    // The name is listed before the copy is tried, so after a failure the list can hold a name
    // that has no file.
    assets->append(name);
    if (!QFile::copy(sourceFolder + '/' + name, destination + '/' + name)) {
        qDebug() << kSource << kFunction << __LINE__ << destination + '/' + name;
        return false;
    }
    return true;
}

QStringList names(const std::vector<std::string> &list)
{
    QStringList result;
    for (const std::string &name : list)
        result.append(QString::fromLocal8Bit(name.c_str()));
    return result;
}

// The converter's file and the temporary it writes first.
QStringList convertedFileNames(const QString &projectFile)
{
    // Cutting four characters keeps the dot, so hero.sspj becomes hero.ssbp; this relies on an
    // extension of four letters.
    const QString converted = DataSupport::getFileName(projectFile).chopped(4) + "ssbp";
    return { converted, converted + ".part" };
}

// The cell maps, animation packs, the cell maps' images and the effects, in that order. A name
// the converter writes would be replaced by it, or be gone once it ends.
bool copyProjectFiles(const SsProject &project, const QString &sourceFolder, const QString &destination,
                      const QStringList &converted, QStringList *assets)
{
    QStringList images;
    for (const SsCellMap &map : project.cellmapList)
        images.append(QString::fromLocal8Bit(map.imagePath.c_str()));
    for (const QString &name : names(project.cellmapNames) + names(project.animepackNames) + images
                                   + names(project.effectFileNames)) {
        if (converted.contains(name)) {
            qWarning() << kFunction << __LINE__ << "refused a file name the converter writes" << name;
            return false;
        }
        if (!copyNamedFile(sourceFolder, destination, name, assets))
            return false;
    }
    return true;
}

// Frames to 1/300 second.
int toTime300(int frame, int fps)
{
    // The product is taken in 64 bits so that a large frame number cannot overflow it, and the
    // division drops the fraction: frame 1 at 24 fps is 12.5 and gives 12.
    return static_cast<int>(static_cast<qint64>(frame) * 300 / fps);
}

// Every animation of every pack, in the project's order. The reader has refused an fps below 1.
QList<AnimOnlyData::AnimationInfoData> describeAnimations(const SsProject &project)
{
    QList<AnimOnlyData::AnimationInfoData> animations;
    for (const SsAnimePack &pack : project.animeList) {
        for (const SsAnimation &animation : pack.animeList) {
            const SsAnimationSettings &settings = animation.settings;
            AnimOnlyData::AnimationInfoData info;
            info.name = QString::fromLocal8Bit((pack.name + "/" + animation.name).c_str());
            // As long as the preview plays it before it starts again: frames 0 to the end frame.
            info.totalFrameCount = toTime300(settings.endFrame + 1, settings.fps);
            // A set sorts the times and merges the keys of different parts that fall on the same
            // one.
            std::set<int> times;
            for (const SsPartAnime &partAnime : animation.partAnimes) {
                for (const SsAttribute &attribute : partAnime.attributes) {
                    for (const SsKeyframe &key : attribute.keys) {
                        // Keys past the end frame are left out, because playing does not reach
                        // them.
                        if (key.time <= settings.endFrame)
                            times.insert(toTime300(key.time, settings.fps));
                    }
                }
            }
            info.keyframeList = QList<int>(times.begin(), times.end());
            info.imageWidth = static_cast<int>(settings.canvasSize.x);
            info.imageHeight = static_cast<int>(settings.canvasSize.y);
            // A pivot of 0 is the canvas centre: with a width of 200 it gives 100, and a pivot of
            // -0.5 gives 200.
            info.originX = static_cast<int>((0.5f - settings.pivot.x) * info.imageWidth);
            info.originY = static_cast<int>((0.5f - settings.pivot.y) * info.imageHeight);
            qDebug() << kSource << kFunction << __LINE__ << info.name << info.imageWidth << info.imageHeight;
            animations.append(info);
        }
    }
    return animations;
}

bool runConverter(const QString &converter, const QString &copy)
{
    // The path travels as an argument of its own: nothing of it reaches a shell.
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    qDebug() << kSource << kFunction << __LINE__ << converter << copy;
    process.start(converter, { copy }, QIODevice::ReadWrite);
    // Waits without a time limit, so the calling thread stands still until the converter ends.
    // False also covers a program that could not be started.
    const bool finished = process.waitForFinished(-1);
    qDebug() << kSource << kFunction << __LINE__ << "waitForFinished" << finished;
    if (!finished) {
        qWarning() << kFunction << __LINE__ << "Error in waitForFinished" << false;
        return false;
    }
    // The exit status is tested first because an exit code means something only after a normal
    // exit.
    if (process.exitStatus() != QProcess::NormalExit) {
        qWarning() << kFunction << __LINE__ << "SsConverter did exit abnormally." << process.exitStatus();
        return false;
    }
    if (process.exitCode() != 0) {
        qWarning() << kFunction << __LINE__ << "SsConverter did exit on error." << process.exitCode();
        return false;
    }
    return true;
}

} // namespace

QString spriteStudioConverterPath()
{
    return QCoreApplication::applicationDirPath() + kShippedConverter;
}

bool loadAndCopySpriteStudioProject(const QString &destination, const QString &projectFile,
                                    QList<AnimOnlyData::AnimationInfoData> *animations, QStringList *assets,
                                    QString *error)
{
    return loadAndCopySpriteStudioProject(spriteStudioConverterPath(), destination, projectFile, animations, assets,
                                          error);
}

bool loadAndCopySpriteStudioProject(const QString &converter, const QString &destination, const QString &projectFile,
                                    QList<AnimOnlyData::AnimationInfoData> *animations, QStringList *assets,
                                    QString *error)
{
    qDebug() << kSource << kFunction << __LINE__ << destination << projectFile;
    *error = QCoreApplication::translate("ProjectData", "Failed to load SpriteStudio project.");
    std::string reason;
    const std::unique_ptr<SsProject> project = loadSsProject(projectFile.toLocal8Bit().toStdString(), &reason);
    if (!project) {
        qDebug() << kSource << kFunction << __LINE__ << "failed to load" << projectFile
                 << QString::fromLocal8Bit(reason.c_str());
        return false;
    }
    // Part kinds that are kept but not drawn get a log line and do not fail the import.
    const QString undrawn = QString::fromLocal8Bit(ssUndrawnPartKinds(*project).c_str());
    if (!undrawn.isEmpty())
        qInfo() << kSource << kFunction << __LINE__ << projectFile << "keeps without drawing its parts of kind" << undrawn;
    const QString sourceFolder = QFileInfo(projectFile).path();
    const QStringList converted = convertedFileNames(projectFile);
    if (!copyProjectFiles(*project, sourceFolder, destination, converted, assets))
        return false;
    const QString copy = destination + '/' + DataSupport::getFileName(projectFile);
    // QFile::copy does not overwrite, so this fails when a file of that name is already in the
    // folder. The project file is not added to the asset list.
    if (!QFile::copy(projectFile, copy)) {
        qWarning() << kFunction << __LINE__ << "Failed to copy" << projectFile << copy;
        return false;
    }
    if (!runConverter(converter, copy))
        return false;
    // The first converted name is the finished file, not the temporary. The caller's animation
    // list is left untouched on the failing paths above.
    assets->append(converted.first());
    *animations = describeAnimations(*project);
    // The error text was set at the start so that an early return leaves it in place; success has
    // to empty it.
    error->clear();
    return true;
}
