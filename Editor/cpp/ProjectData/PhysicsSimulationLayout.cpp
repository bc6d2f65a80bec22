/*
 * Builds a flat list of JSON objects from an object's physics parts for simulation. The
 * constructor filters the layout, works out which parts are held through chains of pins, then
 * sends each part through anchorEnds, which moves joint ends off the object itself onto new pinned
 * rectangles. Rectangles gather in one list, pins and original parts in another; the two are
 * joined and renumbered, and texts turns the result back into part texts.
 */
#include "PhysicsSimulationLayout.h"

#include "ObjectData.h"
#include "quick/Gui.h"
#include "tool/DataSupport.h"
#include "tool/JsonWrapper.h"

#include <QJsonDocument>

#include <memory>

namespace {

// The order fixes the numbers 0 to 5, which are compared with the stored type member and written
// by newPart, so entries must keep their places.
enum PhysicsType { Disk, Rectangle, Pin, Rope, Spring, Axis };
QJsonObject partJson(const ScenePartData &part)
{
    return QJsonDocument::fromJson(part.toJson(QString(), QString(), false, false).toUtf8()).object();
}

// A whole part of the kind, its record at its defaults but for the given members.
QJsonObject newPart(int id, const char *name, int type, int priority, const QVariantMap &members)
{
    ScenePartData part;
    part.setId(id);
    part.name = name;
    part.partType = Gui::PartTypePhysics;
    part.layerIndex = 0;
    part.priority = priority;
    part.physics.type = type;
    for (auto member = members.cbegin(); member != members.cend(); ++member)
        part.physics.assignField(member.key(), member.value());
    return partJson(part);
}

// Member names of one joint end, so that the same lambdas can serve pins, axes, ropes and springs
// although their records name the ends differently.
struct End {
    const char *id;
    const char *x;
    const char *y;
};

} // namespace

void PhysicsSimulationLayout::addPinnedRectangle(QList<QJsonObject> *parts, QList<int> *idsInUse, int *priority,
                                                 int *connectId, int x, int y)
{
    const int rectangleId = DataSupport::allocateNewId(*idsInUse, 1);
    idsInUse->append(rectangleId);
    *connectId = rectangleId;
    // The rectangle's id must be in the list by now, or this call could hand out the same number
    // again.
    const int pinId = DataSupport::allocateNewId(*idsInUse, 1);
    idsInUse->append(pinId);
    parts->prepend(newPart(rectangleId, "Rectangle", Rectangle, (*priority)++,
                           { { "x", x }, { "y", y }, { "width", 1.0 }, { "height", 1.0 }, { "coloring", true },
                             { "a", 0 } }));
    parts->append(newPart(pinId, "Pin", Pin, (*priority)++,
                          { { "width", 1 }, { "height", 1 }, { "upperId", rectangleId }, { "upperX", 0 },
                            { "upperY", 0 }, { "lowerId", -1 }, { "lowerX", x }, { "lowerY", y },
                            { "coloring", true }, { "a", 0 } }));
}

PhysicsSimulationLayout::PhysicsSimulationLayout(const TreeDataTemplate<ScenePartData> &layout)
{
    // The physics parts: no folders, not the object itself.
    QList<QJsonObject> parts;
    for (const ScenePartData *part : layout.items) {
        const TreeItem<ScenePartData> *node =
                const_cast<TreeDataTemplate<ScenePartData> &>(layout).getTreeItem(part->getId());
        if (part->getId() >= ObjectData::kSelfPhysicsPartId || !node || node->folder)
            continue;
        parts.append(partJson(*part));
    }
    // A part that pins chain to nothing (-1) is held already: the object may hang on it freely.
    QList<int> anchored { -1 };
    // Pins may be listed in any order, so one pass is not enough: if a pin from B to A precedes
    // one from A to -1, pass 0 adds A and pass 1 adds B. A pin can add a part at most once, so as
    // many passes as there are parts suffice.
    for (int pass = 0; pass < parts.size(); pass++) {
        for (const QJsonObject &part : qAsConst(parts)) {
            if (part.value("type").toInt(-1) != Pin)
                continue;
            const QJsonObject pin = part.value("pin").toObject();
            const int upper = pin.value("upperId").toInt(-1);
            const int lower = pin.value("lowerId").toInt(-1);
            if (anchored.contains(upper) && !anchored.contains(lower))
                anchored.append(lower);
            if (anchored.contains(lower) && !anchored.contains(upper))
                anchored.append(upper);
        }
    }
    // Folders and skipped parts count too, so that a new id clashes with nothing in the layout.
    QList<int> ids;
    for (const ScenePartData *part : layout.items)
        ids.append(part->getId());
    int priority = parts.size();
    QList<QJsonObject> front;
    QList<QJsonObject> back;
    for (QJsonObject part : qAsConst(parts)) {
        anchorEnds(&part, anchored, &front, &back, &ids, &priority);
        back.append(part);
    }
    // A rope with both ends on the object gives front = second rectangle, first rectangle and back
    // = first pin, second pin, rope, hence priorities 0 to 4 below.
    mParts = front + back;
    // Each part's priority is its place in the list.
    for (int i = 0; i < mParts.size(); i++)
        mParts[i].insert("priority", i);
}

void PhysicsSimulationLayout::anchorEnds(QJsonObject *part, const QList<int> &anchored, QList<QJsonObject> *front,
                                         QList<QJsonObject> *back, QList<int> *ids, int *priority) const
{
    static const End upper { "upperId", "upperX", "upperY" };
    static const End lower { "lowerId", "lowerX", "lowerY" };
    static const End first { "connectId1", "connectX1", "connectY1" };
    static const End second { "connectId2", "connectX2", "connectY2" };
    const int type = part->value("type").toInt(-1);
    const QString key = PhysicsData::getTypeKey(type);
    QJsonObject record = part->value(key).toObject();
    auto isSelf = [&](const End &end) { return record.value(end.id).toInt(-1) == ObjectData::kSelfPhysicsPartId; };
    auto anchor = [&](const End &end) {
        QList<QJsonObject> made;
        int connectId = -1;
        addPinnedRectangle(&made, ids, priority, &connectId, record.value(end.x).toInt(), record.value(end.y).toInt());
        record.insert(end.id, connectId);
        front->prepend(made.first());
        back->append(made.last());
    };
    QList<const End *> ends;
    switch (type) {
    case Pin:
        // A pin whose other end is held already needs no anchor.
        if (isSelf(upper) && !anchored.contains(record.value("lowerId").toInt(-1)))
            anchor(upper);
        // After the passes a pin has both ends in anchored or neither, so asking for the object's
        // id gives the same answer as asking for the upper end.
        if (isSelf(lower) && !anchored.contains(ObjectData::kSelfPhysicsPartId))
            anchor(lower);
        break;
    case Rope: case Spring:
        ends = { &first, &second };
        break;
    case Axis:
        ends = { &upper, &lower };
        break;
    default:
        break;
    }
    for (const End *end : ends) {
        if (isSelf(*end))
            anchor(*end);
    }
    // record is a copy, so the changed ids reach the part only through this insert.
    part->insert(key, record);
}

QStringList PhysicsSimulationLayout::texts(const QString &indent, bool excludeUnused) const
{
    QStringList items;
    for (const QJsonObject &json : mParts) {
        // A part that cannot be read back gives null and is left out, so the list can be shorter
        // than parts().
        std::unique_ptr<ScenePartData> part(ScenePartData::fromJson(JsonWrapper(QJsonDocument(json))));
        if (part)
            items.append(part->toJson(indent, indent + "\"folder\": false", false, excludeUnused));
    }
    return items;
}
