/*
 * Applies, reverses and merges edits of one scene, with the "target" member of the command's hash
 * choosing the kind of edit. Register checks that the scene exists and pushes the command; apply
 * looks the scene up again by id on each run, marks it for a running test play and branches on the
 * target. Plain values go back through mOldValue, while cells, layers, filter effects and the
 * bounding set are kept in members of their own. mergeWith sends a later command's value through
 * the same apply, which refuses the edits that change the structure of a list.
 */
#include "ModifySceneDataCommand.h"

#include "ProjectData.h"
#include "RecordEdit.h"
#include "SceneData.h"
#include "ScenePartData.h"
#include "TileData.h"
#include "UndoRedo.h"
#include "quick/Gui.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

const char *const kSource = "cpp/ProjectData/ModifySceneDataCommand";

} // namespace

ModifySceneDataCommand::ModifySceneDataCommand(int sceneId, const PropertyHash &target, const QVariant &value,
                                               const QString &jumpLink)
    : RecordEditCommand(target, value, jumpLink)
    , mSceneId(sceneId)
{
    // An inserted layer arrives as the value and is held until the first redo puts it in.
    if (target.getString("target", QString()) == "insertLayer") {
        // Anything other than a LayerData gives null here, and layerOperation then finds nothing
        // to insert. The command is the owner until the release there.
        mHeldLayer->reset(qobject_cast<LayerData *>(value.value<QObject *>()));
        // The raw pointer is dropped from the value, so that mHeldLayer is the one place that
        // refers to the layer.
        mValue = 0;
    }
    setText(QString("ModifySceneDataCommand(%1: %2, %3)").arg(sceneId).arg(targetText(target), value.toString()));
}

void ModifySceneDataCommand::Register(int sceneId, const PropertyHash &target, const QVariant &value,
                                      const QString &jumpLink)
{
    UndoRedo *undoRedo = UndoRedo::instance();
    ProjectData *project = ProjectData::instance();
    if (!undoRedo || !project || !project->collection<SceneData>().getData(sceneId)) {
        qWarning() << kSource << "ModifySceneDataCommand::Register" << __LINE__ << "sceneData not found" << sceneId;
        return;
    }
    RecordEdit edit("ModifySceneDataCommand");
    undoRedo->addCommand(new ModifySceneDataCommand(sceneId, target, value, jumpLink));
}

SceneData *ModifySceneDataCommand::scene() const
{
    ProjectData *project = ProjectData::instance();
    return project ? project->collection<SceneData>().getData(mSceneId) : nullptr;
}

bool ModifySceneDataCommand::mergeWith(const UndoMergeableCommand *command)
{
    const auto *other = dynamic_cast<const ModifySceneDataCommand *>(command);
    if (!other)
        return false;
    if (other->mSceneId != mSceneId) {
        qDebug() << kSource << "ModifySceneDataCommand::mergeWith" << __LINE__ << "unmerged(2)" << mSceneId
                 << other->mSceneId;
        return false;
    }
    // Any change of the bounding set folds into the first: its undo restores the set before it.
    const bool bounding = mTarget.getString("target", QString()) == "updateBounding";
    // Two bounding edits that differ in "operation" have unequal targets and still fold. Other
    // edits need targets that are equal in full, so the same setting of two different items stays
    // as two steps.
    if (bounding ? other->mTarget.getString("target", QString()) != "updateBounding" : !(other->mTarget == mTarget))
        return false;
    return apply(other->mValue, false, other);
}

// The result tells a merge whether it was taken; without a source it is false, also after a
// successful edit. redo is true when the edit is done, which is when old state is recorded, and
// false for an undo and for a merge.
bool ModifySceneDataCommand::apply(const QVariant &value, bool redo, const UndoMergeableCommand *source)
{
    SceneData *record = scene();
    if (!record) {
        qWarning() << kSource << "ModifySceneDataCommand::apply" << __LINE__ << "sceneData not found" << mSceneId;
        return false;
    }
    // A running test play is sent the scene again, whatever the edit, its undo or its merge.
    if (ProjectData *project = ProjectData::instance())
        project->setPlayerSceneDataDirty(mSceneId);
    const QString target = mTarget.getString("target", QString());
    if (target == "tileClear") {
        // The order is the same in the branches below that never merge: a merge attempt leaves
        // before the scene's data changes, and doing the edit itself then switches further merging
        // off.
        if (source)
            return false;
        mAcceptsMerge = false;
        tileClear(record, redo);
        return false;
    }
    // Tested before the plain settings, because a target such as "imageId" here names a field
    // somewhere inside the scene, which a lookup among the scene's own settings would miss or
    // mistake.
    if (isReferenceRewrite(mTarget)) {
        const IdFieldRef field = referenceField(record);
        if (!field.isValid())
            return false;
        if (redo)
            mOldValue = field.value();
        // Doing and undoing are finished once the field is set. A merge takes over the new value
        // only if the field accepted it.
        if (!field.set(value) || !source)
            return false;
        mValue = value;
        return true;
    }
    if (target == "updateBounding") {
        // A folded change was made by its own first doing, so doing it again leaves the set as
        // it is; this command keeps the set before. Only the set's own operations fold.
        if (source) {
            const auto *later = dynamic_cast<const ModifySceneDataCommand *>(source);
            return later && record->applyBoundingOperation(later->mTarget.getString("operation", QString()),
                                                           later->mValue);
        }
        if (!mBoundingSaved) {
            mBoundingSaved = true;
            mSavedBoundingSet = record->boundingSet();
            record->applyBoundingOperation(mTarget.getString("operation", QString()), value);
        } else {
            // One swap serves both directions. If the first doing turned set A into B, A is kept;
            // undo puts A back and keeps B, redo the reverse. If a later change to C was folded
            // in, A is still the kept set, so undo goes from C straight to A.
            record->swapBoundingSet(&mSavedBoundingSet);
        }
        return false;
    }
    if (target == "insertLayer" || target == "deleteLayer" || target == "moveLayer") {
        if (source)
            return false;
        mAcceptsMerge = false;
        layerOperation(record, target, redo);
        return false;
    }
    if (target == "insertSceneFilterEffect" || target == "deleteSceneFilterEffect"
        || target == "clearSceneFilterEffect") {
        if (source)
            return false;
        mAcceptsMerge = false;
        filterEffectOperation(record, target, redo);
        return false;
    }
    if (target == "moveScenePart") {
        if (source)
            return false;
        mAcceptsMerge = false;
        QList<ScenePartData *> &parts = record->scenePartList.items;
        // Undo reads the two positions the other way round: with src 4 and dst 1, redo moves 4 to
        // 1 and undo moves 1 to 4.
        const int from = mTarget.getInt(redo ? "src" : "dst", -1);
        const int to = mTarget.getInt(redo ? "dst" : "src", -1);
        if (from >= 0 && from < parts.size() && to >= 0 && to < parts.size())
            parts.move(from, to);
        return false;
    }
    if (target == "insertObjectSingleId" || target == "deleteObjectSingleId" || target == "setObjectSingleId") {
        if (source)
            return false;
        mAcceptsMerge = false;
        objectSingleIdOperation(record, target, redo);
        return false;
    }
    if (target == "layerIndex") {
        // This index belongs to a filter effect, found by its id because its position in the list
        // can change.
        SceneFilterEffect *entry = record->getSceneFilterEffect(mTarget.getInt("sceneFilterEffectId", -1));
        if (!entry)
            return false;
        if (redo)
            mOldValue = entry->layerIndex;
        entry->layerIndex = value.toInt();
        if (!source)
            return false;
        mValue = value;
        return true;
    }
    if (target == "scenePartList") {
        if (source)
            return false;
        mAcceptsMerge = false;
        // The list is saved as JSON text before it is replaced, so the old and the new list have
        // the same form and the line below can read either.
        if (redo)
            mOldValue = KeptJson::jsonText(record->partListJson());
        record->replaceParts(QJsonDocument::fromJson(value.toString().toUtf8()).array());
        return false;
    }
    // The id lists are replaced whole and never folded into one another.
    if (target == "tilesetIdList" || target == "preloadMenuLayerIdList") {
        if (source)
            return false;
        mAcceptsMerge = false;
        if (redo)
            mOldValue = record->getValue(target);
        record->assignValue(target, value);
        return false;
    }
    const QVariant current = record->getValue(target);
    // An invalid value means that the scene has no such setting; the edit then changes nothing and
    // a merge is refused.
    if (!current.isValid())
        return false;
    // Skipped by a merge, so that one undo returns to the value before the first of the merged
    // edits.
    if (redo)
        mOldValue = current;
    if (!record->assignValue(target, value))
        return false;
    if (!source)
        return false;
    mValue = value;
    return true;
}

// The whole cell is copied before it is cleared, and undo writes the copy back. A layer or cell
// that cannot be found makes both directions do nothing.
void ModifySceneDataCommand::tileClear(SceneData *record, bool redo)
{
    LayerData *layer = record->getLayerDataById(mTarget.getInt("layerId", -1));
    LayerData::TileData *cell = layer ? layer->tileData(mTarget.getInt("screenX", -1), mTarget.getInt("screenY", -1))
                                      : nullptr;
    if (!cell)
        return;
    if (redo) {
        mSavedCell = *cell;
        cell->clear();
    } else {
        *cell = mSavedCell;
    }
}

void ModifySceneDataCommand::layerOperation(SceneData *record, const QString &target, bool redo)
{
    QList<LayerData *> &layers = record->layerList;
    const int index = mTarget.getInt("index", -1);
    // Undoing a deletion is an insertion, and undoing an insertion is a removal. For "deleteLayer"
    // with redo false, both sides are false, so the result is true and the layer goes back in.
    const bool insert = (target == "insertLayer") == redo;
    if (target == "moveLayer") {
        const int from = redo ? mTarget.getInt("src", -1) : mTarget.getInt("dst", -1);
        const int to = redo ? mTarget.getInt("dst", -1) : mTarget.getInt("src", -1);
        if (from >= 0 && from < layers.size() && to >= 0 && to < layers.size())
            layers.move(from, to);
        return;
    }
    if (insert) {
        // An index equal to the size is allowed, as it appends; this also lets a deleted last
        // layer return to its place.
        if (*mHeldLayer && index >= 0 && index <= layers.size()) {
            (*mHeldLayer)->sceneId = record->getId();
            // release hands the layer to the list and empties the holder that the command's copies
            // share, so no copy can delete a layer the scene is using.
            layers.insert(index, mHeldLayer->release());
        }
    } else if (index >= 0 && index < layers.size() && !*mHeldLayer) {
        // Runs only with an empty holder, since reset would otherwise delete the layer already
        // held.
        mHeldLayer->reset(layers.takeAt(index));
    }
}

void ModifySceneDataCommand::filterEffectOperation(SceneData *record, const QString &target, bool redo)
{
    QList<SceneFilterEffect> &effects = record->sceneFilterEffectList;
    const int index = mTarget.getInt("index", -1);
    if (target == "clearSceneFilterEffect") {
        if (redo) {
            // Clearing keeps the complete list with its order, so undo can assign it back as a
            // whole.
            mRemovedFilterEffects = effects;
            effects.clear();
        } else {
            effects = mRemovedFilterEffects;
            mRemovedFilterEffects.clear();
        }
        return;
    }
    // True for doing an insertion and for undoing a deletion. The first reads the effect from the
    // JSON in mValue, the second takes back the one that was kept.
    if ((target == "insertSceneFilterEffect") == redo) {
        const std::unique_ptr<SceneFilterEffect> inserted(redo ? SceneFilterEffect::fromJson(mValue.toString()) : nullptr);
        if (redo && inserted && index >= 0 && index <= effects.size())
            effects.insert(index, *inserted);
        else if (!redo && !mRemovedFilterEffects.isEmpty() && index >= 0 && index <= effects.size())
            effects.insert(index, mRemovedFilterEffects.takeFirst());
        // Emptied so that the next deletion appends to an empty list and takeFirst finds the right
        // effect.
        mRemovedFilterEffects.clear();
        return;
    }
    if (index < 0 || index >= effects.size())
        return;
    // Undoing an insertion keeps nothing, because redo reads the effect from mValue again.
    if (redo)
        mRemovedFilterEffects.append(effects.at(index));
    effects.removeAt(index);
}

void ModifySceneDataCommand::objectSingleIdOperation(SceneData *record, const QString &target, bool redo)
{
    QMap<int, int> &table = record->objectSingleIdHash;
    const int objectId = mTarget.getInt("objectId", -1);
    if (target == "insertObjectSingleId") {
        if (redo)
            table.insert(objectId, mValue.toInt());
        else
            table.remove(objectId);
        return;
    }
    // An invalid old value records that the object had no entry. If object 7 had 2 and is set to
    // 5, undo inserts 2; if it had none, undo removes the entry instead of leaving a 0.
    if (redo)
        mOldValue = table.contains(objectId) ? QVariant(table.value(objectId)) : QVariant();
    const QVariant next = redo ? (target == "deleteObjectSingleId" ? QVariant() : mValue) : mOldValue;
    if (next.isValid())
        table.insert(objectId, next.toInt());
    else
        table.remove(objectId);
}

bool ModifySceneDataCommand::isReferenceRewrite(const PropertyHash &target)
{
    // A rewrite is recognised by one of three sub-regions or by the "settingDialog" flag;
    // referenceField uses the same sub-regions to decide where to look.
    const int subRegion = target.getInt("subRegion", -1);
    return subRegion == Gui::SubRegionObject || subRegion == Gui::SubRegionPhysics || subRegion == Gui::SubRegionOthers
            || target.getBool("settingDialog", false);
}

// Resolved anew on each apply and not stored, because parts, effects and commands can be moved or
// replaced between an edit and its undo. An empty result makes apply do nothing.
IdFieldRef ModifySceneDataCommand::referenceField(SceneData *record) const
{
    const QString target = mTarget.getString("target", QString());
    // The name is captured by value, because the returned field is used after this call has ended.
    auto setting = [record](const QString &name) {
        return IdFieldRef([record, name] { return record->getValue(name); },
                          [record, name](const QVariant &value) { return record->assignValue(name, value); });
    };
    const int subRegion = mTarget.getInt("subRegion", -1);
    // Outside the three sub-regions the flags tell where the id sits: the background image, a
    // filter effect or the music. The background's "imageId" is the scene's "bgImageId" setting.
    if (subRegion != Gui::SubRegionObject && subRegion != Gui::SubRegionPhysics && subRegion != Gui::SubRegionOthers) {
        if (mTarget.getBool("bgImageId", false))
            return target == "imageId" ? setting("bgImageId") : IdFieldRef();
        if (mTarget.getBool("sceneFilterEffect", false)) {
            SceneFilterEffect *entry = record->getSceneFilterEffect(mTarget.getInt("sceneFilterEffectId", -1));
            return entry ? entry->findIdField(mTarget) : IdFieldRef();
        }
        return mTarget.getBool("bgmId", false) && target == "bgmId" ? setting("bgmId") : IdFieldRef();
    }
    const int partId = mTarget.getInt("scenePartId", -1);
    ScenePartData *part = partId >= 0 ? record->scenePartList.getData(partId) : nullptr;
    if (!part)
        return IdFieldRef();
    if (subRegion == Gui::SubRegionPhysics) {
        // The list limits which names may be rewritten; another name gives an empty field even if
        // the part has one like it.
        static const QStringList targets = { "imageId", "switchId", "objectId", "keyId" };
        return targets.contains(target) ? part->findIdField(mTarget) : IdFieldRef();
    }
    if (subRegion == Gui::SubRegionOthers) {
        static const QStringList targets = { "variableId", "switchId", "objectId" };
        return part->partType == Gui::PartTypeOthers && targets.contains(target) ? part->others.findIdField(mTarget)
                                                                                 : IdFieldRef();
    }
    static const QStringList targets = { "textId", "voiceId", "variableId", "switchId", "animationId", "objectId",
                                         "actionId", "keyId", "bulletId", "connectionPointId" };
    // The part's type is checked before sceneObject is used, since the commands searched below
    // belong to placed objects.
    if (part->partType != Gui::PartTypeObject || !targets.contains(target))
        return IdFieldRef();
    const QString container = mTarget.getString("containerType", QString());
    QList<ObjCommand> *commands = nullptr;
    if (container == "commonAction")
        commands = part->sceneObject.getActionCommandList(Gui::CommandContainerCommonAction, mTarget.getInt("commonActionId", -1));
    else if (container == "actionProgram")
        commands = part->sceneObject.getActionCommandList(Gui::CommandContainerAction, mTarget.getInt("actionId", -1));
    else if (container == "disappear")
        commands = &part->sceneObject.disappearActionCommandList;
    const int commandId = mTarget.getInt("commandId", -1);
    // commands stays null for an unknown container, which ends the loop at once. The element is
    // reached by reference, so that the field belongs to the scene's own command and not to a
    // copy.
    for (int i = 0; commands && i < commands->size(); i++) {
        if ((*commands)[i].id() == commandId)
            return (*commands)[i].findIdField(mTarget);
    }
    return IdFieldRef();
}
