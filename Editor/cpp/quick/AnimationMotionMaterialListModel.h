#ifndef ANIMATIONMOTIONMATERIALLISTMODEL_H
#define ANIMATIONMOTIONMATERIALLISTMODEL_H

#include <QList>
#include <QStandardItemModel>
#include <QVariant>

class AnimationData;

// The image sheets and animation-only resources of one animation as a list of its motions
// sees them: one row per material all the motions share, with a mapping of [motion id,
// resource info id] pairs that tells which resource stands for it in each motion, and a last
// row "Not same resource" for the materials they do not share. Two resources are the same
// material when their kind, image and divisions agree. The edits change the animation's
// resources as undoable edits, one step each (joining the caller's transaction).
class AnimationMotionMaterialListModel : public QStandardItemModel
{
    Q_OBJECT
    Q_PROPERTY(int itemId READ itemId WRITE setItemId NOTIFY itemIdChanged)
    Q_PROPERTY(QVariant motionIdList READ motionIdList WRITE setMotionIdList NOTIFY motionIdListChanged)
    Q_PROPERTY(int RoleName READ roleName CONSTANT)
    Q_PROPERTY(int RoleId READ roleId CONSTANT)
    Q_PROPERTY(int RoleImage READ roleImage CONSTANT)
    Q_PROPERTY(int RoleItemId READ roleItemId CONSTANT)
    Q_PROPERTY(int RoleHdivCount READ roleHdivCount CONSTANT)
    Q_PROPERTY(int RoleVdivCount READ roleVdivCount CONSTANT)
    Q_PROPERTY(int RoleMapping READ roleMapping CONSTANT)
    Q_PROPERTY(int RoleAnimationName READ roleAnimationName CONSTANT)
public:
    enum Role {
        RoleNameValue = Qt::DisplayRole,
        RoleIdValue = 257,
        RoleImageValue,
        RoleItemIdValue,
        RoleHdivCountValue,
        RoleVdivCountValue,
        RoleMappingValue,
        RoleAnimationNameValue,
    };

    explicit AnimationMotionMaterialListModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    int itemId() const { return mItemId; }
    void setItemId(int id);
    QVariant motionIdList() const;
    void setMotionIdList(const QVariant &list);
    int roleName() const { return RoleNameValue; }
    int roleId() const { return RoleIdValue; }
    int roleImage() const { return RoleImageValue; }
    int roleItemId() const { return RoleItemIdValue; }
    int roleHdivCount() const { return RoleHdivCountValue; }
    int roleVdivCount() const { return RoleVdivCountValue; }
    int roleMapping() const { return RoleMappingValue; }
    int roleAnimationName() const { return RoleAnimationNameValue; }

    Q_INVOKABLE void refresh();
    Q_INVOKABLE int getIndexByName(const QString &name) const;
    // Writes the values into every resource of the row's mapping.
    Q_INVOKABLE void applyTo(int id, bool image, int itemId, int hdivCount, int vdivCount);
    // A resource for every listed motion, the motions' directions without one pointed at the
    // first; its row (without mapping) goes before the "Not same resource" row.
    Q_INVOKABLE void appendNew(bool image, int itemId, int hdivCount, int vdivCount);
    // Removes the row and the resources of its mapping; the directions that used them take
    // the first remaining resource, or none.
    Q_INVOKABLE void deleteById(int id);

signals:
    void itemIdChanged();
    void motionIdListChanged();

private:
    AnimationData *animation() const;
    QStandardItem *rowOf(int id) const;
    QVariantList mappingOf(int id, const char *function) const;

    int mItemId = -1;
    QList<int> mMotionIds;
};

#endif // ANIMATIONMOTIONMATERIALLISTMODEL_H
