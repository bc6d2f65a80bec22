#ifndef AREAITEM_H
#define AREAITEM_H

#include "FocusShapeItem.h"

#include <QVector>

class AnimDirection;

// The wall, hit and attack areas and connection points of one frame of an animation direction,
// over the animation frame preview: a translucent box in its timeline type's colour with a
// one-pixel frame (black on a keyframe's own frame, grey between keyframes), or a 17-pixel
// marker with a cross for a connection point. The item's origin is the frame's origin; positions
// and sizes are multiplied by `scaling`, lines and markers keep their pixel size. What to draw
// is gathered on the user interface thread before each frame.
class AreaItem : public FocusShapeItem
{
    Q_OBJECT
    Q_PROPERTY(double scaling READ scaling WRITE setScaling NOTIFY scalingChanged)
    Q_PROPERTY(int animationId READ animationId WRITE setAnimationId NOTIFY animationIdChanged)
    Q_PROPERTY(int motionId READ motionId WRITE setMotionId NOTIFY motionIdChanged)
    Q_PROPERTY(int directionId READ directionId WRITE setDirectionId NOTIFY directionIdChanged)
    // The frame shown, in 1/60 s.
    Q_PROPERTY(int frame READ frame WRITE setFrame NOTIFY frameChanged)
    // The timeline worked on; a locked or hidden one is let go.
    Q_PROPERTY(int focusTimelineId READ focusTimelineId WRITE setFocusTimelineId NOTIFY focusTimelineIdChanged)

public:
    explicit AreaItem(QQuickItem *parent = nullptr);

    double scaling() const { return mScaling; }
    void setScaling(double scaling);
    int animationId() const { return mAnimationId; }
    void setAnimationId(int id) { setValue(&mAnimationId, id, &AreaItem::animationIdChanged); }
    int motionId() const { return mMotionId; }
    void setMotionId(int id) { setValue(&mMotionId, id, &AreaItem::motionIdChanged); }
    int directionId() const { return mDirectionId; }
    void setDirectionId(int id) { setValue(&mDirectionId, id, &AreaItem::directionIdChanged); }
    int frame() const { return mFrame; }
    void setFrame(int frame) { setValue(&mFrame, frame, &AreaItem::frameChanged); }
    int focusTimelineId() const { return mFocusTimelineId; }
    void setFocusTimelineId(int id) { setValue(&mFocusTimelineId, id, &AreaItem::focusTimelineIdChanged); }

    // The area values changed: they are read again.
    Q_INVOKABLE void refresh();
    // One group per timeline of the direction, in its order: the fill, the left, right, top and
    // bottom lines and, for a connection point, the vertical and horizontal cross lines. A
    // hidden area keeps its group with every rectangle empty.
    QVector<FocusShape> drawingShapes() const;
    // Lets go of a focused timeline that is gone, locked or hidden.
    void dropUndrawableFocus();

public slots:
    // For a view that sizes the item: the areas are laid out again. Not connected here.
    void onImplicitWidthChanged();
    void onImplicitHeightChanged();

signals:
    void scalingChanged();
    void animationIdChanged();
    void motionIdChanged();
    void directionIdChanged();
    void frameChanged();
    void focusTimelineIdChanged();

protected:
    QVector<FocusShape> gatherShapes() override;

private:
    void setValue(int *member, int value, void (AreaItem::*changed)());
    AnimDirection *direction() const;

    double mScaling = 1.0;
    int mAnimationId = -1;
    int mMotionId = -1;
    int mDirectionId = -1;
    int mFrame = -1;
    int mFocusTimelineId = -1;
};

#endif // AREAITEM_H
