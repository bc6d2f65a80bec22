#ifndef MODIFYANIMONLYDATACOMMAND_H
#define MODIFYANIMONLYDATACOMMAND_H

#include "ModifyResourceDataCommand.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <memory>

class AnimOnlyData;
class AnimOnlyFileSwap;

// An undoable edit of an animation-only resource: "filename" or "srcFilename", or the swap
// of its files ("changeAnimOnly"), which switches between the two sides of its
// AnimOnlyFileSwap. Nothing merges.
class ModifyAnimOnlyDataCommand : public ModifyResourceDataCommand
{
public:
    static constexpr int kKind = 12;

    static void Register(int animOnlyId, const PropertyHash &target, const QVariant &value, const QString &jumpLink);
    // Brings in the source file's animations (empty: removes the files). True, or the error
    // text for the user; nothing is pushed and no file is left behind on failure.
    static QVariant RegisterChangeAnimOnly(int animOnlyId, const QString &path, const QString &jumpLink);
    // Takes over the files of an asset archive as they are, main file first, by plain file
    // name; undone or redone, the resource keeps the animations it was read with and names the
    // archive's assets. False when they cannot be written; nothing is pushed then.
    static bool RegisterChangeAnimOnlyFiles(int animOnlyId, const QList<QPair<QString, QByteArray>> &files,
                                            const QString &jumpLink);

    static AnimOnlyData *getData(int animOnlyId);

    int kind() const override { return kKind; }
    UndoMergeableCommand *clone() const override { return new ModifyAnimOnlyDataCommand(*this); }
    bool apply(const QVariant &value, bool recordOld, const UndoMergeableCommand *source) override;

protected:
    QVariant readProperty(const QString &name) const override;
    bool writeProperty(const QString &name, const QVariant &value) override;
    bool isMergeable(const QString &name) const override;

private:
    ModifyAnimOnlyDataCommand(int animOnlyId, const PropertyHash &target, const QVariant &value,
                              const QString &jumpLink);
    ModifyAnimOnlyDataCommand(const ModifyAnimOnlyDataCommand &other) = default;

    std::shared_ptr<AnimOnlyFileSwap> mSwap;
};

#endif // MODIFYANIMONLYDATACOMMAND_H
