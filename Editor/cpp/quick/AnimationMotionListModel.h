#ifndef ANIMATIONMOTIONLISTMODEL_H
#define ANIMATIONMOTIONLISTMODEL_H

#include "AnimationRecordListModel.h"

// The motions of a motion animation, one row each, for the animation page's motion list.
class AnimationMotionListModel : public AnimationRecordListModel
{
    Q_OBJECT
    Q_PROPERTY(int itemId READ itemId WRITE setItemId NOTIFY itemIdChanged)
    Q_PROPERTY(int RoleIcon READ roleIcon CONSTANT)
public:
    enum { RoleIconValue = 264, RoleSelectedValue = 265 };

    explicit AnimationMotionListModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    int itemId() const { return mItemId; }
    void setItemId(int id);
    int roleIcon() const { return RoleIconValue; }

    // The new motion's id, after the motion of the id (first for an id of none); -1 when no
    // animation has the model's id.
    Q_INVOKABLE int appendNew();
    Q_INVOKABLE int insertNewAfter(int motionId);
    Q_INVOKABLE void deleteById(int motionId);
    // [image, item id, file name, hdivCount, vdivCount, cell, animation name]; empty for no
    // such motion, undefined for no animation.
    Q_INVOKABLE QVariant getResourceInfo(int motionId) const;
    Q_INVOKABLE void updateItem(int motionId);
    Q_INVOKABLE void dumpList() const;

signals:
    void itemIdChanged();

protected:
    bool listIds(QList<int> *ids) const override;
    QStandardItem *buildRow(int index) const override;
    void exchange(int from, int to) override;
    bool checkList(const char *operation) const override;
    bool emitsSelectionOnRefresh() const override { return true; }

private:
    int addAt(int index);

    int mItemId = -1;
};

#endif // ANIMATIONMOTIONLISTMODEL_H
