#ifndef PHYSICSINFOAPPLY_H
#define PHYSICSINFOAPPLY_H

#include <QJsonObject>
#include <QPointF>
#include <QString>

class ProjectData;
class SceneData;
class ScenePartData;

// Writes a physics report of the test play back into the project: the simulated positions
// and turns of a scene's parts (and of its instances' copies of their objects' layouts), or
// of an object's own physics parts. Every change is an edit of the caller's transaction.
class PhysicsInfoApply
{
public:
    PhysicsInfoApply(ProjectData &project, bool isScene, int id);

    // physicsInfo: a JSON array of entries, or an object holding it as "physicsPartList".
    void apply(const QString &physicsInfo);

private:
    struct Pose {
        double x = 0.0;
        double y = 0.0;
        double rotation = 0.0;
    };
    void applySceneEntry(SceneData &scene, const QJsonObject &entry);
    void applyObjectEntry(const QJsonObject &entry);
    // A reported point relative to the pose of the part that holds the layout.
    static QPointF local(const Pose &pose, double x, double y);
    static Pose pose(const QJsonObject &entry);

    ProjectData &mProject;
    bool mIsScene;
    int mId;
};

#endif // PHYSICSINFOAPPLY_H
