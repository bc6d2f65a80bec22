#ifndef MODIFYTEXTDATACOMMAND_H
#define MODIFYTEXTDATACOMMAND_H

#include "ModifyResourceDataCommand.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

class TextData;

// An undoable edit of a text record: "fontId", "letterSpacing", "lineSpacing", or the text
// of the locale that the parameter "locale" names ("text"). Every edit merges, a text edit
// only with edits of the same locale.
class ModifyTextDataCommand : public ModifyResourceDataCommand
{
public:
    static constexpr int kKind = 8;

    // Pushes the edit, inside the open transaction or as a step of its own.
    static void Register(int textId, const PropertyHash &target, const QVariant &value, const QString &jumpLink,
                         const QVariantMap &params);
    static TextData *getData(int textId);

    int kind() const override { return kKind; }
    UndoMergeableCommand *clone() const override { return new ModifyTextDataCommand(*this); }

protected:
    QVariant readProperty(const QString &name) const override;
    bool writeProperty(const QString &name, const QVariant &value) override;
    bool isMergeable(const QString &name) const override;
    bool isSameEdit(const ModifyResourceDataCommand &other) const override;

private:
    ModifyTextDataCommand(int textId, const PropertyHash &target, const QVariant &value, const QString &jumpLink,
                          const QVariantMap &params);
    ModifyTextDataCommand(const ModifyTextDataCommand &other) = default;

    QString locale() const { return mParams.value("locale").toString(); }

    QVariantMap mParams;
};

#endif // MODIFYTEXTDATACOMMAND_H
