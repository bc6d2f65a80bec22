#include "ModifyGameInformationDataCommand.h"

#include "GameInformationData.h"
#include "ProjectData.h"

#include <QStringList>

ModifyGameInformationDataCommand::ModifyGameInformationDataCommand(const PropertyHash &target, const QVariant &value)
    : ModifySettingCommand("ModifyGameInformationDataCommand", target, value)
{
}

void ModifyGameInformationDataCommand::apply(bool redo)
{
    ProjectData *project = ProjectData::instance();
    if (!project)
        return;
    static const QStringList names { "title", "author", "genre", "description", "mainLanguage", "language" };
    const int index = names.indexOf(mTarget.getString("target", QString()));
    if (index < 0)
        return;
    GameInformationData &information = project->gameInformationData();
    if (redo)
        mOldValue = information.getValue(index);
    information.setValue(index, redo ? mNewValue : mOldValue);
}
