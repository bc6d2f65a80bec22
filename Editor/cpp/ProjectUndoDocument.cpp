/*
 * Connects the undo/redo machinery to the open project: it passes on modified state and jump
 * links, lists the files that the project's resources refer to, and turns an edited property into
 * the matching modify command. Most methods fetch ProjectData::instance() anew on each call and
 * hold no project pointer, so they follow whichever project is current and do nothing, or return
 * an empty result, when there is none. Edits enter through registerModifyCommand, which reads the
 * region and ids from a PropertyHash and hands the value to one command class. The two create
 * methods build commands for the caller to place itself.
 */
#include "ProjectUndoDocument.h"

#include "ModifyLayoutDrawMode.h"
#include "ProjectData.h"
#include "ProjectData/AnimOnlyData.h"
#include "ProjectData/BgmData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/ModifyAnimOnlyDataCommand.h"
#include "ProjectData/ModifyAnimationDataCommand.h"
#include "ProjectData/ModifyFontDataCommand.h"
#include "ProjectData/ModifyMovieDataCommand.h"
#include "ProjectData/ModifyObjectDataCommand.h"
#include "ProjectData/ModifySceneDataCommand.h"
#include "ProjectData/ModifySoundDataCommand.h"
#include "ProjectData/ModifySwitchDataCommand.h"
#include "ProjectData/ModifyTextDataCommand.h"
#include "ProjectData/ModifyTilesetDataCommand.h"
#include "ProjectData/ModifyTransitionFlowDataCommand.h"
#include "ProjectData/ModifyTransitionPortalDataCommand.h"
#include "ProjectData/ModifyVariableDataCommand.h"
#include "ProjectData/MovieData.h"
#include "ProjectData/PluginData.h"
#include "ProjectData/SeData.h"
#include "ProjectData/VoiceData.h"
#include "RefreshSceneCommand.h"
#include "quick/Gui.h"
#include "tool/DataSupport.h"
#include "tool/PropertyHash.h"

#include <QFileInfo>

namespace {

// Key of the particle image names in the same table that the DataType values index. It must stay
// different from the DataType keys filled there, because its entry is assigned whole and would
// replace theirs.
const int kParticleImageKind = 19;

// T can't be deduced from the arguments, so each call names it explicitly, and it must match the
// kind passed beside it.
template<class T>
void recordFilenames(ProjectData *project, int kind, UndoRedoDocument::FilenameTable &names)
{
    // operator[] creates the table for this kind when it is absent, so a project without such
    // resources still gets an empty entry. Existing entries are not cleared first; an id already
    // present gets the new filename.
    QMap<int, QString> &table = names[kind];
    // The null pointer carries the type T, which makes the call resolve to the tree of that
    // resource type.
    for (const T *item : project->treeData(static_cast<T *>(nullptr), 0)->items)
        table.insert(item->getId(), item->filename);
}

// An animation-only resource's main file, then its part files and their folder.
void recordAnimOnlyFileLists(ProjectData *project, UndoRedoDocument::FilenameListTable &lists)
{
    QMap<int, QStringList> &table = lists[ProjectData::DataTypeAnimOnly];
    for (const AnimOnlyData *item : project->treeData(static_cast<AnimOnlyData *>(nullptr), 0)->items) {
        QStringList files(item->filename);
        // A resource without part files keeps a list of just its main file, with no folder entry.
        if (!item->assetFilenameList.isEmpty()) {
            // The id is padded with zeros to three digits, so id 7 gives "/animations/007", while
            // id 1234 stays "1234" because the width is a minimum.
            const QString folder = project->getProjectPath()
                    + QString("/animations/%1").arg(item->getId(), 3, 10, QChar('0'));
            for (const QString &asset : item->assetFilenameList)
                files.append(folder + '/' + asset);
            // The trailing slash tells the folder apart from the files, and it comes after the
            // parts it holds.
            files.append(folder + '/');
        }
        table.insert(item->getId(), files);
    }
}

// A CoffeeScript plug-in also owns the JavaScript compiled from it.
void recordPluginFileLists(ProjectData *project, UndoRedoDocument::FilenameListTable &lists)
{
    QMap<int, QStringList> &table = lists[ProjectData::DataTypePlugin];
    for (const PluginData *item : project->treeData(static_cast<PluginData *>(nullptr), 0)->items) {
        // The list starts with the plug-in's own file, so a plug-in with any other suffix has
        // exactly one entry. The suffix test is case-sensitive.
        QStringList files(item->filename);
        if (DataSupport::getSuffix(item->filename) == "coffee")
            files.append(DataSupport::changeSuffix(item->filename, "js"));
        table.insert(item->getId(), files);
    }
}

} // namespace

// The object is built on the first call and lives until the program ends, so callers must not
// delete the returned pointer.
ProjectUndoDocument *ProjectUndoDocument::instance()
{
    static ProjectUndoDocument document;
    return &document;
}

// Without a project the flag is dropped, not remembered for a project opened later.
void ProjectUndoDocument::setModified(bool modified)
{
    if (ProjectData *project = ProjectData::instance())
        project->setModified(modified);
}

void ProjectUndoDocument::showJumpLink(const QString &jumpLink)
{
    if (ProjectData *project = ProjectData::instance())
        project->jumpLinkJson(jumpLink);
}

// An empty result means there is no usable folder, so callers have to test for it before building
// paths.
QString ProjectUndoDocument::documentFolder() const
{
    // Without a project file there is no project folder, only the default base folder.
    const ProjectData *project = ProjectData::instance();
    if (!project || project->getProjectFilename().isEmpty())
        return QString();
    // canonicalFilePath resolves symbolic links and "..", so one folder reached by two routes
    // gives the same text. It returns an empty string when the folder doesn't exist.
    return QFileInfo(project->getProjectPath()).canonicalFilePath();
}

// Adds to the caller's tables, and leaves them untouched when there is no project. Animation-only
// resources and plug-ins go into both: names holds their main file, lists holds everything that
// belongs to it.
void ProjectUndoDocument::recordSavedFilenames(FilenameTable &names, FilenameListTable &lists) const
{
    ProjectData *project = ProjectData::instance();
    if (!project)
        return;
    recordFilenames<ImageData>(project, ProjectData::DataTypeImage, names);
    recordFilenames<MovieData>(project, ProjectData::DataTypeMovie, names);
    recordFilenames<BgmData>(project, ProjectData::DataTypeBgm, names);
    recordFilenames<SeData>(project, ProjectData::DataTypeSe, names);
    recordFilenames<VoiceData>(project, ProjectData::DataTypeVoice, names);
    recordFilenames<AnimOnlyData>(project, ProjectData::DataTypeAnimOnly, names);
    recordAnimOnlyFileLists(project, lists);
    recordFilenames<PluginData>(project, ProjectData::DataTypePlugin, names);
    recordPluginFileLists(project, lists);
    names[kParticleImageKind] = project->getAnimParticleImageFilenames();
}

// Chooses the command class by region first, then by subRegion for transitions and materials. For
// example, a material target with the Bgm subRegion and bgmId 3 ends in
// ModifySoundDataCommand::Register with DataTypeBgm and 3. A target that matches no case, or lacks
// a required id, registers nothing and reports nothing to the caller.
void ProjectUndoDocument::registerModifyCommand(const PropertyHash &target, const QVariant &value,
                                                const QString &jumpLink)
{
    // A missing key reads as -1, which is why the checks below accept 0 as a valid id and refuse
    // negative ones.
    const auto id = [&target](const char *key) { return target.getInt(key, -1); };
    if (target.getInt("region", -1) == Gui::RegionObject) {
        if (id("objectId") >= 0)
            ModifyObjectDataCommand::Register(id("objectId"), target, value, jumpLink);
        // Returns even when the id was missing, so a target of this region never reaches the tests
        // further down.
        return;
    }
    if (target.getInt("region", -1) == Gui::RegionAnimation) {
        if (id("animationId") >= 0)
            ModifyAnimationDataCommand::Register(id("animationId"), target, value, jumpLink);
        return;
    }
    if (target.getInt("region", -1) == Gui::RegionScene) {
        if (id("sceneId") >= 0)
            ModifySceneDataCommand::Register(id("sceneId"), target, value, jumpLink);
        return;
    }
    if (target.getInt("region", -1) == Gui::RegionTileset) {
        if (id("tilesetId") >= 0)
            ModifyTilesetDataCommand::Register(id("tilesetId"), target, value, jumpLink);
        return;
    }
    if (target.getInt("region", -1) == Gui::RegionTransition) {
        const int subRegion = target.getInt("subRegion", -1);
        // A flow needs no id check here because its command receives only the target itself; a
        // portal is addressed by portalId.
        if (subRegion == Gui::SubRegionFlow)
            ModifyTransitionFlowDataCommand::Register(target, value, jumpLink);
        else if (subRegion == Gui::SubRegionPortal && id("portalId") >= 0)
            ModifyTransitionPortalDataCommand::Register(id("portalId"), target, value, jumpLink);
        return;
    }
    // Everything below is a material, and subRegion alone tells which kind.
    if (target.getInt("region", -1) != Gui::RegionMaterial)
        return;
    switch (target.getInt("subRegion", -1)) {
    case Gui::SubRegionFont:
        if (id("fontId") >= 0)
            ModifyFontDataCommand::Register(id("fontId"), target, value, jumpLink);
        break;
    case Gui::SubRegionText:
        if (id("textId") >= 0)
            ModifyTextDataCommand::Register(id("textId"), target, value, jumpLink, QVariantMap());
        break;
    case Gui::SubRegionMovie:
        if (id("movieId") >= 0)
            ModifyMovieDataCommand::Register(id("movieId"), target, value, jumpLink);
        break;
    // Bgm, Se and Voice share one command class, so the DataType argument is what tells it which
    // list the id belongs to. The id key and the DataType must therefore change together.
    case Gui::SubRegionBgm:
        if (id("bgmId") >= 0)
            ModifySoundDataCommand::Register(ProjectData::DataTypeBgm, id("bgmId"), target, value, jumpLink);
        break;
    case Gui::SubRegionSe:
        if (id("seId") >= 0)
            ModifySoundDataCommand::Register(ProjectData::DataTypeSe, id("seId"), target, value, jumpLink);
        break;
    case Gui::SubRegionVoice:
        if (id("voiceId") >= 0)
            ModifySoundDataCommand::Register(ProjectData::DataTypeVoice, id("voiceId"), target, value, jumpLink);
        break;
    // Only switchId is required. objectId is passed on even when it is -1, that is, when the
    // target names no object; variables below work the same way.
    case Gui::SubRegionSwitch:
        if (id("switchId") >= 0)
            ModifySwitchDataCommand::Register(id("objectId"), id("switchId"), target, value, jumpLink);
        break;
    case Gui::SubRegionVariable:
        if (id("variableId") >= 0)
            ModifyVariableDataCommand::Register(id("objectId"), id("variableId"), target, value, jumpLink, QVariantMap());
        break;
    case Gui::SubRegionAnimOnly:
        if (id("animOnlyId") >= 0)
            ModifyAnimOnlyDataCommand::Register(id("animOnlyId"), target, value, jumpLink);
        break;
    default:
        break;
    }
}

// Returns a new command that isn't kept or registered here, so the caller must push it to an undo
// stack, which then owns it, or delete it.
QUndoCommand *ProjectUndoDocument::createRefreshSceneCommand(int sceneId, int layerId, bool refreshOnRedo)
{
    return new RefreshSceneCommand(sceneId, layerId, refreshOnRedo);
}

// Ownership passes to the caller, as with the scene refresh command above.
QUndoCommand *ProjectUndoDocument::createLayoutDrawModeCommand(int drawMode)
{
    return new ModifyLayoutDrawMode(drawMode);
}
