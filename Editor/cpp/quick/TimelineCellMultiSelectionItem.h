#ifndef TIMELINECELLMULTISELECTIONITEM_H
#define TIMELINECELLMULTISELECTIONITEM_H

#include <QHash>
#include <QList>
#include <QQuickItem>

class AnimationData;

// The selection of the timeline page: for each track (the frame row is 99999998) a list of
// selected cells (1/60 s). It converts cells to frame ids and area indexes, grows the selection
// from a rubber band so that each track's cells stay a chain of neighbouring keyframes, tells
// how far the selection can move, deletes the selected keyframes, and reads and writes the
// selection as the text {"track": [cells]} that the project's keyframe operations take.
class TimelineCellMultiSelectionItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int animationId READ animationId WRITE setAnimationId NOTIFY animationIdChanged)
    Q_PROPERTY(int motionId READ motionId WRITE setMotionId NOTIFY motionIdChanged)
    Q_PROPERTY(int directionId READ directionId WRITE setDirectionId NOTIFY directionIdChanged)
public:
    explicit TimelineCellMultiSelectionItem(QQuickItem *parent = nullptr);

    int animationId() const { return mAnimationId; }
    void setAnimationId(int id);
    int motionId() const { return mMotionId; }
    void setMotionId(int id);
    int directionId() const { return mDirectionId; }
    void setDirectionId(int id);

    Q_INVOKABLE void clear();
    Q_INVOKABLE void add(int timelineId, int cellIndex);
    // A frame id for the frame row, an area index for a track.
    Q_INVOKABLE void addId(int timelineId, int id);
    Q_INVOKABLE void toggle(int timelineId, int cellIndex);
    Q_INVOKABLE bool has(int timelineId, int cellIndex) const;
    Q_INVOKABLE QList<int> getSelection(int timelineId) const;
    // Frame ids or area indexes of the selected cells, -1 where nothing starts.
    Q_INVOKABLE QList<int> getSelectionIdList(int timelineId) const;
    Q_INVOKABLE QList<int> getTimelineIdList() const;
    Q_INVOKABLE QString getMultiSelection() const;
    Q_INVOKABLE void setMultiSelection(const QString &text);
    Q_INVOKABLE bool isEmpty() const { return mSelection.isEmpty(); }
    // Takes the cells of the text whole, when each track's cells chain to what it holds.
    Q_INVOKABLE void addMultiIfAble(const QString &text);
    // The offset, up to the asked one, by which the selection can move without passing a
    // keyframe that stays or leaving the cells.
    Q_INVOKABLE int getMovableCellIndexOffset(int offset) const;
    // Deletes the selected keyframes as edits of the caller's transaction; the first frame stays.
    Q_INVOKABLE void deleteKeyframes();
    Q_INVOKABLE bool hasNonKeyframes() const;

    static QHash<int, QList<int>> parse(const QString &text);

signals:
    void animationIdChanged();
    void motionIdChanged();
    void directionIdChanged();
    void selectionChanged();

private:
    AnimationData *animation() const;
    // Every track's keyframe cells, the frame row's only when it has a resource.
    QHash<int, QList<int>> keyframeTable(AnimationData *data) const;
    bool frameRowHasResource(AnimationData *data) const;

    int mAnimationId = -1;
    int mMotionId = -1;
    int mDirectionId = -1;
    QHash<int, QList<int>> mSelection;
};

#endif // TIMELINECELLMULTISELECTIONITEM_H
