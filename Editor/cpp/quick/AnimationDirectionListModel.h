#ifndef ANIMATIONDIRECTIONLISTMODEL_H
#define ANIMATIONDIRECTIONLISTMODEL_H

#include "AnimationRecordListModel.h"

class AnimMotion;

// The directions of one motion, one row each, for the animation page's direction list.
class AnimationDirectionListModel : public AnimationRecordListModel
{
    Q_OBJECT
    Q_PROPERTY(int animationId READ animationId WRITE setAnimationId NOTIFY animationIdChanged)
    Q_PROPERTY(int motionId READ motionId WRITE setMotionId NOTIFY motionIdChanged)
    Q_PROPERTY(int RoleIcon READ roleIcon CONSTANT)
    Q_PROPERTY(int RoleAutoGen READ roleAutoGen CONSTANT)
public:
    enum { RoleIconValue = 264, RoleAutoGenValue = 265, RoleSelectedValue = 266 };

    explicit AnimationDirectionListModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    int animationId() const { return mAnimationId; }
    void setAnimationId(int id);
    int motionId() const { return mMotionId; }
    void setMotionId(int id);
    int roleIcon() const { return RoleIconValue; }
    int roleAutoGen() const { return RoleAutoGenValue; }

    // The new direction's id (after the direction of the id, first for an id of none); -1
    // when the motion does not exist.
    Q_INVOKABLE int appendNew();
    Q_INVOKABLE int insertNewAfter(int directionId);
    Q_INVOKABLE void deleteById(int directionId);
    Q_INVOKABLE QVariant getResourceInfo(int directionId) const;
    Q_INVOKABLE void updateItem(int directionId);

signals:
    void animationIdChanged();
    void motionIdChanged();

protected:
    bool listIds(QList<int> *ids) const override;
    QStandardItem *buildRow(int index) const override;
    void exchange(int from, int to) override;
    bool checkList(const char *operation) const override;

private:
    AnimMotion *motion() const;
    // operation names the caller in the warnings; insert asks for an insertion even at the end.
    int addAt(int index, const char *operation, bool insert);

    int mAnimationId = -1;
    int mMotionId = -1;
};

#endif // ANIMATIONDIRECTIONLISTMODEL_H
