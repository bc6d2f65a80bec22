#ifndef OBJACTION_H
#define OBJACTION_H

#include "FieldRecord.h"
#include "ObjCommand.h"

#include <QImage>
#include <QList>
#include <QRectF>

class AnimationData;
class AnimMotion;

// One action box of an object's action program, with the commands the object runs in it.
class ObjAction : public FieldRecord<ObjAction>
{
public:
    // A further box drawn for the same action, that link ends can attach to.
    class Shortcut : public FieldRecord<Shortcut>
    {
    public:
        Shortcut();

        static const FieldTable<Shortcut> &fields();
        static Shortcut *fromJson(const JsonWrapper &json);
        // The compact form.
        QString toJson() const { return table().compactJson(mValues); }
        bool operator==(const Shortcut &other) const { return sameFields(other); }
    };

    ObjAction();

    static const FieldTable<ObjAction> &fields();
    static ObjAction *fromJson(const JsonWrapper &json);
    QVariant getValue(const QString &name) const { return valueOrWarn(name, "unknown propertyName"); }
    int id() const { return intField("id"); }
    // The action's own box (a negative index) or that shortcut box.
    QRectF getCoord(int shortcutIndex) const;
    // "x", "y", "width" or "height" of one shortcut box; undoable for an action of the open project.
    void setShortcutValue(int objectId, int shortcutIndex, const QString &propertyName, double value);

    // The cached picture that draws the object in this action (its motion's first direction),
    // with the animation's origin in it; while none is cached, the first cell of the motion's
    // image sheet, and without one a capture is asked for.
    QImage getActionImage(int objectId, double *originX = nullptr, double *originY = nullptr) const;
    // The icon the action graph shows in the action's box: the other picture the first direction
    // caches, with the same stand-in and capture request while none is cached.
    QImage getActionIcon(int objectId) const;

    // The ids that lead to the picture of the object in this action, each -1 where there is none.
    struct AnimationInfo
    {
        int animationId = -1;
        int motionId = -1;
        int directionId = -1; // the motion's first direction
        int frameId = -1;     // that direction's first frame
    };
    AnimationInfo getAnimationInfo(int objectId) const;

    QList<ObjCommand> objCommandList;
    QList<Shortcut> shortcutList;

private:
    // The first direction's cached image or icon, else the stand-in; origins as getActionImage.
    QImage getCachedPicture(int objectId, bool icon, double *originX, double *originY) const;
    // The object's animation (or null) and the motion of this action in it (or null).
    AnimMotion *objectMotion(int objectId, AnimationData **animation) const;
};

#endif // OBJACTION_H
