/*
 * Renders a scene, or one layer of it, into a new transparent QImage. The entry point checks
 * scene, layer and size, sets one scale on the painter and then works from back to front:
 * background, then for each layer its tiles followed by its objects, all in scene dots. One
 * TileSource is shared by the layers of a drawing, so each tinted tileset picture is made once.
 * Pictures of objects come from instanceImage, which can also be called alone.
 */
#include "SceneImagePainter.h"

#include "AnimationData.h"
#include "ImageData.h"
#include "LayerData.h"
#include "MotionIcon.h"
#include "ObjAction.h"
#include "ObjectData.h"
#include "ProjectData.h"
#include "SceneData.h"
#include "TileData.h"
#include "TilesetData.h"
#include "quick/Gui.h"

#include <QDebug>
#include <QHash>
#include <QPainter>

namespace {

const char *const kSource = "cpp/ProjectData/SceneImagePainter";

// The background image centred, stretched, tiled or stretched with its proportions kept.
void paintBackground(QPainter &painter, ProjectData &project, const SceneData &scene, const QSize &area)
{
    // Colour parts are stored values and may lie outside 0 to 255, which QColor would reject.
    const QColor colour(qBound(0, scene.getValue("bgColorR").toInt(), 255), qBound(0, scene.getValue("bgColorG").toInt(), 255),
                        qBound(0, scene.getValue("bgColorB").toInt(), 255));
    painter.fillRect(QRect(QPoint(0, 0), area), colour);
    if (!scene.getValue("setBgImageFlag").toBool())
        return;
    const ImageData *record = project.collection<ImageData>().getData(scene.getValue("bgImageId").toInt());
    const QImage image = record ? record->image() : QImage();
    if (image.isNull())
        return;
    // Taken as doubles so that the ratios below are not cut to whole numbers.
    const double w = area.width();
    const double h = area.height();
    const double tw = image.width();
    const double th = image.height();
    switch (scene.getValue("bgImagePlacement").toInt()) {
    case 0:
        // Whole-number division keeps the image on whole dots: 5 spare dots give an offset of 2.
        // An image larger than the area gets a negative offset and is cropped on both sides.
        painter.drawImage(QPointF((area.width() - image.width()) / 2, (area.height() - image.height()) / 2), image);
        break;
    case 1:
        painter.drawImage(QRectF(0, 0, w, h), image);
        break;
    case 2:
        // The brush pattern starts at the painter's origin, so the first copy sits in the top left
        // corner.
        painter.fillRect(QRectF(0, 0, w, h), QBrush(image));
        break;
    case 3:
        // Compares the proportions without dividing. An area of 640x480 with an image of 320x160
        // gives 153600 > 102400, so the width is filled: the height becomes 640 / 320 * 160 = 320,
        // with 80 dots left above and below.
        if (tw * h > th * w) {
            const double e = w / tw * th;
            painter.drawImage(QRectF(0, (h - e) * 0.5, w, e), image);
        } else {
            const double e = h / th * tw;
            painter.drawImage(QRectF((w - e) * 0.5, 0, e, h), image);
        }
        break;
    default:
        qWarning() << kSource << "paintBackground" << "bad bgImagePlacement" << scene.getValue("bgImagePlacement");
    }
}

// Tileset images with each tile's tint applied, cut once per drawing.
class TileSource
{
public:
    explicit TileSource(ProjectData &project) : mProject(project) {}

    // The tileset's picture tinted as its tile (tileX, tileY) says; null without picture.
    QImage tinted(int tilesetId, int tileX, int tileY)
    {
        // Tileset id in the upper 32 bits, then 16 bits for each tile coordinate: tileset 1, tile
        // (2, 3) gives 0x0000000100020003. The unsigned casts keep a negative number from
        // spreading its sign bits over the other fields.
        const quint64 key = (quint64(quint32(tilesetId)) << 32) | (quint64(quint16(tileX)) << 16) | quint16(tileY);
        auto found = mTinted.constFind(key);
        if (found != mTinted.constEnd())
            return *found;
        const TilesetData *tileset = mProject.collection<TilesetData>().getData(tilesetId);
        const ImageData *record = tileset ? mProject.collection<ImageData>().getData(tileset->imageId()) : nullptr;
        QImage image = record ? record->image() : QImage();
        const TileData *tile = tileset ? tileset->findTileData(tileX, tileY) : nullptr;
        if (!image.isNull() && tile) {
            const QColor tint(qBound(0, tile->intField("r"), 255), qBound(0, tile->intField("g"), 255),
                              qBound(0, tile->intField("b"), 255), qBound(0, tile->intField("a"), 255));
            // An opaque white tint changes nothing, so the picture stays shared with its record
            // instead of being copied.
            if (tint != QColor(255, 255, 255, 255))
                image = multiplied(image, tint);
        }
        // Null pictures are stored too, so a tileset without an image is looked up once per tile
        // place, not once per cell.
        mTinted.insert(key, image);
        return image;
    }

private:
    // Each texel times the tint, as the canvas's tile material draws it.
    static QImage multiplied(const QImage &source, const QColor &tint)
    {
        // This format keeps colour apart from alpha, so that each channel can be multiplied on its
        // own: red 200 with tint 128 gives 200 * 128 / 255 = 100.
        QImage image = source.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); y++) {
            QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); x++) {
                const QRgb p = line[x];
                line[x] = qRgba(qRed(p) * tint.red() / 255, qGreen(p) * tint.green() / 255, qBlue(p) * tint.blue() / 255,
                                qAlpha(p) * tint.alpha() / 255);
            }
        }
        return image;
    }

    ProjectData &mProject;
    QHash<quint64, QImage> mTinted;
};

void paintTiles(QPainter &painter, ProjectData &project, const LayerData &layer, TileSource &tiles)
{
    const int w = project.getTileWidth();
    const int h = project.getTileHeight();
    if (w <= 0 || h <= 0)
        return;
    for (int y = 0; y < layer.vertLayoutTileCount(); y++) {
        for (int x = 0; x < layer.horzLayoutTileCount(); x++) {
            const LayerData::TileData *cell = layer.tileData(x, y);
            if (!cell || cell->tilesetId < 0)
                continue;
            const QImage image = tiles.tinted(cell->tilesetId, cell->tileX, cell->tileY);
            if (image.isNull())
                continue;
            // One quarter with a sub-tile coordinate of 0 or more makes the whole cell an
            // auto-tile; a plain cell has all of them negative.
            bool quarters = false;
            for (int i = 0; i < 2; i++) {
                for (int j = 0; j < 2; j++)
                    quarters = quarters || cell->getSubTileX(i, j) >= 0 || cell->getSubTileY(i, j) >= 0;
            }
            if (!quarters) {
                painter.drawImage(QRect(x * w, y * h, w, h), image, QRect(cell->tileX * w, cell->tileY * h, w, h));
                continue;
            }
            // Auto-tiles: four quarters, each taken from its own half-tile place of the image.
            for (int j = 0; j < 2; j++) {
                for (int i = 0; i < 2; i++) {
                    // With 32x32 tiles, quarter (1, 0) of cell (2, 1) is drawn at (16 + 64, 0 +
                    // 32) = (80, 32), 16 dots square. Its sub-tile (5, 2) is read from (80, 32) of
                    // the image.
                    const QRect target(i * w / 2 + x * w, j * h / 2 + y * h, w / 2, h / 2);
                    const QRect source(cell->getSubTileX(i, j) * w / 2, cell->getSubTileY(i, j) * h / 2, w / 2, h / 2);
                    painter.drawImage(target, image, source);
                }
            }
        }
    }
}

// Objects of the layer in the scene's drawing order: scaled about and turned around their
// origin, which stands at their place.
void paintParts(QPainter &painter, ProjectData &project, const SceneData &scene, int layerIndex)
{
    for (const ScenePartData *part : scene.scenePartList.items) {
        if (!part || !part->visible || part->layerIndex != layerIndex || part->partType != Gui::PartTypeObject
            || part->sceneObject.isStartPoint())
            continue;
        // The motion cell fallback in instanceImage hands over no origin, so these need a starting
        // value.
        double ox = 0;
        double oy = 0;
        const QImage image = SceneImagePainter::instanceImage(project, *part, &ox, &oy);
        if (image.isNull())
            continue;
        const double sx = part->sceneObject.field("scalingX").toDouble() / 100;
        const double sy = part->sceneObject.field("scalingY").toDouble() / 100;
        painter.save();
        // The painter applies the last transform first: the image is scaled, shifted by its scaled
        // origin, turned, then moved to its place. With origin 10 and scaling 200, image x 10
        // becomes 20 - 20 = 0, the pivot of the turn. Another order would turn the object about a
        // different point.
        painter.translate(part->sceneObject.field("x").toDouble(), part->sceneObject.field("y").toDouble());
        painter.rotate(part->sceneObject.field("rotation").toDouble());
        painter.translate(-ox * sx, -oy * sy);
        painter.scale(sx, sy);
        painter.drawImage(QPointF(0, 0), image);
        painter.restore();
    }
}

} // namespace

namespace SceneImagePainter {

// A placed object's picture: the captured image of its starting action, or else the first
// cell of that action's motion; with its origin.
QImage instanceImage(ProjectData &project, const ScenePartData &part, double *originX, double *originY)
{
    const int objectId = part.sceneObject.objectId();
    ObjectData *object = project.collection<ObjectData>().getData(objectId);
    if (!object)
        return QImage();
    // The instance's own starting action wins when it is 0 or more; a negative one falls back to
    // the object's.
    const int own = part.sceneObject.intField("initialActionId");
    const ObjAction *action = object->getAction(own >= 0 ? own : object->field("initialActionId").toInt());
    if (!action)
        return QImage();
    const QImage image = action->getActionImage(objectId, originX, originY);
    if (!image.isNull())
        return image;
    return MotionIcon::firstCell(project, object->field("animationId").toInt(), action->intField("animMotionId"));
}


QSize sceneSize(const ProjectData &project, const SceneData &scene)
{
    return QSize(project.getScreenWidth() * scene.horzScreenCount(), project.getScreenHeight() * scene.vertScreenCount());
}

QImage paint(ProjectData &project, int sceneId, int layerIndex, const QSize &targetSize)
{
    const SceneData *scene = project.collection<SceneData>().getData(sceneId);
    if (!scene || layerIndex >= scene->layerList.size()) {
        qWarning() << kSource << "SceneImagePainter::paint" << "SceneData not found" << sceneId << layerIndex;
        return QImage();
    }
    const QSize area = sceneSize(project, *scene);
    if (area.isEmpty())
        return QImage();
    const QSize size = targetSize.isValid() && !targetSize.isEmpty() ? targetSize : area;
    // Multiplied in 64 bits, since two large sides can overflow an int. A picture of 8192x8192 has
    // exactly the limit and is still accepted.
    if (qint64(size.width()) * size.height() > kMaxPixels) {
        qWarning() << kSource << "SceneImagePainter::paint" << "picture too large" << sceneId << size;
        return QImage();
    }
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return QImage();
    // A new QImage has undefined pixels, and a single layer gets no background to cover them.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, size != area);
    // The width alone sets the scale. An area of 1280x960 with a target of 320x100 is drawn at
    // 0.25, needs 240 rows and is cut at 100; a taller target stays transparent below the scene.
    const double scaling = double(size.width()) / area.width();
    painter.scale(scaling, scaling);
    TileSource tiles(project);
    if (layerIndex < 0)
        paintBackground(painter, project, *scene, area);
    for (int i = scene->layerList.size() - 1; i >= 0; i--) {
        if (layerIndex >= 0 && i != layerIndex)
            continue;
        paintTiles(painter, project, *scene->layerList.at(i), tiles);
        paintParts(painter, project, *scene, i);
    }
    // Painting has to be finished before the picture is handed out.
    painter.end();
    return picture;
}

} // namespace SceneImagePainter
