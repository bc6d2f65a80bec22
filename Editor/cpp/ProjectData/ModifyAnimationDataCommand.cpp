/*
 * Carries out, undoes and merges edits to one animation, each described by a target that names an
 * operation or a field and the way to its record. Register builds a command and adds it to
 * UndoRedo; apply then serves redo, undo and merging alike, told apart by the redo flag and the
 * source in Step. It offers the target to operation first and hands what is no operation to field,
 * which follows the ids down to the record. Removed or replaced records wait in mKept or
 * mKeptAnimation for the following undo, while plain field edits rely on mOldValue and mValue.
 * Several edits also drop drawn pictures and their cache files.
 */
#include "ModifyAnimationDataCommand.h"

#include "AnimationData.h"
#include "ProjectData.h"
#include "TreeItem.h"
#include "UndoRedo.h"
#include "tool/JsonWrapper.h"

#include <QStringList>
#include <QDebug>

namespace {

// The target's keys and values as the hash holds them, not in the order they were added.
QString hashOrderText(const PropertyHash &target)
{
    // The same target may read "target:name,motionId:2" or the other way round, so this text
    // serves for reading only; mergeWith compares the targets themselves.
    QStringList entries;
    for (auto it = target.cbegin(); it != target.cend(); ++it)
        entries.append(QString("%1:%2").arg(it.key(), it.value().toString()));
    return entries.join(',');
}

const char *const kSource = "cpp/ProjectData/ModifyAnimationDataCommand";

// Looks the animation up by id on each run, so a command kept for undo holds no pointer into the
// project. Callers must treat null as not found.
AnimationData *findAnimation(int animationId)
{
    ProjectData *project = ProjectData::instance();
    return project ? project->collection<AnimationData>().getData(animationId) : nullptr;
}

// Step::id gives -1 for a position the target lacks, which fails here like any other bad position;
// a list of 3 accepts 0 to 2.
template<class T>
bool isIndex(const QList<T> &list, int index)
{
    return index >= 0 && index < list.size();
}

// The record a value text holds; none when it cannot be read.
template<class T>
std::unique_ptr<T> parse(const QVariant &value)
{
    // The unique_ptr owns the record that fromJson returns. A null result makes the callers leave
    // their list or frame untouched.
    return std::unique_ptr<T>(T::fromJson(JsonWrapper(value.toString())));
}

// The frames using a resource info: those of every direction naming it, or the own frames
// of an effect animation.
template<class Visit>
void visitFramesOf(AnimationData *animation, int resourceInfoId, Visit visit)
{
    if (animation->type == AnimationData::Effect) {
        for (AnimFrame &frame : animation->frameList)
            visit(-1, -1, frame);
        return;
    }
    for (AnimMotion &motion : animation->motionList) {
        for (AnimDirection &direction : motion.directionList) {
            // Other directions are passed over whole, since a frame belongs to a resource info
            // only through its direction.
            if (direction.intField("resourceInfoId") != resourceInfoId)
                continue;
            for (AnimFrame &frame : direction.frameList)
                visit(motion.id(), direction.id(), frame);
        }
    }
}

// Each picture below is drawn anew: the one in memory and its cache file both go, so that a
// project opened again without a save does not show the old one.
void removeFrameIconFile(const AnimationData *animation, int motionId, int directionId, const AnimFrame &frame)
{
    // The own frames of an effect animation belong to no motion and direction.
    const bool effect = animation->type == AnimationData::Effect;
    AnimationData::removeIconFile(animation->id, effect ? -1 : motionId, effect ? -1 : directionId, frame.id());
}

void clearFrameImage(const AnimationData *animation, int motionId, int directionId, AnimFrame *frame)
{
    frame->icon = QImage();
    removeFrameIconFile(animation, motionId, directionId, *frame);
}

void clearAnimationImages(AnimationData *animation)
{
    animation->icon = QImage();
    animation->image = QImage();
    // The ids lead from the animation down to motion, direction and frame, with -1 for each level
    // that does not apply. Motion 2 of animation 4 has its picture under (4, 2, -1, -1).
    AnimationData::removeIconFile(animation->id, -1, -1, -1);
}

void clearMotionImage(const AnimationData *animation, AnimMotion *motion)
{
    motion->icon = QImage();
    AnimationData::removeIconFile(animation->id, motion->id(), -1, -1);
    // The views that show the motion's picture fetch it again.
    if (ProjectData *project = ProjectData::instance())
        emit project->motionIconChanged(animation->getId(), motion->id());
}

void clearOwnDirectionImages(const AnimationData *animation, const AnimMotion *motion, AnimDirection *direction)
{
    direction->icon = QImage();
    direction->image = QImage();
    AnimationData::removeIconFile(animation->id, motion->id(), direction->id(), -1);
}

// The direction's pictures, those of its motion and animation when it shows first, and
// those of its frames.
void clearDirectionImages(AnimationData *animation, AnimMotion *motion, AnimDirection *direction)
{
    clearOwnDirectionImages(animation, motion, direction);
    // First place is told by address, so direction must point into motion->directionList and
    // motion into animation->motionList; a copy would not match. For the first direction of the
    // second motion, the motion's picture goes and the animation's stays.
    if (!motion->directionList.isEmpty() && &motion->directionList.first() == direction) {
        clearMotionImage(animation, motion);
        if (!animation->motionList.isEmpty() && &animation->motionList.first() == motion)
            clearAnimationImages(animation);
    }
    for (AnimFrame &frame : direction->frameList)
        clearFrameImage(animation, motion->id(), direction->id(), &frame);
}

} // namespace

// One run of a command as the helpers see it. A null source means redo or undo, chosen by redo;
// otherwise the run is a merge and source is the later command. The hash is only a reference to
// the command's target, so a Step must not outlive the call it was made for.
struct ModifyAnimationDataCommand::Step {
    QVariant value;
    bool redo;
    const UndoMergeableCommand *source;
    const PropertyHash &hash;
    QString target;

    int id(const char *key) const { return hash.getInt(key, -1); }
    bool flag(const char *key) const { return hash.getBool(key, false); }
};

ModifyAnimationDataCommand::ModifyAnimationDataCommand(int animationId, const PropertyHash &target,
                                                       const QVariant &value, const QString &jumpLink)
    : RecordEditCommand(target, value, jumpLink)
    , mAnimationId(animationId)
{
    // The target text and the value go in through one arg call, so a "%3" inside the target is not
    // mistaken for the value's place. Setting "name" of animation 3 to "Run" reads
    // "ModifyAnimationDataCommand(3: target:name, Run)".
    setText(QString("ModifyAnimationDataCommand(%1: %2, %3)").arg(animationId).arg(hashOrderText(target), value.toString()));
}

// The copy shares the kept records with the original. That works because undo only copies out of
// them, and a reset in one command leaves the other's pointer alone. mDetached is not taken over,
// so a copy finds its animation in the project by id.
ModifyAnimationDataCommand::ModifyAnimationDataCommand(const ModifyAnimationDataCommand &other)
    : RecordEditCommand(other)
    , mAnimationId(other.mAnimationId)
    , mKept(other.mKept)
    , mKeptAnimation(other.mKeptAnimation)
{
}

UndoMergeableCommand *ModifyAnimationDataCommand::clone() const
{
    return new ModifyAnimationDataCommand(*this);
}

void ModifyAnimationDataCommand::Register(int animationId, const PropertyHash &target, const QVariant &value,
                                          const QString &jumpLink)
{
    UndoRedo *undoRedo = UndoRedo::instance();
    AnimationData *animation = findAnimation(animationId);
    if (!undoRedo || !animation) {
        qWarning() << kSource << "ModifyAnimationDataCommand::Register" << __LINE__ << "animationData not found"
                   << animationId;
        return;
    }
    const int infoId = target.getInt("resourceInfoId", -1);
    const AnimResourceInfo *info = infoId >= 0 ? animation->resourceInfoById(infoId) : nullptr;
    // Resets are made only while the info still has a negative imageId. Going from -1 to 12 sends
    // the cells back to 0; going from 12 to 15 leaves them as they are.
    if (target.getBool("settingDialog", false) && target.getString("target", QString()) == "imageId" && info
        && info->boolField("image") && info->intField("imageId") < 0) {
        // A sheet of another division: the cells of the frames start again at the first.
        QList<PropertyHash> resets;
        // The resets are gathered first and added afterwards, so that no command is added while
        // the frames are being walked.
        visitFramesOf(animation, infoId, [&](int motionId, int directionId, AnimFrame &frame) {
            for (const char *tile : { "imageTileX", "imageTileY" }) {
                if (frame.intField(tile) == 0)
                    continue;
                PropertyHash reset("target", tile);
                // Without motion and direction in the target, field looks for the frame in the
                // animation's own frameList, which is where the frames of an effect animation are.
                if (motionId >= 0) {
                    reset.insert("motionId", motionId);
                    reset.insert("directionId", directionId);
                }
                reset.insert("frameId", frame.id());
                resets.append(reset);
            }
        });
        for (const PropertyHash &reset : resets)
            undoRedo->addCommand(new ModifyAnimationDataCommand(animationId, reset, 0, QString()));
    }
    undoRedo->addCommand(new ModifyAnimationDataCommand(animationId, target, value, jumpLink));
}

void ModifyAnimationDataCommand::applyDirectly(AnimationData *animation, const PropertyHash &target,
                                               const QVariant &value)
{
    // The command lives only for this call, and whatever it kept for an undo goes with it. The
    // animation must not be null. Clearing pictures still removes cache files under this
    // animation's id and tells the project about motion icons, even if the animation is not part
    // of the project.
    ModifyAnimationDataCommand command(animation->id, target, value, QString());
    command.mDetached = animation;
    command.apply(value, true, nullptr);
}

AnimationData *ModifyAnimationDataCommand::animation() const
{
    return mDetached ? mDetached : findAnimation(mAnimationId);
}

bool ModifyAnimationDataCommand::mergeWith(const UndoMergeableCommand *command)
{
    const auto *other = dynamic_cast<const ModifyAnimationDataCommand *>(command);
    if (!other)
        return false;
    if (other->mAnimationId != mAnimationId) {
        qDebug() << kSource << "ModifyAnimationDataCommand::mergeWith" << "unmerged(2)" << mAnimationId
                 << other->mAnimationId;
        return false;
    }
    // The targets are compared first because apply writes the other command's value into the
    // animation at once; it must not run for a different record or field. Its result is true only
    // when this command has taken the value over.
    return other->mTarget == mTarget && apply(other->value(), false, other);
}

bool ModifyAnimationDataCommand::apply(const QVariant &value, bool redo, const UndoMergeableCommand *source)
{
    AnimationData *animation = this->animation();
    if (!animation) {
        qWarning() << kSource << "ModifyAnimationDataCommand::apply" << __LINE__ << "animationData not found"
                   << mAnimationId;
        return false;
    }
    // Operations read the command's own value; undo gets the old value of field edits.
    const Step step { redo || source ? value : mValue, redo, source, mTarget, mTarget.getString("target", QString()) };
    // A handled operation answers false, which in a merge keeps the two commands apart.
    if (operation(animation, step))
        return false;
    // When an edit from 3 to 5 is undone, value is 3 while the step above holds 5. Field edits
    // need the 3 to write it back.
    const Step fieldStep { value, redo, source, mTarget, step.target };
    return field(animation, fieldStep);
}

// A negative index appends. mKept is only a mark here that a record really went in, so undo
// removes nothing after a redo that failed on unreadable text or a position beyond the end.
// Inserting at 2 into a list of 3 gives 4 records, and undo removes the one at 2 again.
template<class T>
void ModifyAnimationDataCommand::add(QList<T> *list, int index, const Step &step)
{
    if (!list)
        return;
    if (step.redo) {
        std::unique_ptr<T> record = parse<T>(step.value);
        if (!record || index > list->size())
            return;
        list->insert(index < 0 ? list->size() : index, *record);
        mKept = std::make_shared<bool>(true);
    } else if (mKept && !list->isEmpty()) {
        list->removeAt(index < 0 ? list->size() - 1 : qMin(index, list->size() - 1));
        mKept.reset();
    }
}

// Undo also accepts a position equal to the size, because the removed record may have been the
// last: taking index 2 from a list of 3 leaves 2 records, and 2 is then the end where it goes
// back. The cast from void relies on redo and undo reaching this with the same T, which the
// unchanged target ensures.
template<class T>
void ModifyAnimationDataCommand::remove(QList<T> *list, int index, const Step &step)
{
    if (!list)
        return;
    if (step.redo) {
        if (isIndex(*list, index))
            mKept = std::make_shared<T>(list->takeAt(index));
    } else if (mKept && index >= 0 && index <= list->size()) {
        list->insert(index, *std::static_pointer_cast<T>(mKept));
        mKept.reset();
    }
}

template<class T>
void ModifyAnimationDataCommand::replace(QList<T> *list, int index, const Step &step)
{
    if (!list || !isIndex(*list, index))
        return;
    // The new record is read before the old one is kept, so unreadable text changes neither the
    // list nor mKept.
    if (step.redo) {
        std::unique_ptr<T> record = parse<T>(step.value);
        if (!record)
            return;
        mKept = std::make_shared<T>(list->at(index));
        (*list)[index] = *record;
    } else if (mKept) {
        (*list)[index] = *std::static_pointer_cast<T>(mKept);
        mKept.reset();
    }
}

template<class T>
void ModifyAnimationDataCommand::clear(QList<T> *list, const Step &step)
{
    if (!list)
        return;
    if (step.redo) {
        // The copy must be taken before the list is emptied. Unlike the other helpers, this one
        // leaves mKept filled after undo; the next redo overwrites it.
        mKept = std::make_shared<QList<T>>(*list);
        list->clear();
    } else if (mKept) {
        *list = *std::static_pointer_cast<QList<T>>(mKept);
    }
}

// Moves one record rather than swapping two: with src 0 and dst 2, A B C D becomes B C A D, and
// undo moves 2 back to 0. Positions outside the list change nothing in either direction.
template<class T>
void ModifyAnimationDataCommand::exchange(QList<T> *list, const Step &step)
{
    const int src = step.id("src");
    const int dst = step.id("dst");
    if (!list || !isIndex(*list, src) || !isIndex(*list, dst))
        return;
    if (step.redo)
        list->move(src, dst);
    else
        list->move(dst, src);
}

bool ModifyAnimationDataCommand::operation(AnimationData *animation, const Step &step)
{
    // This list and the chain of branches below must name the same operations. A name found only
    // here would count as done without doing anything; one found only below would be treated as a
    // field name.
    static const QStringList operations = {
        "addMotion", "insertMotion", "deleteMotion", "exchangeMotions", "addDirection", "insertDirection",
        "deleteDirection", "exchangeDirections", "addFrame", "insertFrame", "deleteFrame", "clearFrameList",
        "exchangeFrames", "addTimelineInfo", "deleteTimelineInfo", "setTimelineInfo", "exchangeTimelines", "addArea",
        "insertArea", "deleteArea", "swapArea", "addParticleLayer", "setParticleLayer", "deleteParticleLayer",
        "exchangeParticleLayers", "clearResourceInfo", "addResourceInfo", "appendResourceInfo", "deleteResourceInfo",
        "clearAnimationIcon", "changeType",
    };
    const int index = operations.indexOf(step.target);
    if (index < 0)
        return false;
    // This has to come before any change: a merge must not carry out the later command's operation
    // a second time.
    if (step.source)
        return true;
    mAcceptsMerge = false;
    // The records are looked up anew on each run, as other edits may have moved them in memory.
    // Whatever is not found stays null, and the list helpers then do nothing.
    AnimMotion *motion = animation->getMotion(step.id("motionId"));
    AnimDirection *direction = motion ? motion->getDirection(step.id("directionId")) : nullptr;
    QList<AnimDirection> *directions = motion ? &motion->directionList : nullptr;
    QList<AnimFrame> *frames = animation->frameListOf(step.id("motionId"), step.id("directionId"));
    QList<AnimDirection::TimelineInfo> *timelines = direction ? &direction->timelineInfoList : nullptr;
    QList<AnimArea> *areas = direction ? direction->getAreaList(step.id("timelineId")) : nullptr;
    const QString &target = step.target;
    if (target == "addMotion") add(&animation->motionList, -1, step);
    else if (target == "insertMotion") add(&animation->motionList, step.id("motionIndex"), step);
    else if (target == "deleteMotion") remove(&animation->motionList, step.id("motionIndex"), step);
    else if (target == "exchangeMotions") exchange(&animation->motionList, step);
    else if (target == "addDirection" || target == "insertDirection") {
        const int at = target == "addDirection" ? -1 : step.id("directionIndex");
        add(directions, at, step);
        // mKept tells that the record really went in, so the index below is valid; with -1 it is
        // the last one. The flag comes from the target and replaces whatever the record's text
        // gave, false if the target does not name it.
        if (step.redo && directions && mKept) {
            AnimDirection &added = (*directions)[at < 0 ? directions->size() - 1 : at];
            added.flagAddWallHitKeyframe = step.flag("flagAddWallHitKeyframe");
        }
    }
    else if (target == "deleteDirection") remove(directions, step.id("directionIndex"), step);
    else if (target == "exchangeDirections") exchange(directions, step);
    else if (target == "addFrame" || target == "insertFrame") {
        const int at = target == "addFrame" ? -1 : step.id("frameIndex");
        add(frames, at, step);
        // A new frame may take the id of a deleted one: never show that one's cached picture.
        if (step.redo && frames && mKept && !frames->isEmpty())
            removeFrameIconFile(animation, step.id("motionId"), step.id("directionId"),
                                frames->at(at < 0 ? frames->size() - 1 : qMin(at, frames->size() - 1)));
    }
    else if (target == "deleteFrame") remove(frames, step.id("frameIndex"), step);
    else if (target == "clearFrameList") {
        clear(frames, step);
        clearAnimationImages(animation);
        // On undo the frames are back in the list by now and each loses its picture; on redo the
        // list is already empty.
        for (int i = 0; frames && i < frames->size(); i++)
            clearFrameImage(animation, step.id("motionId"), step.id("directionId"), &(*frames)[i]);
    }
    else if (target == "exchangeFrames") exchange(frames, step);
    else if (target == "addTimelineInfo") add(timelines, -1, step);
    else if (target == "deleteTimelineInfo") remove(timelines, step.id("timelineInfoIndex"), step);
    else if (target == "setTimelineInfo") replace(timelines, step.id("timelineInfoIndex"), step);
    else if (target == "exchangeTimelines") exchange(timelines, step);
    else if (target == "addArea") add(areas, -1, step);
    else if (target == "insertArea") add(areas, step.id("areaIndex"), step);
    else if (target == "deleteArea") remove(areas, step.id("areaIndex"), step);
    else if (target == "swapArea") {
        // A swap is its own reverse, so redo and undo run the same line.
        if (areas && isIndex(*areas, step.id("areaIndex1")) && isIndex(*areas, step.id("areaIndex2")))
            areas->swapItemsAt(step.id("areaIndex1"), step.id("areaIndex2"));
    }
    else if (target == "addParticleLayer") add(&animation->particleList, -1, step);
    else if (target == "setParticleLayer") replace(&animation->particleList, step.id("layerIndex"), step);
    else if (target == "deleteParticleLayer") remove(&animation->particleList, step.id("layerIndex"), step);
    else if (target == "exchangeParticleLayers") exchange(&animation->particleList, step);
    else if (target == "clearResourceInfo") {
        clear(&animation->resourceInfoList, step);
        if (!step.redo)
            mKept.reset();
    }
    else if (target == "addResourceInfo") add(&animation->resourceInfoList, -1, step);
    else if (target == "appendResourceInfo") {
        // Appends a blank record without reading the value, so there is nothing to keep. Undo
        // takes away the last one and therefore relies on later additions having been undone
        // before.
        if (step.redo)
            animation->resourceInfoList.append(AnimResourceInfo());
        else if (!animation->resourceInfoList.isEmpty())
            animation->resourceInfoList.removeLast();
    }
    else if (target == "deleteResourceInfo") remove(&animation->resourceInfoList, mValue.toInt(), step);
    else if (target == "clearAnimationIcon") clearAnimationImages(animation);
    else if (target == "changeType") changeType(animation, step);
    return true;
}

void ModifyAnimationDataCommand::changeType(AnimationData *animation, const Step &step)
{
    if (step.redo) {
        // The copy must be made before the lists are emptied, since it is the only source for
        // undo.
        mKeptAnimation = std::make_shared<AnimationData>(*animation);
        mOldValue = animation->type;
        animation->resourceInfoList.clear();
        animation->motionList.clear();
        animation->particleList.clear();
        animation->frameList.clear();
        animation->animationName.clear();
        animation->type = mValue.toInt();
        // A particle animation starts with one layer, with id 1 and name "1"; the other types
        // start with empty lists.
        if (animation->type == AnimationData::Particle) {
            AnimParticle layer;
            layer.setField("id", 1);
            layer.setField("name", QStringLiteral("1"));
            animation->particleList.append(layer);
        }
    } else if (mKeptAnimation) {
        // Only what redo touched comes back: the four lists, the name and the type. Other fields
        // of the animation keep their present values.
        animation->resourceInfoList = mKeptAnimation->resourceInfoList;
        animation->motionList = mKeptAnimation->motionList;
        animation->particleList = mKeptAnimation->particleList;
        animation->frameList = mKeptAnimation->frameList;
        animation->animationName = mKeptAnimation->animationName;
        animation->type = mOldValue.toInt();
    }
}

// Reads, writes and, in a merge, takes over the later value; true comes back only from a merge
// that worked. Take a field at 3: redo with 5 stores 3 as the old value, and merging an 8 writes 8
// and makes it mValue. The old value is still 3, so one undo goes back past both edits. An invalid
// current value means there is no such field, and nothing is written.
template<class Get, class Set>
bool ModifyAnimationDataCommand::editField(Get get, Set set, const Step &step)
{
    const QVariant current = get();
    if (!current.isValid())
        return false;
    if (step.redo && !step.source)
        mOldValue = current;
    if (!set(step.value))
        return false;
    if (!step.source)
        return false;
    mValue = step.source->value();
    return true;
}

bool ModifyAnimationDataCommand::field(AnimationData *animation, const Step &step)
{
    // A voice reference of a frame or a particle layer is its "playVoiceId".
    const QString key = step.target == "voiceId" && step.flag("playVoiceId") ? QString("playVoiceId") : step.target;
    // Accepts any record type with field and setField, and null as well, so the lookups below can
    // pass their result on unchecked.
    auto recordField = [&](auto *record) {
        if (!record)
            return false;
        return editField([&] { return record->field(key); },
                         [&](const QVariant &v) { return record->setField(key, v); }, step);
    };
    const int infoId = step.id("resourceInfoId");
    if (step.flag("settingDialog")) {
        AnimResourceInfo *info = infoId >= 0 ? animation->resourceInfoById(infoId) : nullptr;
        if (!info || AnimResourceInfo::valueKey(step.hash) != "imageId")
            return false;
        mAcceptsMerge = false;
        // A merge leaves before the image id is written, so each choice of an image remains a step
        // of its own.
        if (step.source)
            return false;
        if (step.redo)
            mOldValue = info->field("imageId");
        info->setField("imageId", step.value);
        // The new image shows in each direction that names this info, so their pictures go on undo
        // as well as on redo.
        for (AnimMotion &motion : animation->motionList) {
            for (AnimDirection &direction : motion.directionList) {
                if (direction.intField("resourceInfoId") == infoId)
                    clearDirectionImages(animation, &motion, &direction);
            }
        }
        // The own frames of an effect animation name no resource info. A change to the first info
        // clears all their pictures; a change to a later one clears none.
        if (animation->type == AnimationData::Effect && &animation->resourceInfoList.first() == info) {
            clearAnimationImages(animation);
            visitFramesOf(animation, infoId, [animation](int motionId, int directionId, AnimFrame &frame) {
                clearFrameImage(animation, motionId, directionId, &frame);
            });
        }
        return false;
    }
    const int motionId = step.id("motionId");
    const int directionId = step.id("directionId");
    AnimMotion *motion = animation->getMotion(motionId);
    AnimDirection *direction = motion ? motion->getDirection(directionId) : nullptr;
    if (step.id("frameId") >= 0) {
        // Without a motion, the animation's own frame list, which every kind keeps.
        QList<AnimFrame> *frames = motionId < 0 ? &animation->frameList : animation->frameListOf(motionId, directionId);
        // A replacement or renumbering names the frame by its id before and after.
        const bool renames = key == "set" || key == "id";
        // With srcFrameId 3 and dstFrameId 7, redo looks for frame 3 and undo for frame 7. A
        // record put in by "set" must therefore carry dstFrameId as its own id, or undo will not
        // find it.
        const int frameId = !renames ? step.id("frameId") : step.redo ? step.id("srcFrameId") : step.id("dstFrameId");
        AnimFrame *frame = nullptr;
        for (int i = 0; frames && i < frames->size() && !frame; i++) {
            if ((*frames)[i].id() == frameId)
                frame = &(*frames)[i];
        }
        if (!frame)
            return false;
        if (key == "set" || key == "id" || key == "clearFrameIcon") {
            mAcceptsMerge = false;
            if (step.source)
                return false;
        }
        if (key == "set") {
            if (step.redo) {
                std::unique_ptr<AnimFrame> read = parse<AnimFrame>(mValue);
                if (!read)
                    return false;
                mKept = std::make_shared<AnimFrame>(*frame);
                *frame = *read;
            } else if (mKept) {
                *frame = *std::static_pointer_cast<AnimFrame>(mKept);
                mKept.reset();
            }
            return false;
        }
        if (key == "id") {
            frame->setField("id", step.redo ? step.id("dstFrameId") : step.id("srcFrameId"));
            return false;
        }
        // The tile fields choose the part of the sheet a frame shows, so its picture goes on redo,
        // undo and merge alike.
        if (key == "clearFrameIcon" || key == "imageTileX" || key == "imageTileY")
            clearFrameImage(animation, motionId, directionId, frame);
        return key != "clearFrameIcon" && key != "id" && recordField(frame);
    }
    if (step.id("areaIndex") >= 0) {
        QList<AnimArea> *areas = direction ? direction->getAreaList(step.id("timelineId")) : nullptr;
        if (!areas || !isIndex(*areas, step.id("areaIndex")))
            return false;
        if (key == "set") {
            mAcceptsMerge = false;
            // A fresh Step is passed because on undo the present one holds the old value of a
            // field edit; replace takes the old area from mKept instead.
            if (!step.source)
                replace(areas, step.id("areaIndex"), Step { mValue, step.redo, nullptr, step.hash, key });
            return false;
        }
        return recordField(&(*areas)[step.id("areaIndex")]);
    }
    // A renumbered motion or layer is found under its new id on undo.
    if (key == "id" && motionId >= 0 && directionId < 0)
        return renumber(&animation->motionList, motionId, step);
    if (key == "id" && step.id("particleId") >= 0)
        return renumber(&animation->particleList, step.id("particleId"), step);
    if (motionId >= 0 && directionId < 0) {
        if (key == "clearMotionIcon") {
            mAcceptsMerge = false;
            if (motion)
                clearMotionImage(animation, motion);
            return false;
        }
        return key != "id" && recordField(motion);
    }
    if (motionId >= 0 && directionId >= 0 && step.id("timelineId") < 0)
        return directionField(animation, direction, step);
    if (motionId >= 0 && directionId >= 0) {
        AnimDirection::TimelineInfo *timeline = direction ? direction->getTimelineInfo(step.id("timelineId")) : nullptr;
        if (!timeline)
            return false;
        // These two are plain members and are read and written directly; being bools, they give a
        // valid current value, so the edit always finds its field.
        if (key == "previewVisible" || key == "locked") {
            bool *flag = key == "previewVisible" ? &timeline->previewVisible : &timeline->locked;
            return editField([&] { return QVariant(*flag); }, [&](const QVariant &v) { *flag = v.toBool(); return true; },
                             step);
        }
        return (key == "name" || key == "timelineType") && recordField(timeline);
    }
    if (step.id("particleId") >= 0)
        return key != "id" && recordField(animation->getParticle(step.id("particleId")));
    const int infoIndex = step.id("resourceInfoIndex");
    // An id can be changed only through the position, which stays the same when the id changes, so
    // undo and merging still find the record. The other fields are reached by id below.
    if (infoIndex >= 0)
        return key == "id" && isIndex(animation->resourceInfoList, infoIndex) && recordField(&animation->resourceInfoList[infoIndex]);
    if (infoId >= 0)
        return key != "id" && recordField(animation->resourceInfoById(infoId));
    // No id in the target led to a record, so the field belongs to the animation itself.
    return editField([&] { return animation->field(key); },
                     [&](const QVariant &v) { return animation->setField(key, v); }, step);
}

template<class T>
bool ModifyAnimationDataCommand::renumber(QList<T> *list, int oldId, const Step &step)
{
    mAcceptsMerge = false;
    if (step.source)
        return false;
    // With motion 2 and value 5, redo looks for 2 and writes 5, and undo looks for 5 and writes 2.
    // The search stops at the first match, so the new id must not be in use already.
    const int from = step.redo ? oldId : mValue.toInt();
    const int to = step.redo ? mValue.toInt() : oldId;
    for (T &record : *list) {
        if (record.id() == from) {
            record.setField("id", to);
            break;
        }
    }
    return false;
}

bool ModifyAnimationDataCommand::directionField(AnimationData *animation, AnimDirection *direction, const Step &step)
{
    const QString &key = step.target;
    if (!direction)
        return false;
    AnimMotion *motion = animation->getMotion(step.id("motionId"));
    if (key == "flagAddWallHitKeyframe") {
        return editField([&] { return QVariant(direction->flagAddWallHitKeyframe); },
                         [&](const QVariant &v) { direction->flagAddWallHitKeyframe = v.toBool(); return true; }, step);
    }
    if (key == "clearDirectionIcon") {
        mAcceptsMerge = false;
        // Only the direction's own pictures go here; those of its motion, the animation and the
        // frames stay.
        clearOwnDirectionImages(animation, motion, direction);
        return false;
    }
    if (key == "resourceInfoId") {
        mAcceptsMerge = false;
        if (step.source)
            return false;
        // With -1 the direction has no resource info left, so its frames are taken out too and
        // wait in mKept. Any other value leaves the frames in place.
        const bool dropsFrames = mValue.toInt() == -1;
        if (step.redo) {
            mOldValue = direction->field(key);
            direction->setField(key, mValue);
            if (dropsFrames)
                clear(&direction->frameList, step);
        } else {
            direction->setField(key, mOldValue);
            if (dropsFrames)
                clear(&direction->frameList, step);
        }
        // Runs after the frames were emptied or put back, so on undo the pictures of the restored
        // frames are cleared as well.
        if (dropsFrames)
            clearDirectionImages(animation, motion, direction);
        return false;
    }
    // These keys are refused, so a command naming one leaves the direction unchanged.
    if (key == "id" || key == "imageWidth" || key == "imageHeight")
        return false;
    return editField([&] { return direction->field(key); },
                     [&](const QVariant &v) { return direction->setField(key, v); }, step);
}
