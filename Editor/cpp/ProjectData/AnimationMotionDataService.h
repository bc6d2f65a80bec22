#ifndef ANIMATIONMOTIONDATASERVICE_H
#define ANIMATIONMOTIONDATASERVICE_H

#include <QList>
#include <QObject>
#include <QVariant>

class AnimationData;
class AnimMotion;

// The values of several chosen motions for the animation views: [state, value] with state 0
// when all agree and 2 when they differ. Setting a value sets it on every chosen motion in
// one undo step.
class AnimationMotionDataService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int itemId READ itemId WRITE setItemId NOTIFY itemIdChanged)
    Q_PROPERTY(QVariant motionIdList READ motionIdList WRITE setMotionIdList NOTIFY motionIdListChanged)
public:
    explicit AnimationMotionDataService(QObject *parent = nullptr);

    int itemId() const { return mItemId; }
    void setItemId(int id);
    QVariant motionIdList() const;
    void setMotionIdList(const QVariant &list);

    Q_INVOKABLE QVariant getName2() const { return agreed("name", QString()); }
    Q_INVOKABLE void setName(const QString &name) { setAll("name", name); }
    Q_INVOKABLE QVariant getDispFrameCount2() const { return agreed("dispFrameCount300", 5); }
    Q_INVOKABLE void setDispFrameCount(int value) { setAll("dispFrameCount300", value); }
    Q_INVOKABLE QVariant getLoopCount2() const { return agreed("loopCount", 0); }
    Q_INVOKABLE void setLoopCount(int value) { setAll("loopCount", value); }
    // 0 all false (or none chosen), 1 all true, 2 mixed.
    Q_INVOKABLE QVariant getInfiniteLoop() const { return flagState("infiniteLoop"); }
    Q_INVOKABLE void setInfiniteLoop(bool value) { setAll("infiniteLoop", value); }
    Q_INVOKABLE QVariant getReversePlay() const { return flagState("reversePlay"); }
    Q_INVOKABLE void setReversePlay(bool value) { setAll("reversePlay", value); }
    // The resource of the first selected motion, as the frame service gives it; invalid for none.
    Q_INVOKABLE QVariant getResourceInfo() const;

signals:
    void itemIdChanged();
    void motionIdListChanged();

private:
    AnimationData *animation() const;
    QList<const AnimMotion *> motions() const;
    QVariant agreed(const QString &key, const QVariant &mixedValue) const;
    QVariant flagState(const QString &key) const;
    void setAll(const QString &key, const QVariant &value);

    int mItemId = -1;
    QList<int> mMotionIds;
};

#endif // ANIMATIONMOTIONDATASERVICE_H
