#ifndef SCENECOURSEPOINTASSIGNLISTMODEL_H
#define SCENECOURSEPOINTASSIGNLISTMODEL_H

#include <QStandardItemModel>
#include <QVariant>

#include "ProjectData/SceneCourseData.h"

// The switch and variable assignments of one course point, one row each in list order with
// its one-line label; a row's id is the assignment's position. Edits go through the point's
// undoable operations.
class SceneCoursePointAssignListModel : public QStandardItemModel
{
    Q_OBJECT
    Q_PROPERTY(int sceneId READ sceneId WRITE setSceneId NOTIFY sceneIdChanged)
    Q_PROPERTY(int scenePartId READ scenePartId WRITE setScenePartId NOTIFY scenePartIdChanged)
    Q_PROPERTY(int pointId READ pointId WRITE setPointId NOTIFY pointIdChanged)
    Q_PROPERTY(int RoleName READ roleName CONSTANT)
    Q_PROPERTY(int RoleId READ roleId CONSTANT)
    Q_PROPERTY(int RoleMapping READ roleMapping CONSTANT)

public:
    // The mapping holds one triple [0, 0, i], i the assignment's position.
    enum Role { RoleIdValue = 257, RoleMappingValue = 258 };

    explicit SceneCoursePointAssignListModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    int roleName() const { return Qt::DisplayRole; }
    int roleId() const { return RoleIdValue; }
    int roleMapping() const { return RoleMappingValue; }
    int sceneId() const { return mSceneId; }
    void setSceneId(int id);
    int scenePartId() const { return mScenePartId; }
    void setScenePartId(int id);
    int pointId() const { return mPointId; }
    void setPointId(int id);

    Q_INVOKABLE void refresh();
    // The first row whose label is name, else -1.
    Q_INVOKABLE int getIndexByName(const QString &name) const;
    // A new assignment at the end: its row id, or -1 without a point.
    Q_INVOKABLE int appendNew();
    Q_INVOKABLE void deleteById(int id);
    Q_INVOKABLE QVariant getAssignValue(const QString &name, int id) const;
    Q_INVOKABLE void setAssignValue(const QString &name, int id, const QVariant &value);

signals:
    void sceneIdChanged();
    void scenePartIdChanged();
    void pointIdChanged();

private:
    // The point the model lists, found again through its course on every use.
    SceneCourseData::CoursePointData *point() const;
    // The assignment index the row of the id carries in its mapping, or -1 without such a row;
    // the row itself into *row.
    int assignIndexOf(int id, int *row = nullptr) const;
    void setAndRefresh(int *member, int value, void (SceneCoursePointAssignListModel::*signal)());

    int mSceneId = -1;
    int mScenePartId = -1;
    int mPointId = -1;
};

#endif // SCENECOURSEPOINTASSIGNLISTMODEL_H
