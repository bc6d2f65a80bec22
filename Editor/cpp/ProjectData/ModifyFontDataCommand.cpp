#include "ModifyFontDataCommand.h"

#include "FontData.h"
#include "ProjectData.h"
#include "TreeItem.h"

ModifyFontDataCommand::ModifyFontDataCommand(int fontId, const PropertyHash &target, const QVariant &value,
                                             const QString &jumpLink)
    : ModifyResourceDataCommand("ModifyFontDataCommand", QString::number(fontId), fontId, target, value, jumpLink)
{
}

FontData *ModifyFontDataCommand::getData(int fontId)
{
    ProjectData *project = ProjectData::instance();
    return project ? project->treeData(static_cast<FontData *>(nullptr), QVariant())->getData(fontId) : nullptr;
}

void ModifyFontDataCommand::Register(int fontId, const PropertyHash &target, const QVariant &value,
                                     const QString &jumpLink)
{
    if (!getData(fontId))
        return;
    push(new ModifyFontDataCommand(fontId, target, value, jumpLink));
}

QVariant ModifyFontDataCommand::readProperty(const QString &name) const
{
    const FontData *record = getData(mRecordId);
    return record ? record->getValue(name) : QVariant();
}

bool ModifyFontDataCommand::writeProperty(const QString &name, const QVariant &value)
{
    FontData *record = getData(mRecordId);
    return record && record->assignValue(FontData::indexOf(name), value);
}

bool ModifyFontDataCommand::isMergeable(const QString &name) const
{
    Q_UNUSED(name)
    return true;
}
