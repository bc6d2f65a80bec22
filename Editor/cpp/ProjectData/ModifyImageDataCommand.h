#ifndef MODIFYIMAGEDATACOMMAND_H
#define MODIFYIMAGEDATACOMMAND_H

#include "ModifyResourceDataCommand.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

class ImageData;

// An undoable edit of an image record: a property ("filename", "srcFilename",
// "horzDivCount", "vertDivCount"; only the division counts merge) or the replacement of
// its picture file ("changeImage").
class ModifyImageDataCommand : public ModifyResourceDataCommand
{
public:
    static constexpr int kKind = 6;

    // Each registers and pushes the edit, inside the open transaction or as a step of its own.
    static void Register(int imageId, const QString &key, const QVariant &value, const QString &jumpLink);
    // True, or the error text; nothing is pushed when a copy fails. An empty path clears the picture.
    static QVariant RegisterChangeImage(int imageId, const QString &filename, const QString &jumpLink);
    static bool RegisterChangeImageBytes(int imageId, const QString &suffix, const QByteArray &bytes,
                                         const QString &jumpLink);

    static ImageData *getData(int imageId);
    // Every tileset over the image takes its tile counts from the image's current picture,
    // undoably inside a transaction; roundUp counts a partly covered tile as a whole one.
    static void FollowTilesets(int imageId, bool roundUp);
    // Every animation frame drawn from the image is brought back inside its division and
    // loses its stale icon, undoably inside a transaction.
    static void FollowAnimations(int imageId);

    using ModifyResourceDataCommand::mergeWith;

    bool mergeWith(const UndoMergeableCommand *command) override;
    bool apply(const QVariant &value, bool recordOld, const UndoMergeableCommand *source) override;
    int kind() const override { return kKind; }
    UndoMergeableCommand *clone() const override { return new ModifyImageDataCommand(*this); }

protected:
    QVariant readProperty(const QString &name) const override;
    bool writeProperty(const QString &name, const QVariant &value) override;
    bool isMergeable(const QString &name) const override;

private:
    ModifyImageDataCommand(int imageId, const QString &key, const QVariant &value, const QString &jumpLink);
    ModifyImageDataCommand(const ModifyImageDataCommand &other) = default;
};

#endif // MODIFYIMAGEDATACOMMAND_H
