#ifndef ANIMATIONFRAMELISTMODEL_H
#define ANIMATIONFRAMELISTMODEL_H

#include "AnimationRecordListModel.h"

class AnimFrame;

// The frames of one direction of a motion animation, or of an effect animation, one row each
// labelled with its start and length ("0.05s 1f") and carrying the timeline cell it starts in.
// Icon URLs get a "?counter" suffix after a relabelling so that views fetch them again.
class AnimationFrameListModel : public AnimationRecordListModel
{
    Q_OBJECT
    Q_PROPERTY(int animationId READ animationId WRITE setAnimationId NOTIFY animationIdChanged)
    Q_PROPERTY(int motionId READ motionId WRITE setMotionId NOTIFY motionIdChanged)
    Q_PROPERTY(int directionId READ directionId WRITE setDirectionId NOTIFY directionIdChanged)
    Q_PROPERTY(int RoleCellIndex READ roleCellIndex CONSTANT)
    Q_PROPERTY(int RoleIcon READ roleIcon CONSTANT)
public:
    enum { RoleCellIndexValue = 264, RoleIconValue = 265, RoleSelectedValue = 266 };

    explicit AnimationFrameListModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    int animationId() const { return mAnimationId; }
    void setAnimationId(int id);
    int motionId() const { return mMotionId; }
    void setMotionId(int id);
    int directionId() const { return mDirectionId; }
    void setDirectionId(int id);
    int roleCellIndex() const { return RoleCellIndexValue; }
    int roleIcon() const { return RoleIconValue; }

    // "%1s %2f": the start in seconds and the length in sixtieths, from 1/300 s units.
    static QString label(int start300, int length300);

    // New frames (copies of the frame of the id, or new ones with the motion's or the effect's
    // frame length), appended or after the frame of the id (first for an id of none); the new
    // id, -1 when the list does not exist.
    Q_INVOKABLE int appendNew();
    Q_INVOKABLE int insertNewAfter(int frameId);
    Q_INVOKABLE int appendNewWithCopy(int frameId);
    Q_INVOKABLE int insertNewAfterWithCopy(int frameId);
    Q_INVOKABLE void deleteById(int frameId);
    Q_INVOKABLE QVariant getResourceInfo(int frameId) const;
    // Labels, cells and fresh icon URLs of every row.
    Q_INVOKABLE void refreshParam();
    Q_INVOKABLE void updateIcon(int frameId);

signals:
    void animationIdChanged();
    void motionIdChanged();
    void directionIdChanged();

protected:
    bool listIds(QList<int> *ids) const override;
    QStandardItem *buildRow(int index) const override;
    void exchange(int from, int to) override;
    bool checkList(const char *operation) const override;
    void rowsMoved(const char *operation) override { relabel(operation, false); }
    bool listsRows() const override { return hasResource(); }

private:
    enum class Add { New, Copy };
    QList<AnimFrame> *frames() const;
    // Whether the frames have a resource to be drawn from, which the listing needs.
    bool hasResource() const;
    QVariantList resourceOf(const AnimFrame &frame) const;
    QString iconUrl(int frameId, bool suffix) const;
    int add(Add kind, int frameId, bool append);
    // Labels and cells of every row, and their icons when asked; a warning names the operation.
    bool relabel(const char *operation, bool icons);

    int mAnimationId = -1;
    int mMotionId = -1;
    int mDirectionId = -1;
    int mReloadCounter = 0;
};

#endif // ANIMATIONFRAMELISTMODEL_H
