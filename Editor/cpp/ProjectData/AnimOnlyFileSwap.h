#ifndef ANIMONLYFILESWAP_H
#define ANIMONLYFILESWAP_H

#include "AnimOnlyData.h"

#include <QByteArray>
#include <QPair>
#include <QString>

#include <memory>

// The files of an undoable replacement of an animation-only resource, kept in an undo
// temporary folder of its own: the resource's files before it ("last." and the suffix, or the
// folder "last/" with the assets) and after it ("new." or "new/"), with the animation and asset
// lists of each side. Commands and their clones share one swap; when the last of them goes,
// the side the resource no longer uses is deleted, and the folder unless a side is in use.
class AnimOnlyFileSwap
{
public:
    struct Side {
        QString filename;
        QList<AnimOnlyData::AnimationInfoData> animations;
        QStringList assets;
    };

    ~AnimOnlyFileSwap();
    AnimOnlyFileSwap(const AnimOnlyFileSwap &) = delete;
    AnimOnlyFileSwap &operator=(const AnimOnlyFileSwap &) = delete;

    // The folder made and the resource's current files backed up; null, leaving nothing
    // behind, when that fails.
    static std::shared_ptr<AnimOnlyFileSwap> create(const AnimOnlyData &record);

    QString folder() const { return mFolder; }
    // The state after the swap, for the import to fill; its files lie inside the folder.
    Side &next() { return mNext; }
    // The files of an archive, main file first, by plain file name, written as they are into
    // "new/" with their digests; on either side the resource keeps the animations it has and
    // names the archive's assets.
    bool writeNext(const QList<QPair<QString, QByteArray>> &files, const QList<AnimOnlyData::AnimationInfoData> &animations);

    // Puts the resource on the new side (redo) or the last one (undo), lists and all; the files
    // it had at the last load or save are deleted by the next save.
    void switchRecord(bool toNew) const;

private:
    AnimOnlyFileSwap(int id, const QString &folder) : mId(id), mFolder(folder) {}
    bool backUp(const AnimOnlyData &record);
    static bool inUse(const Side &side, const QString &current);
    static void remove(const Side &side);

    int mId;
    QString mFolder;
    Side mLast;
    Side mNext;
};

#endif // ANIMONLYFILESWAP_H
