#include "ModifyMovieDataCommand.h"

#include "MovieData.h"
#include "ProjectData.h"
#include "RecordEdit.h"
#include "ResourceFileCopies.h"
#include "TreeItem.h"

namespace {

const PropertyHash kChangeMovie("target", "changeMovie");

} // namespace

ModifyMovieDataCommand::ModifyMovieDataCommand(int movieId, const PropertyHash &target, const QVariant &value,
                                               const QString &jumpLink)
    : ModifyResourceDataCommand("ModifyMovieDataCommand", QString::number(movieId), movieId, target, value, jumpLink)
{
}

MovieData *ModifyMovieDataCommand::getData(int movieId)
{
    ProjectData *project = ProjectData::instance();
    return project ? project->treeData(static_cast<MovieData *>(nullptr), QVariant())->getData(movieId) : nullptr;
}

void ModifyMovieDataCommand::Register(int movieId, const PropertyHash &target, const QVariant &value,
                                      const QString &jumpLink)
{
    if (getData(movieId))
        push(new ModifyMovieDataCommand(movieId, target, value, jumpLink));
}

QVariant ModifyMovieDataCommand::RegisterChangeMovie(int movieId, const QString &filename, const QString &jumpLink)
{
    MovieData *record = getData(movieId);
    if (!record)
        return true;
    std::shared_ptr<ResourceFileCopies> copies = ResourceFileCopies::create(record, filename);
    if (!copies)
        return MovieData::tr("Failed to change movies");
    // The replacement and its source file are one step.
    RecordEdit edit("ModifyMovieDataCommand");
    push(new ModifyMovieDataCommand(movieId, kChangeMovie, copies->newCopy(), jumpLink), copies);
    record->setSrcFilename(filename);
    return true;
}

bool ModifyMovieDataCommand::RegisterChangeMovie(int movieId, const QString &suffix, const QByteArray &bytes,
                                                 const QString &jumpLink)
{
    MovieData *record = getData(movieId);
    if (!record)
        return true;
    std::shared_ptr<ResourceFileCopies> copies = ResourceFileCopies::createFromBytes(record, suffix, bytes);
    if (!copies)
        return false;
    push(new ModifyMovieDataCommand(movieId, kChangeMovie, copies->newCopy(), jumpLink), copies);
    return true;
}

QVariant ModifyMovieDataCommand::readProperty(const QString &name) const
{
    const MovieData *record = getData(mRecordId);
    return record ? record->getValue(name) : QVariant();
}

bool ModifyMovieDataCommand::writeProperty(const QString &name, const QVariant &value)
{
    MovieData *record = getData(mRecordId);
    return record && record->assignValue(MovieData::indexOf(name), value);
}

bool ModifyMovieDataCommand::isMergeable(const QString &name) const
{
    return name == "volume";
}
