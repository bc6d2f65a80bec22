/*
 * Describes an object's action through field tables and links it to the motion it shows. The
 * tables drive reading and writing by field name, with custom functions for the command and
 * shortcut lists. Shortcut edits go through the owning object when this action is the one it
 * holds, otherwise straight into the shortcut. Pictures and animation ids share one path: object
 * id to object, to its animation, to the motion named by the action, and then to that motion's
 * first direction and frame.
 */
#include "ObjAction.h"

#include "AnimationData.h"
#include "ObjectData.h"
#include "ProjectData.h"
#include "RecordLists.h"
#include "tool/PropertyHash.h"

#include <QDebug>

namespace {

using Table = FieldTable<ObjAction>;
using ShortcutTable = FieldTable<ObjAction::Shortcut>;

void readCommands(ObjAction &record, const QJsonObject &item)
{
    record.objCommandList = RecordLists::readListSkipping<ObjCommand>(FieldValue::array(item, "objCommandList"));
}

// Only the commands honour excludeUnused; the shortcuts are written in full either way.
QString writeCommands(const ObjAction &record, bool excludeUnused)
{
    return ObjCommand::listJson(record.objCommandList, excludeUnused);
}

void readShortcuts(ObjAction &record, const QJsonObject &item)
{
    // Without the key the record keeps the shortcuts it has, whereas readCommands replaces its
    // list in any case.
    if (item.contains("shortcutList")) {
        record.shortcutList = RecordLists::readList<ObjAction::Shortcut>(FieldValue::array(item, "shortcutList"),
                                                                          "shortcutList");
    }
}

// The one list written without blanks inside its brackets.
QString writeShortcuts(const ObjAction &record, bool)
{
    QStringList items;
    for (const ObjAction::Shortcut &shortcut : record.shortcutList)
        items.append(shortcut.toJson());
    return '[' + items.join(", ") + ']';
}

} // namespace

ObjAction::Shortcut::Shortcut()
    : FieldRecord(fields())
{
}

// The table is a local static, built on the first call and shared by all shortcuts. It therefore
// exists whenever a constructor asks for it, whatever the order in which other statics are set up.
const FieldTable<ObjAction::Shortcut> &ObjAction::Shortcut::fields()
{
    static const ShortcutTable table("ObjAction::Shortcut", {
        ShortcutTable::fixed("x", 0.0),
        ShortcutTable::fixed("y", 0.0),
        ShortcutTable::fixed("width", 0.0),
        ShortcutTable::fixed("height", 0.0),
    });
    return table;
}

ObjAction::Shortcut *ObjAction::Shortcut::fromJson(const JsonWrapper &json)
{
    return readNew(json, "ObjAction::Shortcut::fromJson", RecordJson::Report::Debug);
}

ObjAction::ObjAction()
    : FieldRecord(fields())
{
}

const FieldTable<ObjAction> &ObjAction::fields()
{
    // Code below reads some of these fields by name: getCoord uses x, y, width and height, and
    // objectMotion uses animMotionId. Renaming an entry means changing those calls as well.
    static const Table table("ObjAction", {
        Table::integer("id", -1),
        Table::text("name"),
        Table::integer("a", 255).after("a"),
        Table::integer("r", 166).after("a"),
        Table::integer("g", 166).after("a"),
        Table::integer("b", 166).after("a"),
        Table::integer("animMotionId", -1).opt().older("animActionId"),
        Table::boolean("takeOverMotion", false).opt(),
        Table::boolean("jumpable", false),
        Table::boolean("enableCustomizedJump", false).opt(),
        Table::boolean("ignoreMoveInput", false).opt(),
        Table::boolean("keepDirection", false),
        Table::boolean("ignoreGravity", false),
        Table::real("gravity", 100.0),
        Table::real("moveSpeed", 100.0),
        Table::real("upDownMoveSpeed", 100.0),
        Table::real("jumpSpeed", 100.0),
        Table::real("turnSpeed", 100.0).opt(),
        Table::custom("objCommandList", readCommands, writeCommands),
        Table::text("memo"),
        Table::real("x", 0.0),
        Table::real("y", 0.0),
        Table::real("width", 64.0),
        Table::real("height", 64.0),
        Table::custom("shortcutList", readShortcuts, writeShortcuts),
    });
    return table;
}

ObjAction *ObjAction::fromJson(const JsonWrapper &json)
{
    return readNew(json, "ObjAction::fromJson", RecordJson::Report::Debug);
}

// A negative index asks for the action's own rectangle and is no error. With two shortcuts, index
// 1 gives the second one, while index 2 logs a warning and then also falls back to the action's
// rectangle.
QRectF ObjAction::getCoord(int shortcutIndex) const
{
    if (shortcutIndex >= shortcutList.size()) {
        qWarning() << "cpp/ProjectData/ObjAction" << "ObjAction::getCoord" << __LINE__ << "shortcutIndex out of range"
                   << shortcutIndex << shortcutList.size();
    }
    if (shortcutIndex < 0 || shortcutIndex >= shortcutList.size())
        return QRectF(doubleField("x"), doubleField("y"), doubleField("width"), doubleField("height"));
    const Shortcut &shortcut = shortcutList.at(shortcutIndex);
    return QRectF(shortcut.doubleField("x"), shortcut.doubleField("y"), shortcut.doubleField("width"),
                  shortcut.doubleField("height"));
}

void ObjAction::setShortcutValue(int objectId, int shortcutIndex, const QString &propertyName, double value)
{
    if (shortcutIndex < 0 || shortcutIndex >= shortcutList.size()) {
        qWarning() << "cpp/ProjectData/ObjAction" << "ObjAction::setShortcutValue" << __LINE__
                   << "shortcutIndex out of range" << objectId << shortcutIndex << shortcutList.size();
        return;
    }
    Shortcut &shortcut = shortcutList[shortcutIndex];
    if (!shortcut.hasField(propertyName)) {
        qWarning() << "cpp/ProjectData/ObjAction" << "ObjAction::setShortcutValue" << __LINE__
                   << "unknown propertyName" << propertyName << value;
        return;
    }
    ObjectData *owner = objectId >= 0 ? ObjectData::recordedObject(objectId) : nullptr;
    // The object must hold this very instance, not just an action with the same id. For a copy,
    // modify would address the object's action and leave this one unchanged, so the value is
    // stored here directly.
    if (!owner || owner->getAction(id()) != this) {
        shortcut.setField(propertyName, value);
        return;
    }
    // The selectors lead from the object down to the member: setting x on shortcut 1 of action 3
    // gives target x, actionId 3 and shortcutIndex 1.
    PropertyHash target("target", propertyName);
    target.insert("shortcut", true);
    target.insert("actionId", id());
    target.insert("shortcutIndex", shortcutIndex);
    owner->modify(target, value, { { "objectActionProgram", true } });
}

QImage ObjAction::getActionImage(int objectId, double *originX, double *originY) const
{
    return getCachedPicture(objectId, false, originX, originY);
}

QImage ObjAction::getActionIcon(int objectId) const
{
    return getCachedPicture(objectId, true, nullptr, nullptr);
}

// Ids are filled in as far as the lookup gets: with the animation found but the motion missing,
// animationId is set and motionId is -1.
ObjAction::AnimationInfo ObjAction::getAnimationInfo(int objectId) const
{
    AnimationInfo info;
    AnimationData *animation = nullptr;
    const AnimMotion *motion = objectMotion(objectId, &animation);
    info.animationId = animation ? animation->getId() : -1;
    info.motionId = motion ? motion->id() : -1;
    if (!motion || motion->directionList.isEmpty())
        return info;
    const AnimDirection &direction = motion->directionList.first();
    info.directionId = direction.id();
    info.frameId = direction.frameList.isEmpty() ? -1 : direction.frameList.first().id();
    return info;
}

// The animation is passed out even when the motion is missing, and is null when the project, the
// object or the animation is not found.
AnimMotion *ObjAction::objectMotion(int objectId, AnimationData **animation) const
{
    ProjectData *project = ProjectData::instance();
    const ObjectData *object = project ? project->collection<ObjectData>().getData(objectId) : nullptr;
    *animation = object ? project->collection<AnimationData>().getData(object->field("animationId").toInt()) : nullptr;
    return *animation ? (*animation)->getMotion(intField("animMotionId")) : nullptr;
}

QImage ObjAction::getCachedPicture(int objectId, bool icon, double *originX, double *originY) const
{
    // Zeroed before any return, so the caller gets defined values even when no motion is found.
    if (originX)
        *originX = 0;
    if (originY)
        *originY = 0;
    AnimationData *animation = nullptr;
    AnimMotion *motion = objectMotion(objectId, &animation);
    if (!motion || motion->directionList.isEmpty())
        return QImage();
    const AnimDirection &direction = motion->directionList.first();
    // Without a frame there is no origin to ask for; the outputs stay 0.
    if ((originX || originY) && !direction.frameList.isEmpty())
        animation->getImageOriginXy(motion->id(), direction.id(), -1, originX, originY);
    // Bound by reference, not copied: the return below reads the direction's picture as it stands
    // after captureIcon was called.
    const QImage &cached = icon ? direction.icon : direction.image;
    // Until the picture is cached, nothing is returned; the capture of the first frame fills it.
    const AnimationInfo info = getAnimationInfo(objectId);
    // Reaching this point means objectMotion found a motion, which needs a project, so instance()
    // is used without a check. A motion whose first direction has no frames requests no capture.
    if (cached.isNull() && info.frameId >= 0)
        ProjectData::instance()->captureIcon(info.animationId, info.motionId, info.directionId, info.frameId, 0);
    return cached;
}
