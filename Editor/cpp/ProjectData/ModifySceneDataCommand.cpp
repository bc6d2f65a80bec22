#include "ModifySceneDataCommand.h"

#include "ProjectData.h"
#include "RecordEdit.h"
#include "SceneData.h"
#include "UndoRedo.h"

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
        mHeldLayer->reset(qobject_cast<LayerData *>(value.value<QObject *>()));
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
    if (!other || other->mSceneId != mSceneId || !(other->mTarget == mTarget))
        return false;
    return apply(other->mValue, false, other);
}

bool ModifySceneDataCommand::apply(const QVariant &value, bool redo, const UndoMergeableCommand *source)
{
    SceneData *record = scene();
    if (!record) {
        qWarning() << kSource << "ModifySceneDataCommand::apply" << __LINE__ << "sceneData not found" << mSceneId;
        return false;
    }
    const QString target = mTarget.getString("target", QString());
    if (target == "tileClear") {
        if (source)
            return false;
        mAcceptsMerge = false;
        tileClear(record, redo);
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
    if (target == "layerIndex") {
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
        if (redo)
            mOldValue = KeptJson::jsonText(record->partListJson());
        record->replaceParts(QJsonDocument::fromJson(value.toString().toUtf8()).array());
        return false;
    }
    const QVariant current = record->getValue(target);
    if (!current.isValid())
        return false;
    if (redo)
        mOldValue = current;
    if (!record->assignValue(target, value))
        return false;
    if (!source)
        return false;
    mValue = value;
    return true;
}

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
    const bool insert = (target == "insertLayer") == redo;
    if (target == "moveLayer") {
        const int from = redo ? mTarget.getInt("src", -1) : mTarget.getInt("dst", -1);
        const int to = redo ? mTarget.getInt("dst", -1) : mTarget.getInt("src", -1);
        if (from >= 0 && from < layers.size() && to >= 0 && to < layers.size())
            layers.move(from, to);
        return;
    }
    if (insert) {
        if (*mHeldLayer && index >= 0 && index <= layers.size()) {
            (*mHeldLayer)->sceneId = record->getId();
            layers.insert(index, mHeldLayer->release());
        }
    } else if (index >= 0 && index < layers.size() && !*mHeldLayer) {
        mHeldLayer->reset(layers.takeAt(index));
    }
}

void ModifySceneDataCommand::filterEffectOperation(SceneData *record, const QString &target, bool redo)
{
    QList<SceneFilterEffect> &effects = record->sceneFilterEffectList;
    const int index = mTarget.getInt("index", -1);
    if (target == "clearSceneFilterEffect") {
        if (redo) {
            mRemovedFilterEffects = effects;
            effects.clear();
        } else {
            effects = mRemovedFilterEffects;
            mRemovedFilterEffects.clear();
        }
        return;
    }
    if ((target == "insertSceneFilterEffect") == redo) {
        const std::unique_ptr<SceneFilterEffect> inserted(redo ? SceneFilterEffect::fromJson(mValue.toString()) : nullptr);
        if (redo && inserted && index >= 0 && index <= effects.size())
            effects.insert(index, *inserted);
        else if (!redo && !mRemovedFilterEffects.isEmpty() && index >= 0 && index <= effects.size())
            effects.insert(index, mRemovedFilterEffects.takeFirst());
        mRemovedFilterEffects.clear();
        return;
    }
    if (index < 0 || index >= effects.size())
        return;
    if (redo)
        mRemovedFilterEffects.append(effects.at(index));
    effects.removeAt(index);
}
