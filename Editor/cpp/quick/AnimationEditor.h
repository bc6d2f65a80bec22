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
    // [{ "id", "name" }] of the motions, directions, frames (with "frameCount300") and
    // particle layers, in list order.
    Q_INVOKABLE QVariantList motions() const;
    Q_INVOKABLE QVariantList directions(int motionId) const;
    Q_INVOKABLE QVariantList frames(int motionId, int directionId) const;
    Q_INVOKABLE QVariantList particleLayers() const;

    Q_INVOKABLE QVariant value(const QString &name) const;

    Q_INVOKABLE void setValue(const QString &name, const QVariant &value);
    Q_INVOKABLE void setResourceInfoList(const QVariantList &list);
    // The direction draws its frames from that resource of the animation.
    Q_INVOKABLE void chooseDirectionResourceInfo(int motionId, int directionId, int resourceInfoId);

signals:
    void animationIdChanged();

private:
    AnimationData *animation() const;

    int mAnimationId = -1;
};

#endif // ANIMATIONEDITOR_H
