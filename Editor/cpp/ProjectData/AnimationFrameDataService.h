#ifndef ANIMATIONFRAMEDATASERVICE_H
#define ANIMATIONFRAMEDATASERVICE_H

#include <QList>
#include <QObject>
#include <QVariant>

class AnimationData;
class AnimFrame;
class AnimResourceInfo;
class AnimOnlyData;

// The values of one chosen frame for the animation views. It keeps only the ids of the
// selection and looks the frame up on every call. On a direction drawn from an
// animation-only resource, a frame id that no frame has names a keyframe of the resource: its
// values are those shown at that keyframe, and setting one makes the frames up to it.
class AnimationFrameDataService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int itemId READ itemId WRITE setItemId NOTIFY itemIdChanged)
    Q_PROPERTY(int motionId READ motionId WRITE setMotionId NOTIFY motionIdChanged)
    Q_PROPERTY(int directionId READ directionId WRITE setDirectionId NOTIFY directionIdChanged)
    Q_PROPERTY(int frameId READ frameId WRITE setFrameId NOTIFY frameIdChanged)
public:
    explicit AnimationFrameDataService(QObject *parent = nullptr);

    int itemId() const { return mItemId; }
    int motionId() const { return mMotionId; }
    int directionId() const { return mDirectionId; }
    int frameId() const { return mFrameId; }
    void setItemId(int id);
    void setMotionId(int id);
    void setDirectionId(int id);
    void setFrameId(int id);

    Q_INVOKABLE QVariant getValue(const QString &propertyName) const;
    // Undoable, like every edit of a project animation.
    Q_INVOKABLE void setValue(const QString &propertyName, const QVariant &value);
    // Points the frame at the sheet cell of that number, counted row by row.
    Q_INVOKABLE void setAnimIndex(int animIndex);
    // The frame's start in 1/300 s; -1 for none.
    Q_INVOKABLE int getCellIndex() const;
    Q_INVOKABLE bool isFirtFrame() const;
    // [isImage, id, filename, hdivCount, vdivCount, cellIndex, animationName]; for a keyframe of
    // an animation-only resource [false, id, filename, 1, 1, keyframe time].
    Q_INVOKABLE QVariant getResourceInfo() const;

signals:
    void itemIdChanged();
    void motionIdChanged();
    void directionIdChanged();
    void frameIdChanged();

private:
    AnimationData *animation() const;
    const QList<AnimFrame> *frames() const;
    const AnimFrame *frame() const;
    // The resource the selection's frames are shown from: an effect's first, else the direction's.
    const AnimResourceInfo *resourceInfo() const;
    // The keyframe times and end of the frame list's animation-only animation; false when the
    // list is not drawn from one.
    bool keyframes(QList<int> *times, int *total, const AnimOnlyData **resource = nullptr) const;

    int mItemId = -1;
    int mMotionId = -1;
    int mDirectionId = -1;
    int mFrameId = -1;
};

#endif // ANIMATIONFRAMEDATASERVICE_H
