#include "ScenePartItem.h"

#include "ProjectData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/SceneImagePainter.h"
#include "ProjectData/ScenePartData.h"
#include "ProjectData/ScenePartFactory.h"
#include "ProjectData/TreeItem.h"
#include "ScenePartShapes.h"
#include "TintedTextureCache.h"
#include "quick/Gui.h"
#include "tool/DataSupport.h"
#include "tool/FontSupport.h"

#include <QDebug>
#include <cmath>
#include <QSGImageNode>
#include <QSGTransformNode>

namespace {

const char *const kSource = "cpp/quick/ScenePartItem";
const int kLetterCount = 26;
const int kLetterPointSize = 10;

// The drawing's root: it owns the pictures' textures and frees them after its children.
class PartsNode : public QSGNode
{
public:
    ~PartsNode() override { QuickItem::removeAllChildNodes(this); }
    TintedTextureCache textures;
};

QTransform placed(double x, double y, const QPointF &origin, double scaleX, double scaleY, double rotation)
{
    QTransform transform;
    transform.translate(x, y);
    transform.rotate(rotation);
    transform.translate(-origin.x() * scaleX, -origin.y() * scaleY);
    transform.scale(scaleX, scaleY);
    return transform;
}

QImage groupLetter(int group)
{
    // An installed font: the letters must show on every system.
    return FontSupport::createOutlinedTextImage(QString(QChar('A' + qBound(0, group, kLetterCount - 1))), Qt::white,
                                                Qt::black, QStringLiteral("DejaVu Sans"), kLetterPointSize);
}

} // namespace

ScenePartItem::ScenePartItem(QQuickItem *parent)
    : ScaledQuickItem(parent)
{
}

ScenePartItem::~ScenePartItem()
{
    qDebug() << kSource << "ScenePartItem::~ScenePartItem" << __LINE__;
}

void ScenePartItem::setSceneId(int id)
{
    if (id == mSceneId)
        return;
    mSceneId = id;
    emit sceneIdChanged();
    refresh();
}

void ScenePartItem::setLayerIndex(int index)
{
    if (index == mLayerIndex)
        return;
    mLayerIndex = index;
    emit layerIndexChanged();
    refresh();
}

SceneData *ScenePartItem::scene() const
{
    ProjectData *project = ProjectData::instance();
    return project && mSceneId >= 0 ? project->collection<SceneData>().getData(mSceneId) : nullptr;
}

QVector<ScenePartItem::Picture> ScenePartItem::startPointPictures(const QPointF &at, const QImage &character,
                                                                  const QPointF &origin, const QImage &marker,
                                                                  const QImage &letter)
{
    const QPointF topLeft = at - origin;
    const QPointF markerAt(topLeft.x() + character.width() / 2 - marker.width() / 2, topLeft.y() - marker.height());
    const QPointF letterAt(markerAt.x() + marker.width() - letter.width(), topLeft.y() - letter.height());
    return { { character, QTransform::fromTranslate(topLeft.x(), topLeft.y()) },
             { marker, QTransform::fromTranslate(markerAt.x(), markerAt.y()) },
             { letter, QTransform::fromTranslate(letterAt.x(), letterAt.y()) } };
}

int ScenePartItem::placedCoordinate(int v, int pitch, double scaling, bool aligning)
{
    if (!aligning || pitch <= 0)
        return v;
    // Floor, not truncation: clicks in the margin left of the scene go to the line left of them.
    return static_cast<int>(pitch * std::floor((v / scaling + pitch / 2) / pitch) * scaling);
}

int ScenePartItem::createScenePart(int x, int y, int itemType, int id)
{
    ProjectData *project = ProjectData::instance();
    if (!project || !scene())
        return -1;
    const double s = scaling();
    const QPointF at(placedCoordinate(x, project->getTileWidth(), s, mAligning) / s,
                     placedCoordinate(y, project->getTileHeight(), s, mAligning) / s);
    const int newId = ScenePartFactory(*project, true, mSceneId, mLayerIndex).create(at, itemType, id);
    if (newId >= 0)
        refresh();
    return newId;
}

void ScenePartItem::refresh()
{
    mPictures.clear();
    ProjectData *project = ProjectData::instance();
    const SceneData *data = scene();
    if (project && data) {
        const QImage marker(DataSupport::getIconPath("start_point.png"));
        for (const ScenePartData *part : data->scenePartList.items) {
            // Cameras and courses lie on no layer: the front-most layer shows them.
            const int layer = part && part->layerIndex < 0 ? 0 : part ? part->layerIndex : -1;
            if (!part || !part->visible || layer != mLayerIndex)
                continue;
            if (part->partType != Gui::PartTypeObject) {
                Picture shape;
                QPointF topLeft;
                if (ScenePartShapes::draw(*scene(), *part, &shape.image, &topLeft)) {
                    shape.transform = QTransform::fromTranslate(topLeft.x(), topLeft.y());
                    mPictures.append(shape);
                }
                continue;
            }
            const SceneObjectData &instance = part->sceneObject;
            const double x = instance.field("x").toDouble(), y = instance.field("y").toDouble();
            QPointF origin;
            if (instance.isStartPoint()) {
                const QImage character = instance.getStartPointImage(&origin.rx(), &origin.ry());
                mPictures << startPointPictures(QPointF(x, y), character, origin, marker,
                                                groupLetter(instance.intField("startPointGroupIndex")));
                continue;
            }
            const QImage image = SceneImagePainter::instanceImage(*project, *part, &origin.rx(), &origin.ry());
            if (!image.isNull())
                mPictures.append({ image, placed(x, y, origin, instance.field("scalingX").toDouble() / 100,
                                                 instance.field("scalingY").toDouble() / 100,
                                                 instance.field("rotation").toDouble()) });
        }
    }
    mRebuild = true;
    update();
}

QSGNode *ScenePartItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (!mRebuild && oldNode)
        return oldNode;
    mRebuild = false;
    delete oldNode;
    auto *root = new PartsNode;
    for (int i = 0; i < mPictures.size(); i++) {
        const Picture &picture = mPictures[i];
        QSGTexture *texture = root->textures.texture(nodeFactory(), i, picture.image, QColor(255, 255, 255, 255));
        if (!texture)
            continue;
        auto *place = new QSGTransformNode;
        place->setMatrix(QMatrix4x4(picture.transform));
        const QRectF whole(QPointF(), QSizeF(picture.image.size()));
        place->appendChildNode(nodeFactory().imageNode(texture, whole, whole));
        root->appendChildNode(place);
    }
    return root;
}
