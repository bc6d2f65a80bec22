#ifndef ANIMATIONEDITOR_H
#define ANIMATIONEDITOR_H

#include <QObject>
#include <QVariant>

class AnimationData;

// What the animation page reads and changes of one animation of the open project. It holds
// no records: every call looks the animation up by id, and every change goes through the
// animation's undoable edits.
class AnimationEditor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int animationId READ animationId WRITE setAnimationId NOTIFY animationIdChanged)
public:
    explicit AnimationEditor(QObject *parent = nullptr);

    int animationId() const { return mAnimationId; }
    void setAnimationId(int id);

    // Whether animationId names an animation (not a folder) of the open project.
    Q_INVOKABLE bool hasAnimation() const { return animation() != nullptr; }
    // [{ "id", "name" }] of the motions, directions, frames (with "frameCount300"), timelines
    // (with "timelineType") and particle layers, in list order.
    Q_INVOKABLE QVariantList motions() const;
    Q_INVOKABLE QVariantList directions(int motionId) const;
    Q_INVOKABLE QVariantList frames(int motionId, int directionId) const;
    Q_INVOKABLE QVariantList timelines(int motionId, int directionId) const;
    Q_INVOKABLE QVariantList areas(int motionId, int directionId, int timelineId) const;
    Q_INVOKABLE QVariantList particleLayers() const;
    // [{ "id": cell }] of the keyframes of a track (the frame row is 99999998), ascending.
    Q_INVOKABLE QVariantList keyframeCells(int motionId, int directionId, int timelineId) const;
    // [id, image, imageId, hdivCount, vdivCount] per resource.
    Q_INVOKABLE QVariantList resourceInfoList() const;

    Q_INVOKABLE QVariant value(const QString &name) const;

    Q_INVOKABLE void setValue(const QString &name, const QVariant &value);
    Q_INVOKABLE void setKeyframeValue(int motionId, int directionId, int timelineId, int areaIndex, const QString &name,
                                      const QVariant &value);
    Q_INVOKABLE void setResourceInfoList(const QVariantList &list);

    Q_INVOKABLE int addMotion();
    Q_INVOKABLE int addDirection(int motionId);
    Q_INVOKABLE int addFrame(int motionId, int directionId);
    Q_INVOKABLE void makeKeyframe(int motionId, int directionId, int timelineId, int frame);
    Q_INVOKABLE int addParticleLayer();
    Q_INVOKABLE void deleteMotion(int motionId);
    Q_INVOKABLE void deleteDirection(int motionId, int directionId);
    Q_INVOKABLE void deleteFrame(int motionId, int directionId, int frameId);
    Q_INVOKABLE void deleteKeyframe(int motionId, int directionId, int timelineId, int cell);
    // A connection track goes from every direction, with the objects' references to it.
    Q_INVOKABLE void deleteTimeline(int motionId, int directionId, int timelineId);
    Q_INVOKABLE void deleteParticleLayer(int particleId);
    // Moves the record one place up (-1) or down (1).
    Q_INVOKABLE void moveMotion(int motionId, int step);
    Q_INVOKABLE void moveDirection(int motionId, int directionId, int step);
    Q_INVOKABLE void moveFrame(int motionId, int directionId, int frameId, int step);
    Q_INVOKABLE void moveParticleLayer(int particleId, int step);
    Q_INVOKABLE void moveTimeline(int motionId, int directionId, int timelineId, int step);
    Q_INVOKABLE QVariantList moveKeyframes(int motionId, int directionId, int timelineId, const QVariantList &selection,
                                           int offset);

signals:
    void animationIdChanged();

private:
    AnimationData *animation() const;

    int mAnimationId = -1;
};

#endif // ANIMATIONEDITOR_H
