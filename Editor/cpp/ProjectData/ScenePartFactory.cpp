/*
 * Builds a part record for a drop point and an item kind, then hands it to the part list of one
 * scene or one object. The list is looked up once on construction and shared by the later steps; a
 * failed lookup makes creation return -1. Each builder settles whether the request is acceptable
 * before it allocates, so a refusal leaves no record behind. Joints first search for what lies
 * under the point and store the hits as their ends. The finished record enters the project through
 * an undo command or by direct append.
 */
#include "ScenePartFactory.h"

#include "InsertTreeItemCommand.h"
#include "ObjectData.h"
#include "PhysicsData.h"
#include "ProjectData.h"
#include "SceneData.h"
#include "ScenePartData.h"
#include "SceneOthersData.h"
#include "TreeItem.h"
#include "UndoRedo.h"
#include "quick/Gui.h"
#include "tool/DataSupport.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLineF>

#include <cmath>

namespace {

const char *const kSource = "cpp/ProjectData/ScenePartFactory";
const int kCirclePointCount = 8;
const double kCircleRadius = 32.0;

QString tr(const char *text)
{
    return QCoreApplication::translate("ScenePartItem", text);
}

} // namespace

// When the lookup fails, mParts keeps its null initial value. Otherwise it points into the owner's
// own record, so the factory must not be used after that scene or object is gone.
ScenePartFactory::ScenePartFactory(ProjectData &project, bool isScene, int ownerId, int layerIndex)
    : mProject(project), mIsScene(isScene), mOwnerId(ownerId), mLayerIndex(layerIndex)
{
    if (mIsScene) {
        if (SceneData *scene = project.collection<SceneData>().getData(ownerId))
            mParts = &scene->scenePartList;
    } else if (ObjectData *object = project.collection<ObjectData>().getData(ownerId)) {
        mParts = &object->physicsPartList;
    }
}

// The meaning of id follows itemType: an object's id, a physics type or an others type.
int ScenePartFactory::create(const QPointF &at, int itemType, int id)
{
    // Has to come first, because the builders use mParts unchecked.
    if (!mParts) {
        qWarning() << kSource << "ScenePartFactory::create" << __LINE__ << "sceneData/objectData not found" << mOwnerId;
        return -1;
    }
    // Negative ids stop here, so the builders test only the upper end of their type ranges.
    if (id < 0)
        return -1;
    ScenePartData *part = nullptr;
    switch (itemType) {
    case ObjectItem: part = newObjectPart(at, id); break;
    case PhysicsItem: part = newPhysicsPart(at, id); break;
    case OthersItem: part = newOthersPart(at, id); break;
    default: break;
    }
    return part ? insert(part) : -1;
}

// The caller alone holds the raw pointer until insert passes it on, so a builder must not give up
// after this call.
ScenePartData *ScenePartFactory::newPart(int partType, const QString &name)
{
    auto *part = new ScenePartData;
    part->setPartType(mIsScene, -1, partType);
    // The two ids that stand for the object itself and for start points are never given.
    part->setId(DataSupport::allocateNewId(mParts->getIdList() << Gui::AnimMotionDirectionFrameTimelineId
                                                                   << Gui::StartPointObjectId,
                                           FirstDataId<ScenePartData>::value));
    part->name = name;
    part->setLayerIndex(mIsScene, -1, mLayerIndex);
    return part;
}

// Values of a record that is not in the project yet are assigned, never recorded.
void ScenePartFactory::setValue(ScenePartData &part, const QString &name, const QVariant &value)
{
    part.setValue(mIsScene, -1, name, value);
}

ScenePartData *ScenePartFactory::newObjectPart(const QPointF &at, int objectId)
{
    if (objectId == Gui::StartPointObjectId) {
        if (!mIsScene)
            return nullptr;
        ScenePartData *part = newPart(Gui::PartTypeObject, mParts->getVacantName(tr("Start point"), 1));
        setValue(*part, "objectId", objectId);
        setValue(*part, "x", at.x());
        setValue(*part, "y", at.y());
        // One bit for each player, all set: with 4 players, (1 << 4) - 1 is 15, binary 1111.
        setValue(*part, "startPointPlayerBit", (1 << mProject.getPlayerCount()) - 1);
        return part;
    }
    const ObjectData *object = mProject.collection<ObjectData>().getData(objectId);
    if (!object) {
        qWarning() << kSource << "ScenePartFactory::newObjectPart" << __LINE__ << "objectData not found" << objectId;
        return nullptr;
    }
    ScenePartData *part = newPart(Gui::PartTypeObject, mParts->getValidName(object->getName()));
    setValue(*part, "objectId", objectId);
    part->sceneObject.setValue(-1, -1, "copyFromBaseObject", true);
    part->setDispPriority(mIsScene, -1, object->getValue("dispPriority").toInt());
    setValue(*part, "x", at.x());
    setValue(*part, "y", at.y());
    return part;
}

// Both results start as a miss at the point itself. Only a scene search supplies a sub id; in an
// object's layout it stays -1, and a miss there keeps the drop point.
void ScenePartFactory::findAttachments(int type, const QPointF &at, Attachment *first, Attachment *second)
{
    *first = { false, -1, -1, at };
    *second = *first;
    if (mIsScene) {
        SceneData *scene = mProject.collection<SceneData>().getData(mOwnerId);
        SceneData::ConnectFilter filter;
        filter.jointType = type;
        filter.layerIndex = mLayerIndex;
        SceneData::ConnectTarget a, b;
        scene->getConnectTargets(filter, at.x(), at.y(), &a, &b);
        *first = { a.found, a.scenePartId, a.subId, a.offset };
        *second = { b.found, b.scenePartId, b.subId, b.offset };
        return;
    }
    ObjectData *object = mProject.collection<ObjectData>().getData(mOwnerId);
    PhysicsLayoutGeometry::ConnectHit a, b;
    object->findConnectTarget(type, mLayerIndex, at.x(), at.y(), &a, &b, -1, false, -1, -1);
    *first = { a.hit, a.id, -1, a.hit ? a.position : at };
    *second = { b.hit, b.id, -1, b.hit ? b.position : at };
}

// A miss is written too, so an end that holds nothing still has a point.
void ScenePartFactory::connect(ScenePartData &part, const QString &id, const QString &subId, const QString &x,
                               const QString &y, const Attachment &attachment)
{
    setValue(part, id, attachment.id);
    setValue(part, subId, attachment.subId);
    setValue(part, x, attachment.point.x());
    setValue(part, y, attachment.point.y());
}

ScenePartData *ScenePartFactory::newPhysicsPart(QPointF at, int type)
{
    if (type > Gui::PhysicsTypeForce)
        return nullptr;
    Attachment first, second;
    findAttachments(type, at, &first, &second);
    if (type == Gui::PhysicsTypeAxis && first.found) {
        // An axis dropped near a disk's centre turns about that centre.
        const ScenePartData *disk = mParts->getData(first.id);
        if (disk && disk->partType == Gui::PartTypePhysics && disk->physics.type == Gui::PhysicsTypeDisk) {
            const QPointF centre(disk->getValue("x").toDouble(), disk->getValue("y").toDouble());
            // With a disk centred at (100, 100), an axis dropped at (105, 100) is 5 away and
            // snaps; one at (110, 100) is 10 away and stays where it was dropped.
            if (QLineF(centre, at).length() <= kAxisSnapDistance) {
                at = centre;
                // The earlier hits belong to the old point, so both ends are searched again from
                // the centre.
                findAttachments(type, at, &first, &second);
            }
        }
    }
    // The upper end must hold a part; the lower one may stay empty. Tested after the snap, since
    // the second search can change the result.
    if ((type == Gui::PhysicsTypeAxis || type == Gui::PhysicsTypePin) && !first.found)
        return nullptr;
    ScenePartData *part = newPart(Gui::PartTypePhysics, mParts->getValidName(PhysicsData::getTypeName(type)));
    setValue(*part, "type", type);
    const auto joint = [this, part]() {
        setValue(*part, "coloring", false);
        setValue(*part, "imageId", -1);
        setValue(*part, "placementType", 1);
    };
    switch (type) {
    case Gui::PhysicsTypeDisk:
    case Gui::PhysicsTypeRectangle: {
        const bool disk = type == Gui::PhysicsTypeDisk;
        // The position is moved by half the size: a disk dropped at (40, 40) has its centre at
        // (48, 48), with the drop point at the corner of its 16 by 16 box.
        const QList<QPair<QString, QVariant>> values {
            { "x", at.x() + 8 }, { "y", at.y() + 8 }, { "width", 16.0 }, { "height", 16.0 },
            { "r", disk ? 250 : 150 }, { "g", disk ? 150 : 250 }, { "b", 50 }, { "a", 128 } };
        for (const auto &value : values)
            setValue(*part, value.first, value.second);
        part->physics.updateMass(mIsScene, -1, part->getId());
        break;
    }
    case Gui::PhysicsTypePin:
    case Gui::PhysicsTypeAxis:
        connect(*part, "upperId", "upperSubId", "upperX", "upperY", first);
        connect(*part, "lowerId", "lowerSubId", "lowerX", "lowerY", second);
        joint();
        break;
    // A spring takes both hits, while a rope takes only the first: its second end starts free at
    // the drop point, even when a second part was found there.
    case Gui::PhysicsTypeRope:
    case Gui::PhysicsTypeSpring:
        connect(*part, "connectId1", "connectSubId1", "connectX1", "connectY1", first);
        connect(*part, "connectId2", "connectSubId2", "connectX2", "connectY2",
                type == Gui::PhysicsTypeRope ? Attachment { false, -1, -1, at } : second);
        joint();
        break;
    default:
        connect(*part, "connectId", "connectSubId", "connectX", "connectY", first);
        break;
    }
    return part;
}

ScenePartData *ScenePartFactory::newOthersPart(const QPointF &at, int type)
{
    if (type > Gui::OthersTypeLoop)
        return nullptr;
    ScenePartData *part = newPart(Gui::PartTypeOthers, mParts->getValidName(SceneOthersData::getTypeName(type)));
    setValue(*part, "othersType", type);
    // Floor, not truncation: a point in the margin left of or above the scene stays there.
    const int x = static_cast<int>(std::floor(at.x())), y = static_cast<int>(std::floor(at.y()));
    QList<QPair<QString, QVariant>> values;
    if (type == Gui::OthersTypeSlope) {
        // Both ends start on the same whole point: a drop at (-0.5, 10.7) gives (-1, 10) twice,
        // where a plain cast would make x 0.
        values = { { "startX", x }, { "startY", y }, { "endX", x }, { "endY", y } };
    } else if (type == Gui::OthersTypeLoop) {
        // Dropped at (100, 100), the loop has its centre there, its start at (68, 132) and its end
        // at (132, 132). The centre keeps any fraction; the ends are whole numbers.
        values = { { "x", at.x() }, { "y", at.y() }, { "radius", 16.0 }, { "startX", x - 32 },
                   { "startY", y + 32 }, { "endX", x + 32 }, { "endY", y + 32 } };
    } else {
        // Cameras and courses belong to no layer.
        part->setLayerIndex(mIsScene, -1, -1);
        values = { { "x", at.x() }, { "y", at.y() } };
        if (type == Gui::OthersTypeCamera) {
            values << qMakePair(QString("width"), QVariant(mProject.getScreenWidth()))
                   << qMakePair(QString("height"), QVariant(mProject.getScreenHeight()));
        } else if (type == Gui::OthersTypeCircleCourse) {
            values << qMakePair(QString("radiusX"), QVariant(kCircleRadius))
                   << qMakePair(QString("radiusY"), QVariant(kCircleRadius));
        }
    }
    for (const auto &value : qAsConst(values))
        setValue(*part, value.first, value.second);
    // Relies on the course kinds being numbered in one run from line to circle; courseType counts
    // from the line course as 0. Any kind numbered in between is treated as a course too.
    if (type >= Gui::OthersTypeLineCourse && type <= Gui::OthersTypeCircleCourse) {
        SceneCourseData &course = part->others.course;
        course.courseType = type - Gui::OthersTypeLineCourse;
        const int count = type == Gui::OthersTypeCircleCourse ? kCirclePointCount : 1;
        for (int i = 1; i <= count; i++) {
            SceneCourseData::CoursePointData point;
            point.setField("id", i);
            point.setField("name", tr("Point%1").arg(i));
            // A line or curve starts on the course's own place, where it was placed, not at the
            // stored default offset.
            point.setField("offsetX", 0);
            point.setField("offsetY", 0);
            course.pointList.append(point);
        }
        // All eight points sit at offset 0 until now, so this has to follow the loop that adds
        // them.
        if (type == Gui::OthersTypeCircleCourse)
            course.placeCirclePoints();
    }
    return part;
}

// The part is read again after either branch has taken it, so it must stay alive past the
// hand-over.
int ScenePartFactory::insert(ScenePartData *part)
{
    const int id = part->getId();
    UndoRedo *undoRedo = UndoRedo::instance();
    if (undoRedo && undoRedo->inTransaction()) {
        QVariantMap params { { "partType", part->partType } };
        params.insert(mIsScene ? "sceneId" : "objectId", mOwnerId);
        if (part->partType == Gui::PartTypeObject)
            params.insert("scenePartId", id);
        const QString link = ProjectData::getLinkJson(ProjectData::DataTypeScenePart, id, params);
        InsertTreeItemCommand::Register(ProjectData::DataTypeScenePart, -1, -1, id, part, link, params);
    } else {
        // Data and tree are separate: the list gets the record, the root gets a node with just its
        // id, and both have to be added.
        mParts->appendData(part);
        TreeItem<ScenePartData> node;
        node.id = id;
        mParts->root.addChild(node);
    }
    // The first instance placed becomes the object's single id: if object 5 has none and part 12
    // is placed, 5 is tied to 12, and a later part 13 leaves that alone. Start points are passed
    // over.
    if (mIsScene && part->partType == Gui::PartTypeObject && !part->sceneObject.isStartPoint()) {
        SceneData *scene = mProject.collection<SceneData>().getData(mOwnerId);
        const int objectId = part->sceneObject.objectId();
        if (scene && scene->getObjectSingleId(objectId) < 0)
            scene->updateObjectSingleId(objectId, id);
    }
    return id;
}
