#ifndef MODIFYSOUNDDATACOMMAND_H
#define MODIFYSOUNDDATACOMMAND_H

#include "ModifyResourceDataCommand.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

class SoundData;

// An undoable edit of a BGM, sound effect or voice record, found by kind code and id: a
// property ("filename" and "srcFilename", which never merge; "volume", "pan", "pitch",
// "loop", "srcLoop", which do) or the replacement of its file ("changeSound").
class ModifySoundDataCommand : public ModifyResourceDataCommand
{
public:
    // Each pushes the edit, inside the open transaction or as a step of its own.
    static void Register(int dataType, int soundId, const PropertyHash &target, const QVariant &value,
                         const QString &jumpLink);
    // True, or the error text; nothing is pushed when a copy fails. An empty path removes the file.
    static QVariant RegisterChangeSound(int dataType, int soundId, const QString &filename, const QString &jumpLink);
    static bool RegisterChangeSoundBytes(int dataType, int soundId, const QString &suffix, const QByteArray &bytes,
                                         const QString &jumpLink);

    // The record of the kind (6 BGM, 7 sound effect, 8 voice); null when there is none.
    static SoundData *getData(int dataType, int soundId);

    // Sounds of different kinds never merge.
    int kind() const override { return mDataType; }
    UndoMergeableCommand *clone() const override { return new ModifySoundDataCommand(*this); }

protected:
    QVariant readProperty(const QString &name) const override;
    bool writeProperty(const QString &name, const QVariant &value) override;
    bool isMergeable(const QString &name) const override;
    bool isSameEdit(const ModifyResourceDataCommand &other) const override;

private:
    ModifySoundDataCommand(int dataType, int soundId, const PropertyHash &target, const QVariant &value,
                           const QString &jumpLink);
    ModifySoundDataCommand(const ModifySoundDataCommand &other) = default;

    int mDataType;
};

#endif // MODIFYSOUNDDATACOMMAND_H
