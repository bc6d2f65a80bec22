#ifndef MODIFYANIMPARTICLEIMAGELISTDATACOMMAND_H
#define MODIFYANIMPARTICLEIMAGELISTDATACOMMAND_H

#include "UndoMergeableCommand.h"

#include <QImage>
#include <QSet>
#include <QString>

// The undoable addition or removal of a project particle image. The command keeps the
// image's file in a folder of the undo temporary area of its own until the project is saved;
// a removed image's project file is only queued for deletion at the next save.
class ModifyAnimParticleImageListDataCommand : public UndoMergeableCommand
{
public:
    using UndoMergeableCommand::mergeWith;

    // True, or a message; nothing is pushed when the image cannot be kept.
    static QVariant RegisterAddImage(const QImage &image, int imageId, const QString &jumpLink);
    static QVariant RegisterDeleteImage(int imageId, const QString &jumpLink);
    // An addition takes its folder along, unless the image still reads its file from there.
    ~ModifyAnimParticleImageListDataCommand() override;

    void undoCommand() override;
    void redoCommand() override;
    int kind() const override { return -1; }
    bool mergeWith(const UndoMergeableCommand *) override { return false; }
    bool apply(const QVariant &, bool, const UndoMergeableCommand *) override { return false; }
    // The copy owns the folder from then on.
    UndoMergeableCommand *clone() const override;

private:
    ModifyAnimParticleImageListDataCommand(int imageId, const QString &key, const QString &jumpLink);
    ModifyAnimParticleImageListDataCommand(const ModifyAnimParticleImageListDataCommand &other) = default;

    void addEntry(int id, const QString &filename);
    void removeEntry(int id);

    int mImageId;
    QSet<QString> mKeys;
    QString mJumpLink;
    // Handed over to a clone, which is why a const clone may empty it.
    mutable QString mTempDir;
    QString mLastFilename;
    QString mNewFilename;
    int mAddedImageId = -1;
    // The project file this command queued for deletion at the next save, if any.
    QString mQueuedRemoval;
};

#endif // MODIFYANIMPARTICLEIMAGELISTDATACOMMAND_H
