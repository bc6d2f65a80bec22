/*
 * Writes one starting volume, named by the target, into the project's sound settings, taking the
 * new value on redo and the saved one on undo.
 */
#include "ModifySoundSettingDataCommand.h"

#include "ProjectData.h"
#include "SoundSettingData.h"

ModifySoundSettingDataCommand::ModifySoundSettingDataCommand(const PropertyHash &target, const QVariant &value)
    : ModifySettingCommand("ModifySoundSettingDataCommand", target, value)
{
}

void ModifySoundSettingDataCommand::apply(bool redo)
{
    ProjectData *project = ProjectData::instance();
    if (!project)
        return;
    SoundSettingData &setting = project->soundSettingData();
    const QString name = mTarget.getString("target", QString());
    // An unknown name reads as invalid and stops here, before mOldValue or the setting changes.
    if (!setting.getValue(name).isValid())
        return;
    if (redo)
        mOldValue = setting.getValue(name);
    setting.assign(name, (redo ? mNewValue : mOldValue).toInt());
}
