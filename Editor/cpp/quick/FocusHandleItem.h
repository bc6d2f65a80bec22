#ifndef FOCUSHANDLEITEM_H
#define FOCUSHANDLEITEM_H

#include "FocusShapeItem.h"
#include "ItemInfo.h"
#include "ProjectData/SceneData.h"

#include <QList>
#include <QPair>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QTimer>
#include <QVariantList>

class AnimDirection;
class AnimationData;
struct AnimationFrameValues;
class ScenePartData;

// The selection and transform handles laid over a scene canvas: which parts (or portal areas)
// are focused, what lies under the pointer, and the drags that move, resize and join them.
// Pointer positions arrive in item pixels (dots times scaling). The item writes through the
// project's setters and opens no undo transaction: its caller brackets each gesture. It draws the
// frames, handles, hover frame, flash cross, rubber band and cross-hair itself: what to draw is
// gathered on the user interface thread before each frame (updatePolish), where focused things
// that can no longer be drawn are dropped, so its signals never come from the render thread.
// Over an animation (itemType 0) it shows the frame image, the area timelines and the particle
// emitters of the animation, motion, direction and frame it is given.
class FocusHandleItem : public FocusShapeItem
{
    Q_OBJECT
    Q_PROPERTY(int itemType READ itemType WRITE setItemType NOTIFY itemTypeChanged)
    Q_PROPERTY(int sceneId READ sceneId WRITE setSceneId NOTIFY sceneIdChanged)
    Q_PROPERTY(int objectId READ objectId WRITE setObjectId NOTIFY objectIdChanged)
    Q_PROPERTY(double scaling READ scaling WRITE setScaling NOTIFY scalingChanged)
    Q_PROPERTY(bool aligning READ aligning WRITE setAligning NOTIFY aligningChanged)
    Q_PROPERTY(int limitedLayerIndex READ limitedLayerIndex WRITE setLimitedLayerIndex NOTIFY limitedLayerIndexChanged)
    Q_PROPERTY(int limitedPortalId READ limitedPortalId WRITE setLimitedPortalId NOTIFY limitedPortalIdChanged)
    Q_PROPERTY(int mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(int focusId READ focusId WRITE setFocusId NOTIFY focusIdChanged)
    Q_PROPERTY(int focusIdx READ focusIdx WRITE setFocusIdx NOTIFY focusIdxChanged)
    Q_PROPERTY(QVariantList focusIdList READ focusIdVariant WRITE setFocusIdVariant NOTIFY focusIdListChanged)
    Q_PROPERTY(int hoverFocusId READ hoverFocusId WRITE setHoverFocusId NOTIFY hoverFocusIdChanged)
    Q_PROPERTY(int hoverFocusIdx READ hoverFocusIdx WRITE setHoverFocusIdx NOTIFY hoverFocusIdxChanged)
    Q_PROPERTY(int pressedHandleId READ pressedHandleId NOTIFY geometryShown)
    Q_PROPERTY(int flashCounter READ flashCounter NOTIFY flashCounterChanged)
    // Off: the focused things get no frames; the flash, hover, band and cross-hair still show.
    Q_PROPERTY(bool focusVisible READ focusVisible WRITE setFocusVisible NOTIFY focusVisibleChanged)
    // Where the pointer is, in item pixels: the cross-hair's crossing.
    Q_PROPERTY(QPoint hoverXy READ hoverXy WRITE setHoverXy NOTIFY hoverXyChanged)
    Q_PROPERTY(int animationId READ animationId WRITE setAnimationId NOTIFY animationChanged)
    Q_PROPERTY(int motionId READ motionId WRITE setMotionId NOTIFY animationChanged)
    Q_PROPERTY(int directionId READ directionId WRITE setDirectionId NOTIFY animationChanged)
    // The frame shown, in 1/60 s.
    Q_PROPERTY(int frame READ frame WRITE setFrame NOTIFY animationChanged)
    // The frame image's size in pixels.
    Q_PROPERTY(int frameItemWidth READ frameItemWidth WRITE setFrameItemWidth NOTIFY animationChanged)
    Q_PROPERTY(int frameItemHeight READ frameItemHeight WRITE setFrameItemHeight NOTIFY animationChanged)
    // Off: area timelines cannot stay focused.
    Q_PROPERTY(bool areaFocusable READ areaFocusable WRITE setAreaFocusable NOTIFY animationChanged)
    // Per focused thing {id, idx, corners: [x0, y0, ... x3, y3], handles: [x, y, ...]} in item
    // pixels: where the frames and handles are drawn (frame handles first, then points).
    Q_PROPERTY(QVariantList focusFrames READ focusFrames NOTIFY geometryShown)
    Q_PROPERTY(int AnimationImageId READ animationImageId CONSTANT)

public:
    enum Mode { ModeRopeExtending = 0, ModeCrossMouse = 1, ModeCoursePointAppending = 2,
                ModeBoundingSelecting = 3, ModeSpringLayouting = 4 };
    Q_ENUM(Mode)
    // The focus id that stands for the animation image, which has no geometry of its own.
    static constexpr int kAnimationImageId = 99999999;
    static int animationImageId() { return kAnimationImageId; }
    static constexpr int kHandleSize = 8;
    static constexpr int kFlashTicks = 25;
    static constexpr int kRopePointSpacing = 48;
    // Handle ids of points: course point i is kFirstCoursePointHandle + i; a loop's ends and
    // the square around it.
    static constexpr int kFirstCoursePointHandle = 6;
    static constexpr int kLoopStartHandle = 10;
    static constexpr int kLoopEndHandle = 11;
    static constexpr int kLoopCentreHandle = 12;

    explicit FocusHandleItem(QQuickItem *parent = nullptr);
    ~FocusHandleItem() override;

    int itemType() const { return mItemType; }
    void setItemType(int type);
    int sceneId() const { return mSceneId; }
    void setSceneId(int id);
    int objectId() const { return mObjectId; }
    void setObjectId(int id);
    double scaling() const { return mScaling; }
    void setScaling(double scaling);
    bool aligning() const { return mAligning; }
    void setAligning(bool aligning);
    int limitedLayerIndex() const { return mLimitedLayerIndex; }
    void setLimitedLayerIndex(int index);
    int limitedPortalId() const { return mLimitedPortalId; }
    void setLimitedPortalId(int id);
    int mode() const { return mMode; }
    void setMode(int mode);
    int focusId() const { return mFocusIdList.size() == 1 ? mFocusIdList[0] : -1; }
    void setFocusId(int id);
    int focusIdx() const { return mFocusIdxList.size() == 1 ? mFocusIdxList[0] : -1; }
    void setFocusIdx(int idx);
    QVariantList focusIdVariant() const;
    Q_INVOKABLE void setFocusIdVariant(const QVariantList &ids);
    int hoverFocusId() const { return mHoverFocusId; }
    void setHoverFocusId(int id);
    int hoverFocusIdx() const { return mHoverFocusIdx; }
    void setHoverFocusIdx(int idx);
    int pressedHandleId() const { return mPressedHandleId; }
    int flashCounter() const { return mFlashCounter; }
    QVariantList focusFrames() const;
    bool focusVisible() const { return mFocusVisible; }
    void setFocusVisible(bool visible);
    QPoint hoverXy() const { return mHoverXy; }
    void setHoverXy(const QPoint &xy);
    int animationId() const { return mAnimationId; }
    void setAnimationId(int id) { setAnimationValue(&mAnimationId, id); }
    int motionId() const { return mMotionId; }
    void setMotionId(int id) { setAnimationValue(&mMotionId, id); }
    int directionId() const { return mDirectionId; }
    void setDirectionId(int id) { setAnimationValue(&mDirectionId, id); }
    int frame() const { return mFrame; }
    void setFrame(int frame) { setAnimationValue(&mFrame, frame); }
    int frameItemWidth() const { return mFrameItemWidth; }
    void setFrameItemWidth(int width) { setAnimationValue(&mFrameItemWidth, width); }
    int frameItemHeight() const { return mFrameItemHeight; }
    void setFrameItemHeight(int height) { setAnimationValue(&mFrameItemHeight, height); }
    bool areaFocusable() const { return mAreaFocusable; }
    void setAreaFocusable(bool focusable);

    // What the next frame draws, in drawing order: each focused thing's group, the position mark,
    // the flash cross, the hover frame, the rubber band and the cross-hair.
    QVector<FocusShape> drawingShapes() const;
    // Takes out of the focus what names nothing drawable any more; true when something went.
    bool dropUndrawableFocus();

    Q_INVOKABLE QList<int> getFocusIdList() const { return mFocusIdList; }
    Q_INVOKABLE void setFocusIdList(const QList<int> &ids);
    Q_INVOKABLE QList<int> getFocusIdxList() const { return mFocusIdxList; }
    Q_INVOKABLE void setFocusIdxList(const QList<int> &idxs);
    Q_INVOKABLE void setFocusIdIdxList(const QList<int> &ids, const QList<int> &idxs);
    Q_INVOKABLE void setFocusIdIdx(int id, int idx);
    Q_INVOKABLE void setFocusFlash();
    Q_INVOKABLE void setFocusHandle(int handle, int mouseX, int mouseY);
    Q_INVOKABLE void setPhysicsDiskCreating();
    // Drops the point of the focused line or curve course that followed the pointer.
    Q_INVOKABLE void removeLastPoint();
    // The things' data changed: the frames are read again.
    Q_INVOKABLE void refresh();

    // Pointer input; each answers whether the focus or the data changed.
    Q_INVOKABLE bool onPressed(int mouseX, int mouseY, int modifiers);
    Q_INVOKABLE bool onPositionChanged(int mouseX, int mouseY, int modifiers);
    Q_INVOKABLE bool onReleased(int mouseX, int mouseY, int modifiers);
    Q_INVOKABLE bool onHoverPositionChanged(int mouseX, int mouseY, int modifiers);
    // Moves everything focused by whole dots (the arrow keys).
    Q_INVOKABLE bool moveByDot(int moveX, int moveY);
    // [minX, minY, maxX, maxY] of everything focused, in dots.
    Q_INVOKABLE QList<int> getFocusRect() const;
    Q_INVOKABLE QList<int> getSnappedXy(int mouseX, int mouseY, int modifiers) const;
    Q_INVOKABLE int getHandle(int mouseX, int mouseY) const;
    // The id under the point and its idx and kind: [id, idx, itemType], -1s for nothing.
    Q_INVOKABLE QList<int> hitTest(int mouseX, int mouseY, int modifiers) const;

    ItemInfo getItemInfo(int focusId, int focusIdx, int itemType) const;
    // Writes the record back to the thing (id, idx) of kind itemType as dragged by handle.
    void setItemInfo(int id, int idx, int itemType, const ItemInfo &info, int handle);
    int getFocusId(int mouseX, int mouseY, int modifiers, int *idx, int *kind) const;
    QList<int> getBoundingFocusIdList(int modifiers, QList<int> *idxList) const;
    // The parts that hang on the part through pins and axes, the pins included.
    QList<int> collectConnectedParts(int partId) const;
    bool moveMultiple(int mouseX, int mouseY, int modifiers);

    // Grid snapping: Shift inverts aligning.
    bool snappingOn(int modifiers) const;
    int snapToGridX(double x) const;
    int snapToGridY(double y) const;
    QPointF getGridSnapOffset(const QVector<QPointF> &points, int modifiers) const;
    static int snapToGrid(double v, int pitch);

    // Whether resizing a camera part keeps the ratio of the camera size; false at start.
    static bool getKeepCameraSizeRatio();
    static void setKeepCameraSizeRatio(bool keep);
    // The screen size used for that ratio; 0 x 0 at start.
    static QSize getCameraSize();
    static void setCameraSize(const QSize &size);

signals:
    void itemTypeChanged();
    void sceneIdChanged();
    void objectIdChanged();
    void scalingChanged();
    void aligningChanged();
    void limitedLayerIndexChanged();
    void limitedPortalIdChanged();
    void modeChanged();
    // Either focus list changed (QQuickItem keeps focusChanged for the keyboard focus).
    void selectionChanged();
    void focusIdChanged();
    void focusIdxChanged();
    void focusIdListChanged();
    void hoverFocusIdChanged();
    void hoverFocusIdxChanged();
    void flashCounterChanged();
    void focusVisibleChanged();
    void hoverXyChanged();
    void animationChanged();
    // The frames, handles or rubber band to draw changed.
    void geometryShown();

protected:
    QVector<FocusShape> gatherShapes() override;

private:
    bool appendingPress(int mouseX, int mouseY, int modifiers);
    // A focused thing that can be drawn: its id, idx, kind and place.
    struct Focused {
        int id;
        int idx;
        int kind;
        ItemInfo info;
    };
    QVector<Focused> focusedThings() const;
    void setAnimationValue(int *member, int value);
    void focusShapes(QVector<FocusShape> *shapes) const;
    QVector<QPointF> drawnHandles(const Focused &thing) const;
    // Pins, axes, explosions and forces: framed 4 pixels outside their box, one handle.
    static bool isJoint(int physicsType);
    static FocusShape::Outline frameOutline(const ScenePartData *record);
    // Over objects or physics parts, only those are drawn: a part of another kind focused with
    // Alt stays focused without a frame.
    bool drawsKind(int kind) const;
    static QPointF connectionPoint(const ItemInfo &info, int physicsType);
    QPointF flashCentre(int id, const ItemInfo &info) const;
    static QSizeF crossReach();
    void markShapes(QVector<FocusShape> *shapes) const;
    bool partHovered() const;
    void hoverShapes(QVector<FocusShape> *shapes) const;
    QVector<FocusShape> ropeShapes(int id, const QColor &color) const;
    void animationShapes(QVector<FocusShape> *shapes) const;
    bool animationFocusDrawable(int id) const;
    // Whether the point lies in the box, its left and top edges included, its right and bottom
    // ones not: the first pixel past a box belongs to what lies there.
    static bool holds(const QRectF &box, const QPointF &p);
    AnimationData *animation() const;
    AnimDirection *direction() const;
    // Over an animation: a thing's record, the pointer against its box, the focus and handle
    // under the pointer, a drag step and the write-back (frame image 99999998, the direction's
    // area timelines, particle layers).
    struct AnimationTarget {
        bool valid = false;
        QPointF point;
        QRectF box;
        bool frameHandles = false;
        // The box lies in the frame's own axes (the frame image, hit and attack areas).
        bool turned = false;
    };
    AnimationFrameValues shownFrameValues() const;
    ItemInfo animationItemInfo(int focusId) const;
    AnimationTarget animationTarget(int id, const QPointF &m) const;
    QList<int> animationFocusOrder() const;
    int animationFocusId(const QPointF &m) const;
    QList<int> animationIdsInBand(const QRectF &band) const;
    int animationHandle(int id, const QPointF &m) const;
    bool animationDragStep(const QPointF &pointer);
    // One of several focused things of an animation nudged or dragged by the step.
    void moveAnimationOne(const char *operation, int id, const QPointF &d, const QPointF &whole);
    void setAnimationItemInfo(int id, const ItemInfo &info);
    // The point handles of a part, by handle id: rope and spring ends and
    // slope ends (0, 1), line and curve course points (6 + i), loop ends (10, 11); canvas units.
    QVector<QPair<int, QPointF>> pointHandles(int id) const;
    bool dragCourseOrLoop(ScenePartData *record, const QPointF &pointer);
    // Course point k of the part moves by d; a point that is gone moves nothing.
    void moveCoursePoint(int id, int k, const QPoint &d);
    // While points are appended: the end of a new slope, or the last course point, follows the pointer.
    bool appendingStep(int mouseX, int mouseY, int modifiers);
    void setOwnerValue(int *member, int value, void (FocusHandleItem::*changed)());
    // The parts are the scene's while the scene exists, else those of the object's physics layout.
    bool isScene() const;
    int ownerId() const { return isScene() ? mSceneId : mObjectId; }
    bool ownerExists() const;
    ScenePartData *part(int partId) const;
    bool isPart(int partId) const;
    QVariant partValue(int partId, const QString &name) const;
    bool isCreatedBody(int id) const;
    void setPartValue(int partId, const QString &name, const QVariant &value);
    QList<int> partIds() const;
    QList<int> portalIds() const;
    int partKind(int partId) const;
    // Where local point (x, y) of a part lies on the canvas, in the scene or in the object's
    // physics layout; a missing part gives (x, y).
    QPointF canvasPos(int partId, int subId, double x, double y) const;
    // Whether the canvas point lies on the rope part.
    bool onRope(int partId, const QPointF &c) const;
    // Whether the mouse point (item pixels) lies on the outline of an others part's frame.
    bool onFrameOutline(int partId, const QPointF &m) const;
    bool hitsPart(int partId, int kind, const QPointF &m) const;
    bool partInBand(int partId, int kind, const QRectF &band) const;
    static bool portalLocked(int portal);
    // Whether a press or the band may take the portal's area: shown and unlocked (with Alt also
    // locked), the limited portal and on the limited layer while they are set, in this scene.
    bool portalAreaPickable(int portal, int area, int modifiers) const;
    bool layerAllowed(int partId, int kind, int modifiers) const;
    QVector<QPointF> localHandlePoints(const ItemInfo &info, int id, int kind) const;
    QVector<QPointF> handlePoints(int id, int idx, int kind) const;
    // The record as the frame is drawn and its handles taken: a camera's and a portal area's on
    // whole dots, a loop's about the whole dot of its centre.
    ItemInfo framedInfo(int id, int idx, int kind) const;
    static bool isCamera(const ScenePartData *record);
    // A line or curve course, whose points are its handles.
    static bool isPointCourse(const ScenePartData *record);
    bool hasFrameHandles(int id, int kind) const;
    void removeFocus(int id);
    void startFlash();
    void onFlashTimeout();
    void emitFocusSignals(bool ids, bool idxs);
    bool dragStep(int mouseX, int mouseY, int modifiers);
    bool dragPoint(int id, int mouseX, int mouseY, int modifiers);
    void dragSlope(const ScenePartData *record, const QPointF &m, int modifiers);
    ItemInfo resized(const ItemInfo &info, const QPointF &pointer, int modifiers, int *handle) const;
    // `pointer` is the drag's new point (item pixels) in a multiple drag, null for a nudge.
    void moveAll(const char *operation, const QPointF &d, const QPointF &whole, const QPointF *pointer = nullptr);
    void moveOne(int id, int idx, int kind, const QPointF &d, const QPointF &whole, const QPointF *pointer = nullptr);
    void moveLoopInDrag(int id, int idx, const QPointF &d, const QPointF &whole, const QPointF &pointer);
    // The focused physics part when it is of the given physics type on a physics layer; else
    // null, the reason logged for the operation named.
    ScenePartData *focusedPhysics(int physicsType, const char *operation, const char *wrongType) const;
    void extendRope(int mouseX, int mouseY);
    void finishRope();
    void laySpring(int mouseX, int mouseY, bool wholeDots);
    // The search leaves out the part excludedId and, in a scene, the connection (skipId,
    // skipSubId, and for ropes the point index skipIndex) that the joint's other end holds.
    void connectTargets(int jointType, int excludedId, const QPointF &at, SceneData::ConnectTarget *first,
                        SceneData::ConnectTarget *second, int skipId = -1, int skipSubId = -1,
                        int skipIndex = -1) const;
    SceneData *ownerScene() const;
    void bringJointForward(int partId, int idA, int idB);
    // End 1 or 2 of a rope or spring hangs on the top-most part under m, else lies free at m;
    // the joint then comes in front of what it joins. skipIndex: the rope point index of the other
    // end's place, left out of the search, or -1.
    void hangEnd(int partId, int end, const QPointF &m, bool wholeDots, int skipIndex);

    int mItemType = -1;
    int mSceneId = -1;
    int mObjectId = -1;
    double mScaling = 1.0;
    bool mAligning = false;
    int mLimitedLayerIndex = -1;
    int mLimitedPortalId = -1;
    int mMode = -1;
    QList<int> mFocusIdList;
    QList<int> mFocusIdxList;
    int mHoverFocusId = -1;
    int mHoverFocusIdx = -1;
    int mPressedHandleId = -1;
    bool mHandlePressed = false;
    QPointF mPressXy;
    // What whole-dot moves have not yet moved, so slow drags still arrive.
    QPointF mMoveRemainder;
    int mBoundingStartX = -1;
    int mBoundingStartY = -1;
    int mBoundingEndX = -1;
    int mBoundingEndY = -1;
    QList<int> mBoundingBaseIdList;
    QList<int> mBoundingBaseIdxList;
    bool mPartCreating = false;
    bool mPartCreatingMoved = true;
    int mFlashCounter = -1;
    // Where the flash cross of the single focused part was last placed; a rubber band keeps it.
    mutable QPoint mFlashXy;
    QTimer mFlashTimer;
    bool mFocusVisible = true;
    QPoint mHoverXy;
    int mAnimationId = -1;
    int mMotionId = -1;
    int mDirectionId = -1;
    int mFrame = 0;
    int mFrameItemWidth = 0;
    int mFrameItemHeight = 0;
    bool mAreaFocusable = true;

    static bool sKeepCameraSizeRatio;
    static QSize sCameraSize;
};

#endif // FOCUSHANDLEITEM_H
