#ifndef OBJECTACTIONGRAPHITEM_H
#define OBJECTACTIONGRAPHITEM_H

#include "ActionGraphChanges.h"
#include "ActionGraphNodes.h"
#include "ActionGraphPicture.h"
#include "QuickItem.h"

#include <QColor>
#include <QHash>
#include <QMutex>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QSize>
#include <QVariantList>

#include <functional>

class ObjAction;
class ObjActionGroup;
class ObjActionLink;
class ObjectData;
class QTimer;
class TransitionFlowData;
class TransitionFlowGroup;
class TransitionFlowLink;

// The canvas of one object's action program, or with actionGraph off of the project's screen
// flow. It keeps no graph data: it reads the boxes, groups and links of the object (or the
// flow) each time the page asks, edits them from the mouse through the undoable setters, and
// reports when they changed. Elements are addressed as (type, id, shortcutIndex): type 0 an
// action box (shortcutIndex -1 the action itself, i its i-th shortcut box) or a screen, 1 a
// link, 2 a group; -1 anywhere means none. Coordinates are graph units.
class ObjectActionGraphItem : public QuickItem, public ActionGraphChanges::Observer
{
    Q_OBJECT
    // Item pixels per graph unit: the item draws graph point (0, 0) at its own origin, zoomed.
    Q_PROPERTY(double scaling READ scaling WRITE setScaling NOTIFY scalingChanged)
    Q_PROPERTY(bool actionGraph READ actionGraph WRITE setActionGraph NOTIFY actionGraphChanged)
    Q_PROPERTY(int objectId READ objectId WRITE setObjectId NOTIFY objectIdChanged)
    // With a box or link focused, the boxes and links it does not touch are drawn faint.
    Q_PROPERTY(bool emphasis READ emphasis WRITE setEmphasis NOTIFY emphasisChanged)
    // Action boxes show their titles only with their icons (their motion's picture); the flow's
    // screens show their names without their scenes' pictures.
    Q_PROPERTY(bool iconHidden READ iconHidden WRITE setIconHidden NOTIFY iconHiddenChanged)
    Q_PROPERTY(bool gridSnapped READ gridSnapped WRITE setGridSnapped NOTIFY gridSnappedChanged)
    // Kept for the page, which lays the boxes apart while it is on.
    Q_PROPERTY(bool autoApart READ autoApart WRITE setAutoApart NOTIFY autoApartChanged)
    Q_PROPERTY(bool linking READ linking NOTIFY linkingChanged)
    Q_PROPERTY(bool pasteLinking READ pasteLinking NOTIFY pasteLinkingChanged)
    Q_PROPERTY(bool groupSelecting READ groupSelecting NOTIFY groupSelectingChanged)
    Q_PROPERTY(bool actionSelecting READ actionSelecting NOTIFY actionSelectingChanged)
    // Where the link being drawn ends, while linking.
    Q_PROPERTY(QPointF linkMouse READ linkMouse NOTIFY linkMouseChanged)
    // Counts the steps of the light-up fades, so that outlines bound to outlineWidth follow them.
    Q_PROPERTY(int lightRevision READ lightRevision NOTIFY lightChanged)
public:
    enum Mode { Idle = -1, Dragging = 0, Linking = 1, GroupSelecting = 2, ActionSelecting = 3, PasteLinking = 4 };

    explicit ObjectActionGraphItem(QQuickItem *parent = nullptr);
    ~ObjectActionGraphItem() override;

    double scaling() const { return mScaling; }
    void setScaling(double scaling);
    bool actionGraph() const { return mActionGraph; }
    void setActionGraph(bool actionGraph);
    int objectId() const { return mObjectId; }
    void setObjectId(int objectId);
    bool emphasis() const { return mEmphasis; }
    void setEmphasis(bool emphasis);
    bool iconHidden() const { return mIconHidden; }
    void setIconHidden(bool hidden);
    bool gridSnapped() const { return mGridSnapped; }
    void setGridSnapped(bool snapped);
    bool autoApart() const { return mAutoApart; }
    void setAutoApart(bool autoApart);
    bool linking() const { return mMode == Linking; }
    bool pasteLinking() const { return mMode == PasteLinking; }
    bool groupSelecting() const { return mMode == GroupSelecting; }
    bool actionSelecting() const { return mMode == ActionSelecting; }
    QPointF linkMouse() const { return mLinkMouse; }
    int lightRevision() const { return mLightRevision; }

    // Action boxes shown (not those inside a collapsed group):
    // {id, name, x, y, width, height, color, initial, groupId, title: {x, y, width, height},
    //  shortcuts: [{name, x, y, width, height}]}. In the flow, the screens:
    // {id, name, x, y, width, height, groupId, start, sceneId}.
    Q_INVOKABLE QVariantList actions() const;
    // Group boxes: {id, name, x, y, width, height, color, collapsed}.
    Q_INVOKABLE QVariantList groups() const;
    // Links shown: {id, linkType, color, points: [x0, y0, ...], curve: [x0, y0, ...], arrow: [x, y, angle],
    // count (links a bunch stands for, 0 for a plain link), from: actionId, to: actionId}; in the
    // flow the ends are screens or groups.
    Q_INVOKABLE QVariantList links() const;

    // Moves an action box with its link ends and its group's outline; one undo step.
    Q_INVOKABLE void moveAction(int actionId, int x, int y);
    // One step of the automatic layout, inside the page's "applyApart" transaction.
    Q_INVOKABLE void applyApart();
    // Ends any mode, takes the queued changes, drops a focus whose element is gone, and asks the page
    // to redraw.
    Q_INVOKABLE void refresh();
    // The boxes of these actions (in the action graph with their shortcut boxes) are drawn again.
    Q_INVOKABLE void refreshActionIdList(const QList<int> &actionIdList);
    // The elements given as [type, id] or [type, id, shortcutIndex] are drawn again.
    Q_INVOKABLE void refreshTypeIdList(const QVariant &typeIdList);
    // The focused element is drawn again.
    Q_INVOKABLE void updateFocusItem();
    // The group's rectangle fits its members and its title again; nothing for a missing group.
    Q_INVOKABLE void updateGroupGeometry(int groupId);

    // Focus: [type, id, isCommon, shortcutIndex].
    Q_INVOKABLE QVariantList focusGraphItem() const;
    Q_INVOKABLE void setFocusGraphItem(int type, int id, int shortcutIndex);
    // [left, top, right, bottom], inclusive; all -1 for a missing element.
    Q_INVOKABLE QVariantList getRect(int type, int id, int shortcutIndex) const;
    // What a click at the point picks: a link before an action box before a group.
    Q_INVOKABLE QVariantList getGraphItemAt(double x, double y) const;
    // The action or shortcut box under the point, exactly.
    Q_INVOKABLE QVariantList getBoxAt(double x, double y) const;
    // The handle of the focused element under the point (see ActionGraphGeometry::handleAt).
    Q_INVOKABLE int getHandleAt(double x, double y) const;
    // The top left corner of the content's extent, (0, 0) or above and left of it.
    Q_INVOKABLE QPoint getMinXy() const { return mMinXy; }
    // The common action whose own action has this id in the shown object; -1 for none and in the flow.
    Q_INVOKABLE int getCommonActionIdByActionId(int actionId) const;
    Q_INVOKABLE int snapX(double value) const;
    Q_INVOKABLE int snapY(double value) const;

    // The mouse; modifiers are Qt's bits. Each answers whether the page must re-read the graph.
    Q_INVOKABLE bool onPressed(double x, double y, int modifiers);
    Q_INVOKABLE bool onPositionChanged(double x, double y, int modifiers);
    Q_INVOKABLE bool onReleased(double x, double y, int modifiers);
    // Ends a mode; false when none was on.
    Q_INVOKABLE bool onRightPressed();

    // A press, its drags and its release made one undo step: the press opens the step
    // "objectActionGraphItem.onPressed(2)" ("transitionFlowGraphItem.onPressed(2)" in the
    // flow), the release or a cancel closes it. While a mode picks (linking, groups, actions)
    // the press is one picking step of its own.
    Q_INVOKABLE bool beginGesture(double x, double y, int modifiers);
    Q_INVOKABLE bool endGesture(double x, double y, int modifiers);
    // The press was taken away (a popup, the window losing focus): the step ends with what was done.
    Q_INVOKABLE void cancelGesture();
    Q_INVOKABLE bool gestureOpen() const { return mGestureOpen; }

    Q_INVOKABLE void startLinking(int type, int id, int shortcutIndex, double x, double y);
    Q_INVOKABLE void startPasteLinking(int type, int id, int shortcutIndex, double x, double y);
    Q_INVOKABLE void stopLinking();
    Q_INVOKABLE void startGroupSelecting(int actionId);
    Q_INVOKABLE void startActionSelecting(int groupId);
    Q_INVOKABLE void moveOutOfGroup(int actionId);
    // A shortcut box of the action; answers its index, -1 for no action.
    Q_INVOKABLE int makeShortcut(int actionId);
    Q_INVOKABLE void reverseLink(int linkId);
    // The end of the focused link chosen by the press goes back to where its box meets the link.
    Q_INVOKABLE void resetLinkPointFactor();

    // A scene dragged in from a list is shown under the pointer (item coordinates, the flow
    // only) until the drag ends; the page makes its screen on the drop.
    Q_INVOKABLE void dragStart(bool scene, int sceneMenuId, double x, double y);
    Q_INVOKABLE void dragPositionChanged(double x, double y);
    Q_INVOKABLE void dragEnd(bool dropped);
    Q_INVOKABLE bool dragging() const { return mDragging; }

    // The running game's current action and link light up; the one lit last holds its light,
    // the others fade out. An action inside a collapsed group lights the group. -1 lets all fade.
    Q_INVOKABLE void lightupAction(int actionId);
    Q_INVOKABLE void lightupLink(int linkId);
    // The outline width a lit element has now; 0 for one that is not lit.
    Q_INVOKABLE double outlineWidth(int type, int id) const;
    // One step of every fade, taken by each frame drawn; while anything is lit, the item's
    // timer asks for a frame every 10 ms.
    void advanceFades();

    void graphItemChanged(const ActionGraphChanges::Item &item) override;
    // Marks an element to be drawn again and asks for a redraw; safe from any thread.
    Q_INVOKABLE void queueChange(int type, int id, int shortcutIndex);

    // What the canvas shows now, in graph units: groups, boxes with their icons and titles,
    // links with arrows and bunch counts, the focus handles and the link being drawn. Made on
    // the interface thread (icon captures are asked for here); the render thread only copies it.
    ActionGraphPicture picture();

signals:
    void scalingChanged();
    void actionGraphChanged();
    void objectIdChanged();
    void iconHiddenChanged();
    void emphasisChanged();
    void gridSnappedChanged();
    void autoApartChanged();
    void graphChanged();
    void focusGraphItemChanged();
    void linkingChanged();
    void pasteLinkingChanged();
    void groupSelectingChanged();
    void actionSelectingChanged();
    void linkMouseChanged();
    void pasteLinkingFinished(int actionId, int shortcutIndex);
    void linkChanged();
    // The flow's finish end of the link that leaves the start node went onto another screen.
    void startLinkChanged();
    void lightChanged();

protected:
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void releaseResources() override;

private:
    struct Element {
        int type = -1;
        int id = -1;
        int shortcutIndex = -1;
        bool isSet() const { return type >= 0 && id >= 0; }
        bool operator==(const Element &other) const
        {
            return type == other.type && id == other.id && shortcutIndex == other.shortcutIndex;
        }
        bool operator!=(const Element &other) const { return !(*this == other); }
        QVariantList toList() const { return { type, id, shortcutIndex }; }
    };

    // The object shown; null in the flow.
    ObjectData *object() const;
    // The project's flow; null in the action graph.
    TransitionFlowData *flow() const;
    bool hasGraph() const { return object() || flow(); }
    // The rectangle of a box (type 0) or group (type 2) in either graph.
    bool boxRect(const Element &element, QRectF *rect) const;
    bool isInCollapsedGroup(int boxId) const;
    bool isCollapsedGroupBox(int groupId) const;
    int groupIdOf(int boxId) const;
    // A link's first and last point and, when visible, the curve it is drawn as.
    struct LinkShape {
        bool visible = false;
        int count = 0;
        QPoint first;
        QPoint last;
        QVector<QPointF> curve;
    };
    bool linkShape(int linkId, LinkShape *shape) const;
    // The boxes and groups shown: the object's own, and its common actions while they are on.
    QList<const ObjAction *> shownActions(const ObjectData &data) const;
    QList<const ObjActionGroup *> shownGroups(const ObjectData &data) const;
    void redraw();
    bool isFading() const;
    // The timer's tick: a frame while something is lit or fading, else the timer stops.
    void askForFadeFrame();
    // The drawing starts afresh: every element takes its place in list order again, the common
    // actions' group its own colour and every box its icon.
    void resetDrawing();
    // Elements keep the place they took in the drawing when first drawn since the last reset;
    // elements new since then come after all of them and so draw on top.
    void keepDrawingOrder(ActionGraphPicture &picture);
    void scheduleRefresh();
    // What a data change needs: the queued changes taken, a vanished focus dropped, a redraw; the
    // mode in progress goes on.
    void reload();
    // The extent of the boxes and groups, a margin of 8 around each, becomes the implicit size.
    void updateSize();
    void watch();
    Element elementAt(double x, double y) const;
    Element boxAt(double x, double y) const;
    // A group's title as last drawn; before that, 8 units a character and 24 high.
    QSize groupTitleSize(const QString &name) const;
    bool exists(const Element &element) const;
    void setFocus(const Element &element, bool notify);
    void setMode(Mode mode);

    bool pressIdle(double x, double y);
    bool toggleCollapseAt(double x, double y);
    bool pressLinking(double x, double y);
    bool pressPasteLinking(double x, double y);
    bool pressGroupSelecting(double x, double y);
    bool pressActionSelecting(double x, double y);
    // Links every box that start stands for with every box that target stands for.
    void linkBoxes(const Element &start, const Element &target);
    QList<Element> boxesOf(const Element &element) const;
    void moveIntoGroup(int actionId, int groupId);

    bool dragBox(double x, double y, int modifiers);
    bool dragLinkEnd(double x, double y, int modifiers);
    // With Shift, the link between two facing boxes is made straight at the mouse.
    bool straightenLink(ObjActionLink &link, double x, double y);
    void paintGroups(ActionGraphPicture &picture, ObjectData &data);
    void paintBoxes(ActionGraphPicture &picture, ObjectData &data);
    void paintLinks(ActionGraphPicture &picture, ObjectData &data);
    void paintFocus(ActionGraphPicture &picture);
    // A width of that many screen pixels in graph units.
    double pixels(double width) const;
    bool isGroupDimmed(int groupId) const;
    void paintGroup(ActionGraphPicture &picture, const QRectF &rect, const QColor &color, const QString &name,
                    bool collapsed, double outline);
    void paintBox(ActionGraphPicture &picture, const QRectF &rect, const QColor &color, double outline,
                  const QImage &icon, const QString &name, bool iconHidden, double opacity = 1, bool rounded = false);
    // A curved link with its arrow in the middle and, from 0 up, the count of a bunch.
    void paintLink(ActionGraphPicture &picture, const QVector<QPointF> &curve, double width, const QColor &color,
                   bool dashed, int count);
    void paintTitle(ActionGraphPicture &picture, const QString &text, const QRectF &rect, double opacity = 1);
    // Emphasis: a box the focus does not touch is drawn at a quarter of its alpha (the opacity
    // of its icon and title is answered); a link is told whether it is drawn faint.
    double emphasize(QColor &color, int boxId, const QList<int> &focusedLinkEnds) const;
    bool isLinkFaint(int linkId, int fromBoxId, int toBoxId) const;
    QImage titleImage(const QString &text);
    // The white count of a bunch link, outlined in black.
    QImage numberImage(int number);
    // The picture of the key from those kept, or rendered when none is kept.
    QImage textImage(const QString &key, const std::function<QImage()> &render);
    QImage iconImage(const ObjAction &action);
    void paintRubberBand(ActionGraphPicture &picture);

    // The flow's side of each operation, in ObjectActionGraphItemFlow.cpp.
    QVariantList flowScreens() const;
    QVariantList flowGroups() const;
    QVariantList flowLinks() const;
    bool flowExists(const Element &element) const;
    Element flowElementAt(double x, double y, bool exact) const;
    bool flowToggleCollapseAt(double x, double y);
    bool flowPressLinking(double x, double y);
    bool flowPressPasteLinking(double x, double y);
    bool flowPressGroupSelecting(double x, double y);
    bool flowPressActionSelecting(double x, double y);
    void flowLinkBoxes(const Element &start, const Element &target);
    QList<Element> flowBoxesOf(const Element &element) const;
    void flowMoveIntoGroup(int screenId, int groupId);
    void flowApplyBoxRect(const Element &box, const QRectF &from, const QRectF &to);
    bool flowDragLinkEnd(double x, double y, int modifiers);
    bool flowStraightenLink(int linkId, double x, double y);
    bool flowCanStart(int type, int id) const;
    void flowReverseLink(int linkId);
    void flowResetLinkPointFactor();
    static QVector<QPointF> flowLinkCurve(const TransitionFlowData &flow, const TransitionFlowLink &link);
    void paintFlow(ActionGraphPicture &picture, TransitionFlowData &data);
    void paintDragIn(ActionGraphPicture &picture);
    QImage screenImage(int sceneId);
    // The link as it is drawn: a curve between its first and last point leaving both boxes.
    static QVector<QPointF> linkCurve(ObjectData &object, const ObjActionLink &link);
    static QRectF groupRect(const ObjActionGroup &group);
    static QRectF groupRect(const TransitionFlowGroup &group);
    template<class Record>
    static QColor colorOf(const Record &record)
    {
        return QColor(record.intField("r"), record.intField("g"), record.intField("b"), record.intField("a"));
    }
    void applyBoxRect(const Element &box, const QRectF &from, const QRectF &to);

    double mScaling = 1.0;
    bool mActionGraph = true;
    int mObjectId = -1;
    bool mIconHidden = true;
    bool mEmphasis = false;
    QPointer<ObjectData> mWatched;
    QPointer<TransitionFlowData> mWatchedFlow;
    bool mRefreshPending = false;
    bool mGridSnapped = true;
    bool mAutoApart = false;
    bool mGestureOpen = false;

    QPoint mMinXy;

    Element mFocus;
    int mPressedHandle = -1;
    QPointF mPress;
    Mode mMode = Idle;
    Element mLinkStart;
    QPointF mLinkMouse;
    int mGroupSelectingActionId = -1;
    int mActionSelectingGroupId = -1;

    // The scene being dragged in from a list, where it is and what it is called.
    bool mDragging = false;
    QString mDragLabel;
    QPointF mDragAt;

    // Fade counters by id: 0 just lit, ActionGraphGeometry::kFadeFrames gone.
    QHash<int, int> mBoxFade;
    QHash<int, int> mGroupFade;
    QHash<int, int> mLinkFade;
    // Each element's place in the drawing, by its piece's key, since the last reset.
    QHash<QString, int> mDrawingRank;
    // Whether the common actions' group was asked to be drawn again since the last reset: only
    // then does it take the dimming of a pick.
    bool mCommonGroupRecoloured = false;
    int mLitBoxId = -1;
    int mLitGroupId = -1;
    int mLightRevision = 0;
    QTimer *mFadeTimer = nullptr;

    // Pictures made for the drawing, kept while they are shown: titles and counts by their
    // picture's key, icons by action with the animation, motion and direction they were taken
    // from, until the next reset or request to draw the action again.
    struct Icon {
        int animationId;
        int motionId;
        int directionId;
        QImage image;
    };
    QHash<QString, QImage> mTextImages;
    QHash<QString, QImage> mPreviousTextImages;
    QHash<int, Icon> mIconImages;
    // Scene pictures of the flow's screens, by scene id.
    QHash<int, QImage> mScreenImages;
    // The picture the next frame shows; written in updatePolish, read by the render thread
    // while the interface thread waits.
    ActionGraphPicture mPicture;
    ActionGraphNodes mNodes;

    // Filled by data edits on whichever thread made them, taken by refresh.
    QMutex mChangeMutex;
    QList<ActionGraphChanges::Item> mPendingChanges;
};

#endif // OBJECTACTIONGRAPHITEM_H
