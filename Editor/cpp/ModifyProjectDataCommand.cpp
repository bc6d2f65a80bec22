/*
 * Applies one project setting as an undoable step, and for the game icon also looks after copies
 * of the image files. Register pushes a plain change at once, while RegisterChangeGameIconImage
 * first fills a temporary folder with the copies and pushes afterwards. redo and undo branch on
 * isGameIconChange: a plain setting goes through apply, the icon through setGameIconPath. The old
 * value of a plain setting is taken during redo, that of the icon already at registration. The
 * destructor ends the life of the copies.
 */
#include "ModifyProjectDataCommand.h"

#include "ProjectData.h"
#include "UndoRedo.h"
#include "tool/DataSupport.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QStringList>

#include <memory>

namespace {

const char *const kSource = "cpp/ModifyProjectDataCommand";
const char *const kGameIconChange = "changeGameIcon";

// Gives the readable part of the command text: a target holding just "target" = "title" becomes
// "target:title". Key and value go into one arg call, so a "%1" inside either is not replaced
// again.
QString targetText(const PropertyHash &target)
{
    QStringList entries;
    for (auto it = target.cbegin(); it != target.cend(); ++it)
        entries.append(QString("%1:%2").arg(it.key(), it.value().toString()));
    return entries.join(':');
}

} // namespace

ModifyProjectDataCommand::ModifyProjectDataCommand(const PropertyHash &target, const QVariant &value,
                                                   const QString &jumpLink)
    : QUndoCommand(QString("ModifyProjectDataCommand(%1, %2)").arg(targetText(target), value.toString()))
    , mValue(value)
    , mTarget(target)
    , mJumpLink(jumpLink)
{
}

// The icon copies go with the command, except the one the project still uses.
ModifyProjectDataCommand::~ModifyProjectDataCommand()
{
    // Empty for a plain setting and after abandonIconChange; then there is nothing on disk to
    // clear.
    if (mTemporaryDir.isEmpty())
        return;
    const ProjectData *project = ProjectData::instance();
    // Without a project this path is empty and matches neither copy, so the copies and the folder
    // are removed.
    const QString currentIcon = project ? project->getGameIcon() : QString();
    bool inUse = false;
    if (!mLastIconCopy.isEmpty()) {
        inUse = mLastIconCopy == currentIcon;
        if (!inUse)
            removeIconCopy(mLastIconCopy);
    }
    if (!mNewIconCopy.isEmpty()) {
        inUse = inUse || mNewIconCopy == currentIcon;
        if (mNewIconCopy != currentIcon)
            removeIconCopy(mNewIconCopy);
    }
    // One copy in use is enough to keep the folder, since rmdir would take that file with it.
    if (!inUse)
        DataSupport::rmdir(mTemporaryDir);
}

void ModifyProjectDataCommand::Register(const PropertyHash &target, const QVariant &value, const QString &jumpLink)
{
    UndoRedo::instance()->addCommand(new ModifyProjectDataCommand(target, value, jumpLink));
}

QVariant ModifyProjectDataCommand::RegisterChangeGameIconImage(const QString &srcFilename, const QString &jumpLink)
{
    qDebug() << kSource << "ModifyProjectDataCommand::RegisterChangeGameIconImage" << __LINE__ << srcFilename;
    UndoRedo *undoRedo = UndoRedo::instance();
    const ProjectData *project = ProjectData::instance();
    const QString folder = undoRedo && project ? undoRedo->createTemporaryDir() : QString();
    if (folder.isEmpty())
        return UndoRedo::tr("Failed to change gameIcon");

    const QString suffix = DataSupport::getSuffix(srcFilename);
    // The value passed here shows up in the command text only, because the icon branches of redo
    // and undo work with the copies. For "a.jpg" it ends in "/img/gameIcon.jpg".
    auto command = std::make_unique<ModifyProjectDataCommand>(
            PropertyHash("target", kGameIconChange), project->getProjectPath() + "/img/gameIcon." + suffix, jumpLink);
    // Set before the first copy is tried, so that abandonIconChange knows which folder to delete
    // when copyIcon fails.
    command->mTemporaryDir = folder;
    const QString currentIcon = project->getGameIcon();
    command->mOldValue = currentIcon;
    // An icon whose file is gone has nothing to keep: the undo names its path again.
    if (QFileInfo::exists(currentIcon)) {
        command->mLastIconCopy = folder + "/last." + DataSupport::getSuffix(currentIcon);
        if (!command->copyIcon(currentIcon, command->mLastIconCopy))
            return command->abandonIconChange();
    }
    // An empty source stands for "no icon": mNewIconCopy stays empty and redo sets an empty path.
    if (!srcFilename.isEmpty()) {
        command->mNewIconCopy = folder + "/new." + suffix;
        qDebug() << kSource << "ModifyProjectDataCommand::RegisterChangeGameIconImage" << __LINE__
                 << srcFilename << command->mNewIconCopy;
        if (!command->copyIcon(srcFilename, command->mNewIconCopy))
            return command->abandonIconChange();
    }
    // Up to here the unique_ptr deletes the command on an early return; from here on the undo side
    // holds it.
    undoRedo->addCommand(command.release());
    return true;
}

// The views and what follows the setting hear of every undo and redo; the first redo's
// signals come from the setter that pushed the command.
void ModifyProjectDataCommand::undo()
{
    if (isGameIconChange())
        setGameIconPath(mLastIconCopy.isEmpty() ? mOldValue.toString() : mLastIconCopy);
    else
        apply(mOldValue, false);
    notifyApplied();
    UndoRedo::showJumpLink(mJumpLink);
}

void ModifyProjectDataCommand::redo()
{
    if (isGameIconChange()) {
        // Has to come before setGameIconPath, because it reads the project's current icon, which
        // is the one about to be replaced.
        queueReplacedIcon();
        setGameIconPath(mNewIconCopy);
    } else {
        apply(mValue, true);
    }
    // Tested before showRedoJumpLink, which gets the flag's address and may change it.
    if (!mFirstRedo)
        notifyApplied();
    UndoRedo::showRedoJumpLink(&mFirstRedo, mJumpLink);
}

void ModifyProjectDataCommand::notifyApplied() const
{
    ProjectData *project = ProjectData::instance();
    if (!project)
        return;
    // "changeGameIcon" names the command's special case, not a setting, so the listeners are told
    // "gameIcon" instead.
    if (isGameIconChange())
        project->projectSettingApplied("gameIcon", -1, false);
    else
        project->projectSettingApplied(mTarget.getString("target", QString()), mTarget.getInt("index", -1), false);
}

// The project's icon file of another suffix would stay behind: the next save deletes it, unless
// an undo makes it the icon again.
void ModifyProjectDataCommand::queueReplacedIcon() const
{
    const ProjectData *project = ProjectData::instance();
    if (!project)
        return;
    const QString current = project->getGameIcon();
    const QString regular = project->getProjectPath() + "/img/gameIcon." + DataSupport::getSuffix(current);
    // With "/p/img/gameIcon.png" as the current icon and "new.jpg" as the copy, png differs from
    // jpg and the old file is queued. With "new.png" nothing is queued. A current icon elsewhere,
    // such as "last.png" in the temporary folder, is not the regular path and is left alone.
    if (!current.isEmpty() && current == regular
        && DataSupport::getSuffix(current) != DataSupport::getSuffix(mNewIconCopy))
        UndoRedo::addRemoveFilename(current);
}

bool ModifyProjectDataCommand::isGameIconChange() const
{
    return mTarget.getString("target", QString()) == kGameIconChange;
}

// An unknown target, or a screen effect without a valid index, changes nothing.
void ModifyProjectDataCommand::apply(const QVariant &value, bool recordOld)
{
    ProjectData *project = ProjectData::instance();
    if (!project)
        return;
    const QString name = mTarget.getString("target", QString());
    const int index = mTarget.getInt("index", -1);
    const QVariant current = project->getProjectSetting(name, index);
    if (!current.isValid())
        return;
    // Taken before the setter overwrites it, and taken again on each redo, so undo returns to the
    // value that the latest redo replaced.
    if (recordOld)
        mOldValue = current;
    project->setProjectSetting(name, value, index);
}

void ModifyProjectDataCommand::setGameIconPath(const QString &path) const
{
    if (ProjectData *project = ProjectData::instance())
        project->setProjectSetting("gameIcon", path);
}

bool ModifyProjectDataCommand::copyIcon(const QString &srcFilename, const QString &copyFilename) const
{
    if (!DataSupport::copyFile(srcFilename, copyFilename))
        return false;
    // Digests are looked up by file name, so the copy needs an entry of its own; removeIconCopy
    // drops it again.
    ProjectData::instance()->copyDigest(srcFilename, copyFilename);
    return true;
}

// The folder goes with the copies in it; a digest entry already copied for the old icon stays.
QVariant ModifyProjectDataCommand::abandonIconChange()
{
    DataSupport::rmdir(mTemporaryDir);
    // Clearing the name makes the destructor return early instead of clearing the same folder a
    // second time.
    mTemporaryDir.clear();
    return QCoreApplication::translate("ImageData", "Failed to change gameIcon");
}

void ModifyProjectDataCommand::removeIconCopy(const QString &copyFilename) const
{
    DataSupport::removeFile(copyFilename);
    if (ProjectData *project = ProjectData::instance())
        project->removeDigest(copyFilename);
}
