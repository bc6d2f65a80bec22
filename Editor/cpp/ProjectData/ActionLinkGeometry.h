#ifndef ACTIONLINKGEOMETRY_H
#define ACTIONLINKGEOMETRY_H

#include <QList>
#include <QRect>
#include <QVector2D>
#include <QVector3D>

class ObjActionLink;
class ObjectData;

// Where the links of an object's action graph meet the outlines of their boxes: the box of
// an end, the crossing point and outward normal of an end (fanned when several links join the
// same boxes) and whether two linked action boxes face each other. Reads only.
class ActionLinkGeometry
{
public:
    // The box of a link end, in whole plane units.
    struct Box {
        bool found = false;
        QRect rect;
        bool initialAction = false;
    };

    // Facing of two linked action boxes: side by side (pair a, range lo1..hi1) or one above
    // the other (pair b, range lo2..hi2). A test that finds no overlap leaves its members.
    struct Facing {
        bool horizontal = false;
        int a1 = 0, a2 = 0, lo1 = 0, hi1 = 0;
        int b1 = 0, b2 = 0, lo2 = 0, hi2 = 0;
    };

    explicit ActionLinkGeometry(ObjectData &object) : mObject(object) {}

    Box endBox(int type, int id, int shortcutIndex) const;
    // Ends match by type and id; a negative type matches any end, a negative link type any link.
    QList<ObjActionLink *> linksByEnds(int sourceType, int sourceId, int destinationType, int destinationId,
                                       int linkType) const;
    QVector3D crossPoint(int linkId, bool destination, int position) const;
    QVector2D endPointNormal(int linkId, bool destination) const;
    bool mutualFacing(const ObjActionLink &link, Facing *facing) const;
    // The facing of two boxes, each with the corner radius its outline is rounded by.
    static bool facingOf(const QRect (&rects)[2], const float (&radii)[2], Facing *facing);
    // Where a straight link between facing boxes meets them at the mouse's y (side by side)
    // or x (one above the other); false when the mouse is outside the shared range.
    static bool straightEnds(const Facing &facing, double x, double y, QPoint *first, QPoint *last);

    // The corner radius of the initial action's boxes; other boxes are square.
    static float cornerRadius(double width, double height);

private:
    struct EndView {
        Box box;
        QVector3D adjacent;
    };
    bool endView(const ObjActionLink &link, bool destination, EndView *view) const;
    int fanCount(const ObjActionLink &link) const;

    ObjectData &mObject;
};

#endif // ACTIONLINKGEOMETRY_H
