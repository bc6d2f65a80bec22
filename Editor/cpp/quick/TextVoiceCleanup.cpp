/*
 * Walks the project's records and pushes one edit for each that names the deleted text or voice.
 * removeText and removeVoice each build a test for matching commands and one ReferenceEditWalk,
 * which the helpers share. The helpers describe the current record in walk.edit() through nested
 * guards, from region and owner id down to the field, and then call walk.push(). The keys must
 * therefore be in place before the push and gone before the next record. Placed objects come last,
 * outside the guards of objects().
 */
#include "TextVoiceCleanup.h"

#include "ProjectData.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/ObjectData.h"
#include "quick/Gui.h"
#include "quick/ReferenceEditWalk.h"

#include <functional>

namespace TextVoiceCleanup {

namespace {

using Guard = PropertyHashKeyGuard;
using CommandTest = std::function<bool(const ObjCommand &command)>;

const int kSoundPlayCommand = 25;
const int kMessageShowCommand = 26;
const int kScrollMessageShowCommand = 27;

// A matching command is reset; flagKey (none when null) is set on the edits of the object's
// common actions and actions.
ReferenceEditWalk::CommandVisit resetCommand(ReferenceEditWalk &walk, const CommandTest &matches,
                                             const char *flagKey)
{
    // The visit holds walk by reference and must not outlive it; the test is copied in.
    return [&walk, matches, flagKey](int containerType, int, const ObjCommand &command) {
        if (!matches(command))
            return;
        const bool flagged = flagKey && containerType != Gui::CommandContainerDisappearAction;
        if (flagged)
            walk.edit().insert(flagKey, true);
        walk.push();
        // The edit is shared by the whole walk, so a flag left in it would go along with the next
        // push.
        if (flagged)
            walk.edit().remove(flagKey);
    };
}

void objectCommands(ReferenceEditWalk &walk, const ObjectData &object, const CommandTest &matches,
                    const char *flagKey)
{
    walk.actionProgram(object, resetCommand(walk, matches, flagKey), {});
    walk.disappear(object, resetCommand(walk, matches, nullptr));
}

void additionalDisplays(ReferenceEditWalk &walk, const ObjectData &object, int textId)
{
    // Relies on being called inside objects(), whose guards supply the region and the object id.
    Guard region(&walk.edit(), "subRegion", Gui::SubRegionDisplayParentChild);
    // The loop runs over a copy, so a push that changes the object's own list cannot upset the
    // iteration. The other loops over stored lists do the same.
    for (const ObjAdditionalDisplay &display : QList<ObjAdditionalDisplay>(object.additionalDisplayList)) {
        if (display.intField("textId") != textId)
            continue;
        Guard id(&walk.edit(), "additionalDisplayId", display.intField("id"));
        Guard flag(&walk.edit(), "textId", true);
        walk.push();
    }
}

void placedObjects(ReferenceEditWalk &walk, const CommandTest &matches, const char *logName)
{
    walk.placedObjects(-1, logName, resetCommand(walk, matches, nullptr));
}

// The frames of one list whose voice is the deleted one.
void frames(ReferenceEditWalk &walk, const QList<AnimFrame> &list, int voiceId)
{
    for (const AnimFrame &frame : list) {
        if (frame.intField("playVoiceId") != voiceId)
            continue;
        Guard id(&walk.edit(), "frameId", frame.id());
        Guard flag(&walk.edit(), "playVoiceId", true);
        walk.push();
    }
}

// Every frame of the motions' directions and of the animation's own list, and every particle
// layer, whether it plays its voice or not.
void animations(ReferenceEditWalk &walk, int voiceId)
{
    Guard region(&walk.edit(), "region", Gui::RegionAnimation);
    for (AnimationData *stored : QList<AnimationData *>(ProjectData::instance()->collection<AnimationData>().items)) {
        Guard id(&walk.edit(), "animationId", stored->getId());
        for (const AnimMotion &motion : QList<AnimMotion>(stored->motionList)) {
            Guard motionId(&walk.edit(), "motionId", motion.id());
            for (const AnimDirection &direction : motion.directionList) {
                Guard directionId(&walk.edit(), "directionId", direction.id());
                // This list belongs to the copied motionList, so it needs no copy of its own.
                frames(walk, direction.frameList, voiceId);
            }
        }
        // The motion and direction guards have ended by now, so these frames are described by
        // animationId and frameId alone.
        frames(walk, QList<AnimFrame>(stored->frameList), voiceId);
        for (const AnimParticle &particle : QList<AnimParticle>(stored->particleList)) {
            if (particle.intField("playVoiceId") != voiceId)
                continue;
            Guard particleId(&walk.edit(), "particleId", particle.id());
            Guard flag(&walk.edit(), "playVoiceId", true);
            walk.push();
        }
    }
}

void objects(ReferenceEditWalk &walk, const std::function<void(const ObjectData &object)> &visit)
{
    Guard region(&walk.edit(), "region", Gui::RegionObject);
    // Only the list of pointers is copied; the visit gets the stored objects themselves.
    for (ObjectData *object : QList<ObjectData *>(ProjectData::instance()->collection<ObjectData>().items)) {
        Guard id(&walk.edit(), "objectId", object->getId());
        visit(*object);
    }
}

} // namespace

void removeText(int textId, const char *logName)
{
    // A negative id must stop here: -1 is what a released reference holds, so textId -1 would
    // match every display already without a text.
    if (!ProjectData::instance() || textId < 0)
        return;
    const CommandTest shows = [textId](const ObjCommand &command) {
        const int type = command.commandType();
        // The type is tested before the id, so a textId value in another kind of command does not
        // count.
        return (type == kMessageShowCommand || type == kScrollMessageShowCommand)
               && command.getValue("textId").toInt() == textId;
    };
    ReferenceEditWalk walk("textId");
    objects(walk, [&](const ObjectData &object) {
        // Text edits of actions carry the "textId" flag; removeVoice passes null and its command
        // edits carry none.
        objectCommands(walk, object, shows, "textId");
        additionalDisplays(walk, object, textId);
    });
    placedObjects(walk, shows, logName);
}

void removeVoice(int voiceId, const char *logName)
{
    if (!ProjectData::instance() || voiceId < 0)
        return;
    // Whatever kind of sound the command is set to play.
    const CommandTest plays = [voiceId](const ObjCommand &command) {
        return command.commandType() == kSoundPlayCommand && command.getValue("voiceId").toInt() == voiceId;
    };
    ReferenceEditWalk walk("voiceId");
    // Must run outside objects(), because it sets its own region in the same edit.
    animations(walk, voiceId);
    objects(walk, [&](const ObjectData &object) { objectCommands(walk, object, plays, nullptr); });
    placedObjects(walk, plays, logName);
}

} // namespace TextVoiceCleanup
