/*
 * Changes one value of a scene part, or the order of all parts of one owner, and keeps the old
 * value for undo. The owner is named by isScene and ownerId together, and partList turns that pair
 * into the owner's tree on each run. From there apply either rewrites the order through reorder or
 * reads and writes one value through the part's envelope functions. No part pointer is kept
 * between runs.
 */
#include "ModifyScenePartDataCommand.h"

#include "ProjectData.h"
#include "ScenePartData.h"
#include "TreeItem.h"
#include "UndoRedo.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/ProjectData/ModifyScenePartDataCommand";

TreeDataTemplate<ScenePartData> *partList(bool isScene, int ownerId)
{
    // Without an open project this gives null, which each caller tests before use.
    ProjectData *project = ProjectData::instance();
    return project ? project->ownerTreeData(static_cast<ScenePartData *>(nullptr), QVariantList { isScene, ownerId })
                   : nullptr;
}

QList<int> idsOf(const QString &text)
{
    QList<int> ids;
    // Empty pieces are skipped and text that is not a number becomes 0, so "3,,x" gives 3 and 0.
    for (const QString &id : text.split(',', Qt::SkipEmptyParts))
        ids.append(id.toInt());
    return ids;
}

} // namespace

ModifyScenePartDataCommand::ModifyScenePartDataCommand(bool isScene, int ownerId, int scenePartId,
                                                       const PropertyHash &target, const QVariant &value,
                                                       const QString &jumpLink)
    : RecordEditCommand(target, value, jumpLink)
    , mIsScene(isScene)
    , mOwnerId(ownerId)
    , mScenePartId(scenePartId)
{
    setText(QString("ModifyScenePartDataCommand(%1, %2, %3: %4, %5)")
                    .arg(isScene ? 1 : 0)
                    .arg(ownerId)
                    .arg(scenePartId)
                    .arg(targetText(target), value.toString()));
}

void ModifyScenePartDataCommand::Register(bool isScene, int ownerId, int scenePartId, const PropertyHash &target,
                                          const QVariant &value, const QString &jumpLink)
{
    if (UndoRedo *undoRedo = UndoRedo::instance())
        undoRedo->addCommand(new ModifyScenePartDataCommand(isScene, ownerId, scenePartId, target, value, jumpLink));
}

ScenePartData *ModifyScenePartDataCommand::findPart(bool isScene, int ownerId, int scenePartId)
{
    TreeDataTemplate<ScenePartData> *parts = partList(isScene, ownerId);
    return parts ? parts->getData(scenePartId) : nullptr;
}

void ModifyScenePartDataCommand::reorder(bool isScene, int ownerId, const QList<int> &ids)
{
    TreeDataTemplate<ScenePartData> *parts = partList(isScene, ownerId);
    if (!parts)
        return;
    QList<ScenePartData *> rest = parts->items;
    QList<ScenePartData *> ordered;
    for (int id : ids) {
        // Each part found is taken out of rest, so a repeated id cannot list it twice and an
        // unknown id is passed over. Parts 1, 2, 3, 4 with ids 3, 1 end as 3, 1, 2, 4. Only
        // pointers move; no part is copied or deleted.
        for (int i = 0; i < rest.size(); i++) {
            if (rest[i]->getId() == id) {
                ordered.append(rest.takeAt(i));
                break;
            }
        }
    }
    // A list of ids that misses parts must not lose them.
    parts->items = ordered + rest;
}

bool ModifyScenePartDataCommand::mergeWith(const UndoMergeableCommand *command)
{
    const auto *other = dynamic_cast<const ModifyScenePartDataCommand *>(command);
    if (!other)
        return false;
    // The same ownerId can stand for a scene or for another kind of owner, so mIsScene is compared
    // as well.
    if (other->mIsScene != mIsScene || other->mOwnerId != mOwnerId || other->mScenePartId != mScenePartId) {
        qDebug() << kSource << "ModifyScenePartDataCommand::mergeWith" << "unmerged(2)" << mIsScene << mOwnerId
                 << mScenePartId << other->mIsScene << other->mOwnerId << other->mScenePartId;
        return false;
    }
    return mergeSameTarget(*other);
}

bool ModifyScenePartDataCommand::apply(const QVariant &value, bool redo, const UndoMergeableCommand *source)
{
    // A running test play is sent the scene (or the object) again, whatever the edit, its undo
    // or its merge.
    if (ProjectData *project = ProjectData::instance())
        project->setPlayerPartOwnerDirty(mIsScene, mOwnerId);
    const QString target = mTarget.getString("target", QString());
    if (target == "dispOrderIdList") {
        // A new order is not merged into an earlier one; each stays a step of its own.
        if (source)
            return false;
        mAcceptsMerge = false;
        TreeDataTemplate<ScenePartData> *parts = partList(mIsScene, mOwnerId);
        if (!parts)
            return false;
        // The full order is noted before it changes, even when the new value lists only some ids,
        // so the old value names every part.
        if (redo) {
            QStringList current;
            for (const ScenePartData *part : parts->items)
                current.append(QString::number(part->getId()));
            mOldValue = current.join(',');
        }
        reorder(mIsScene, mOwnerId, idsOf(value.toString()));
        return false;
    }
    ScenePartData *part = findPart(mIsScene, mOwnerId, mScenePartId);
    if (!part) {
        qWarning() << kSource << "ModifyScenePartDataCommand::apply" << "scenePartData not found" << text();
        return false;
    }
    const QVariant current = part->envelopeValue(target);
    // An invalid value means the part does not offer this target, so nothing is written.
    if (!current.isValid())
        return false;
    // This has to come before the assignment, or the old value would equal the new one. Without
    // redo the stored value is kept.
    if (redo)
        mOldValue = current;
    part->assignEnvelope(target, value);
    // The result reports a merge taken in, not success: a plain redo or undo that wrote the value
    // also returns false.
    if (!source)
        return false;
    // After a merge the command holds the merged value as its own.
    mValue = value;
    return true;
}
