#ifndef MODIFYSCENEOBJECTDATACOMMAND_H
#define MODIFYSCENEOBJECTDATACOMMAND_H

#include "FilterEffect.h"
#include "ObjCommand.h"
#include "RecordEditCommand.h"
#include "ScenePartData.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

class SceneObjectData;

// The undoable edit of an object placed in a scene, found by (sceneId, scenePartId) at every
// run. The target names one of the instance's own members, one field of one of its command
// copies ("commandId" with the keys of its list), or a list operation ("copyFromBaseObject",
// "appendActionCommand", "deleteActionCommand", "reorderActionCommandList", the creation and
// removal of whole lists, "applyJson", "filterEffect", the rebuild and clearing of its physics
// parts), which never merges; or, with "physicsPart", a member or rope point of one of its
// physics parts.
class ModifySceneObjectDataCommand : public RecordEditCommand
{
public:
    using RecordEditCommand::mergeWith;

    static constexpr int kKind = 1;

    ModifySceneObjectDataCommand(int sceneId, int scenePartId, const PropertyHash &target, const QVariant &value,
                                 const QString &jumpLink);

    static void Register(int sceneId, int scenePartId, const PropertyHash &target, const QVariant &value,
                         const QString &jumpLink);
    // Replaces the payload of one command copy from the JSON text of its kind's settings page.
    static void RegisterApplyJson(int sceneId, int scenePartId, int containerType, int actionId, int commandId,
                                  const QString &json);
    // The instance of a scene part of the open project; null, with a warning, for none.
    static SceneObjectData *findInstance(int sceneId, int scenePartId);

    int kind() const override { return kKind; }
    bool mergeWith(const UndoMergeableCommand *command) override;
    bool apply(const QVariant &value, bool redo, const UndoMergeableCommand *source) override;
    UndoMergeableCommand *clone() const override { return new ModifySceneObjectDataCommand(*this); }

private:
    ModifySceneObjectDataCommand(const ModifySceneObjectDataCommand &other) = default;

    bool listOperation(SceneObjectData &instance, const Step &step, bool *handled);
    bool copyFromBaseObject(SceneObjectData &instance, const Step &step);
    template<class Lists>
    bool createList(Lists &lists, int id, const Step &step);
    template<class Lists>
    bool deleteList(Lists &lists, int id, Lists &saved, const Step &step);
    bool physicsParts(SceneObjectData &instance, const Step &step);
    bool physicsPart(SceneObjectData &instance, const Step &step);
    bool command(SceneObjectData &instance, const Step &step);
    bool payloadField(ObjCommand &command, const Step &step);

    int mSceneId;
    int mScenePartId;
    int mSavedInitialActionId = -1;
    bool mSavedInitialDisplayDirectionFlag = false;
    double mSavedInitialDisplayDirection = 0.0;
    QMap<int, QList<ObjCommand>> mSavedCommonActionCommandLists;
    QMap<int, QList<ObjCommand>> mSavedActionCommandLists;
    QList<ObjCommand> mSavedDisappearCommandList;
    QMap<int, ScenePartData> mSavedPhysicsParts;
    ObjCommand mSavedCommand;
    FilterEffect mSavedFilterEffect;
    // Whether the last redo of a list operation changed anything, so that undo reverses only that.
    bool mApplied = false;
};

#endif // MODIFYSCENEOBJECTDATACOMMAND_H
