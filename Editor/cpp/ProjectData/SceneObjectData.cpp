/*
 * Holds what one placed instance of an object has of its own: table-driven fields, command lists
 * by action, and copies of the object's physics parts. The editing methods describe a change as a
 * target hash and offer it to record; if that accepts it, they stop, otherwise they change the
 * members directly. The keys that addCommandListKeys puts in a target are the ones
 * targetCommandList reads to find the list again, so the two must stay in step. Values copied from
 * the base object are independent afterwards and change only when copied again.
 */
#include "SceneObjectData.h"

#include "ModifySceneObjectDataCommand.h"
#include "ObjectData.h"
#include "PlayerCharacterData.h"
#include "RecordLists.h"
#include "ProjectData.h"
#include "SceneData.h"
#include "ScenePartData.h"
#include "UndoRedo.h"
#include "quick/Gui.h"
#include "tool/JsonWrapper.h"
#include "tool/PropertyHash.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <memory>

namespace {

const char *const kSource = "cpp/ProjectData/SceneObjectData";

using Table = FieldTable<SceneObjectData>;

// Keys that toJson drops from the text of an instance that is not a start point.
const QStringList kStartPointKeys = { "startPointPlayerBit", "startPointGroupIndex" };

// A missing key leaves the lists untouched. The JSON keys are action ids as text, so "12" fills
// list 12, and an empty array still creates its entry. Commands are appended, not replaced, so the
// target should be a fresh record; reading twice into the same one would double them.
void readCommandLists(const QJsonObject &item, const QString &key, SceneObjectData::CommandLists *lists)
{
    if (!item.contains(key))
        return;
    const QJsonObject object = FieldValue::object(item.value(key), "[" + key + "]");
    for (auto it = object.begin(); it != object.end(); ++it) {
        (*lists)[it.key().toInt()].append(RecordLists::readListSkipping<ObjCommand>(FieldValue::array(object, it.key())));
    }
}

QString commandListsText(const SceneObjectData::CommandLists &lists)
{
    QStringList entries;
    // The id is filled in before the commands because a number cannot contain a place marker.
    // Command text may contain something like %1, and being inserted last it is not scanned again.
    for (auto it = lists.begin(); it != lists.end(); ++it)
        entries.append(QString("\"%1\": %2").arg(it.key()).arg(ObjCommand::listJson(it.value())));
    return "{ " + entries.join(", ") + " }";
}

// Each list under the id of its action, common action setting or the disappear setting.
void copyObjectCommands(const ObjectData &object, SceneObjectData *instance)
{
    // Clearing comes first because insert replaces only lists with the same id; lists of actions
    // the object no longer has would otherwise survive.
    instance->commonActionCommandListObject.clear();
    instance->actionCommandListObject.clear();
    for (const ObjCommonActionSetting &setting : object.commonActionSettingList)
        instance->commonActionCommandListObject.insert(setting.id(), setting.objAction.objCommandList);
    for (const ObjAction &action : object.actionList)
        instance->actionCommandListObject.insert(action.id(), action.objCommandList);
    instance->disappearActionCommandList = object.disappearSetting.objCommandList;
}

// The container key of a recorded edit, and the keys its jump link adds.
ObjectData *projectObject(int objectId)
{
    // Gives null while no project exists, so callers must test the result. A non-null result also
    // proves that there is a project.
    ProjectData *project = ProjectData::instance();
    return project ? project->collection<ObjectData>().getData(objectId) : nullptr;
}

} // namespace

SceneObjectData::SceneObjectData(QObject *parent)
    : QObject(parent)
    , FieldRecord(fields())
{
}

// QObject cannot be copied, so the copy starts as a new QObject without a parent, whatever the
// parent of the source is.
SceneObjectData::SceneObjectData(const SceneObjectData &other)
    : QObject()
    , FieldRecord(other)
{
    copyData(other);
}

SceneObjectData &SceneObjectData::operator=(const SceneObjectData &other)
{
    if (this != &other) {
        // Unlike the copy constructor, assignment also takes over the parent of the source, which
        // makes that parent responsible for deleting this object.
        setParent(other.parent());
        FieldRecord::operator=(other);
        copyData(other);
    }
    return *this;
}

SceneObjectData::~SceneObjectData() = default;

// Shared by the copy constructor and the assignment. These containers are members outside the
// stored field values, so a new container of this kind has to be added here or copies will
// silently lack it.
void SceneObjectData::copyData(const SceneObjectData &other)
{
    commonActionCommandListObject = other.commonActionCommandListObject;
    actionCommandListObject = other.actionCommandListObject;
    disappearActionCommandList = other.disappearActionCommandList;
    physicsPartList = other.physicsPartList;
}

const FieldTable<SceneObjectData> &SceneObjectData::fields()
{
    // Built once and shared by all instances. The custom entries at the end have no plain stored
    // value: their two functions read and write a member container of the record they are given.
    static const Table table("SceneObjectData", {
        Table::integer("objectId", -1),
        Table::integer("initialActionId", -1),
        Table::boolean("initialDisplayDirectionFlag", false).opt(),
        Table::fixed("initialDisplayDirection", 270.0).opt(),
        Table::real("x", 0.0),
        Table::real("y", 0.0),
        // A missing scale keeps 100%: read as 0 it would hide the instance.
        Table::real("scalingX", 100.0).opt(),
        Table::real("scalingY", 100.0).opt(),
        Table::real("rotation", 0.0),
        Table::integer("courseScenePartId", -1).opt().truncating(),
        Table::integer("courseStartPointId", -1).opt().truncating(),
        Table::integer("startPointPlayerBit", 0).opt(),
        Table::integer("startPointGroupIndex", 0).opt(),
        Table::custom("commonActionCommandListObject",
                      [](SceneObjectData &record, const QJsonObject &item) {
                          readCommandLists(item, "commonActionCommandListObject", &record.commonActionCommandListObject);
                      },
                      [](const SceneObjectData &record, bool) {
                          return commandListsText(record.commonActionCommandListObject);
                      }),
        Table::custom("actionCommandListObject",
                      [](SceneObjectData &record, const QJsonObject &item) {
                          readCommandLists(item, "actionCommandListObject", &record.actionCommandListObject);
                      },
                      [](const SceneObjectData &record, bool) { return commandListsText(record.actionCommandListObject); }),
        Table::custom("disappearActionCommandList",
                      [](SceneObjectData &record, const QJsonObject &item) {
                          if (item.contains("disappearActionCommandList"))
                              record.disappearActionCommandList.append(RecordLists::readListSkipping<ObjCommand>(
                                      FieldValue::array(item, "disappearActionCommandList")));
                      },
                      [](const SceneObjectData &record, bool) {
                          return ObjCommand::listJson(record.disappearActionCommandList);
                      }),
        Table::custom("physicsPartList",
                      [](SceneObjectData &record, const QJsonObject &item) {
                          if (!item.contains("physicsPartList"))
                              return;
                          for (const QJsonValue &element : FieldValue::array(item, "physicsPartList")) {
                              // fromJson returns a raw pointer that the caller owns. The list
                              // takes a copy, so the temporary can be freed at the end of each
                              // round; an element that gives null is skipped, and a repeated id
                              // replaces the earlier part.
                              std::unique_ptr<ScenePartData> part(ScenePartData::fromJson(JsonWrapper(element)));
                              if (part)
                                  record.physicsPartList.insert(part->getId(), *part);
                          }
                      },
                      [](const SceneObjectData &record, bool) {
                          if (record.physicsPartList.isEmpty())
                              return QString();
                          // Each copy is written with its place in the object's own layout as its priority.
                          const ObjectData *object = projectObject(record.objectId());
                          QStringList texts;
                          for (const ScenePartData &stored : record.physicsPartList) {
                              // The priority goes into a copy, so writing the text leaves the
                              // stored part as it is.
                              ScenePartData copy(stored);
                              int position = 0;
                              if (object) {
                                  // With a layout of ids 5, 2, 9, the stored part 9 is written
                                  // with priority 2. A part that is not in the layout, or whose
                                  // object cannot be found, is written with 0.
                                  const QList<ScenePartData *> &layout = object->physicsPartList.items;
                                  const auto found = std::find_if(layout.begin(), layout.end(), [&](const ScenePartData *p) {
                                      return p->getId() == stored.getId();
                                  });
                                  position = found == layout.end() ? 0 : int(found - layout.begin());
                              }
                              copy.priority = position;
                              texts.append(copy.toJson(QString(), QString(), false, false));
                          }
                          return "[ " + texts.join(", ") + " ]";
                      }),
    });
    return table;
}

SceneObjectData *SceneObjectData::fromJson(const JsonWrapper &json)
{
    return RecordJson::readRecord<SceneObjectData>(json, "SceneObjectData::fromJson", [&json](SceneObjectData &record) {
        const QJsonObject item = FieldValue::object(json);
        // When this reports a folder, the fields are not read and the record keeps its defaults.
        if (RecordJson::readFolder(json))
            return;
        record.readFields(item);
    });
}

SceneObjectData *SceneObjectData::fromJson(const QString &text)
{
    // This parsed document serves the log line only; the record is read from the text itself
    // through JsonWrapper. Malformed text shows up in the log as a null document.
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    qDebug() << kSource << "SceneObjectData::fromJson" << document.toJson(QJsonDocument::Compact) << document.isEmpty()
             << document.isNull();
    return fromJson(JsonWrapper(text));
}

QString SceneObjectData::toJson(const QString &indent, const QString &extra) const
{
    QStringList lines = table().keyLines(*this, mValues, false);
    if (!isStartPoint()) {
        // The quotes on both sides make the test match a whole key, so a longer key that merely
        // begins with the same word would stay.
        lines.erase(std::remove_if(lines.begin(), lines.end(), [](const QString &line) {
            return std::any_of(kStartPointKeys.begin(), kStartPointKeys.end(),
                               [&line](const QString &key) { return line.startsWith('"' + key + '"'); });
        }), lines.end());
    }
    // The caller's text comes after the filtering, so it is written last and is never dropped by
    // it.
    if (!extra.isEmpty())
        lines.append(extra);
    return ObjectJsonText::block(indent, lines);
}

bool SceneObjectData::isStartPoint() const
{
    return objectId() == Gui::StartPointObjectId;
}

QImage SceneObjectData::getStartPointImage(double *originX, double *originY) const
{
    // The origins are zeroed before anything can fail, so the early returns leave defined values.
    // Either pointer may be null.
    if (originX)
        *originX = 0;
    if (originY)
        *originY = 0;
    // Created on the first call and returned whenever no character image can be found; QImage
    // shares its pixels, so handing it out again costs little.
    static const QImage blank = [] {
        QImage image(24, 24, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        return image;
    }();
    ProjectData *project = ProjectData::instance();
    if (!project)
        return blank;
    int characterId = -1;
    const int playerBit = intField("startPointPlayerBit");
    // The lowest player whose bit is set and who has a character decides. With a mask of 6
    // (players 1 and 2), player 1 is tried first, and player 2 is used only if the list of player
    // 1 is empty.
    for (int player = 0; player < Gui::MaxPlayers && characterId < 0; player++) {
        const QList<int> &characters = project->playerCharacterData().objectIdList(player);
        if ((playerBit & (1 << player)) && !characters.isEmpty())
            characterId = characters.first();
    }
    ObjectData *object = characterId >= 0 ? project->collection<ObjectData>().getData(characterId) : nullptr;
    if (!object)
        return blank;
    return object->getObjectImage(nullptr, originX, originY);
}

QVariant SceneObjectData::getValue(const QString &name) const
{
    // This name is computed from the object id and is not in the field table, so it must be
    // answered before the lookup, which would warn about it.
    if (name == "isStartPoint")
        return isStartPoint();
    const QVariant value = field(name);
    // An unknown name is logged and the invalid QVariant is still returned, so callers can tell it
    // from a real value.
    if (!value.isValid())
        qWarning() << kSource << "SceneObjectData::getValue" << "invalid property value" << name;
    return value;
}

void SceneObjectData::setValue(int sceneId, int scenePartId, const QString &name, const QVariant &value)
{
    // This name stands for an action and not for a field, so it is handled before the field check
    // that would reject it. The value passed with it is ignored.
    if (name == "copyFromBaseObject") {
        copyFromBaseObject(sceneId, scenePartId);
        return;
    }
    if (!hasField(name)) {
        qWarning() << kSource << "SceneObjectData::setValue" << "invalid property value" << name;
        return;
    }
    // The vertical position needs its own path because the priorities of the scene's parts are
    // applied again after it changes.
    if (name == "y")
        setY(sceneId, scenePartId, value.toDouble());
    else
        setMember(sceneId, scenePartId, name, value);
}

void SceneObjectData::setY(int sceneId, int scenePartId, double value)
{
    setMember(sceneId, scenePartId, "y", value);
    ProjectData *project = ProjectData::instance();
    // Runs after the new value has been handed over, and also when that value was equal to the old
    // one. A negative scene id means there is no scene to sort.
    if (project && sceneId >= 0)
        project->applyScenePartPriority(true, sceneId);
}

// The name must be a field of the table, which setValue checks beforehand. An unchanged value is
// neither recorded nor stored, so it adds no undo step.
void SceneObjectData::setMember(int sceneId, int scenePartId, const QString &name, const QVariant &value)
{
    // Converting first means that the comparison, the recorded edit and the direct assignment all
    // work with the field's own type, for instance when a number arrives as text.
    const QVariant converted = FieldValue::converted(value, table().type(name));
    // NaN and infinities are refused by the field, and never equal.
    if (!converted.isValid() || converted == field(name))
        return;
    if (!record(sceneId, scenePartId, PropertyHash("target", name), converted, QVariantHash()))
        setField(name, converted);
}

// True means that the edit was registered with the undo system and the caller must not make the
// change itself. False means nothing was registered: the scene id is negative, there is no undo
// system, or no transaction is running. Callers then apply the change directly.
bool SceneObjectData::record(int sceneId, int scenePartId, const PropertyHash &target, const QVariant &value,
                             const QVariantHash &linkExtra)
{
    UndoRedo *undoRedo = UndoRedo::instance();
    if (sceneId < 0 || !undoRedo || !undoRedo->inTransaction())
        return false;
    ModifySceneObjectDataCommand::Register(sceneId, scenePartId, target, value,
                                           getJumpLinkJson(sceneId, scenePartId, linkExtra));
    return true;
}

// The display priority belongs to the scene part and not to this record, so it is set separately
// and before the copy is recorded. Both ids must be valid for that step, while the copy itself can
// go ahead without them.
void SceneObjectData::copyFromBaseObject(int sceneId, int scenePartId)
{
    ObjectData *object = projectObject(objectId());
    ProjectData *project = ProjectData::instance();
    if (object && sceneId >= 0 && scenePartId >= 0) {
        // The project needs no check of its own here, because a non-null object was obtained
        // through it.
        SceneData *scene = project->collection<SceneData>().getData(sceneId);
        if (ScenePartData *part = scene ? scene->scenePartList.getData(scenePartId) : nullptr)
            part->setDispPriority(true, sceneId, object->field("dispPriority").toInt());
    }
    if (record(sceneId, scenePartId, PropertyHash("target", "copyFromBaseObject"), 0, QVariantHash()))
        return;
    if (object)
        assignFromObject(*object);
}

// Resets the initial action to -1, takes the direction from the object and replaces the command
// lists. Position, scale, rotation and the physics part copies are left as they are.
bool SceneObjectData::assignFromObject(const ObjectData &object)
{
    setField("initialActionId", -1);
    setField("initialDisplayDirectionFlag", object.field("initialDisplayDirectionFlag"));
    setField("initialDisplayDirection", object.field("initialDisplayDirection"));
    copyObjectCommands(object, this);
    return true;
}

void SceneObjectData::createCommonActionCommandList(int sceneId, int scenePartId, int commonActionId)
{
    PropertyHash target("target", "createCommonActionCommandList");
    target.insert("commonActionId", commonActionId);
    // Creating a list for an id that already has one replaces it with an empty list, so its
    // commands are lost.
    if (!record(sceneId, scenePartId, target, 0, QVariantHash()))
        commonActionCommandListObject.insert(commonActionId, QList<ObjCommand>());
}

void SceneObjectData::deleteCommonActionCommandList(int sceneId, int scenePartId, int commonActionId)
{
    PropertyHash target("target", "deleteCommonActionCommandList");
    target.insert("commonActionId", commonActionId);
    // Removing an id that has no list changes nothing.
    if (!record(sceneId, scenePartId, target, 0, QVariantHash()))
        commonActionCommandListObject.remove(commonActionId);
}

void SceneObjectData::insertActionCommandList(int sceneId, int scenePartId, int actionId)
{
    PropertyHash target("target", "insertActionCommandList");
    target.insert("actionId", actionId);
    // As with common actions, an existing list under this id is replaced by an empty one.
    if (!record(sceneId, scenePartId, target, 0, QVariantHash()))
        actionCommandListObject.insert(actionId, QList<ObjCommand>());
}

void SceneObjectData::deleteActionCommandList(int sceneId, int scenePartId, int actionId)
{
    PropertyHash target("target", "deleteActionCommandList");
    target.insert("actionId", actionId);
    if (!record(sceneId, scenePartId, target, 0, QVariantHash()))
        actionCommandListObject.remove(actionId);
}

// Looks a list up without creating it; null means there is none. The pointer leads into the member
// container, so it must not be kept across an insertion or removal there.
QList<ObjCommand> *SceneObjectData::getActionCommandList(int containerType, int id)
{
    switch (containerType) {
    case Gui::CommandContainerCommonAction: {
        auto found = commonActionCommandListObject.find(id);
        return found == commonActionCommandListObject.end() ? nullptr : &found.value();
    }
    case Gui::CommandContainerAction: {
        auto found = actionCommandListObject.find(id);
        return found == actionCommandListObject.end() ? nullptr : &found.value();
    }
    // There is a single disappear list, reached with the id -1 that getActionIdList reports for
    // it.
    case Gui::CommandContainerDisappearAction: return id == -1 ? &disappearActionCommandList : nullptr;
    default: return nullptr;
    }
}

// Differs from getActionCommandList only for the disappear list, which is returned here whatever
// the id is.
QList<ObjCommand> *SceneObjectData::selectedList(int containerType, int id)
{
    return containerType == Gui::CommandContainerDisappearAction ? &disappearActionCommandList
                                                                : getActionCommandList(containerType, id);
}

QList<int> SceneObjectData::getActionIdList(int containerType) const
{
    switch (containerType) {
    case Gui::CommandContainerCommonAction: return commonActionCommandListObject.keys();
    case Gui::CommandContainerAction: return actionCommandListObject.keys();
    case Gui::CommandContainerDisappearAction: return { -1 };
    default: return {};
    }
}

// Resolves the keys written by addCommandListKeys. The flags are tested before the id because a
// disappear target carries an actionId as well. Unlike getActionCommandList, the index operator
// creates an empty list for an id that has none; without a flag, a negative id gives null.
QList<ObjCommand> *SceneObjectData::targetCommandList(const PropertyHash &target)
{
    const int id = target.getInt("actionId", -1);
    if (target.getBool("commonActionSetting", false))
        return &commonActionCommandListObject[id];
    if (target.getBool("disappearSetting", false))
        return &disappearActionCommandList;
    return id >= 0 ? &actionCommandListObject[id] : nullptr;
}

// Commands 4, 7, 9 with the ids 9, 4, 7 get the positions 1, 2, 0 and end up as 9, 4, 7. A command
// whose id is not given counts as position 0 and so ties with the first one; the stable sort then
// keeps their previous order.
void SceneObjectData::sortByIds(QList<ObjCommand> *commands, const QList<int> &ids)
{
    QHash<int, int> positions;
    for (int i = 0; i < ids.size(); i++)
        positions.insert(ids[i], i);
    std::stable_sort(commands->begin(), commands->end(), [&positions](const ObjCommand &a, const ObjCommand &b) {
        return positions.value(a.id(), 0) < positions.value(b.id(), 0);
    });
}

namespace {

// The list an operation outside a transaction works on, with the warnings of a missing one.
QList<ObjCommand> *existingList(SceneObjectData *record, int containerType, int id, const char *operation)
{
    QList<ObjCommand> *commands = record->selectedList(containerType, id);
    // The disappear list always exists, so it needs no warning. A container type that is not
    // handled gives null without a message.
    if (!commands && containerType == Gui::CommandContainerCommonAction)
        qWarning() << kSource << operation << "commonAction not found" << id;
    else if (!commands && containerType == Gui::CommandContainerAction)
        qWarning() << kSource << operation << "action not found" << id;
    return commands;
}

} // namespace

void SceneObjectData::appendObjCommand(int sceneId, int scenePartId, int containerType, int id,
                                       const ObjCommand &command)
{
    PropertyHash target("target", "appendActionCommand");
    QVariantHash link;
    addCommandListKeys(containerType, id, &target, &link);
    // The command travels as its JSON text, so the recorded edit does not depend on the caller's
    // object.
    if (record(sceneId, scenePartId, target, command.toJson(QString()), link))
        return;
    if (QList<ObjCommand> *commands = existingList(this, containerType, id, "SceneObjectData::appendObjCommand"))
        commands->append(command);
}

void SceneObjectData::deleteActionCommand(int sceneId, int scenePartId, int containerType, int id, int index)
{
    PropertyHash target("target", "deleteActionCommand");
    QVariantHash link;
    addCommandListKeys(containerType, id, &target, &link);
    target.insert("index", index);
    if (record(sceneId, scenePartId, target, 0, link))
        return;
    QList<ObjCommand> *commands = existingList(this, containerType, id, "SceneObjectData::deleteActionCommand");
    // The index is checked on this direct path only; one outside the list is ignored here without
    // a message.
    if (commands && index >= 0 && index < commands->size())
        commands->removeAt(index);
}

void SceneObjectData::reorderActionCommandList(int sceneId, int scenePartId, int containerType, int id,
                                               const QList<int> &commandIds)
{
    PropertyHash target("target", "reorderActionCommandList");
    QVariantHash link;
    addCommandListKeys(containerType, id, &target, &link);
    // The ids are packed into a QVariantList because record takes a single value.
    QVariantList value;
    for (int commandId : commandIds)
        value.append(commandId);
    if (record(sceneId, scenePartId, target, value, link))
        return;
    // A missing list is passed over quietly, unlike in the append and delete operations.
    if (QList<ObjCommand> *commands = selectedList(containerType, id))
        sortByIds(commands, commandIds);
}

// For common action 3 the target gets commonActionSetting and actionId 3, while the link gets
// CommonAction, actionId 3 and the container type. An ordinary action sets no flag in the target,
// and targetCommandList relies on that to tell it from the other two kinds.
void SceneObjectData::addCommandListKeys(int containerType, int id, PropertyHash *target, QVariantHash *link)
{
    switch (containerType) {
    case Gui::CommandContainerCommonAction:
        target->insert("commonActionSetting", true);
        link->insert("CommonAction", true);
        break;
    case Gui::CommandContainerAction: link->insert("objectActionProgram", true); break;
    case Gui::CommandContainerDisappearAction:
        target->insert("disappearSetting", true);
        link->insert("Disappear", true);
        break;
    default: break;
    }
    target->insert("actionId", id);
    link->insert("actionId", id);
    // The instance page finds the list of a command the link names by its kind.
    link->insert("containerType", containerType);
}

void SceneObjectData::setValueOfCommand(int sceneId, int scenePartId, int containerType, int id, int commandId,
                                        const QString &key, const QVariant &value)
{
    // The property name itself is the target here, and commandId tells which command of the list
    // is meant.
    PropertyHash target("target", key);
    target.insert("commandId", commandId);
    QVariantHash link { { "commandId", commandId } };
    addCommandListKeys(containerType, id, &target, &link);
    if (record(sceneId, scenePartId, target, value, link))
        return;
    QList<ObjCommand> *commands = selectedList(containerType, id);
    // Applied directly, just these three properties can be changed; any other key ends here
    // without effect. The recorded path above does not filter keys.
    if (!commands || (key != "commandType" && key != "ignored" && key != "instanceConfigurable"))
        return;
    for (ObjCommand &command : *commands) {
        if (command.id() == commandId) {
            command.assignValue(key, value);
            return;
        }
    }
}

void SceneObjectData::createPhysicsPartHash(int sceneId, int scenePartId)
{
    if (record(sceneId, scenePartId, PropertyHash("target", "createPhysicsPartHash"), 0, QVariantHash()))
        return;
    ObjectData *object = projectObject(objectId());
    // Without the base object the existing copies stay as they are, since they are cleared only in
    // assignPhysicsParts.
    if (!object) {
        qWarning() << kSource << "SceneObjectData::createPhysicsPartHash" << "objectData not found" << objectId();
        return;
    }
    assignPhysicsParts(*object);
}

void SceneObjectData::clearPhysicsPartHash(int sceneId, int scenePartId)
{
    if (!record(sceneId, scenePartId, PropertyHash("target", "clearPhysicsPartHash"), 0, QVariantHash()))
        physicsPartList.clear();
}

void SceneObjectData::setPhysicsPartValue(int sceneId, int scenePartId, int physicsPartId, const QString &key,
                                          const QVariant &value)
{
    PropertyHash target("target", key);
    // The flag marks the key as a property of a physics part, so that it is not taken for a field
    // of the instance with the same name.
    target.insert("physicsPart", true);
    target.insert("physicsPartId", physicsPartId);
    if (record(sceneId, scenePartId, target, value, QVariantHash()))
        return;
    // The result is null for a missing part, which has been logged by then, and for a part of
    // another type, which is passed over silently.
    if (PhysicsData *physics = physicsPart(physicsPartId, "SceneObjectData::setPhysicsPartValue"))
        physics->setValue(true, -1, -1, key, value);
}

void SceneObjectData::setPhysicsRopePoint(int sceneId, int scenePartId, int physicsPartId, int idx, double x, double y)
{
    PropertyHash target("target", "setPoint");
    target.insert("physicsPart", true);
    target.insert("physicsPartId", physicsPartId);
    target.insert("idx", idx);
    // Both coordinates travel in one two-element list, x first, because an edit carries a single
    // value.
    if (record(sceneId, scenePartId, target, QVariantList { x, y }, QVariantHash()))
        return;
    // Remembered so that a missing part gets only the warning from physicsPart. The message
    // further down is then left for parts that are stored but have no rope.
    const bool stored = physicsPartList.contains(physicsPartId);
    PhysicsData *physics = physicsPart(physicsPartId, "SceneObjectData::setPhysicsRopePoint");
    if (!stored)
        return;
    PhysicsRopeData *rope = physics ? physics->liveRope() : nullptr;
    if (!rope) {
        qWarning() << kSource << "SceneObjectData::setPhysicsRopePoint" << "Unimplemented" << physicsPartId;
        return;
    }
    rope->setPoint(true, -1, -1, idx, x, y);
}

// Rebuilds the copies from the object's layout, dropping earlier changes made on the instance. The
// parts are stored by value under their layout ids, and those ids let toJson find each one's place
// in the layout again.
void SceneObjectData::assignPhysicsParts(ObjectData &object)
{
    physicsPartList.clear();
    TreeDataTemplate<ScenePartData> &layout = object.physicsPartList;
    for (int id : layout.getIdList()) {
        const TreeItem<ScenePartData> *node = layout.getTreeItem(id);
        // Folders only group the layout and the object's own body is not a separate part, so
        // neither gets a copy.
        if (id == ObjectData::kSelfPhysicsPartId || (node && node->folder))
            continue;
        const ScenePartData *part = layout.getData(id);
        if (!part) {
            qWarning() << kSource << "SceneObjectData::assignPhysicsParts" << "scenePartData not found" << id;
            continue;
        }
        physicsPartList.insert(id, *part);
    }
}

// The pointer leads into the stored part, so changes through it edit the instance's copy. It must
// not be used after the list has been cleared or rebuilt.
PhysicsData *SceneObjectData::physicsPart(int physicsPartId, const char *operation)
{
    const auto found = physicsPartList.find(physicsPartId);
    if (found == physicsPartList.end()) {
        qWarning() << kSource << operation << "scenePartData not found" << physicsPartId;
        return nullptr;
    }
    return found->partType == Gui::PartTypePhysics ? &found->physics : nullptr;
}

QString SceneObjectData::getJumpLinkJson(int sceneId, int scenePartId, const QVariantHash &extra)
{
    QVariantMap link { { "region", Gui::RegionScene }, { "sceneId", sceneId }, { "scenePartId", scenePartId },
                       { "refresh", true } };
    // The extra keys go in last, so one with the same name as a basic key would replace it. For an
    // ordinary action 3 of part 7 in scene 2, the link holds the region, both ids and refresh,
    // plus objectActionProgram, actionId 3 and the container type.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        link.insert(it.key(), it.value());
    return JsonWrapper::getJsonString(link);
}
