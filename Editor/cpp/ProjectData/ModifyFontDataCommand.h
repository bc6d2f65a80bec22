#ifndef MODIFYFONTDATACOMMAND_H
#define MODIFYFONTDATACOMMAND_H

#include "ModifyResourceDataCommand.h"

#include <QString>
#include <QVariant>

class FontData;

// An undoable edit of one property of a font record; every property merges.
class ModifyFontDataCommand : public ModifyResourceDataCommand
{
public:
    static constexpr int kKind = 7;

    // Pushes the edit, inside the open transaction or as a step of its own.
    static void Register(int fontId, const PropertyHash &target, const QVariant &value, const QString &jumpLink);
    static FontData *getData(int fontId);

    int kind() const override { return kKind; }
    UndoMergeableCommand *clone() const override { return new ModifyFontDataCommand(*this); }

protected:
    QVariant readProperty(const QString &name) const override;
    bool writeProperty(const QString &name, const QVariant &value) override;
    bool isMergeable(const QString &name) const override;

private:
    ModifyFontDataCommand(int fontId, const PropertyHash &target, const QVariant &value, const QString &jumpLink);
    ModifyFontDataCommand(const ModifyFontDataCommand &other) = default;
};

#endif // MODIFYFONTDATACOMMAND_H
