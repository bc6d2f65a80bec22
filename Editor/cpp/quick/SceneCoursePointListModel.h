#ifndef SCENECOURSEPOINTLISTMODEL_H
#define SCENECOURSEPOINTLISTMODEL_H

#include <QStandardItemModel>

class SceneCourseData;

// The points of one course part of a scene, one row each in point order with its name. Edits
// go straight to the course, undoable inside the caller's transaction.
class SceneCoursePointListModel : public QStandardItemModel
{
    Q_OBJECT
    Q_PROPERTY(int sceneId READ sceneId WRITE setSceneId NOTIFY sceneIdChanged)
    Q_PROPERTY(int scenePartId READ scenePartId WRITE setScenePartId NOTIFY scenePartIdChanged)
    Q_PROPERTY(int RoleName READ roleName CONSTANT)
    Q_PROPERTY(int RoleId READ roleId CONSTANT)

public:
    enum Role { RoleIdValue = 257 };
    // A new point lies this far right of and below the last one.
    static constexpr int kNewPointOffset = 16;

    explicit SceneCoursePointListModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    int roleName() const { return Qt::DisplayRole; }
    int roleId() const { return RoleIdValue; }
    int sceneId() const { return mSceneId; }
    void setSceneId(int id);
    int scenePartId() const { return mScenePartId; }
    void setScenePartId(int id);

    Q_INVOKABLE void refresh();
    // A point after the last one, at its move and 16 dots on; its id, or -1 without a course.
    Q_INVOKABLE int appendNew();
    Q_INVOKABLE void deleteById(int id);
    Q_INVOKABLE void updateName(int id, const QString &name);

    // The course of a line, curve or circle course part, found again on every use (an edit may
    // run through the undo stack); a part of another kind is warned about from source.
    static SceneCourseData *findCourse(int sceneId, int scenePartId, const char *source, const char *function);

signals:
    void sceneIdChanged();
    void scenePartIdChanged();

private:
    SceneCourseData *course() const;
    int rowOf(int id) const;

    int mSceneId = -1;
    int mScenePartId = -1;
};

#endif // SCENECOURSEPOINTLISTMODEL_H
