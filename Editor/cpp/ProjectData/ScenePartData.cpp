/*
 * Keeps the properties that the part types share, here called the envelope, and delegates the rest
 * to the object, physics or others record that partType selects. In JSON both lie side by side in
 * one object, so loading hands the same JSON to the envelope and to the record, and saving splices
 * the record's members in. A property is looked up in the envelope first and in the record second.
 * Envelope edits become undoable commands inside a transaction and plain assignments otherwise.
 * Throughout, ownerId is a scene id when isScene is true and an object id when it is false.
 */
#include "ScenePartData.h"

#include "ModifyScenePartDataCommand.h"
#include "ObjectData.h"
#include "ProjectData.h"
#include "ScenePhysicsUpkeep.h"
#include "RecordJson.h"
#include "UndoRedo.h"
#include "quick/Gui.h"
#include "tool/JsonWrapper.h"

#include <QDebug>

#include <memory>

namespace {

const char *const kSource = "cpp/ProjectData/ScenePartData";

// The part's own object without its braces, spliced into the envelope.
QString innerMembers(const QString &text)
{
    // Searching from both ends removes only the outermost braces, so nested objects survive: {"a":
    // {"b": 1}} becomes "a": {"b": 1}.
    const int first = text.indexOf('{');
    const int last = text.lastIndexOf('}');
    // Text without a pair of braces gives an empty string. For {ab} the braces are at 0 and 3, so
    // two characters are taken from position 1.
    return first < 0 || last <= first ? QString() : text.mid(first + 1, last - first - 1).trimmed();
}

} // namespace

ScenePartData::ScenePartData(QObject *parent)
    : QObject(parent)
{
    dataType = 14;
}

// A QObject cannot be copied, so the base starts afresh: the copy has no parent and none of the
// other part's signal connections.
ScenePartData::ScenePartData(const ScenePartData &other)
    : QObject()
    , NameData(other)
{
    copyData(other);
}

ScenePartData &ScenePartData::operator=(const ScenePartData &other)
{
    if (this != &other) {
        // Assignment adopts the other part's parent as well, unlike the copy constructor.
        // Assigning from a part without a parent therefore leaves this one without a parent to
        // delete it.
        setParent(other.parent());
        id = other.id;
        name = other.name;
        copyData(other);
    }
    return *this;
}

// Shared by the copy constructor and the assignment, so a new field has to be added here to
// survive either. Id and name are left out: the constructor passes them to NameData and the
// assignment sets them itself.
void ScenePartData::copyData(const ScenePartData &other)
{
    partType = other.partType;
    layerIndex = other.layerIndex;
    // All three records are copied whatever the part type, so a copy also keeps the contents that
    // are not selected.
    sceneObject = other.sceneObject;
    others = other.others;
    physics = other.physics;
    locked = other.locked;
    visible = other.visible;
    priority = other.priority;
    dispPriority = other.dispPriority;
}

int ScenePartData::storedPartType(const QJsonObject &item)
{
    // A part stored without a type counts as an object part.
    if (!item.contains("partType"))
        return Gui::PartTypeObject;
    return FieldValue::fromJson(item.value("partType"), FieldType::Int).toInt();
}

ScenePartData *ScenePartData::fromJson(const JsonWrapper &json)
{
    return RecordJson::readRecord<ScenePartData>(json, "ScenePartData::fromJson", [&json](ScenePartData &part) {
        const QJsonObject item = FieldValue::object(json);
        part.readIdName(json);
        const auto intMember = [&item](const char *key) {
            return FieldValue::fromJson(item.value(key), FieldType::Int).toInt();
        };
        part.partType = storedPartType(item);
        // A folder ends here with id, name and type; everything else keeps the values of a new
        // part. toJson writes the same short form for folders.
        if (RecordJson::readFolder(json))
            return;
        part.layerIndex = intMember("layerIndex");
        // This member and the next three are optional: when one is absent, the value of a new part
        // stays instead of being overwritten by a converted missing value.
        if (item.contains("locked"))
            part.locked = FieldValue::fromJson(item.value("locked"), FieldType::Bool).toBool();
        if (item.contains("visible"))
            part.visible = FieldValue::fromJson(item.value("visible"), FieldType::Bool).toBool();
        if (item.contains("priority"))
            part.priority = intMember("priority");
        if (item.contains("dispPriority"))
            part.dispPriority = intMember("dispPriority");
        switch (part.partType) {
        case Gui::PartTypeObject: {
            // The record reads the same JSON as the envelope because its members are not nested
            // under a key. The pointer only owns the result until it is copied into the part.
            std::unique_ptr<SceneObjectData> instance(SceneObjectData::fromJson(json));
            if (!instance)
                throw JsonWrapperException("Failed to load SceneObjectData");
            part.sceneObject = *instance;
            break;
        }
        case Gui::PartTypePhysics: {
            std::unique_ptr<PhysicsData> physics(PhysicsData::fromJson(json));
            if (!physics)
                throw JsonWrapperException("Failed to load PhysicsData");
            part.physics = *physics;
            break;
        }
        case Gui::PartTypeOthers: {
            std::unique_ptr<SceneOthersData> others(SceneOthersData::fromJson(json));
            if (!others)
                throw JsonWrapperException("Failed to load SceneOthersData");
            part.others = *others;
            break;
        }
        // An unknown type is only warned about: the part still loads, with its envelope and three
        // untouched records.
        default:
            qWarning() << kSource << "ScenePartData::fromJson" << __LINE__ << "Unknown partType" << part.partType;
            break;
        }
    });
}

ScenePartData *ScenePartData::fromJson(const QString &text)
{
    qDebug() << kSource << "ScenePartData::fromJson" << text;
    return fromJson(JsonWrapper(text));
}

QString ScenePartData::toJson(const QString &indent, const QString &extra, bool folder, bool excludeUnused) const
{
    QStringList members = idNameMembers();
    members.append(jsonMember("partType", partType));
    if (!folder) {
        members << jsonMember("layerIndex", layerIndex) << jsonMember("locked", locked) << jsonMember("visible", visible)
                << jsonMember("priority", priority) << jsonMember("dispPriority", dispPriority);
        switch (partType) {
        case Gui::PartTypeObject:
            members.append(innerMembers(sceneObject.toJson(QString(), QString())));
            break;
        case Gui::PartTypePhysics:
            // Only physics data takes excludeUnused; the other two records are written the same
            // way whatever its value.
            members.append(innerMembers(physics.toJson(QString(), excludeUnused)));
            break;
        case Gui::PartTypeOthers:
            members.append(innerMembers(others.toJson(QString())));
            break;
        default:
            qWarning() << kSource << "ScenePartData::toJson" << __LINE__ << "Unknown partType" << partType;
            break;
        }
    }
    return jsonObject(indent, 1, 0, members, extra);
}

// An invalid result means that the property is not part of the envelope, and getValue and setValue
// use that to choose between envelope and record. The names must therefore match those in
// assignEnvelope: one listed only here would be routed to the envelope and then not assigned.
QVariant ScenePartData::envelopeValue(const QString &property) const
{
    if (property == "name")
        return name;
    if (property == "partType")
        return partType;
    if (property == "layerIndex")
        return layerIndex;
    if (property == "locked")
        return locked;
    if (property == "visible")
        return visible;
    if (property == "priority")
        return priority;
    if (property == "dispPriority")
        return dispPriority;
    return QVariant();
}

// The bare assignment, with no command and no re-sorting. False means the name is not an envelope
// property.
bool ScenePartData::assignEnvelope(const QString &property, const QVariant &value)
{
    if (property == "name")
        name = value.toString();
    else if (property == "partType")
        partType = value.toInt();
    else if (property == "layerIndex")
        layerIndex = value.toInt();
    else if (property == "locked")
        locked = value.toBool();
    else if (property == "visible")
        visible = value.toBool();
    else if (property == "priority")
        priority = value.toInt();
    else if (property == "dispPriority")
        dispPriority = value.toInt();
    else
        return false;
    return true;
}

QVariant ScenePartData::getValue(const QString &property) const
{
    if (property == "id")
        return id;
    // The envelope wins over a record field of the same name. A name such as "x" is not in the
    // envelope and goes on to the selected record.
    const QVariant own = envelopeValue(property);
    if (own.isValid())
        return own;
    switch (partType) {
    case Gui::PartTypeObject: return sceneObject.getValue(property);
    case Gui::PartTypePhysics: return physics.getValue(property);
    case Gui::PartTypeOthers: return others.getValue(property);
    default:
        qWarning() << kSource << "ScenePartData::getValue" << __LINE__ << "Unknown partType" << partType;
        return QVariant();
    }
}

void ScenePartData::setValue(bool isScene, int ownerId, const QString &property, const QVariant &value)
{
    // The id is set directly and bypasses setEnvelope, so changing it records no command here.
    if (property == "id") {
        setId(value.toInt());
        return;
    }
    if (envelopeValue(property).isValid()) {
        // The temporary Latin-1 bytes live until the call returns, so the pointer stays valid for
        // the whole of setEnvelope.
        setEnvelope(isScene, ownerId, property.toLatin1().constData(), value);
        return;
    }
    switch (partType) {
    case Gui::PartTypePhysics: physics.setValue(isScene, ownerId, id, property, value); break;
    // Others and object records are addressed by scene id alone. In an object's layout they get
    // -1, which makes them assign directly; physics data takes isScene and the owner id instead.
    case Gui::PartTypeOthers: others.setValue(isScene ? ownerId : -1, id, property, value); break;
    case Gui::PartTypeObject: sceneObject.setValue(isScene ? ownerId : -1, id, property, value); break;
    default:
        qWarning() << kSource << "ScenePartData::setValue" << __LINE__ << "Unknown partType" << partType << property;
        break;
    }
}

void ScenePartData::setName(bool isScene, int ownerId, const QString &name)
{
    setEnvelope(isScene, ownerId, "name", name);
}

void ScenePartData::setPartType(bool isScene, int ownerId, int partType)
{
    setEnvelope(isScene, ownerId, "partType", partType);
}

void ScenePartData::setLayerIndex(bool isScene, int ownerId, int layerIndex)
{
    setEnvelope(isScene, ownerId, "layerIndex", layerIndex);
}

void ScenePartData::setLocked(bool isScene, int ownerId, bool locked)
{
    setEnvelope(isScene, ownerId, "locked", locked);
}

void ScenePartData::setVisible(bool isScene, int ownerId, bool visible)
{
    setEnvelope(isScene, ownerId, "visible", visible);
}

void ScenePartData::setPriority(bool isScene, int ownerId, int priority)
{
    setEnvelope(isScene, ownerId, "priority", priority);
}

void ScenePartData::setDispPriority(bool isScene, int ownerId, int dispPriority)
{
    setEnvelope(isScene, ownerId, "dispPriority", dispPriority);
}

// The common path of the envelope setters. An unchanged value returns at once, so it leaves no
// undo step and triggers no re-sorting.
void ScenePartData::setEnvelope(bool isScene, int ownerId, const char *property, const QVariant &value)
{
    if (envelopeValue(property) == value)
        return;
    UndoRedo *undoRedo = UndoRedo::instance();
    // A command needs a real owner, an undo stack and an open transaction; if one of them is
    // lacking, the value is assigned at once.
    if (ownerId >= 0 && undoRedo && undoRedo->inTransaction()) {
        ModifyScenePartDataCommand::Register(isScene, ownerId, id, PropertyHash("target", property), value,
                                             getJumpLinkJson(isScene, ownerId));
    } else {
        assignEnvelope(property, value);
    }
    // Only dispPriority makes the project reapply the order here, and it does so after a recorded
    // edit as well as after a direct one. The names are compared as characters because property is
    // a plain C string.
    if (qstrcmp(property, "dispPriority") == 0) {
        if (ProjectData *project = ProjectData::instance())
            project->applyScenePartPriority(isScene, ownerId);
    }
}

// Sorts by dispPriority, then priority, then id. With these in that order, (1, 5, 9) comes before
// (2, 0, 1), and (1, 5, 3) before (1, 5, 9). The id makes the order definite when both priorities
// are equal. Neither pointer may be null.
bool ScenePartData::dispOrderLessThan(const ScenePartData *a, const ScenePartData *b)
{
    if (a->dispPriority != b->dispPriority)
        return a->dispPriority < b->dispPriority;
    if (a->priority != b->priority)
        return a->priority < b->priority;
    return a->id < b->id;
}

void ScenePartData::setDispOrderIdList(bool isScene, int ownerId, const QList<int> &ids)
{
    ProjectData *project = ProjectData::instance();
    // The null pointer carries no data; its type alone selects the tree of scene parts. The list
    // then names the owner.
    TreeDataTemplate<ScenePartData> *parts =
            project ? project->ownerTreeData(static_cast<ScenePartData *>(nullptr), QVariantList { isScene, ownerId }) : nullptr;
    if (!parts) {
        qWarning() << kSource << "ScenePartData::setDispOrderIdList"
                   << (isScene ? "sceneData not found" : "objectData not found") << ownerId;
        return;
    }
    QList<int> current;
    for (const ScenePartData *part : qAsConst(parts->items))
        current.append(part->getId());
    // The new order has to cover the whole list: two ids for three parts end here with a warning
    // and nothing changed.
    if (current.size() != ids.size()) {
        qWarning() << kSource << "ScenePartData::setDispOrderIdList" << "count different" << current.size() << ids.size()
                   << ids;
        return;
    }
    // An order that is already in place ends here, before the instances' physics copies are
    // cleared or a command is recorded.
    if (current == ids)
        return;
    qDebug() << kSource << "ScenePartData::setDispOrderIdList" << "before" << current << "after" << ids;
    // The command takes the order as one text value: the ids 3, 1, 2 become "3,1,2".
    QStringList texts;
    for (int partId : ids)
        texts.append(QString::number(partId));
    UndoRedo *undoRedo = UndoRedo::instance();
    // The instances' copies of an object's layout carry the old order.
    if (!isScene && ownerId >= 0)
        ScenePhysicsUpkeep::clearSceneObjectPhysicsPartHash(ownerId);
    // The edit concerns the whole list rather than one part, so -1 stands in place of a part id
    // and the link is the list's own.
    if (ownerId >= 0 && undoRedo && undoRedo->inTransaction()) {
        ModifyScenePartDataCommand::Register(isScene, ownerId, -1, PropertyHash("target", "dispOrderIdList"),
                                             texts.join(','), getListJumpLinkJson(isScene, ownerId));
        return;
    }
    ModifyScenePartDataCommand::reorder(isScene, ownerId, ids);
}

// A part in a scene is located by scene and part id, with the same keys as
// SceneOthersData::getLinkJson; a part of a physics layout is located by object and part id.
QString ScenePartData::getJumpLinkJson(bool isScene, int ownerId) const
{
    if (isScene) {
        return JsonWrapper::getJsonString(
                QVariantMap { { "region", 0 }, { "sceneId", ownerId }, { "scenePartId", id }, { "refresh", true } });
    }
    return RecordJson::linkJson(3, 21, { { "objectId", ownerId }, { "scenePartId", id } });
}

QString ScenePartData::getListJumpLinkJson(bool isScene, int ownerId)
{
    // A newly constructed part lends its initial id, so the link names the owner without pointing
    // at one of the listed parts.
    ScenePartData list;
    return list.getJumpLinkJson(isScene, ownerId);
}
