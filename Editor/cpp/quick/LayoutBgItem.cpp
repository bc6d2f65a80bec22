/*
 * Draws a scene's background as a colour rectangle with the image pieces on top. Changes to the
 * scene's colour or image, or to the project's screen size, arrive at onBackgroundChanged(), which
 * notes them for the paint report and calls refresh() to set mRebuild and ask for a paint.
 * updatePaintNode() then discards the old node tree and builds another from the scene's current
 * values, with pieces() working out where the image goes. While mRebuild is unset and the scene
 * exists, the old tree is handed back untouched.
 */
#include "LayoutBgItem.h"

#include "ProjectData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/TreeItem.h"
#include "TintedTextureCache.h"

#include <QDebug>
#include <QSGRectangleNode>

#include <cmath>

namespace {

const char *const kSource = "cpp/quick/LayoutBgItem";
const int kTimerInterval = 100;

// The background's root: it owns the image's texture and frees it after its children.
class BackgroundNode : public QSGNode
{
public:
    // The body runs before the members are destroyed, so the image nodes go while their textures
    // still exist. Left to the base class destructor, which runs last, the order would be
    // reversed.
    ~BackgroundNode() override { QuickItem::removeAllChildNodes(this); }
    TintedTextureCache textures;
};

} // namespace

LayoutBgItem::LayoutBgItem(QQuickItem *parent)
    : ScaledQuickItem(parent)
    , mPaintReport(kTimerInterval)
{
    if (ProjectData *project = ProjectData::instance()) {
        connect(project, &ProjectData::flipScreenWidthChanged, this, &LayoutBgItem::onBackgroundChanged);
        connect(project, &ProjectData::flipScreenHeightChanged, this, &LayoutBgItem::onBackgroundChanged);
    }
    connect(&mPaintReport, &PaintReport::reported, this, &LayoutBgItem::paintNodeUpdated);
}

LayoutBgItem::~LayoutBgItem()
{
    qDebug() << kSource << "LayoutBgItem::~LayoutBgItem" << __LINE__;
    for (const QMetaObject::Connection &connection : qAsConst(mSceneConnections))
        disconnect(connection);
}

void LayoutBgItem::setSceneId(int id)
{
    if (id == mSceneId)
        return;
    // Without this, changes to the scene shown before would go on rebuilding this item.
    for (const QMetaObject::Connection &connection : qAsConst(mSceneConnections))
        disconnect(connection);
    mSceneConnections.clear();
    mSceneId = id;
    emit sceneIdChanged();
    if (SceneData *data = scene()) {
        mSceneConnections << connect(data, &SceneData::bgColorChanged, this, &LayoutBgItem::onBackgroundChanged)
                          << connect(data, &SceneData::bgImageChanged, this, &LayoutBgItem::onBackgroundChanged);
    }
    // Runs for an id without a scene too, so that the next paint drops the former scene's drawing.
    onBackgroundChanged();
}

void LayoutBgItem::refresh()
{
    // update() alone would not be enough: the paint would find the old root and return it
    // unchanged.
    mRebuild = true;
    updateImplicitSize();
    update();
}

void LayoutBgItem::onBackgroundChanged()
{
    mPaintReport.changed();
    refresh();
}

SceneData *LayoutBgItem::scene() const
{
    ProjectData *project = ProjectData::instance();
    return project && mSceneId >= 0 ? project->collection<SceneData>().getData(mSceneId) : nullptr;
}

QSizeF LayoutBgItem::area() const
{
    ProjectData *project = ProjectData::instance();
    const SceneData *data = scene();
    if (!project || !data)
        return QSizeF();
    return QSizeF(qreal(project->getScreenWidth()) * data->horzScreenCount(),
                  qreal(project->getScreenHeight()) * data->vertScreenCount());
}

void LayoutBgItem::updateImplicitSize()
{
    const QSizeF size = area();
    // With no scene or an empty area the item keeps its previous implicit size.
    if (!size.isEmpty())
        setImplicitSize(size.width() * scaling(), size.height() * scaling());
}

QList<QPair<QRectF, QRectF>> LayoutBgItem::pieces(int placement, const QSizeF &area, const QSize &image)
{
    const double W = area.width(), H = area.height(), tw = image.width(), th = image.height();
    const QRectF whole(0, 0, tw, th);
    // Has to precede the placements: a zero image width or height would be a divisor below, and
    // would keep the tiling loops from advancing.
    if (image.isEmpty() || area.isEmpty())
        return {};
    switch (placement) {
    case PlacementCenter:
        // Integer division keeps the image on whole dots: 7 spare dots put it at 3. An image
        // larger than the area gets a negative start and overhangs on both sides.
        return { { QRectF(int(W - tw) / 2, int(H - th) / 2, tw, th), whole } };
    case PlacementMagnify:
        return { { QRectF(0, 0, W, H), whole } };
    case PlacementKeepRatio:
        // Compares the proportions without dividing. A 200 x 100 image in a 640 x 480 area gives
        // 96000 > 64000, so it takes the full width, becomes 320 high and starts at y 80.
        if (tw * H > th * W) {
            const double e = W / tw * th;
            return { { QRectF(0, (H - e) * 0.5, W, e), whole } };
        } else {
            const double e = H / th * tw;
            return { { QRectF((W - e) * 0.5, 0, e, H), whole } };
        }
    case PlacementTiling: {
        // Repeats from the top-left corner; the last row and column show what fits.
        QList<QPair<QRectF, QRectF>> list;
        for (double y = 0; y < H; y += th) {
            for (double x = 0; x < W; x += tw) {
                // Target and source are cut alike, so the edge pieces are not squeezed: 40-wide
                // tiles in an area 100 wide start at 0, 40 and 80, and the last is 20 wide in
                // both.
                const double w = qMin(tw, W - x), h = qMin(th, H - y);
                list.append({ QRectF(x, y, w, h), QRectF(0, 0, w, h) });
            }
        }
        return list;
    }
    default:
        qWarning() << kSource << "LayoutBgItem::pieces" << __LINE__ << "bad bgImagePlacement" << placement;
        return {};
    }
}

QSGNode *LayoutBgItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *root = static_cast<BackgroundNode *>(oldNode);
    const SceneData *data = scene();
    // Without a scene the tree is replaced at every paint by a root with no children, which draws
    // nothing.
    if (mRebuild || !data) {
        delete root;
        root = nullptr;
        mRebuild = false;
    }
    if (!root) {
        root = new BackgroundNode;
        if (data) {
            const QSizeF size = area();
            const QColor colour(data->getValue("bgColorR").toInt(), data->getValue("bgColorG").toInt(),
                                data->getValue("bgColorB").toInt());
            // Added first because siblings are drawn in order, and the image has to cover the
            // colour.
            root->appendChildNode(nodeFactory().rectangleNode(QRectF(QPointF(), size), colour));
            ProjectData *project = ProjectData::instance();
            const int imageId = data->getValue("bgImageId").toInt();
            const ImageData *record = project && data->getValue("setBgImageFlag").toBool() && imageId >= 0
                                              ? project->collection<ImageData>().getData(imageId)
                                              : nullptr;
            const QImage image = record ? record->image() : QImage();
            const QColor white(255, 255, 255, 255);
            // When no texture comes back, the colour alone is shown. All pieces share the one
            // texture, which the root owns.
            if (QSGTexture *texture = root->textures.texture(nodeFactory(), imageId, image, white)) {
                for (const auto &piece : pieces(data->getValue("bgImagePlacement").toInt(), size, image.size()))
                    root->appendChildNode(nodeFactory().tintedImageNode(texture, piece.first, piece.second, white));
            }
        }
    }
    // Reached on every pass, including those that reuse the old tree.
    mPaintReport.painted();
    return root;
}
