#ifndef SCENEPARTFACTORY_H
#define SCENEPARTFACTORY_H

#include <QPointF>
#include <QString>

class ProjectData;
class ScenePartData;
template<class T> class TreeDataTemplate;

// Makes the parts a user places on a canvas: an object instance, a start point, a physics part
// or a camera, course, slope or loop, with its kind's first values, a free id and a unique name,
// and adds it to a scene or an object's physics layout. Inside a transaction the addition is
// one undoable insertion; outside one the part is added at once.
class ScenePartFactory
{
public:
    enum ItemType { ObjectItem = 1, PhysicsItem = 2, OthersItem = 3 };

    // isScene: ownerId names a scene, else an object (its physics layout).
    ScenePartFactory(ProjectData &project, bool isScene, int ownerId, int layerIndex);

    // The new part's id at the canvas point (dots), or -1 when nothing was made.
    int create(const QPointF &at, int itemType, int id);

    // Disk centres within this many dots of an axis placed pull the axis onto them.
    static constexpr double kAxisSnapDistance = 9.0;

private:
    ScenePartData *newObjectPart(const QPointF &at, int objectId);
    ScenePartData *newPhysicsPart(QPointF at, int type);
    ScenePartData *newOthersPart(const QPointF &at, int type);
    ScenePartData *newPart(int partType, const QString &name);
    void setValue(ScenePartData &part, const QString &name, const QVariant &value);
    int insert(ScenePartData *part);
    struct Attachment {
        bool found = false;
        int id = -1;
        int subId = -1;
        QPointF point;
    };
    void findAttachments(int type, const QPointF &at, Attachment *first, Attachment *second);
    void connect(ScenePartData &part, const QString &id, const QString &subId, const QString &x,
                 const QString &y, const Attachment &attachment);

    ProjectData &mProject;
    bool mIsScene;
    int mOwnerId;
    int mLayerIndex;
    TreeDataTemplate<ScenePartData> *mParts = nullptr;
};

#endif // SCENEPARTFACTORY_H
