/*
 * Works out where a link of the action graph touches the boxes it joins. For crossing points and
 * normals, an end is resolved to its box and paired with the neighbouring point of the link's
 * polyline, and RoundRectSupport does the outline geometry from that pair. Normals are then turned
 * by a fan count, so that links sharing two boxes spread out. The facing test works from the two
 * rectangles and corner radii alone, and its result feeds the straight link calculation. Nothing
 * is cached: boxes and links are looked up in the object on each call, and a failed lookup logs a
 * warning.
 */
#include "ActionLinkGeometry.h"

#include "ObjectData.h"
#include "quick/Gui.h"
#include "tool/RoundRectSupport.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace {

const char *const kSource = "cpp/ProjectData/ActionLinkGeometry";

bool matches(const ObjActionLink::End &end, int type, int id)
{
    return end.type == type && end.id == id;
}

// An end point factor of -1 marks an automatic end. Only links with both ends automatic are
// counted when links are fanned.
bool bothAutomatic(const ObjActionLink &link)
{
    return link.endPointFactor[0] == -1 && link.endPointFactor[1] == -1;
}

// The polyline point next to an end; the box centre stands in for a link without one.
QVector3D adjacentPoint(const ObjActionLink &link, bool destination, const QRect &box)
{
    // Point 1 is next to the source and point size - 2 next to the destination. The clamp covers a
    // polyline of one point, where those would be 1 and -1: both become 0.
    const QList<QPoint> &coords = link.coordList;
    if (coords.isEmpty())
        return QVector3D(box.x() + box.width() / 2, box.y() + box.height() / 2, 0.0f);
    const int index = destination ? coords.size() - 2 : 1;
    const QPoint point = coords.at(qBound(0, index, coords.size() - 1));
    return QVector3D(point.x(), point.y(), 0.0f);
}

} // namespace

// Half the shorter side, capped at 8, so the corners never overlap: a 100 by 40 box gets 8, a 100
// by 10 box gets 5.
float ActionLinkGeometry::cornerRadius(double width, double height)
{
    return std::min(8.0f, static_cast<float>(std::min(width, height)) * 0.5f);
}

// Coordinates are cut to whole units towards zero, so 10.7 becomes 10. On an unknown id or type
// the box comes back with found false and an empty rectangle, so callers that need a real box must
// test found. The shortcut index matters for actions only.
ActionLinkGeometry::Box ActionLinkGeometry::endBox(int type, int id, int shortcutIndex) const
{
    Box box;
    if (type == Gui::TypeAction) {
        ObjAction *action = mObject.getAction(id);
        if (!action) {
            qWarning() << kSource << "ObjectData::getActionGroupCoord" << __LINE__ << "actionData not found" << id;
            return box;
        }
        // Compared by action id alone, so a shortcut box of the initial action is flagged, and
        // rounded, as well.
        box.initialAction = action->id() == mObject.field("initialActionId").toInt();
        const QRectF coord = action->getCoord(shortcutIndex);
        box.rect = QRect(static_cast<int>(coord.x()), static_cast<int>(coord.y()), static_cast<int>(coord.width()),
                         static_cast<int>(coord.height()));
    } else if (type == Gui::TypeActionGroup) {
        ObjActionGroup *group = mObject.getActionGroup(id);
        if (!group) {
            qWarning() << kSource << "ObjectData::getActionGroupCoord" << __LINE__ << "groupData not found" << id;
            return box;
        }
        box.rect = QRect(static_cast<int>(group->doubleField("x")), static_cast<int>(group->doubleField("y")),
                         static_cast<int>(group->doubleField("width")), static_cast<int>(group->doubleField("height")));
    } else {
        qWarning() << kSource << "ObjectData::getActionGroupCoord" << __LINE__ << "invalid type" << type;
        return box;
    }
    box.found = true;
    return box;
}

// The result points at the object's own links, not at copies, so it must not be kept across
// changes to the link list. Direction counts: links running the other way are found by swapping
// the two ends. When a type is negative, the id beside it is ignored.
QList<ObjActionLink *> ActionLinkGeometry::linksByEnds(int sourceType, int sourceId, int destinationType,
                                                       int destinationId, int linkType) const
{
    QList<ObjActionLink *> links;
    for (ObjActionLink &link : mObject.actionLinkList) {
        if (linkType >= 0 && link.intField("linkType") != linkType)
            continue;
        if (sourceType >= 0 && !matches(link.ends[0], sourceType, sourceId))
            continue;
        if (destinationType >= 0 && !matches(link.ends[1], destinationType, destinationId))
            continue;
        links.append(&link);
    }
    return links;
}

// On false only the box has been written and adjacent is not set, so the view must not be used.
bool ActionLinkGeometry::endView(const ObjActionLink &link, bool destination, EndView *view) const
{
    const ObjActionLink::End &end = link.ends[destination ? 1 : 0];
    view->box = endBox(end.type, end.id, end.shortcutIndex);
    if (!view->box.found)
        return false;
    view->adjacent = adjacentPoint(link, destination, view->box.rect);
    return true;
}

// A missing link or box gives the zero vector.
QVector3D ActionLinkGeometry::crossPoint(int linkId, bool destination, int position) const
{
    const ObjActionLink *link = mObject.getActionLink(linkId);
    if (!link) {
        qWarning() << kSource << "ObjectData::getCrossPoint" << __LINE__ << "linkData not found" << linkId;
        return QVector3D();
    }
    EndView view;
    if (!endView(*link, destination, &view))
        return QVector3D();
    const QRect &r = view.box.rect;
    const float radius = view.box.initialAction ? cornerRadius(r.width(), r.height()) : 0.0f;
    return RoundRectSupport::getCrossPoint(r.x(), r.y(), r.width(), r.height(), radius, view.adjacent, position);
}

// Counts the steps by which a link is fanned: one for each automatic link of the same type and
// direction with a smaller id, and one more if an automatic link runs the other way. Links 3, 5
// and 8 from A to B get 0, 1 and 2, or 1, 2 and 3 once a link from B to A exists. Ends are matched
// without the shortcut index, so links to different shortcuts of one action share a fan.
int ActionLinkGeometry::fanCount(const ObjActionLink &link) const
{
    const ObjActionLink::End &source = link.ends[0];
    const ObjActionLink::End &destination = link.ends[1];
    const int linkType = link.intField("linkType");
    int count = 0;
    if (bothAutomatic(link)) {
        for (const ObjActionLink *sibling : linksByEnds(source.type, source.id, destination.type, destination.id,
                                                        linkType)) {
            if (bothAutomatic(*sibling) && sibling->id() < link.id())
                count++;
        }
    }
    // However many links run the other way, they add a single step.
    const QList<ObjActionLink *> opposite = linksByEnds(destination.type, destination.id, source.type, source.id,
                                                        linkType);
    if (std::any_of(opposite.cbegin(), opposite.cend(), [](const ObjActionLink *other) { return bothAutomatic(*other); }))
        count++;
    return count;
}

QVector2D ActionLinkGeometry::endPointNormal(int linkId, bool destination) const
{
    const ObjActionLink *link = mObject.getActionLink(linkId);
    if (!link) {
        qWarning() << kSource << "ObjectData::getEndPointNormal" << __LINE__ << "linkData not found" << linkId;
        return QVector2D();
    }
    EndView view;
    if (!endView(*link, destination, &view))
        return QVector2D();
    // The sign flips at the destination so that both ends bend to the same side. With normals (1,
    // 0) and (-1, 0) and one step, the ends turn to about (0.94, 0.34) and (-0.94, 0.34).
    const float fan = static_cast<float>(destination ? -fanCount(*link) : fanCount(*link));
    const QRect &r = view.box.rect;
    const float radius = view.box.initialAction ? cornerRadius(r.width(), r.height()) : 0.0f;
    const QVector3D normal = RoundRectSupport::getEndPointNormal(r.x(), r.y(), r.width(), r.height(), radius,
                                                                 view.adjacent,
                                                                 link->endPointFactor[destination ? 1 : 0]);
    if (fan == 0.0f)
        return normal.toVector2D();
    // Each further link between the same boxes leaves 20 degrees further round.
    const float angle = fan * 20.0f * 0.017453292f;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return QVector2D(normal.x() * c - normal.y() * s, normal.y() * c + normal.x() * s);
}

// An end that is not an action is only warned about; the test still runs.
bool ActionLinkGeometry::mutualFacing(const ObjActionLink &link, Facing *facing) const
{
    for (const ObjActionLink::End &end : link.ends) {
        if (end.type != Gui::TypeAction)
            qWarning() << kSource << "ObjectData::getMutualFacingInfo" << __LINE__ << "not action" << end.type;
    }
    QRect rects[2];
    float radii[2] = { 0.0f, 0.0f };
    for (int i = 0; i < 2; i++) {
        const ObjActionLink::End &end = link.ends[i];
        const Box box = endBox(end.type, end.id, end.shortcutIndex);
        rects[i] = box.rect;
        // The radius comes from the action's stored width and height, not from the truncated
        // rectangle.
        if (const ObjAction *action = mObject.getAction(end.id)) {
            if (box.initialAction)
                radii[i] = cornerRadius(action->doubleField("width"), action->doubleField("height"));
        }
    }
    return facingOf(rects, radii, facing);
}

// Side by side is tried first and wins when both tests would pass. Boxes at (0, 0) and (200, 20),
// both 100 by 40 and square, share rows 20 to 39 and face each other between x 99 and x 200. On
// false, horizontal and the first pair may already have been written, so the result must be
// checked before facing is used.
bool ActionLinkGeometry::facingOf(const QRect (&rects)[2], const float (&radii)[2], Facing *facing)
{
    struct Edges {
        int left, right, top, bottom;
    };
    // Edges are inclusive, hence the - 1. Only the axis being tested for overlap is narrowed by
    // the radius, which keeps a straight link off the rounded corners: a box at y 0, 40 high with
    // radius 8, offers rows 8 to 31.
    auto edges = [&](int i, bool narrowVertically) {
        const QRect &r = rects[i];
        Edges e { r.x(), r.x() + r.width() - 1, r.y(), r.y() + r.height() - 1 };
        if (radii[i] > 0.0f) {
            if (narrowVertically) {
                e.top = static_cast<int>(r.y() + radii[i]);
                e.bottom = static_cast<int>(e.bottom - radii[i]);
            } else {
                e.left = static_cast<int>(r.x() + radii[i]);
                e.right = static_cast<int>(e.right - radii[i]);
            }
        }
        return e;
    };
    const Edges s1 = edges(0, true);
    const Edges s2 = edges(1, true);
    if (s1.bottom >= s2.top && s2.bottom >= s1.top) {
        facing->horizontal = true;
        // Left plus right is twice the centre, so this compares centres without rounding.
        if (s1.left + s1.right < s2.left + s2.right) {
            facing->a1 = s1.right;
            facing->a2 = s2.left;
        } else {
            facing->a1 = s1.left;
            facing->a2 = s2.right;
        }
        facing->lo1 = std::max(s1.top, s2.top);
        facing->hi1 = std::min(s1.bottom, s2.bottom);
        // Narrowing can turn a low box inside out: 10 high with radius 5 gives top 5 and bottom 4.
        // The overlap test above can still pass then, so the range is checked again before it is
        // accepted.
        if (facing->hi1 >= facing->lo1)
            return true;
    }
    const Edges v1 = edges(0, false);
    const Edges v2 = edges(1, false);
    if (v1.right >= v2.left && v2.right >= v1.left) {
        facing->horizontal = false;
        if (v1.top + v1.bottom < v2.top + v2.bottom) {
            facing->b1 = v1.bottom;
            facing->b2 = v2.top;
        } else {
            facing->b1 = v1.top;
            facing->b2 = v2.bottom;
        }
        facing->lo2 = std::max(v1.left, v2.left);
        facing->hi2 = std::min(v1.right, v2.right);
        return facing->hi2 >= facing->lo2;
    }
    return false;
}

bool ActionLinkGeometry::straightEnds(const Facing &facing, double x, double y, QPoint *first, QPoint *last)
{
    const int at = static_cast<int>(facing.horizontal ? y : x);
    const int low = facing.horizontal ? facing.lo1 : facing.lo2;
    const int high = facing.horizontal ? facing.hi1 : facing.hi2;
    if (at < low || at > high)
        return false;
    *first = facing.horizontal ? QPoint(facing.a1, at) : QPoint(at, facing.b1);
    *last = facing.horizontal ? QPoint(facing.a2, at) : QPoint(at, facing.b2);
    return true;
}
