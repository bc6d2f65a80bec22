#include "ModifyAnimOnlyDataCommand.h"

#include "AnimOnlyData.h"
#include "AnimOnlyFileSwap.h"
#include "AnimOnlyImport.h"
#include "ProjectData.h"
#include "RecordEdit.h"
#include "TreeItem.h"

namespace {

const PropertyHash kChangeAnimOnly("target", "changeAnimOnly");

} // namespace

ModifyAnimOnlyDataCommand::ModifyAnimOnlyDataCommand(int animOnlyId, const PropertyHash &target, const QVariant &value,
                                                     const QString &jumpLink)
    : ModifyResourceDataCommand("ModifyAnimOnlyDataCommand", QString::number(animOnlyId), animOnlyId, target, value,
                                jumpLink)
{
}

AnimOnlyData *ModifyAnimOnlyDataCommand::getData(int animOnlyId)
{
    ProjectData *project = ProjectData::instance();
    return project ? project->collection<AnimOnlyData>().getData(animOnlyId) : nullptr;
}

void ModifyAnimOnlyDataCommand::Register(int animOnlyId, const PropertyHash &target, const QVariant &value,
                                         const QString &jumpLink)
{
    if (getData(animOnlyId))
        push(new ModifyAnimOnlyDataCommand(animOnlyId, target, value, jumpLink));
}

QVariant ModifyAnimOnlyDataCommand::RegisterChangeAnimOnly(int animOnlyId, const QString &path,
                                                           const QString &jumpLink)
{
    AnimOnlyData *record = getData(animOnlyId);
    if (!record)
        return true;
    std::shared_ptr<AnimOnlyFileSwap> swap = AnimOnlyFileSwap::create(*record);
    if (!swap)
        return AnimOnlyData::tr("Failed to change animOnly");
    if (!path.isEmpty()) {
        QString error;
        if (!AnimOnlyImport::bringIn(path, swap->folder(), &swap->next(), &error))
            return error;
    }
    // The swap and its source file are one step.
    RecordEdit edit("ModifyAnimOnlyDataCommand");
    auto *command = new ModifyAnimOnlyDataCommand(animOnlyId, kChangeAnimOnly, swap->next().filename, jumpLink);
    command->mSwap = swap;
    push(command);
    if (record->srcFilename() != path)
        Register(animOnlyId, PropertyHash("target", "srcFilename"), path, QString());
    return true;
}

bool ModifyAnimOnlyDataCommand::RegisterChangeAnimOnlyFiles(int animOnlyId,
                                                            const QList<QPair<QString, QByteArray>> &files,
                                                            const QString &jumpLink)
{
    AnimOnlyData *record = getData(animOnlyId);
    if (!record)
        return true;
    std::shared_ptr<AnimOnlyFileSwap> swap = AnimOnlyFileSwap::create(*record);
    if (!swap || !swap->writeNext(files, record->animationInfoList))
        return false;
    auto *command = new ModifyAnimOnlyDataCommand(animOnlyId, kChangeAnimOnly, swap->next().filename, jumpLink);
    command->mSwap = swap;
    push(command);
    return true;
}

bool ModifyAnimOnlyDataCommand::apply(const QVariant &value, bool recordOld, const UndoMergeableCommand *source)
{
    if (!mSwap)
        return ModifyResourceDataCommand::apply(value, recordOld, source);
    if (source)
        return false;
    mAcceptsMerge = false;
    mSwap->switchRecord(recordOld);
    return false;
}

QVariant ModifyAnimOnlyDataCommand::readProperty(const QString &name) const
{
    const AnimOnlyData *record = getData(mRecordId);
    return record ? record->getValue(name) : QVariant();
}

bool ModifyAnimOnlyDataCommand::writeProperty(const QString &name, const QVariant &value)
{
    AnimOnlyData *record = getData(mRecordId);
    if (!record)
        return false;
    if (name == "filename")
        record->assignFilename(value.toString());
    else if (name == "srcFilename")
        record->assignSrcFilename(value.toString());
    else
        return false;
    return true;
}

bool ModifyAnimOnlyDataCommand::isMergeable(const QString &name) const
{
    Q_UNUSED(name)
    return false;
}
