#ifndef MODIFYSCENEDATACOMMAND_H
#define MODIFYSCENEDATACOMMAND_H

#include "IdFieldRef.h"
#include "LayerData.h"
#include "RecordEditCommand.h"
#include "SceneFilterEffect.h"
#include "tool/PropertyHash.h"

#include <QSet>
#include <QString>
#include <QVariant>

#include <memory>

class SceneData;

// The undoable edit of a scene: one of its modelled settings (merging later edits of the same
// target), the clearing of one layer cell ("tileClear"), the insertion, deletion or move of a
// layer or a part, the insertion, deletion or clearing of filter effects, the object
// single-target table, or the rewriting of a deleted item's id inside the scene (placed
// instances' commands, physics, camera and course parts, background and filter effects). A
// layer out of the list belongs to the command (and its copies kept by merging) until it goes
// back in.
class ModifySceneDataCommand : public RecordEditCommand
{
public:
    using RecordEditCommand::mergeWith;

    static constexpr int kKind = 1;

    ModifySceneDataCommand(int sceneId, const PropertyHash &target, const QVariant &value, const QString &jumpLink);

    static void Register(int sceneId, const PropertyHash &target, const QVariant &value, const QString &jumpLink);

    int kind() const override { return kKind; }
    bool mergeWith(const UndoMergeableCommand *command) override;
    bool apply(const QVariant &value, bool redo, const UndoMergeableCommand *source) override;
    UndoMergeableCommand *clone() const override { return new ModifySceneDataCommand(*this); }

private:
    ModifySceneDataCommand(const ModifySceneDataCommand &other) = default;

    SceneData *scene() const;
    void tileClear(SceneData *scene, bool redo);
    void layerOperation(SceneData *scene, const QString &target, bool redo);
    void filterEffectOperation(SceneData *scene, const QString &target, bool redo);
    void objectSingleIdOperation(SceneData *scene, const QString &target, bool redo);
    // The id field a reference rewrite names; empty when the target names none.
    IdFieldRef referenceField(SceneData *scene) const;
    static bool isReferenceRewrite(const PropertyHash &target);

    int mSceneId;
    // The bounding set on the other side of the last undo or redo, once first done.
    bool mBoundingSaved = false;
    QSet<int> mSavedBoundingSet;
    LayerData::TileData mSavedCell;
    // The filter effects a delete or clear took out, for undo.
    QList<SceneFilterEffect> mRemovedFilterEffects;
    // The layer while it is out of the scene's list; shared by the command's copies.
    std::shared_ptr<std::unique_ptr<LayerData>> mHeldLayer = std::make_shared<std::unique_ptr<LayerData>>();
};

#endif // MODIFYSCENEDATACOMMAND_H
