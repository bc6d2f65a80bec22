/*
 * Edits text records through the undo stack. Register pushes a command if the record exists, and
 * the base command then works through readProperty and writeProperty, which send "text" to the
 * string of the command's locale and other names to the plain fields.
 */
#include "ModifyTextDataCommand.h"

#include "ProjectData.h"
#include "TextData.h"
#include "TreeItem.h"

ModifyTextDataCommand::ModifyTextDataCommand(int textId, const PropertyHash &target, const QVariant &value,
                                             const QString &jumpLink, const QVariantMap &params)
    : ModifyResourceDataCommand("ModifyTextDataCommand", QString::number(textId), textId, target, value, jumpLink)
    , mParams(params)
{
}

TextData *ModifyTextDataCommand::getData(int textId)
{
    ProjectData *project = ProjectData::instance();
    return project ? project->treeData(static_cast<TextData *>(nullptr), QVariant())->getData(textId) : nullptr;
}

void ModifyTextDataCommand::Register(int textId, const PropertyHash &target, const QVariant &value,
                                     const QString &jumpLink, const QVariantMap &params)
{
    if (getData(textId))
        push(new ModifyTextDataCommand(textId, target, value, jumpLink, params));
}

QVariant ModifyTextDataCommand::readProperty(const QString &name) const
{
    const TextData *record = getData(mRecordId);
    if (!record)
        return QVariant();
    return name == "text" ? QVariant(record->text(locale())) : record->getValue(name);
}

bool ModifyTextDataCommand::writeProperty(const QString &name, const QVariant &value)
{
    TextData *record = getData(mRecordId);
    if (!record)
        return false;
    if (name != "text")
        return record->assignValue(TextData::indexOf(name), value);
    // This branch reports success whenever the record exists, even if the text was already the
    // same.
    record->assignText(locale(), value.toString());
    return true;
}

bool ModifyTextDataCommand::isMergeable(const QString &name) const
{
    Q_UNUSED(name)
    return true;
}

bool ModifyTextDataCommand::isSameEdit(const ModifyResourceDataCommand &other) const
{
    // The locale is compared whatever the target is, so two "fontId" edits made with different
    // locale parameters also count as different edits.
    return ModifyResourceDataCommand::isSameEdit(other)
            && static_cast<const ModifyTextDataCommand &>(other).locale() == locale();
}
