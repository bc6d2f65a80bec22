#ifndef TIMELINECELLLISTITEM_H
#define TIMELINECELLLISTITEM_H

#include "QuickItem.h"

#include <QList>
#include <QVector>

class AnimArea;
class AnimationData;
class QSGRectangleNode;

// One strip of the timeline: a cell per 1/60 s of a direction (or an effect animation). In
// frame mode it marks where frames start; in timeline mode the keyframes, empty keyframes and
// spans of one track. Selected cells are orange. With nonSelectionInvisible it draws only the
// selected cells, as the moving copy of a dragged selection. Rectangles only.
class TimelineCellListItem : public QuickItem
{
    Q_OBJECT
    Q_PROPERTY(int cellWidth READ cellWidth WRITE setCellWidth NOTIFY cellWidthChanged)
    Q_PROPERTY(int animationId READ animationId WRITE setAnimationId NOTIFY animationIdChanged)
    Q_PROPERTY(int motionId READ motionId WRITE setMotionId NOTIFY motionIdChanged)
    Q_PROPERTY(int directionId READ directionId WRITE setDirectionId NOTIFY directionIdChanged)
    Q_PROPERTY(bool frameType READ frameType WRITE setFrameType NOTIFY frameTypeChanged)
    Q_PROPERTY(int timelineId READ timelineId WRITE setTimelineId NOTIFY timelineIdChanged)
    Q_PROPERTY(QVariantList selection READ selection WRITE setSelection NOTIFY selectionChanged)
    Q_PROPERTY(bool nonSelectionInvisible READ nonSelectionInvisible WRITE setNonSelectionInvisible
                   NOTIFY nonSelectionInvisibleChanged)
public:
    explicit TimelineCellListItem(QQuickItem *parent = nullptr);

    int cellWidth() const { return mCellWidth; }
    void setCellWidth(int width);
    int animationId() const { return mAnimationId; }
    void setAnimationId(int id);
    int motionId() const { return mMotionId; }
    void setMotionId(int id);
    int directionId() const { return mDirectionId; }
    void setDirectionId(int id);
    bool frameType() const { return mFrameType; }
    void setFrameType(bool frameType);
    int timelineId() const { return mTimelineId; }
    void setTimelineId(int id);
    QVariantList selection() const;
    void setSelection(const QVariantList &selection);
    bool nonSelectionInvisible() const { return mNonSelectionInvisible; }
    void setNonSelectionInvisible(bool invisible);

    // Draws the frames or keyframes again after they changed.
    Q_INVOKABLE void refresh();

    void releaseResources() override {}

signals:
    void cellWidthChanged();
    void animationIdChanged();
    void motionIdChanged();
    void directionIdChanged();
    void frameTypeChanged();
    void timelineIdChanged();
    void selectionChanged();
    void nonSelectionInvisibleChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    // The animation, and whether it has the motion and direction a non-effect strip needs.
    AnimationData *animation(bool *complete) const;
    int cellCount() const;
    void checkCellCount();
    void change(bool *flag);
    QRectF cellRect(int i) const;
    QRectF markRect(int i) const;
    void fillCells(QSGNode *root, int count);
    void fillFrameMarks(QSGNode *root, int count);
    const QList<AnimArea> *areaList() const;
    static QVector<int> keyframeCells(const QList<AnimArea> &areas, int count);
    void fillKeyframeMarks(QSGNode *root, int count);
    QSGRectangleNode *addMark(QSGNode *root, int cell, const QColor &color);
    void layout(int count);
    void recolour(int count);

    int mCellWidth = 3;
    int mAnimationId = -1;
    int mMotionId = -1;
    int mDirectionId = -1;
    bool mFrameType = true;
    int mTimelineId = -1;
    QList<int> mSelection;
    bool mNonSelectionInvisible = false;

    int mDrawnCellCount = 0;
    bool mNeedsRebuild = true;
    bool mNeedsRefill = false;
    bool mNeedsRelayout = false;
    bool mNeedsRecolour = false;
    QSGRectangleNode *mBackground = nullptr;
    QList<QSGRectangleNode *> mGrid;
    QVector<QSGRectangleNode *> mCells;
    QVector<QSGRectangleNode *> mMarks;
};

#endif // TIMELINECELLLISTITEM_H
