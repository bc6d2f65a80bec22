/*
 * Holds one record for each physics kind side by side and uses the one that the type selects.
 * Reading, writing and field access are routed to that live record, mostly through visitLive,
 * while the others keep their values, so switching the type back finds them again. Edits of the
 * type register an undoable command inside a transaction, and edits of other fields are passed to
 * the live record's own setValue. Mass and density are derived from each other on request for
 * disks and rectangles.
 */
#include "PhysicsData.h"

#include "ModifyPhysicsDataCommand.h"
#include "UndoRedo.h"
#include "tool/DataSupport.h"
#include "tool/JsonWrapper.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <memory>

namespace {

const char *const kSource = "cpp/ProjectData/PhysicsData";

// The JSON member, the translatable name, the icon file and the error text of one physics kind.
struct Kind {
    const char *key;
    const char *name;
    const char *icon;
    const char *failure;
};

// The type is used as the index, so the rows must stay in the order of the Gui::PhysicsType
// values; axis, for example, is row 5. QT_TRANSLATE_NOOP only marks the names, and getTypeName
// translates them at run time.
const Kind kKinds[] = {
    { "disk", QT_TRANSLATE_NOOP("PhysicsData", "Disk"), "disk_tex.png", "Failed to load PhysicsDiskData" },
    { "rectangle", QT_TRANSLATE_NOOP("PhysicsData", "Rectangle"), "rectangle_tex.png",
      "Failed to load PhysicsRectangleData" },
    { "pin", QT_TRANSLATE_NOOP("PhysicsData", "Pin"), "pin_tex.png", "Failed to load PhysicsPinData" },
    { "rope", QT_TRANSLATE_NOOP("PhysicsData", "Rope"), "rope_tex.png", "Failed to load PhysicsRopeData" },
    { "spring", QT_TRANSLATE_NOOP("PhysicsData", "Spring"), "spring_tex.png", "Failed to load PhysicsSpringData" },
    { "axis", QT_TRANSLATE_NOOP("PhysicsData", "Axis"), "axis_tex.png", "Failed to load PhysicsAxisData" },
    { "explosion", QT_TRANSLATE_NOOP("PhysicsData", "Explosion"), "explosion_tex.png",
      "Failed to load PhysicsExplosionData" },
    { "force", QT_TRANSLATE_NOOP("PhysicsData", "Force"), "force_base_tex.png", "Failed to load PhysicsForceData" },
};

// Must come before any use of a type from outside as an index into kKinds, since the type can be
// any integer.
bool isKnown(int type)
{
    return type >= 0 && type < int(sizeof(kKinds) / sizeof(kKinds[0]));
}

// Reads the member into a new record first and copies it over only on success, so a failure leaves
// the target as it was. A missing member, or one that is not an object, throws just like a record
// that fails to load.
template<class R>
void readKind(const QJsonObject &item, int type, R *record)
{
    const QJsonValue member = item.value(kKinds[type].key);
    std::unique_ptr<R> read(member.isObject() ? R::fromJson(JsonWrapper(member)) : nullptr);
    if (!read)
        throw JsonWrapperException(kKinds[type].failure);
    *record = *read;
}

} // namespace

PhysicsData::PhysicsData(QObject *parent)
    : QObject(parent)
{
}

PhysicsData::PhysicsData(const PhysicsData &other)
    : QObject()
{
    *this = other;
}

// Written out by hand because a QObject cannot be copied; the parent stays that of the target. A
// new kind must be added here as well as in the comparison, visitLive, fromJson and kKinds.
PhysicsData &PhysicsData::operator=(const PhysicsData &other)
{
    type = other.type;
    disk = other.disk;
    rectangle = other.rectangle;
    pin = other.pin;
    rope = other.rope;
    spring = other.spring;
    axis = other.axis;
    explosion = other.explosion;
    force = other.force;
    return *this;
}

// Compares the records of the kinds not in use too, so two rectangles with equal fields still
// differ if their hidden disk records do.
bool PhysicsData::operator==(const PhysicsData &other) const
{
    return type == other.type && disk == other.disk && rectangle == other.rectangle && pin == other.pin
            && rope == other.rope && spring == other.spring && axis == other.axis && explosion == other.explosion
            && force == other.force;
}

// Calls f with the live record, or returns the fallback for an unknown type. The records have
// different types, so f has to be generic, and what it returns must convert to T.
template<class F, class T>
T PhysicsData::visitLive(F f, T fallback)
{
    switch (type) {
    case Gui::PhysicsTypeDisk: return f(disk);
    case Gui::PhysicsTypeRectangle: return f(rectangle);
    case Gui::PhysicsTypePin: return f(pin);
    case Gui::PhysicsTypeRope: return f(rope);
    case Gui::PhysicsTypeSpring: return f(spring);
    case Gui::PhysicsTypeAxis: return f(axis);
    case Gui::PhysicsTypeExplosion: return f(explosion);
    case Gui::PhysicsTypeForce: return f(force);
    default: return fallback;
    }
}

template<class F, class T>
T PhysicsData::visitLive(F f, T fallback) const
{
    // The cast only serves to share the switch above. The wrapping lambda takes the record as
    // const again, so f cannot change it through this path.
    return const_cast<PhysicsData *>(this)->visitLive([&f](const auto &record) { return f(record); }, fallback);
}

PhysicsData *PhysicsData::fromJson(const JsonWrapper &json)
{
    return RecordJson::readRecord<PhysicsData>(json, "PhysicsData::fromJson", [&json](PhysicsData &record) {
        const QJsonObject item = FieldValue::object(json);
        // The type has to be read first, as it decides which member is required. Only that kind's
        // member is read, and the other records keep their defaults. An unknown type is accepted
        // and kept without a record.
        record.type = FieldValue::fromJson(item.value("type"), FieldType::Int).toInt();
        switch (record.type) {
        case Gui::PhysicsTypeDisk: readKind(item, record.type, &record.disk); break;
        case Gui::PhysicsTypeRectangle: readKind(item, record.type, &record.rectangle); break;
        case Gui::PhysicsTypePin: readKind(item, record.type, &record.pin); break;
        case Gui::PhysicsTypeRope: readKind(item, record.type, &record.rope); break;
        case Gui::PhysicsTypeSpring: readKind(item, record.type, &record.spring); break;
        case Gui::PhysicsTypeAxis: readKind(item, record.type, &record.axis); break;
        case Gui::PhysicsTypeExplosion: readKind(item, record.type, &record.explosion); break;
        case Gui::PhysicsTypeForce: readKind(item, record.type, &record.force); break;
        default: break;
        }
    });
}

QString PhysicsData::toJson(const QString &indent, bool excludeUnused) const
{
    QStringList lines { ObjectJsonText::keyLine("type", ObjectJsonText::integer(type)) };
    const QString kind = visitLive([excludeUnused](const auto &record) { return record.toJson(QString(), excludeUnused); },
                                   QString());
    // A null string is the fallback for an unknown type. The check also keeps kKinds from being
    // indexed out of range, and only "type" is written then.
    if (!kind.isNull())
        lines.append(ObjectJsonText::keyLine(kKinds[type].key, kind));
    return ObjectJsonText::block(indent, lines);
}

QVariant PhysicsData::getValue(const QString &name) const
{
    // Answered before the range check, so the type can be read even when it is unknown.
    if (name == "type")
        return type;
    if (!isKnown(type)) {
        qWarning() << kSource << "PhysicsData::getValue" << __LINE__ << "Unknown propertyName" << name;
        return QVariant();
    }
    return visitLive([&name](const auto &record) { return record.getValue(name); }, QVariant());
}

void PhysicsData::setValue(bool isScene, int id, int scenePartId, const QString &name, const QVariant &value)
{
    // The kind, like every other member, is an undoable edit inside a transaction.
    if (name == "type") {
        UndoRedo *undoRedo = UndoRedo::instance();
        // Outside a transaction, or with a negative id, the type is set directly and leaves no
        // undo step.
        if (id >= 0 && undoRedo && undoRedo->inTransaction())
            ModifyPhysicsDataCommand::Register(isScene, id, scenePartId, PropertyHash("target", name), value,
                                               getJumpLinkJson(isScene, id, scenePartId));
        else
            type = value.toInt();
        return;
    }
    // The returned true has no meaning here; visitLive just needs a result. With an unknown type
    // the edit is dropped silently.
    visitLive([&](auto &record) {
        record.setValue(isScene, id, scenePartId, name, value);
        return true;
    }, false);
}

// Disk and rectangle share the body fields used for mass and density; for the other kinds the
// result is null. The pointer leads into this object, and after a type change it no longer names
// the live record.
PhysicsDiskData *PhysicsData::liveBody()
{
    if (type == Gui::PhysicsTypeDisk)
        return &disk;
    return type == Gui::PhysicsTypeRectangle ? &rectangle : nullptr;
}

// Mass is area times density: an area of 200 and a density of 0.5 give 100. Kinds without a body
// are left alone.
void PhysicsData::updateMass(bool isScene, int id, int scenePartId)
{
    if (PhysicsDiskData *body = liveBody())
        body->setValue(isScene, id, scenePartId, "mass",
                       body->area(type == Gui::PhysicsTypeRectangle) * body->doubleField("density"));
}

// The inverse of updateMass: a mass of 100 on an area of 200 gives 0.5. Callers choose which of
// the two follows an edit, since neither calls the other.
void PhysicsData::updateDensity(bool isScene, int id, int scenePartId)
{
    PhysicsDiskData *body = liveBody();
    if (!body)
        return;
    // A body of no size has no density to speak of; a large one stands in for it.
    const bool sizeless = body->doubleField("width") == 0 || body->doubleField("height") == 0;
    // Testing width and height first avoids a division by a zero area.
    const double density = sizeless ? 99999.0
                                    : body->doubleField("mass") / body->area(type == Gui::PhysicsTypeRectangle);
    body->setValue(isScene, id, scenePartId, "density", density);
}

QString PhysicsData::getTypeName(int type)
{
    if (isKnown(type))
        return tr(kKinds[type].name);
    qWarning() << kSource << "PhysicsData::getTypeName" << __LINE__ << "Bad type" << type;
    return QString();
}

QImage PhysicsData::getTypeImage(int type)
{
    if (isKnown(type))
        return QImage(DataSupport::getIconPath(kKinds[type].icon));
    qWarning() << kSource << "PhysicsData::getTypeImage" << __LINE__ << "Bad type" << type;
    return QImage();
}

QString PhysicsData::getTypeKey(int type)
{
    return isKnown(type) ? QString(kKinds[type].key) : QString();
}

// In a scene the id is the scene's, otherwise the object's, so the same number leads to different
// places depending on isScene.
QString PhysicsData::getJumpLinkJson(bool isScene, int id, int scenePartId)
{
    if (isScene) {
        return JsonWrapper::getJsonString(QVariantMap { { "region", Gui::RegionScene }, { "sceneId", id },
                                                        { "scenePartId", scenePartId }, { "refresh", true } });
    }
    return RecordJson::linkJson(Gui::RegionObject, Gui::SubRegionPhysics,
                                { { "objectId", id }, { "scenePartId", scenePartId } });
}

QVariantList PhysicsData::getMaterialList()
{
    // The static initializer registers the resource once, before the first attempt to open the
    // file. A file that cannot be opened gives a warning and an empty list, whereas malformed JSON
    // gives an empty list without one.
    static const bool registered = [] {
        Q_INIT_RESOURCE(physics);
        return true;
    }();
    Q_UNUSED(registered)
    QFile file(":/resource/json/physicsMaterial.json");
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << kSource << "PhysicsData::getMaterialList" << __LINE__ << "not readable" << file.fileName();
        return QVariantList();
    }
    return QJsonDocument::fromJson(file.readAll()).array().toVariantList();
}

// Looks only in the live record, so "type" is not answered here as it is in getValue.
QVariant PhysicsData::fieldValue(const QString &name) const
{
    return visitLive([&name](const auto &record) { return record.field(name); }, QVariant());
}

// Sets the field on the live record directly, without the ids that setValue needs for an undoable
// edit. False also comes back for an unknown type.
bool PhysicsData::assignField(const QString &name, const QVariant &value)
{
    return visitLive([&](auto &record) { return record.setField(name, value); }, false);
}

// Gives direct access to the live list of a disk, rectangle or rope, and null for the other kinds,
// so callers must check. Changes made through the pointer bypass setValue.
QList<int> *PhysicsData::groupList()
{
    if (PhysicsDiskData *body = liveBody())
        return &body->nonCollisionGroup;
    return type == Gui::PhysicsTypeRope ? &rope.nonCollisionGroup : nullptr;
}
