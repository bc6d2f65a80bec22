// The "used by" sections of switches and variables.

#include "ReferrerSections.h"

#include "ProjectData.h"
#include "ProjectData/ObjActionLinkConditionPayload.h"
#include "ProjectData/ObjCommandPayload.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/ScenePartData.h"
#include "ProjectData/SwitchVariableAssign.h"
#include "ProjectData/SwitchVariableCondition.h"
#include "ProjectData/TilesetData.h"
#include "ProjectData/TransitionFlowData.h"
#include "ProjectData/TransitionPortalData.h"
#include "quick/Gui.h"
#include "quick/ReferrerWalk.h"
#include "quick/SwitchVariableMatch.h"

#include <QJsonObject>

namespace ReferrerSections {

namespace {

using Level = ReferrerWalk::Level;
using Read = std::function<int(const char *key)>;

// Bounds, both included, of the othersType values whose parts sceneRows hands to courseRows: 1, 2
// and 3 pass, while 0 and 4 do not.
const int kFirstCourse = 1;
const int kLastCourse = 3;

// The switch or variable listed.
using Named = SwitchVariableMatch::Item;
using SwitchVariableMatch::Read;
using SwitchVariableMatch::fieldsOf;
using SwitchVariableMatch::jsonOf;
using SwitchVariableMatch::pairNames;

// Joins two lookups, and a hit in either is enough, so a command that only the second one finds
// still gives a row. holder is the id of the object the command belongs to.
bool commandNames(const ObjCommand &command, const Named &item, int holder)
{
    return !SwitchVariableMatch::commandFields(command, item, holder).isEmpty()
           || !SwitchVariableMatch::resetListWithout(command, item, holder).isEmpty();
}

// read fetches a record's field by its key, so this one test serves course points, flow links and
// portals through fieldsOf, and tiles through jsonOf.
bool assignNames(const Read &read, const Named &item)
{
    return !SwitchVariableMatch::assignFields(read, item).isEmpty();
}

bool conditionEntryNames(const Read &read, const Named &item)
{
    return !SwitchVariableMatch::conditionFields(read, item).isEmpty();
}

// The switches an object's setting uses: its own one while the listed switch is the object's,
// a project one while it is the project's.
template<class List>
void settingSwitchRows(ReferrerWalk &walk, const List &list, const QString &word, int subRegion, const char *idKey,
                       const Named &item, int holder)
{
    // The page is opened before it is known whether a setting matches. A level makes no row by
    // itself, so a page without matches leaves nothing in the list.
    Level page(walk, word, { { "subRegion", subRegion } });
    for (const auto &setting : list) {
        // The owner decides which field is compared. For switch 2 of object 5, a setting of object
        // 5 with objectSwitchId 2 gives thisObjectSwitch, while the same value in object 7 gives
        // nothing. systemSwitchId is looked at only when the owner is 0.
        const char *flag = item.owner == holder && setting.intField("objectSwitchId") == item.id ? "thisObjectSwitch"
                           : item.owner == 0 && setting.intField("systemSwitchId") == item.id ? "systemSwitch"
                                                                                                : nullptr;
        if (!flag)
            continue;
        // Lives for one pass of the loop, so the next setting starts without this one's id and
        // flag.
        Level row(walk, QVariantMap { { idKey, setting.intField("id") }, { flag, true } });
        walk.append({ setting.textField("name") });
    }
}

// The switches that work a scene's physics part (axis, explosion and force), each row under the
// part's name with its keys.
void physicsSwitchRows(ReferrerWalk &walk, const ScenePartData &part, const Named &item)
{
    // prefix begins the names of the two fields that hold the switch, word ends the row's path and
    // flag is the key set true in its link. Prefix and flag are the same except for explosions,
    // whose fields begin with plain "switch".
    struct Use {
        const char *prefix;
        QString word;
        const char *flag;
    };
    const PhysicsData &physics = part.physics;
    // Stays empty for a physics type other than the three below, and such a part then gives no
    // row.
    QList<Use> uses;
    const QString kind = PhysicsData::getTypeKey(physics.type);
    if (physics.type == Gui::PhysicsTypeAxis) {
        uses = { { "rightRotationSwitch", Gui::tr("Rotation(right)"), "rightRotationSwitch" },
                 { "leftRotationSwitch", Gui::tr("Rotation(left)"), "leftRotationSwitch" },
                 { "brakeSwitch", Gui::tr("Brake"), "brakeSwitch" } };
    } else if (physics.type == Gui::PhysicsTypeExplosion) {
        uses = { { "switch", Gui::tr("Explosion"), "explosionSwitch" } };
    } else if (physics.type == Gui::PhysicsTypeForce) {
        uses = { { "attractiveForceSwitch", Gui::tr("Attractive"), "attractiveForceSwitch" },
                 { "repulsiveForceSwitch", Gui::tr("Repulsive"), "repulsiveForceSwitch" } };
    }
    const Read read = [&physics](const char *key) { return physics.fieldValue(key).toInt(); };
    for (const Use &use : uses) {
        // "brakeSwitch" becomes "brakeSwitchObjectId" and "brakeSwitchId", the pair that is
        // compared with the item. A part that uses one switch for both right and left rotation
        // matches twice and gets two rows.
        const QByteArray owner = QByteArray(use.prefix) + "ObjectId";
        const QByteArray id = QByteArray(use.prefix) + "Id";
        if (!pairNames(read, owner, id, item))
            continue;
        QVariantMap keys { { "scenePhysics", true }, { "scenePartId", part.getId() } };
        // The type's key goes in beside the use's flag, so the link tells both the kind of physics
        // part and which of its switches matched.
        keys.insert(kind, true);
        keys.insert(use.flag, true);
        Level name(walk, part.name, keys);
        walk.append({ use.word });
    }
}

// Gives one row for each assignment of the part's course points that names the item, so a point
// with two such assignments appears twice. Points and assignments without a match only open and
// close their levels.
void courseRows(ReferrerWalk &walk, const ScenePartData &part, const Named &item)
{
    Level at(walk, Gui::tr("Others"), { { "switchVariableAssign", true },
                                        { "subRegion", Gui::SubRegionOthers },
                                        { "scenePartId", part.getId() } });
    Level name(walk, part.name);
    const QList<SceneCourseData::CoursePointData> &points = part.others.course.pointList;
    for (int p = 0; p < points.size(); p++) {
        // The shown numbers count from 1 and the keys from 0: the first assignment of the second
        // point reads Point2 and #1, with pointIndex 1 and assignIndex 0.
        Level point(walk, ReferrerListModel::tr("Point%1").arg(p + 1), { { "pointIndex", p } });
        const QList<SwitchVariableAssign> &assigns = points[p].switchVariableAssignList;
        for (int a = 0; a < assigns.size(); a++) {
            if (!assignNames(fieldsOf(assigns[a]), item))
                continue;
            Level row(walk, ReferrerListModel::tr("#%1").arg(a + 1), { { "assignIndex", a } });
            walk.append({ Gui::tr("Assign") });
        }
    }
}

// The part type decides where the item is looked for. Physics parts and cameras are searched for
// switches only, so the listing of a variable passes over them; placed objects and courses are
// searched for both.
void sceneRows(ReferrerWalk &walk, const Named &item)
{
    const bool swtch = item.swtch;
    const CommandTest command = [item](int holder, const ObjCommand &record) {
        return commandNames(record, item, holder);
    };
    const char *function = swtch ? "ReferrerListModel::updateSwitchEntryList"
                                 : "ReferrerListModel::updateVariableEntryList";
    forEachScene(walk, [&](SceneData &scene) {
        for (ScenePartData *part : qAsConst(scene.scenePartList.items)) {
            if (part->partType == Gui::PartTypeObject) {
                // The last three values are sceneObject, containerIds and configurableOnly.
                // sceneObject is on for switches and off for variables; with the other two off,
                // rows carry no container ids and a copy counts even where its command may not be
                // set per instance.
                instanceCommands(walk, *part, { command, function, swtch, false, false });
            } else if (part->partType == Gui::PartTypePhysics && swtch) {
                Level at(walk, Gui::tr("Physics"), { { "subRegion", Gui::SubRegionPhysics } });
                physicsSwitchRows(walk, *part, item);
            } else if (part->partType == Gui::PartTypeOthers) {
                const int type = part->others.othersType;
                // Unlike the camera branch this does not ask for swtch, since a course's
                // assignments are tested for a switch or a variable alike.
                if (type >= kFirstCourse && type <= kLastCourse) {
                    courseRows(walk, *part, item);
                } else if (type == Gui::OthersTypeCamera && swtch
                           && pairNames(fieldsOf(part->others.camera), "switchObjectId", "switchId", item)) {
                    Level at(walk, Gui::tr("Others"), { { "subRegion", Gui::SubRegionOthers },
                                                        { "scenePartId", part->getId() } });
                    Level name(walk, part->name);
                    // No leaf is passed, as only one switch pair of the camera is tested: the path
                    // ends with the part's name.
                    walk.append();
                }
            }
        }
    });
}

// The tiles of a tileset give one row for their assignments and one for their conditions,
// which lists their cells and keeps the entries' place only where all share it.
class TileMatches
{
public:
    // Called once for each matching entry, so a tile with two of them has its cell in the list
    // twice.
    void add(int x, int y, int index)
    {
        texts.append(QString("(%1, %2)").arg(x).arg(y));
        cells.append(QVariant(QVariantList { x, y }));
        // The first entry sets the common index and later ones keep it only while they agree.
        // Indexes 2 and 2 leave 2; 2 and then 1 fall back to 0, and from there a further 1 differs
        // from 0 and gives 0 again.
        common = cells.size() == 1 || common == index ? index : 0;
    }

    void append(ReferrerWalk &walk, const char *flag, const QString &leaf) const
    {
        // Keeps a tileset without a match from getting a row with an empty cell list.
        if (cells.isEmpty())
            return;
        Level row(walk, QVariantMap { { flag, true }, { "coordList", cells }, { "index", common } });
        walk.append({ texts.join(", "), leaf });
    }

private:
    QStringList texts;
    QVariantList cells;
    int common = 0;
};

void tilesetRows(ReferrerWalk &walk, const Named &item)
{
    Level region(walk, Gui::tr("Tileset"), { { "region", Gui::RegionTileset } });
    for (TilesetData *tileset : qAsConst(ProjectData::instance()->collection<TilesetData>().items)) {
        Level at(walk, tileset->getName(), { { "tilesetId", tileset->getId() }, { "gimmick", true } });
        // Both collectors start empty for each tileset and are written only after its whole tile
        // table is read, so a tileset gives at most two rows however many tiles match.
        TileMatches assigns;
        TileMatches conditions;
        for (auto it = tileset->tileTable().cbegin(); it != tileset->tileTable().cend(); ++it) {
            const TileData &tile = it.value();
            // i is the entry's place within its own tile, which is the number TileMatches compares
            // from tile to tile.
            for (int i = 0; i < tile.switchVariableAssignList.size(); i++) {
                if (assignNames(jsonOf(tile.switchVariableAssignList[i]), item))
                    assigns.add(it.key().first, it.key().second, i);
            }
            for (int i = 0; i < tile.switchVariableConditionList.size(); i++) {
                if (conditionEntryNames(jsonOf(tile.switchVariableConditionList[i]), item))
                    conditions.add(it.key().first, it.key().second, i);
            }
        }
        assigns.append(walk, "switchVariableAssign", Gui::tr("Assign"));
        conditions.append(walk, "switchVariableCondition", Gui::tr("Condition"));
    }
}

// One loop serves assignments and conditions. fieldsOf turns either record into the same Read, so
// both tests compile for each R and the assignments flag picks one at run time; the caller must
// pass the flag that suits the list. label makes the row's last component from the record.
template<class R, class Label>
void listRows(ReferrerWalk &walk, const QList<R> &list, const QString &word, const char *flag,
              const Named &item, bool assignments, Label label)
{
    Level at(walk, word, { { flag, true } });
    for (int i = 0; i < list.size(); i++) {
        const Read read = fieldsOf(list[i]);
        if (!(assignments ? assignNames(read, item) : conditionEntryNames(read, item)))
            continue;
        // The index is the position in the whole list, not among the matches: when only the third
        // entry names the item, its row carries index 2.
        Level row(walk, QVariantMap { { "index", i } });
        walk.append({ label(list[i]) });
    }
}

// The scene a flow link's end shows, -1 for a menu screen.
int endScene(const TransitionFlowData &flow, const TransitionFlowLink &link, int end)
{
    // A screen id that the flow does not find gives -1 as well, since the pointer is tested before
    // it is used.
    const TransitionFlowScreen *screen = flow.findScreenById(link.endId[end]);
    return screen && screen->isScene() ? screen->sceneMenuId() : -1;
}

void transitionRows(ReferrerWalk &walk, const Named &item)
{
    ProjectData *project = ProjectData::instance();
    const TransitionFlowData &flow = project->transitionFlowData();
    Level region(walk, Gui::tr("Transition"), { { "region", Gui::RegionTransition } });
    // Each of these two makes a label function bound to one scene. The inner lambda copies sceneId
    // because the outer call has already returned when listRows uses it.
    const auto assignLabel = [](int sceneId) {
        return [sceneId](const SwitchVariableAssign &assign) { return SwitchVariableAssign::getLabel(sceneId, assign); };
    };
    const auto conditionLabel = [](int sceneId) {
        return [sceneId](const SwitchVariableCondition &condition) {
            return SwitchVariableCondition::getLabel(sceneId, condition);
        };
    };
    forEachScreenLink(walk, [&](const TransitionFlowLink &link) {
        // End 0 is the screen the link leaves and end 1 the one it reaches. Assignments made after
        // the move are therefore labelled with the scene at end 1, and the conditions with the
        // scene at end 0.
        listRows(walk, link.postMoveSwitchVariableAssignList, Gui::tr("Post-effect"),
                 "postMoveSwitchVariableAssign", item, true, assignLabel(endScene(flow, link, 1)));
        listRows(walk, link.switchVariableConditionList, Gui::tr("Conditions"), "switchVariableCondition",
                 item, false, conditionLabel(endScene(flow, link, 0)));
    });
    Level portals(walk, Gui::tr("Portal", "Transition"), { { "subRegion", Gui::SubRegionPortal } });
    for (const TransitionPortalData *portal : qAsConst(project->collection<TransitionPortalData>().items)) {
        Level at(walk, portal->getName(), { { "portalId", portal->getId() } });
        // d is both the direction and the index of its move setting: 0 is A->B and sets a2b true,
        // 1 is B->A and sets it false.
        for (int d = 0; d < portal->usedMoveSettingCount(); d++) {
            Level direction(walk, portalDirection(d), { { "a2b", d == 0 } });
            const TransitionPortalMoveSetting &setting = portal->moveSettingList[d];
            // The area a move starts from has the index of its direction, and 1 - d gives the
            // other one: for d = 1, here is area 1 and there is area 0. This holds only while d is
            // 0 or 1. Lists that apply before the move are labelled with here, the one after it
            // with there.
            const int here = portal->areaSettingList[d].intField("sceneId");
            const int there = portal->areaSettingList[1 - d].intField("sceneId");
            listRows(walk, setting.preMoveSwitchVariableAssignList, Gui::tr("Change switch/variable before move"),
                     "preMoveSwitchVariableAssign", item, true, assignLabel(here));
            listRows(walk, setting.postMoveSwitchVariableAssignList, Gui::tr("Change switch/variable after move"),
                     "postMoveSwitchVariableAssign", item, true, assignLabel(there));
            listRows(walk, setting.preMoveSwitchVariableConditionList,
                     Gui::tr("Switch/variable condition before move"), "preMoveSwitchVariableCondition",
                     item, false, conditionLabel(here));
            listRows(walk, setting.preMoveTouchedSwitchVariableConditionList,
                     Gui::tr("Switch/variable condition of touching player before move"),
                     "preMoveTouchedSwitchVariableCondition", item, false, conditionLabel(here));
        }
    }
}

// Both functions copy the item, so the returned places do not depend on the reference passed in.
// The null flagKey adds no extra key to the rows.
ObjectPlaces actionProgramPlaces(const Named &item)
{
    return { [item](int holder, const ObjCommand &command) { return commandNames(command, item, holder); },
             [item](int holder, const ObjActionLinkCondition &condition) {
                 return !SwitchVariableMatch::linkConditionFields(condition, item, holder).isEmpty();
             },
             nullptr };
}

} // namespace

// The order of the calls is the order of the rows: objects, then scenes, tilesets and transitions.
void variables(ReferrerWalk &walk, int owner, int variableId)
{
    // The first value is swtch; false here is what makes sceneRows leave out physics parts and
    // cameras.
    const Named item { false, owner, variableId };
    const ObjectPlaces places = actionProgramPlaces(item);
    forEachObject(walk, [&](ObjectData &object) {
        objectCommands(walk, object, places);
        // Additional displays are searched for variables only; switches has no such step.
        additionalDisplays(walk, object, [&item](const ObjAdditionalDisplay &display) {
            return pairNames(fieldsOf(display), "variableObjectId", "variableId", item);
        }, nullptr);
    });
    sceneRows(walk, item);
    tilesetRows(walk, item);
    transitionRows(walk, item);
}

// Follows the same order as variables, but looks through five setting lists of each object in
// place of its additional displays.
void switches(ReferrerWalk &walk, int owner, int switchId)
{
    const Named item { true, owner, switchId };
    const ObjectPlaces places = actionProgramPlaces(item);
    forEachObject(walk, [&](ObjectData &object) {
        objectCommands(walk, object, places);
        const int holder = object.getId();
        // The holder is passed so that an object's own switch matches in that object's settings
        // alone: with owner 5, the settings of object 7 give no rows, though its commands are
        // still searched.
        settingSwitchRows(walk, object.effectSettingList, Gui::tr("Effect"), Gui::SubRegionEffect,
                          "effectSettingId", item, holder);
        settingSwitchRows(walk, object.connectSettingList, Gui::tr("Connect"), Gui::SubRegionConnect,
                          "connectSettingId", item, holder);
        settingSwitchRows(walk, object.viewportLightSettingList, Gui::tr("ViewportLight"),
                          Gui::SubRegionViewportLight, "viewportLightId", item, holder);
        settingSwitchRows(walk, object.invincibleSettingList, Gui::tr("Invincible"),
                          Gui::SubRegionInvincible, "invincibleId", item, holder);
        settingSwitchRows(walk, object.damagedSettingList, Gui::tr("Damage"), Gui::SubRegionDamage,
                          "damageId", item, holder);
    });
    sceneRows(walk, item);
    tilesetRows(walk, item);
    transitionRows(walk, item);
}

} // namespace ReferrerSections
