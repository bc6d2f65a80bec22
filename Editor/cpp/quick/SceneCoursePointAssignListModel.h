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

public:
    enum Role { RoleIdValue = 257 };

    explicit SceneCoursePointAssignListModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    int sceneId() const { return mSceneId; }
    void setSceneId(int id);
    int scenePartId() const { return mScenePartId; }
    void setScenePartId(int id);
    int pointId() const { return mPointId; }
    void setPointId(int id);

    Q_INVOKABLE void refresh();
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
    SceneCourseData::CoursePointData *point(const char *function) const;
    void setAndRefresh(int *member, int value, void (SceneCoursePointAssignListModel::*signal)());

    int mSceneId = -1;
    int mScenePartId = -1;
    int mPointId = -1;
};

#endif // SCENECOURSEPOINTASSIGNLISTMODEL_H
