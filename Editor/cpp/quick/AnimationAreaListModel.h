#ifndef ANIMATIONAREALISTMODEL_H
#define ANIMATIONAREALISTMODEL_H

#include <QStandardItemModel>
#include <QVariant>

class AnimDirection;
class AnimationData;

// The tracks of one direction (wall, hit, attack and connection areas), one row each in list
// order, with the timeline page's track and keyframe edits. Every edit is an edit of the
// animation inside the caller's undo sequence. Effect animations have no tracks.
class AnimationAreaListModel : public QStandardItemModel
{
    Q_OBJECT
    Q_PROPERTY(int animationId READ animationId WRITE setAnimationId NOTIFY animationIdChanged)
    Q_PROPERTY(int motionId READ motionId WRITE setMotionId NOTIFY motionIdChanged)
    Q_PROPERTY(int directionId READ directionId WRITE setDirectionId NOTIFY directionIdChanged)
    Q_PROPERTY(int RoleName READ roleName CONSTANT)
    Q_PROPERTY(int RoleId READ roleId CONSTANT)
    Q_PROPERTY(int RoleType READ roleType CONSTANT)
    Q_PROPERTY(int RolePreviewVisible READ rolePreviewVisible CONSTANT)
    Q_PROPERTY(int RoleLocked READ roleLocked CONSTANT)
public:
    enum Role {
        RoleNameValue = Qt::DisplayRole,
        RoleIdValue = 257,
        RoleTypeValue,
        RolePreviewVisibleValue,
        RoleLockedValue,
    };
    enum TimelineType { TimelineWall, TimelineHit, TimelineAttack, TimelineConnect };
    Q_ENUM(TimelineType)

    explicit AnimationAreaListModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    int animationId() const { return mAnimationId; }
    void setAnimationId(int id);
    int motionId() const { return mMotionId; }
    void setMotionId(int id);
    int directionId() const { return mDirectionId; }
    void setDirectionId(int id);
    int roleName() const { return RoleNameValue; }
    int roleId() const { return RoleIdValue; }
    int roleType() const { return RoleTypeValue; }
    int rolePreviewVisible() const { return RolePreviewVisibleValue; }
    int roleLocked() const { return RoleLockedValue; }

    Q_INVOKABLE void refresh();
    // A connection track goes to every direction of every motion, with an id free in all of
    // them; the others to this direction. The new id, -1 when nothing was added.
    Q_INVOKABLE int appendNew(const QString &name, int type);
    Q_INVOKABLE void deleteById(int timelineId);
    // A keyframe at the frame with the values the track shows there (or an empty one); an
    // existing keyframe there only changes between the two kinds.
    Q_INVOKABLE void addKeyframe(int timelineId, int frame);
    Q_INVOKABLE void addEmptyKeyframe(int timelineId, int frame);
    // Removes the keyframe at or before the frame.
    Q_INVOKABLE void deleteKeyframe(int timelineId, int frame);
    Q_INVOKABLE void refreshName(int timelineId);
    Q_INVOKABLE void applyMove(const QVariant &moveList);
    Q_INVOKABLE int getTimelineIdByIndex(int index) const;

signals:
    void animationIdChanged();
    void motionIdChanged();
    void directionIdChanged();

private:
    AnimationData *animation() const;
    AnimDirection *direction() const;
    QStandardItem *newRow(int index) const;
    void addKeyframe(int timelineId, int frame, bool valid);

    int mAnimationId = -1;
    int mMotionId = -1;
    int mDirectionId = -1;
};

#endif // ANIMATIONAREALISTMODEL_H
