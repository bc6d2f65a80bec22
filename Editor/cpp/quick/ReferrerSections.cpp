// The object and placed-instance walks that several "used by" sections share, and the
// sections of sounds, images, fonts, texts, movies and animation-only resources.

#include "ReferrerSections.h"

#include "ProjectData.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/FontData.h"
#include "ProjectData/ObjCommandPayload.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/ScenePartData.h"
#include "ProjectData/TextData.h"
#include "ProjectData/TilesetData.h"
#include "ProjectData/TransitionFlowData.h"
#include "ProjectData/TransitionPortalData.h"
#include "quick/Gui.h"
#include "quick/ReferrerWalk.h"

#include <QDebug>

#include <utility>

namespace ReferrerSections {

namespace {

// Goes into the qWarning of instanceCommands, next to the caller's function name and __LINE__, so
// that a log line leads back to this source.
const char kSource[] = "cpp/quick/ReferrerSections.cpp";

using Level = ReferrerWalk::Level;

// Appends one row for each command that passes the test, below whatever Levels the caller holds
// open. holderId reaches both the test and the label, while motionId serves the label alone.
// Callers pass -1 as motionId for disappear commands, which have no action to take a motion from.
void commands(ReferrerWalk &walk, const QList<ObjCommand> &list, int holderId, int motionId, const CommandTest &test)
{
    for (const ObjCommand &command : list) {
        if (!test(holderId, command))
            continue;
        // This Level brings only a key and no name, as the readable text comes from append. It
        // must live until append has run and end with the iteration, so that one command's id
        // never reaches the next row.
        Level row(walk, QVariantMap { { "commandId", command.id() } });
        walk.append({ ObjectData::getActionCommandLabel(command, holderId, motionId) });
    }
}

// The counterpart of commands for the conditions of one link. objectCommands calls it only after
// checking that places.condition is set, because an empty test cannot be called.
void conditions(ReferrerWalk &walk, const ObjActionLink &link, int holderId, const ConditionTest &test)
{
    for (const ObjActionLinkCondition &condition : link.linkConditionList) {
        if (!test(holderId, condition))
            continue;
        Level row(walk, QVariantMap { { "linkConditionId", condition.intField("id") } });
        walk.append({ ObjectData::getActionLinkConditionLabel(condition) });
    }
}

// "first->second" with the names of a link's two actions.
QString linkEnds(ObjectData &object, const ObjActionLink &link)
{
    // An action that is no longer there yields an empty name instead of a null access, so a link
    // whose second action is gone reads "Walk->".
    const auto name = [&object](const ObjActionLink::End &end) {
        const ObjAction *action = object.getAction(end.id);
        return action ? action->textField("name") : QString();
    };
    // Both names go into one arg call, which replaces the markers in a single pass. With chained
    // calls, an action named "%2" would be taken for a marker itself.
    return QString("%1->%2").arg(name(link.ends[0]), name(link.ends[1]));
}

// A link from or to a group's box stands for links between actions and copies their conditions.
bool joinsTwoActions(const ObjActionLink &link)
{
    // Has to be checked before linkEnds, which looks up the id of either end as an action's id
    // whatever the end's type is.
    return link.ends[0].type == Gui::TypeAction && link.ends[1].type == Gui::TypeAction;
}

// Takes the map by value and returns the extended copy, so callers can build the keys in place.
// For example { actionId: 4 } with the flag "fontId" becomes { actionId: 4, fontId: true }.
QVariantMap withFlag(QVariantMap keys, const char *flagKey)
{
    // A null flagKey means that the caller wants no flag; inserting it would add an entry under an
    // empty key.
    if (flagKey)
        keys.insert(flagKey, true);
    return keys;
}

// Whether the object's command of that id may be set per instance.
bool configurable(const QList<ObjCommand> &definitions, int commandId)
{
    // The list is the object's own, not the instance's copy, since the flag is read from the
    // definition. The first command with the id decides.
    for (const ObjCommand &command : definitions) {
        if (command.id() == commandId)
            return command.boolField("instanceConfigurable");
    }
    // A copied command whose id the object no longer has counts as not configurable, so a walk
    // limited to configurable commands gives it no row.
    return false;
}

// The result can be null when a placed instance refers to an object that is gone; instanceCommands
// checks for that.
ObjectData *objectOf(int objectId)
{
    return ProjectData::instance()->collection<ObjectData>().getData(objectId);
}


// One field of a sound kind, named by the data type.
struct SoundKind {
    int dataType;
    // The value that a sound play command is asked for.
    const char *commandKey;
    // The field read from animation frames and particles, or null for a kind that animations don't
    // hold; sounds then skips the animation walk.
    const char *animationKey;
};

// sounds searches this table by data type and lists nothing for a type that has no entry here. A
// new kind also needs a look at the bgm and se branches there, because whatever is neither is
// treated as a voice.
const SoundKind kSoundKinds[] = { { ProjectData::DataTypeBgm, "bgmId", nullptr },
                                  { ProjectData::DataTypeSe, "seId", "playSeId" },
                                  { ProjectData::DataTypeVoice, "voiceId", "playVoiceId" } };

// These numbers are compared with commandType(). The type has to match before a value is read,
// because it decides which field means something.
const int kSoundPlayCommand = 25;
const int kMessageShowCommand = 26;
const int kScrollMessageShowCommand = 27;
const int kMovieShowCommand = 29;

// Lists the frames and particles whose field holds the id. The animation's type is not consulted:
// motions, plain frames and particles are all walked, and an empty list simply adds nothing.
void soundAnimations(ReferrerWalk &walk, const char *key, int id)
{
    Level region(walk, Gui::tr("Animation"), { { "region", Gui::RegionAnimation } });
    // Shared by the frames of a direction and the frames held by the animation itself, with rows
    // landing under the Levels open at the call. The text counts from 1 while the key holds the
    // frame's own id, so the third frame reads "#3" whatever its id is.
    const auto frames = [&](const QList<AnimFrame> &list) {
        for (int n = 0; n < list.size(); n++) {
            if (list[n].intField(key) != id)
                continue;
            Level row(walk, QString("#%1").arg(n + 1), { { "frameId", list[n].id() } });
            walk.append();
        }
    };
    for (AnimationData *animation : qAsConst(ProjectData::instance()->collection<AnimationData>().items)) {
        Level at(walk, animation->getName(), { { "animationId", animation->getId() } });
        for (const AnimMotion &motion : qAsConst(animation->motionList)) {
            Level inMotion(walk, motion.textField("name"), { { "motionId", motion.id() } });
            for (const AnimDirection &direction : motion.directionList) {
                Level inDirection(walk, direction.textField("name"), { { "directionId", direction.id() } });
                frames(direction.frameList);
            }
        }
        // The motion and direction Levels have ended here, so these frames and the particles below
        // sit directly under the animation.
        frames(animation->frameList);
        for (const AnimParticle &particle : qAsConst(animation->particleList)) {
            if (particle.intField(key) != id)
                continue;
            Level row(walk, particle.textField("name"), { { "particleId", particle.id() } });
            walk.append();
        }
    }
}

// A setting's row under its page's word, for the settings whose field holds the id.
template<class List>
void settingRows(ReferrerWalk &walk, const List &list, const QString &word, int subRegion, const char *idKey,
                 const std::function<bool(const typename List::value_type &)> &uses, const char *flagKey)
{
    // The Level is opened before it is known whether any setting matches; a row comes only from
    // append. The same pattern holds for the region, object and scene Levels throughout.
    Level page(walk, word, { { "subRegion", subRegion } });
    for (const auto &setting : list) {
        if (!uses(setting))
            continue;
        // idKey names the setting's id in the row's keys, and flagKey marks which field of that
        // setting holds the searched id, as in { invincibleId: 3, bgmId: true }.
        Level row(walk, withFlag({ { idKey, setting.intField("id") } }, flagKey));
        walk.append({ setting.textField("name") });
    }
}

// The name of a flow link's end screen, empty when it is gone.
QString screenName(const TransitionFlowData &flow, int id)
{
    // A screen that can't be found gives an empty name, so the link is still listed and reads
    // "->Title" when its first screen is gone.
    const TransitionFlowScreen *screen = flow.findScreenById(id);
    return screen ? screen->getName() : QString();
}

// Links from and to groups are drawn only; the game never follows them.
bool joinsTwoScreens(const TransitionFlowLink &link)
{
    // Past this check both endId values are screen ids, which screenName relies on.
    return link.endType[0] == ProjectData::TransitionFlowItemScreen
           && link.endType[1] == ProjectData::TransitionFlowItemScreen;
}


const int kObjectFilterEffectCommand = 17;
const int kSceneEffectCommand = 19;
const int kImageShowCommand = 30;
// The upper end of an inclusive range that starts at 0; physicsImageRow passes over types outside
// it.
const int kLastImagePhysicsType = 5;

// Tells whether a command refers to the image, looking in the place that its type uses. It serves
// as the command test for objects.
bool showsImage(const ObjCommand &command, int imageId)
{
    const ObjCommandPayload *payload = command.payload();
    // Checked before the type, so a command without a payload never matches, even for the types
    // whose image is read through getValue.
    if (!payload)
        return false;
    // Effect commands keep the image id inside the payload's filterEffect, while message and image
    // commands keep it as a value of the command. Type 19 therefore compares filterEffect's
    // imageId and type 30 the command's own imageId; a type not listed never matches.
    switch (command.commandType()) {
    case kObjectFilterEffectCommand:
    case kSceneEffectCommand:
        return payload->filterEffect.intField("imageId") == imageId;
    case kMessageShowCommand:
    case kScrollMessageShowCommand:
    case kImageShowCommand:
        return command.getValue("imageId").toInt() == imageId;
    default:
        return false;
    }
}

// A physics part of a kind that shows an image, when it shows this one.
void physicsImageRow(ReferrerWalk &walk, const ScenePartData &part, int imageId)
{
    const PhysicsData &physics = part.physics;
    // The tests run from left to right: the part must be a physics part, then its type must lie in
    // 0 to 5, and only then is imageId read. A part of type 6 or -1 is dropped before its fields
    // matter.
    if (part.partType != Gui::PartTypePhysics || physics.type < 0 || physics.type > kLastImagePhysicsType
        || physics.fieldValue("imageId").toInt() != imageId)
        return;
    // The type's key is itself one of the row's flags, so getTypeKey is only asked for a type that
    // has passed the range check above.
    Level row(walk, part.name, { { "physicsObject", true }, { "scenePartId", part.getId() }, { "objectPhysics", true },
                                 { PhysicsData::getTypeKey(physics.type), true }, { "imageId", true } });
    walk.append();
}

// The commands of an object's action program that pass the test, with the flag key, and
// those of the placed instances' copies.
void commandSection(ReferrerWalk &walk, const CommandTest &test, const char *flagKey, const char *function,
                    bool containerIds)
{
    // The empty second member is the condition test, which makes objectCommands leave out links
    // and the conditions of common actions.
    forEachObject(walk, [&](ObjectData &object) { objectCommands(walk, object, { test, {}, flagKey }); });
    // A second pass, so the rows of all objects come before those of placed instances. The
    // function name is used only in the warning about an instance without its object.
    forEachScene(walk, [&](SceneData &scene) {
        for (ScenePartData *part : qAsConst(scene.scenePartList.items))
            instanceCommands(walk, *part, { test, function, true, containerIds, false });
    });
}
// The places of a font or a text: the commands that show it and the additional displays that
// use it, in the objects and then in the placed instances' copies, whose rows name their
// common action or action so that "Move" opens it.
void shownTextPlaces(ReferrerWalk &walk, const CommandTest &shows,
                     const std::function<bool(const ObjAdditionalDisplay &)> &displays, const char *flagKey,
                     const char *function)
{
    // Commands and displays are visited within one call, so the rows of an object stay together
    // instead of all commands coming before all displays.
    forEachObject(walk, [&](ObjectData &object) {
        objectCommands(walk, object, { shows, {}, flagKey });
        additionalDisplays(walk, object, displays, flagKey);
    });
    forEachScene(walk, [&](SceneData &scene) {
        // Unlike movies and sounds, this walk asks for container ids, which put commonActionId or
        // actionId into the instance rows.
        for (ScenePartData *part : qAsConst(scene.scenePartList.items))
            instanceCommands(walk, *part, { shows, function, true, true, false });
    });
}
} // namespace

// The region and object Levels stay open while visit runs, so whatever it appends carries the
// region and objectId without adding them itself.
void forEachObject(ReferrerWalk &walk, const std::function<void(ObjectData &)> &visit)
{
    Level region(walk, Gui::tr("Object"), { { "region", Gui::RegionObject } });
    // qAsConst keeps the loop from detaching the Qt list, which would copy it if it were shared.
    for (ObjectData *object : qAsConst(ProjectData::instance()->collection<ObjectData>().items)) {
        Level at(walk, object->getName(), { { "objectId", object->getId() } });
        visit(*object);
    }
}

void forEachScene(ReferrerWalk &walk, const std::function<void(SceneData &)> &visit)
{
    // Works like forEachObject with sceneId as the key. A section may call it more than once, and
    // each call then walks the scenes from the start.
    Level region(walk, Gui::tr("Scene"), { { "region", Gui::RegionScene } });
    for (SceneData *scene : qAsConst(ProjectData::instance()->collection<SceneData>().items)) {
        Level at(walk, scene->getName(), { { "sceneId", scene->getId() } });
        visit(*scene);
    }
}

QString portalDirection(int direction)
{
    // 0 is A to B and any other value is B to A, matching the index into a portal's
    // moveSettingList.
    return direction == 0 ? Gui::tr("A->B") : Gui::tr("B->A");
}

// Opens the flow page and one Level per link, but not the Transition region, which the caller must
// already hold open.
void forEachScreenLink(ReferrerWalk &walk, const std::function<void(const TransitionFlowLink &)> &visit)
{
    const TransitionFlowData &flow = ProjectData::instance()->transitionFlowData();
    Level flows(walk, Gui::tr("Flow", "Transition"), { { "subRegion", Gui::SubRegionFlow } });
    for (const TransitionFlowLink &link : flow.flowLinkList) {
        if (!joinsTwoScreens(link))
            continue;
        // One arg call with all the parts, so a screen name that contains a percent marker is left
        // as it is.
        const QString text = QString("%1%2%3").arg(screenName(flow, link.endId[0]), QStringLiteral("->"),
                                                   screenName(flow, link.endId[1]));
        Level at(walk, text, { { "transitionFlowLinkId", link.id() } });
        visit(link);
    }
}

void additionalDisplays(ReferrerWalk &walk, const ObjectData &object,
                        const std::function<bool(const ObjAdditionalDisplay &)> &uses, const char *flagKey)
{
    // Opens no Level for the object, so it has to be called from within a forEachObject visit for
    // its rows to carry the objectId.
    Level page(walk, Gui::tr("Display and parent-child relationship"),
               { { "subRegion", Gui::SubRegionDisplayParentChild } });
    for (const ObjAdditionalDisplay &display : qAsConst(object.additionalDisplayList)) {
        if (!uses(display))
            continue;
        Level row(walk, withFlag({ { "additionalDisplayId", display.intField("id") } }, flagKey));
        walk.append({ ObjectData::getAdditionalDisplayLabel(display) });
    }
}

// Walks the common actions, the action program and the disappear commands of one object. The
// blocks in braces end the Levels of one part before the next opens; without them the subRegion
// keys and names of one part would run into the next.
void objectCommands(ReferrerWalk &walk, ObjectData &object, const ObjectPlaces &places)
{
    const int holder = object.getId();
    {
        Level common(walk, QVariantMap { { "subRegion", Gui::SubRegionCommonAction } });
        for (const ObjCommonActionSetting &setting : qAsConst(object.commonActionSettingList)) {
            const QString name = setting.objAction.textField("name");
            Level at(walk, Gui::tr("Common action"), { { "commonActionId", setting.intField("id") } });
            // The index of the three places is fixed: 0 for the condition into the action, 1 for
            // the action and 2 for the condition out of it. Without a condition test the action
            // still has index 1.
            if (places.condition) {
                Level into(walk, Gui::tr("Condition to %1").arg(name), { { "index", 0 } });
                conditions(walk, setting.objActionLink, holder, places.condition);
            }
            {
                Level action(walk, name, withFlag({ { "index", 1 } }, places.flagKey));
                // The action's motion id is handed on for the command labels only and plays no
                // part in the test.
                commands(walk, setting.objAction.objCommandList, holder, setting.objAction.intField("animMotionId"),
                         places.command);
            }
            if (places.condition) {
                Level from(walk, Gui::tr("Condition from %1").arg(name), { { "index", 2 } });
                conditions(walk, setting.objActionLink2, holder, places.condition);
            }
        }
    }
    {
        Level program(walk, Gui::tr("Action program"), { { "subRegion", Gui::SubRegionActionProgram } });
        {
            Level actions(walk, Gui::tr("Action"));
            for (const ObjAction &action : qAsConst(object.actionList)) {
                Level at(walk, action.textField("name"), withFlag({ { "actionId", action.id() } }, places.flagKey));
                commands(walk, action.objCommandList, holder, action.intField("animMotionId"), places.command);
            }
        }
        // Links hold conditions and no commands, so without a condition test there is nothing to
        // look for in them.
        if (places.condition) {
            Level links(walk, Gui::tr("Link"));
            for (const ObjActionLink &link : qAsConst(object.actionLinkList)) {
                if (!joinsTwoActions(link))
                    continue;
                Level at(walk, linkEnds(object, link), { { "linkId", link.id() } });
                conditions(walk, link, holder, places.condition);
            }
        }
    }
    // Needs no block because it is the last part and its Level may last until the method returns.
    // There is no action here, hence -1 for the motion.
    Level disappear(walk, Gui::tr("Disappear"), { { "subRegion", Gui::SubRegionDisappear } });
    commands(walk, object.disappearSetting.objCommandList, holder, -1, places.command);
}

// Lists the matching commands among a placed instance's own copies. Names, labels and definitions
// come from the object it was placed from, so both are read side by side.
void instanceCommands(ReferrerWalk &walk, ScenePartData &part, const InstancePlaces &places)
{
    // Callers pass every part of a scene, and sceneObject is read only for parts that are objects.
    if (part.partType != Gui::PartTypeObject)
        return;
    SceneObjectData &instance = part.sceneObject;
    ObjectData *object = objectOf(instance.objectId());
    // Without the object there are no action names and no definitions to compare with, so the
    // instance is logged and skipped while the walk goes on with the next part.
    if (!object) {
        qWarning() << kSource << places.function << __LINE__ << "objectData not found" << instance.objectId();
        return;
    }
    const int holder = object->getId();
    QVariantMap keys { { "subRegion", Gui::SubRegionObject }, { "scenePartId", part.getId() } };
    if (places.sceneObject)
        keys.insert("sceneObject", true);
    Level at(walk, Gui::tr("Object"), keys);
    Level name(walk, part.name);
    // Wraps the caller's test with the configurable check. When configurableOnly is set, a copy
    // with command id 7 counts only if the object's definition 7 has instanceConfigurable;
    // otherwise the caller's test decides alone. The holder passed on is the object's id, not the
    // scene part's.
    const auto copies = [&](const QList<ObjCommand> &list, const QList<ObjCommand> &definitions, int motionId) {
        commands(walk, list, holder, motionId, [&](int holderId, const ObjCommand &command) {
            return (!places.configurableOnly || configurable(definitions, command.id())) && places.command(holderId, command);
        });
    };
    // When container ids are off the map is empty, and the Level adds just the action's name.
    const auto containerKeys = [&places](const char *key, int id) {
        return places.containerIds ? QVariantMap { { key, id } } : QVariantMap();
    };
    {
        Level common(walk, Gui::tr("Common action"), { { "containerType", "commonAction" } });
        // The map's key is the common action's id and its value the instance's copy of that
        // action's commands.
        for (auto it = instance.commonActionCommandListObject.cbegin(); it != instance.commonActionCommandListObject.cend(); ++it) {
            const ObjCommonActionSetting *setting = object->getCommonActionSetting(it.key());
            // Copies may outlive the common action they belong to; such an entry has no name or
            // definitions and is passed over without a warning.
            if (!setting)
                continue;
            Level action(walk, setting->objAction.textField("name"), containerKeys("commonActionId", it.key()));
            copies(it.value(), setting->objAction.objCommandList, setting->objAction.intField("animMotionId"));
        }
    }
    {
        Level program(walk, Gui::tr("Action program"));
        Level actions(walk, Gui::tr("Action"), { { "containerType", "actionProgram" } });
        for (auto it = instance.actionCommandListObject.cbegin(); it != instance.actionCommandListObject.cend(); ++it) {
            const ObjAction *action = object->getAction(it.key());
            // The same rule as for common actions: copies whose action is gone are passed over.
            if (!action)
                continue;
            Level at(walk, action->textField("name"), containerKeys("actionId", it.key()));
            copies(it.value(), action->objCommandList, action->intField("animMotionId"));
        }
    }
    Level disappear(walk, Gui::tr("Disappear"), { { "containerType", "disappear" } });
    // The definitions are the object's disappear commands, and -1 stands in for the motion as in
    // objectCommands.
    copies(instance.disappearActionCommandList, object->disappearSetting.objCommandList, -1);
}

// Handles the three sound kinds in one walk. Commands and instance copies are common to all, while
// the other places depend on the kind.
void sounds(ReferrerWalk &walk, int dataType, int id)
{
    const SoundKind *kind = nullptr;
    for (const SoundKind &candidate : kSoundKinds) {
        if (candidate.dataType == dataType)
            kind = &candidate;
    }
    // Leaves before anything is appended for a type outside the table; everything below relies on
    // kind being set.
    if (!kind)
        return;
    const bool bgm = dataType == ProjectData::DataTypeBgm;
    const bool se = dataType == ProjectData::DataTypeSe;
    const char *function = bgm  ? "ReferrerListModel::updateBgmEntryList"
                           : se ? "ReferrerListModel::updateSeEntryList"
                                : "ReferrerListModel::updateVoiceEntryList";
    const char *commandKey = kind->commandKey;
    // Captures the key pointer by value, which stays valid because it points to a string literal
    // in the table.
    const CommandTest plays = [commandKey, id](int, const ObjCommand &command) {
        return command.commandType() == kSoundPlayCommand && command.getValue(commandKey).toInt() == id;
    };
    ProjectData *project = ProjectData::instance();
    // The key is null for BGM, and the walk would hand it straight to intField.
    if (kind->animationKey)
        soundAnimations(walk, kind->animationKey, id);
    forEachObject(walk, [&](ObjectData &object) {
        objectCommands(walk, object, { plays, {}, nullptr });
        // Invincible settings are searched for a BGM and damage settings for an SE; a voice has
        // neither branch.
        if (bgm) {
            settingRows(walk, object.invincibleSettingList, Gui::tr("Invincible"), Gui::SubRegionInvincible,
                        "invincibleId", [id](const ObjInvincibleSetting &setting) { return setting.intField("bgmId") == id; },
                        "bgmId");
        } else if (se) {
            settingRows(walk, object.damagedSettingList, Gui::tr("Damage"), Gui::SubRegionDamage, "damageId",
                        [id](const ObjDamagedSetting &setting) { return setting.intField("seId") == id; }, "seId");
        }
    });
    if (bgm) {
        // A separate pass over the scenes, so the scenes' own BGM rows all come before the rows of
        // placed instances.
        forEachScene(walk, [&](SceneData &scene) {
            if (scene.getValue("bgmId").toInt() != id)
                return;
            Level row(walk, Gui::tr("Play BGM"), { { "settingDialog", true }, { "bgmId", true } });
            walk.append();
        });
    }
    forEachScene(walk, [&](SceneData &scene) {
        // Here just the commands that the object marks as configurable per instance count, and the
        // rows carry no action ids.
        for (ScenePartData *part : qAsConst(scene.scenePartList.items))
            instanceCommands(walk, *part, { plays, function, true, false, true });
    });
    if (se) {
        Level region(walk, Gui::tr("Tileset"), { { "region", Gui::RegionTileset } });
        for (TilesetData *tileset : qAsConst(project->collection<TilesetData>().items)) {
            // A tileset gets one row for all its matching tiles. Both lists are filled together:
            // tiles (2, 0) and (3, 1) give the text "(2, 0), (3, 1)" and the coordList [[2, 0],
            // [3, 1]].
            QStringList texts;
            QVariantList cells;
            for (auto it = tileset->tileTable().cbegin(); it != tileset->tileTable().cend(); ++it) {
                if (it.value().intField("playSeId") != id)
                    continue;
                texts.append(QString("(%1, %2)").arg(it.key().first).arg(it.key().second));
                // The outer QVariant keeps the pair together as one element. Appending the
                // QVariantList directly would pick the overload that joins lists and flatten the
                // cells to 2, 0, 3, 1.
                cells.append(QVariant(QVariantList { it.key().first, it.key().second }));
            }
            if (cells.isEmpty())
                continue;
            Level row(walk, tileset->getName(), { { "tilesetId", tileset->getId() }, { "gimmick", true }, { "seId", true },
                                                  { "coordList", cells } });
            walk.append({ texts.join(", ") });
        }
    }
    // The transition fields read below exist here for BGM and SE only, so a voice ends at this
    // point.
    if (!bgm && !se)
        return;
    // Despite its name this is the end of the key: "preMove" and "BgmId" make "preMoveBgmId".
    const QString prefix = bgm ? "BgmId" : "SeId";
    Level region(walk, Gui::tr("Transition"), { { "region", Gui::RegionTransition } });
    forEachScreenLink(walk, [&](const TransitionFlowLink &link) {
        // One link can hold the id in both steps and then gets two rows.
        for (const char *step : { "preMove", "postMove" }) {
            const QString key = step + prefix;
            if (link.intField(key) != id)
                continue;
            // step is a plain C string here, so it is compared by content; == would compare
            // addresses.
            Level row(walk, qstrcmp(step, "preMove") == 0 ? Gui::tr("Pre-effect") : Gui::tr("Post-effect"),
                      { { key, true } });
            walk.append();
        }
    });
    // Sits beside the flow page and not inside it, because that Level ended when forEachScreenLink
    // returned, while the Transition region is still open.
    Level portals(walk, Gui::tr("Portal", "Transition"), { { "subRegion", Gui::SubRegionPortal } });
    for (TransitionPortalData *portal : qAsConst(project->collection<TransitionPortalData>().items)) {
        Level at(walk, portal->getName(), { { "portalId", portal->getId() } });
        // Only the directions in use are visited, so a setting beyond that count gives no row even
        // if it holds the id.
        for (int d = 0; d < portal->usedMoveSettingCount(); d++) {
            Level direction(walk, portalDirection(d), { { "a2b", d == 0 } });
            const TransitionPortalMoveSetting &setting = portal->moveSettingList[d];
            const QString before = bgm ? Gui::tr("Change BGM before move")
                                       : Gui::tr("Play SE before move");
            const QString after = bgm ? Gui::tr("Change BGM after move")
                                      : Gui::tr("Play SE after move");
            for (const auto &[step, word] : { std::pair(QStringLiteral("preMove"), before),
                                              std::pair(QStringLiteral("postMove"), after) }) {
                // The key is both the field that is read and the flag on the row, so the two can't
                // drift apart.
                const QString key = step + prefix;
                if (setting.intField(key) != id)
                    continue;
                Level row(walk, word, { { key, true } });
                walk.append();
            }
        }
    }
}

void images(ReferrerWalk &walk, int imageId)
{
    ProjectData *project = ProjectData::instance();
    const CommandTest shows = [imageId](int, const ObjCommand &command) { return showsImage(command, imageId); };
    forEachObject(walk, [&](ObjectData &object) {
        objectCommands(walk, object, { shows, {}, nullptr });
        // A generic lambda, as the invincible and damage settings are different types that both
        // have a filterEffect.
        const auto filtered = [imageId](const auto &setting) { return setting.filterEffect.intField("imageId") == imageId; };
        settingRows(walk, object.invincibleSettingList, Gui::tr("Invincible"), Gui::SubRegionInvincible,
                    "invincibleId", filtered, "imageId");
        settingRows(walk, object.damagedSettingList, Gui::tr("Damage"), Gui::SubRegionDamage, "damageId",
                    filtered, "imageId");
        // Opened after the setting rows on purpose of nesting: both Levels last until the visit
        // ends, and anything added below them would be listed under the physics parts.
        Level physics(walk, Gui::tr("Physics"), { { "subRegion", Gui::SubRegionPhysics } });
        Level added(walk, Gui::tr("Add physics parts"), { { "addPhysicsPart", true } });
        for (const ScenePartData *part : qAsConst(object.physicsPartList.items))
            physicsImageRow(walk, *part, imageId);
    });
    forEachScene(walk, [&](SceneData &scene) {
        {
            // The surrounding block ends this Level before the scene's own settings, which would
            // otherwise carry the physics subRegion.
            Level physics(walk, Gui::tr("Physics"), { { "subRegion", Gui::SubRegionPhysics } });
            for (const ScenePartData *part : qAsConst(scene.scenePartList.items))
                physicsImageRow(walk, *part, imageId);
        }
        if (scene.getValue("bgImageId").toInt() == imageId) {
            Level row(walk, Gui::tr("BG image"), { { "settingDialog", true }, { "bgImageId", true } });
            walk.append();
        }
        Level effects(walk, Gui::tr("Scene effect image"), { { "settingDialog", true },
                                                             { "sceneFilterEffect", true } });
        // Effects have no name here and are shown by their place counted from 1, while the key
        // holds the effect's id.
        for (int n = 0; n < scene.sceneFilterEffectList.size(); n++) {
            const SceneFilterEffect &effect = scene.sceneFilterEffectList[n];
            if (effect.filterEffect.intField("imageId") != imageId)
                continue;
            Level row(walk, QString("#%1").arg(n + 1), { { "sceneFilterEffectId", effect.id } });
            walk.append();
        }
    });
    {
        Level region(walk, Gui::tr("Tileset"), { { "region", Gui::RegionTileset } });
        for (const TilesetData *tileset : qAsConst(project->collection<TilesetData>().items)) {
            if (tileset->imageId() != imageId)
                continue;
            Level row(walk, tileset->getName(), { { "tilesetId", tileset->getId() }, { "imageId", true } });
            walk.append();
        }
    }
    {
        Level region(walk, Gui::tr("Animation"), { { "region", Gui::RegionAnimation } });
        for (const AnimationData *animation : qAsConst(project->collection<AnimationData>().items)) {
            Level at(walk, animation->getName(), { { "animationId", animation->getId() } });
            for (const AnimResourceInfo &info : animation->resourceInfoList) {
                // imageId is shared by two kinds of resource, and the "image" flag tells which one
                // it means. animOnly takes the entries where the flag is off, so the same number
                // is never listed for both.
                if (!info.boolField("image") || info.intField("imageId") != imageId)
                    continue;
                // Neither the Level nor append gives a text, so the row reads as the animation's
                // name, and resourceInfoId alone tells two such rows apart.
                Level row(walk, QVariantMap { { "settingDialog", true }, { "resourceInfoId", info.intField("id") } });
                walk.append();
            }
        }
    }
    // The last region, so it needs no block; the tileset and animation regions above are closed by
    // theirs.
    Level region(walk, Gui::tr("Material"), { { "region", Gui::RegionMaterial } });
    Level fonts(walk, Gui::tr("Font"), { { "subRegion", Gui::SubRegionFont } });
    for (const FontData *font : qAsConst(project->collection<FontData>().items)) {
        if (font->getValue("imageId").toInt() != imageId)
            continue;
        Level row(walk, font->getName(), { { "fontId", font->getId() }, { "imageId", true } });
        walk.append();
    }
}

void fonts(ReferrerWalk &walk, int fontId)
{
    // A show-text command's font, which a deletion cleans as well.
    shownTextPlaces(walk, [fontId](int, const ObjCommand &command) {
        return command.commandType() == kMessageShowCommand && command.getValue("fontId").toInt() == fontId;
    }, [fontId](const ObjAdditionalDisplay &display) {
        // Additional displays keep the font under a different field name than commands do, while
        // the row's flag is "fontId" for both.
        return display.intField("paramTextFontId") == fontId;
    }, "fontId", "ReferrerListModel::updateFontEntryList");
    // Text items that use the font follow the object and scene rows, whose Levels have all ended
    // inside shownTextPlaces.
    Level region(walk, Gui::tr("Material"), { { "region", Gui::RegionMaterial } });
    Level texts(walk, Gui::tr("Text"), { { "subRegion", Gui::SubRegionText } });
    for (const TextData *text : qAsConst(ProjectData::instance()->collection<TextData>().items)) {
        if (text->getValue("fontId").toInt() != fontId)
            continue;
        Level row(walk, text->getName(), { { "textId", text->getId() }, { "fontId", true } });
        walk.append();
    }
}

void texts(ReferrerWalk &walk, int textId)
{
    shownTextPlaces(walk, [textId](int, const ObjCommand &command) {
        // Both message types refer to a text by the same value, so one test covers them.
        return (command.commandType() == kMessageShowCommand || command.commandType() == kScrollMessageShowCommand)
               && command.getValue("textId").toInt() == textId;
    }, [textId](const ObjAdditionalDisplay &display) {
        return display.intField("textId") == textId;
    }, "textId", "ReferrerListModel::updateTextEntryList");
}

void movies(ReferrerWalk &walk, int movieId)
{
    // The final false leaves the action ids out of the instance rows; the object rows still carry
    // them together with the movieId flag.
    commandSection(walk, [movieId](int, const ObjCommand &command) {
        return command.commandType() == kMovieShowCommand && command.getValue("movieId").toInt() == movieId;
    }, "movieId", "ReferrerListModel::updateMovieEntryList", false);
}

void animOnly(ReferrerWalk &walk, int animOnlyId)
{
    Level region(walk, Gui::tr("Animation"), { { "region", Gui::RegionAnimation } });
    for (const AnimationData *animation : qAsConst(ProjectData::instance()->collection<AnimationData>().items)) {
        Level at(walk, animation->getName(), { { "animationId", animation->getId() } });
        for (int n = 0; n < animation->resourceInfoList.size(); n++) {
            const AnimResourceInfo &info = animation->resourceInfoList[n];
            // The reverse of the check in images: entries flagged as image are skipped, since
            // their imageId belongs to an image.
            if (info.boolField("image") || info.intField("imageId") != animOnlyId)
                continue;
            // A motion animation's entries are told apart by their place in the list.
            Level row(walk, QVariantMap { { "settingDialog", true }, { "resourceInfoId", info.intField("id") } });
            // The number counts every entry of the list, not just the matches: if the first entry
            // is an image and the second matches, the row reads "#2". Other animation types add no
            // text.
            walk.append(animation->type == AnimationData::Motion ? QStringList { QString("#%1").arg(n + 1) }
                                                                 : QStringList());
        }
    }
}

} // namespace ReferrerSections
