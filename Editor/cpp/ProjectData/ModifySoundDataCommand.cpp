/*
 * Edits sound records through the undo stack. The static entry points look the record up first and
 * push nothing when it is missing; a file replacement also prepares its copies before pushing, so
 * a failed copy leaves the stack untouched. The overrides let the base command read and write one
 * property by name, looking the record up again by kind and id on each call instead of holding a
 * pointer.
 */
#include "ModifySoundDataCommand.h"

#include "ProjectData.h"
#include "RecordEdit.h"
#include "ResourceFileCopies.h"
#include "SoundData.h"

#include <QDebug>

namespace {

const PropertyHash kChangeSound("target", "changeSound");

} // namespace

ModifySoundDataCommand::ModifySoundDataCommand(int dataType, int soundId, const PropertyHash &target,
                                               const QVariant &value, const QString &jumpLink)
    : ModifyResourceDataCommand("ModifySoundDataCommand", QString("%1, %2").arg(dataType).arg(soundId), soundId,
                                target, value, jumpLink)
    , mDataType(dataType)
{
}

SoundData *ModifySoundDataCommand::getData(int dataType, int soundId)
{
    if (dataType != ProjectData::DataTypeBgm && dataType != ProjectData::DataTypeSe
            && dataType != ProjectData::DataTypeVoice) {
        qWarning() << "cpp/ProjectData/ModifySoundDataCommand" << "ModifySoundDataCommand::getData" << __LINE__
                   << "Invalid dataType" << dataType;
        return nullptr;
    }
    // The kind check above is what allows this downcast: a record of another kind need not be a
    // SoundData.
    return static_cast<SoundData *>(ResourceFileData::find(dataType, soundId));
}

void ModifySoundDataCommand::Register(int dataType, int soundId, const PropertyHash &target, const QVariant &value,
                                      const QString &jumpLink)
{
    if (getData(dataType, soundId))
        push(new ModifySoundDataCommand(dataType, soundId, target, value, jumpLink));
}

QVariant ModifySoundDataCommand::RegisterChangeSound(int dataType, int soundId, const QString &filename,
                                                     const QString &jumpLink)
{
    SoundData *record = getData(dataType, soundId);
    // A missing record counts as nothing to do and reports true, so the error text is left for
    // failed copies.
    if (!record)
        return true;
    std::shared_ptr<ResourceFileCopies> copies = ResourceFileCopies::create(record, filename);
    if (!copies)
        return SoundData::tr("Failed to change sound files");
    // The replacement and its source file are one step.
    RecordEdit edit("ModifySoundDataCommand");
    push(new ModifySoundDataCommand(dataType, soundId, kChangeSound, copies->newCopy(), jumpLink), copies);
    record->setSrcFilename(filename);
    return true;
}

bool ModifySoundDataCommand::RegisterChangeSoundBytes(int dataType, int soundId, const QString &suffix,
                                                      const QByteArray &bytes, const QString &jumpLink)
{
    SoundData *record = getData(dataType, soundId);
    if (!record)
        return true;
    std::shared_ptr<ResourceFileCopies> copies = ResourceFileCopies::createFromBytes(record, suffix, bytes);
    if (!copies)
        return false;
    // Bytes come without a source path to record, so this single push needs no surrounding
    // RecordEdit.
    push(new ModifySoundDataCommand(dataType, soundId, kChangeSound, copies->newCopy(), jumpLink), copies);
    return true;
}

QVariant ModifySoundDataCommand::readProperty(const QString &name) const
{
    const SoundData *record = getData(mDataType, mRecordId);
    return record ? record->getValue(name) : QVariant();
}

bool ModifySoundDataCommand::writeProperty(const QString &name, const QVariant &value)
{
    SoundData *record = getData(mDataType, mRecordId);
    return record && record->assignValue(SoundData::indexOf(name), value);
}

bool ModifySoundDataCommand::isMergeable(const QString &name) const
{
    return name != "filename" && name != "srcFilename";
}

bool ModifySoundDataCommand::isSameEdit(const ModifyResourceDataCommand &other) const
{
    // Records are looked up by kind and id together: id 3 of kind 6 and id 3 of kind 7 are
    // different sounds, so matching ids alone must not count as the same edit.
    return ModifyResourceDataCommand::isSameEdit(other)
            && static_cast<const ModifySoundDataCommand &>(other).mDataType == mDataType;
}
