#include "LayoutFrontItem.h"

#include "DeleteResourceRunnable.h"
#include "LayoutImageItem.h"
#include "ProjectData.h"
#include "ProjectData/LayerData.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/ScenePartData.h"
#include "ProjectData/TileGrid.h"
#include "ScenePartShapes.h"
#include "quick/Gui.h"
#include "tool/DataSupport.h"

#include <QSet>

#include <algorithm>
#include <memory>

namespace {

const char *const kSource = "cpp/quick/LayoutFrontItem";

const QColor kGridColor(65, 105, 225, 128);
const QColor kBorderColor(255, 111, 0, 255);
const QColor kSelectionColor(255, 0, 0, 255);

const int kDashPeriod = 14;

// Dashes of 8 dots every 14 dots along one screen's stretch of a border, the stretch beginning
// `along` dots from the border's start, so that the dashes run on unbroken from screen to screen.
QImage dashImage(int length, Qt::Orientation orientation, int along)
{
    QImage image(orientation == Qt::Horizontal ? QSize(length, 1) : QSize(1, length), QImage::Format_ARGB32);
    for (int i = 0; i < length; i++) {
        const QColor colour = (along + i) % kDashPeriod < 8 ? kBorderColor : QColor(Qt::transparent);
        image.setPixelColor(orientation == Qt::Horizontal ? QPoint(i, 0) : QPoint(0, i), colour);
    }
    return image;
}

// One edge of the bounding outline: `length` dots of a checkerboard of 4-dot white and black
// squares, from the dot `along` on, on a row or column that starts black when `acrossBlack`; both
// already moved by the pattern's phase.
QImage boundingEdgeImage(int length, Qt::Orientation orientation, int along, bool acrossBlack)
{
    QImage image(orientation == Qt::Horizontal ? QSize(length, 1) : QSize(1, length), QImage::Format_ARGB32);
    for (int i = 0; i < length; i++) {
        const bool black = (TileGrid::wrap(along + i, 8) >= 4) != acrossBlack;
        image.setPixelColor(orientation == Qt::Horizontal ? QPoint(i, 0) : QPoint(0, i), black ? Qt::black : Qt::white);
    }
    return image;
}

// The tool cursors and the camera icon, loaded once.
QImage cursorImage(const QString &name)
{
    static QHash<QString, QImage> images;
    auto it = images.find(name);
    if (it == images.end())
        it = images.insert(name, QImage(DataSupport::getIconPath(name)));
    return *it;
}

} // namespace

LayoutFrontItem::LayoutFrontItem(QQuickItem *parent)
    : ScaledQuickItem(parent)
{
    // Until a scene or an object is shown.
    setImplicitSize(16, 16);
    if (ProjectData *project = ProjectData::instance()) {
        for (auto signal : { &ProjectData::tileWidthChanged, &ProjectData::tileHeightChanged,
                             &ProjectData::flipScreenWidthChanged, &ProjectData::flipScreenHeightChanged })
            connect(project, signal, this, [this] {
                clearSelection();
                // The same cells of the bounding set lie elsewhere on the new grid.
                emit boundingListChanged();
                scheduleDrawing();
            });
    }
    mBoundingTimer.setInterval(250);
    connect(&mBoundingTimer, &QTimer::timeout, this, &LayoutFrontItem::onTimerTimeout);
    mBoundingTimer.start();
}

LayoutFrontItem::~LayoutFrontItem()
{
    qDebug() << kSource << "LayoutFrontItem::~LayoutFrontItem" << __LINE__;
    // The textures go to the render thread while there is still a window to take them.
    releaseResources();
}

// --- state

template<class T>
bool LayoutFrontItem::change(T *field, T value, void (LayoutFrontItem::*changed)())
{
    if (*field == value)
        return false;
    *field = value;
    emit(this->*changed)();
    return true;
}

void LayoutFrontItem::setSceneId(int id)
{
    if (change(&mSceneId, id, &LayoutFrontItem::sceneIdChanged))
        refresh();
}

void LayoutFrontItem::setObjectId(int id)
{
    if (change(&mObjectId, id, &LayoutFrontItem::objectIdChanged)) {
        clearSelection();
        scheduleDrawing();
    }
}

void LayoutFrontItem::setOthersVisible(bool visible)
{
    if (change(&mOthersVisible, visible, &LayoutFrontItem::othersVisibleChanged))
        refresh();
}

void LayoutFrontItem::setGridVisible(bool visible)
{
    if (change(&mGridVisible, visible, &LayoutFrontItem::gridVisibleChanged))
        scheduleDrawing();
}

void LayoutFrontItem::setScreenBorderVisible(bool visible)
{
    qDebug() << kSource << "LayoutFrontItem::setScreenBorderVisible" << __LINE__ << visible;
    if (change(&mScreenBorderVisible, visible, &LayoutFrontItem::screenBorderVisibleChanged))
        scheduleDrawing();
}

void LayoutFrontItem::setForceGridVisible(bool visible)
{
    qDebug() << kSource << "LayoutFrontItem::setForceGridVisible" << __LINE__ << visible;
    if (change(&mForceGridVisible, visible, &LayoutFrontItem::forceGridVisibleChanged))
        scheduleDrawing();
}

// The selection's cells lie elsewhere once the scene area moves.
void LayoutFrontItem::setHorzMargin(int margin)
{
    if (change(&mHorzMargin, margin, &LayoutFrontItem::horzMarginChanged)) {
        clearSelection();
        scheduleDrawing();
    }
}

void LayoutFrontItem::setVertMargin(int margin)
{
    if (change(&mVertMargin, margin, &LayoutFrontItem::vertMarginChanged)) {
        clearSelection();
        scheduleDrawing();
    }
}

void LayoutFrontItem::setDrawMode(int mode)
{
    qDebug() << kSource << "LayoutFrontItem::setDrawMode" << __LINE__ << mode << mDrawMode;
    if (change(&mDrawMode, mode, &LayoutFrontItem::drawModeChanged))
        scheduleDrawing();
}

void LayoutFrontItem::setDrawModeVisible(bool visible)
{
    if (!change(&mDrawModeVisible, visible, &LayoutFrontItem::drawModeVisibleChanged))
        return;
    if (!visible)
        setSelection(QString());
    scheduleDrawing();
}

void LayoutFrontItem::setEditProhibited(bool prohibited)
{
    if (change(&mEditProhibited, prohibited, &LayoutFrontItem::editProhibitedChanged))
        scheduleDrawing();
}

QVariantList LayoutFrontItem::boundingList() const
{
    const SceneData *data = scene();
    const QSize grid = boundingGrid();
    return data ? LayoutImageItem::boundingRects(data->boundingSet(), grid.width(), grid.height()) : QVariantList();
}

// The set's numbers count the cells over the grid of the scene's layers, which write them.
QSize LayoutFrontItem::boundingGrid() const
{
    const SceneData *data = scene();
    const LayerData *layer = data && !data->layerList.isEmpty() ? data->layerList.first() : nullptr;
    if (layer)
        return QSize(layer->horzLayoutTileCount(), layer->vertLayoutTileCount());
    const Layout l = layout();
    return data ? QSize(l.tilesX, l.tilesY) : QSize();
}

// The scene keeps the set and tells of every change, undo and redo included.
void LayoutFrontItem::followBounding(SceneData *data)
{
    disconnect(mBoundingConnection);
    mBoundingConnection = data ? connect(data, &SceneData::boundingChanged, this, [this] {
        emit boundingListChanged();
        scheduleDrawing();
    }) : QMetaObject::Connection();
}

void LayoutFrontItem::setSelection(const QString &text)
{
    const QStringList parts = text.split(',', Qt::SkipEmptyParts);
    QList<QRect> rects;
    // Complete groups of four only; a part that is no number reads 0.
    for (int i = 0; i + 3 < parts.size(); i += 4) {
        const int x0 = parts[i].trimmed().toInt(), y0 = parts[i + 1].trimmed().toInt();
        const int x1 = parts[i + 2].trimmed().toInt(), y1 = parts[i + 3].trimmed().toInt();
        rects.append(TileGrid::cellRect(QPoint(x0, y0), QPoint(x1, y1)));
    }
    if (rects == mSelectionList)
        return;
    mSelectionList = rects;
    scheduleDrawing();
    emit selectionCountChanged();
}

void LayoutFrontItem::clearSelection()
{
    if (mSelectionList.isEmpty())
        return;
    mSelectionList.clear();
    emit selectionCountChanged();
}

bool LayoutFrontItem::onPositionChanged(int mouseX, int mouseY, int)
{
    mMouseX = mouseX;
    mMouseY = mouseY;
    if (mDrawMode < 0 && !mEditProhibited)
        return false;
    scheduleDrawing();
    return true;
}

// --- cameras and courses on no layer

SceneData *LayoutFrontItem::scene() const
{
    ProjectData *project = ProjectData::instance();
    return project && mSceneId >= 0 ? project->collection<SceneData>().getData(mSceneId) : nullptr;
}

LayoutFrontItem::Unlayered LayoutFrontItem::unlayered(int scenePartId) const
{
    SceneData *data = scene();
    const ScenePartData *part = data ? data->scenePartList.getData(scenePartId) : nullptr;
    if (!mOthersVisible || !part || !part->visible || part->layerIndex >= 0 || part->partType != Gui::PartTypeOthers)
        return {};
    Unlayered drawn;
    const int type = part->others.othersType;
    if (type == Gui::OthersTypeCamera) {
        const bool atPlayer = part->getValue("initialPlayerPosition").toBool();
        const int x = atPlayer ? 0 : static_cast<int>(part->getValue("x").toDouble());
        const int y = atPlayer ? 0 : static_cast<int>(part->getValue("y").toDouble());
        const int w = static_cast<int>(part->getValue("width").toDouble());
        const int h = static_cast<int>(part->getValue("height").toDouble());
        drawn.frame = QRect(x, y, qMax(w, 1), qMax(h, 1));
        // A missing icon keeps its place in the list and draws nothing.
        const QImage icon = cursorImage("camera.png");
        drawn.pictures.append({ icon, QTransform::fromTranslate(x, y - icon.height()) });
    } else if (type >= Gui::OthersTypeLineCourse && type <= Gui::OthersTypeCircleCourse) {
        drawn.pictures = ScenePartShapes::drawCourse(part->others.course, mLineDots, mPaintedArea);
        drawn.handles = part->others.course.scenePoints().toVector();
    }
    return drawn;
}

QVector<ScenePicture> LayoutFrontItem::pictures() const
{
    QVector<ScenePicture> all;
    for (const Unlayered &part : mDrawn)
        all << part.pictures;
    return all;
}

void LayoutFrontItem::gather()
{
    mDrawn.clear();
    if (const SceneData *data = scene()) {
        for (const ScenePartData *part : data->scenePartList.items) {
            const auto it = part ? mParts.constFind(part->getId()) : mParts.constEnd();
            if (it != mParts.constEnd())
                mDrawn.append(*it);
        }
    }
    scheduleDrawing();
}

// The item's own area and what any view of the scene shows round it.
QRectF LayoutFrontItem::shownArea(const Layout &l) const
{
    const QRectF own(-mHorzMargin, -mVertMargin, l.sceneW + 2 * mHorzMargin, l.sceneH + 2 * mVertMargin);
    return own.united(ScenePartShapes::shownArea(QSize(l.sceneW, l.sceneH), QSize(l.screenW, l.screenH)));
}

void LayoutFrontItem::paintParts()
{
    mPaintedArea = shownArea(layout());
    mParts.clear();
    if (const SceneData *data = scene()) {
        for (const ScenePartData *part : data->scenePartList.items) {
            if (part)
                mParts.insert(part->getId(), unlayered(part->getId()));
        }
    }
    gather();
}

void LayoutFrontItem::scalingUpdated()
{
    const int dots = ScenePartShapes::lineDotsAt(scaling());
    if (dots != mLineDots) {
        mLineDots = dots;
        paintParts();
    }
    scheduleDrawing();
}

void LayoutFrontItem::refresh()
{
    followBounding(scene());
    emit boundingListChanged();
    clearSelection();
    paintParts();
}

void LayoutFrontItem::updateItem(int scenePartId)
{
    updateItemList({ scenePartId });
}

void LayoutFrontItem::updateItemList(const QList<int> &scenePartIds)
{
    if (!scene())
        return;
    for (int id : scenePartIds)
        mParts.insert(id, unlayered(id));
    gather();
}

// --- drawing

LayoutFrontItem::Layout LayoutFrontItem::layout() const
{
    Layout l;
    ProjectData *project = ProjectData::instance();
    const SceneData *data = scene();
    const bool object = project && mObjectId >= 0 && project->collection<ObjectData>().getData(mObjectId);
    l.shown = project && (data || object || mForceGridVisible);
    if (!l.shown)
        return l;
    l.tileW = qMax(1, project->getTileWidth());
    l.tileH = qMax(1, project->getTileHeight());
    l.screenW = qMax(1, project->getScreenWidth());
    l.screenH = qMax(1, project->getScreenHeight());
    if (data) {
        l.horzCount = qMax(1, data->horzScreenCount());
        l.vertCount = qMax(1, data->vertScreenCount());
    }
    l.sceneW = l.horzCount * l.screenW;
    l.sceneH = l.vertCount * l.screenH;
    l.tilesX = TileGrid::cellCount(l.horzCount, l.screenW, l.tileW);
    l.tilesY = TileGrid::cellCount(l.vertCount, l.screenH, l.tileH);
    return l;
}

ActionGraphPicture LayoutFrontItem::picture() const
{
    ActionGraphPicture picture;
    const Layout l = layout();
    if (!l.shown)
        return picture;
    addGrid(&picture, l);
    addScreenBorders(&picture, l);
    // Cameras and courses are placed in scene dots; the scene area starts after the margins.
    for (const Unlayered &part : mDrawn)
        addUnlayered(&picture, part);
    addSelection(&picture, l);
    addBoundingOutline(&picture, l);
    addCursor(&picture);
    return picture;
}

// In the order of the nodes of a part: the camera's frame on its first and last dots, its icon
// or the course's line, and a 4 x 4 dot yellow square on each course point. Lines are one dot
// thick, and no thinner than one screen pixel; the squares' black rims one pixel.
void LayoutFrontItem::addUnlayered(ActionGraphPicture *picture, const Unlayered &part) const
{
    const QPointF margins(mHorzMargin, mVertMargin);
    const double pixel = 1 / scaling();
    if (!part.frame.isNull())
        picture->addOutline(QRectF(part.frame).translated(margins), std::max(1.0, pixel), QColor(255, 0, 0, 255));
    for (const ScenePicture &shown : part.pictures) {
        const QRectF rect = shown.transform.mapRect(QRectF(QPointF(), QSizeF(shown.image.size())));
        // Named by the image itself, so that an unchanged picture keeps its texture.
        picture->addSharpImage(QStringLiteral("part:") + QString::number(shown.image.cacheKey()), shown.image,
                               rect.translated(margins));
    }
    for (const QPointF &at : part.handles) {
        const QRectF square(at.x() - 2, at.y() - 2, 4, 4);
        picture->addRect(square.translated(margins), QColor(255, 255, 0, 255));
        picture->addOutline(square.translated(margins), pixel, QColor(0, 0, 0, 255));
    }
}

// Lines from the item's top-left corner on, margins included, one screen pixel wide.
void LayoutFrontItem::addGrid(ActionGraphPicture *picture, const Layout &l) const
{
    if (!mGridVisible)
        return;
    const double line = 1 / scaling();
    const int width = l.sceneW + 2 * mHorzMargin, height = l.sceneH + 2 * mVertMargin;
    for (int i = 0; i <= l.tilesY + 2 * (mVertMargin / l.tileH); i++)
        picture->addRect(QRectF(0, i * l.tileH, width, line), kGridColor);
    for (int i = 0; i <= l.tilesX + 2 * (mHorzMargin / l.tileW); i++)
        picture->addRect(QRectF(i * l.tileW, 0, line, height), kGridColor);
}

// A dashed line along every screen's edges, each line one dash pattern across the scene, drawn
// a screen at a time; screens that start at the same place in the pattern share their dashes.
void LayoutFrontItem::addScreenBorders(ActionGraphPicture *picture, const Layout &l) const
{
    if (!mScreenBorderVisible)
        return;
    const double line = 1 / scaling();
    QHash<QString, QImage> made;
    const auto dashes = [&made](int length, Qt::Orientation orientation, int at, QString *key) {
        const int along = at % kDashPeriod;
        *key = QString(orientation == Qt::Horizontal ? "dashH:%1:%2" : "dashV:%1:%2").arg(length).arg(along);
        auto it = made.find(*key);
        if (it == made.end())
            it = made.insert(*key, dashImage(length, orientation, along));
        return *it;
    };
    QString key;
    for (int column = 0; column < l.horzCount; column++) {
        const QImage image = dashes(l.screenW, Qt::Horizontal, column * l.screenW, &key);
        for (int row = 0; row <= l.vertCount; row++)
            picture->addSharpImage(key, image, QRectF(mHorzMargin + column * l.screenW,
                                                      mVertMargin + row * l.screenH, l.screenW, line));
    }
    for (int row = 0; row < l.vertCount; row++) {
        const QImage image = dashes(l.screenH, Qt::Vertical, row * l.screenH, &key);
        for (int column = 0; column <= l.horzCount; column++)
            picture->addSharpImage(key, image, QRectF(mHorzMargin + column * l.screenW,
                                                      mVertMargin + row * l.screenH, line, l.screenH));
    }
}

// Red frames three screen pixels wide on the edges of the tool's tile rectangles.
void LayoutFrontItem::addSelection(ActionGraphPicture *picture, const Layout &l) const
{
    const double line = 3 / scaling();
    for (const QRect &r : mSelectionList) {
        const QRectF frame(mHorzMargin + r.x() * l.tileW, mVertMargin + r.y() * l.tileH, r.width() * l.tileW,
                           r.height() * l.tileH);
        picture->addOutline(frame.adjusted(-line / 2, -line / 2, line / 2, line / 2), line, kSelectionColor);
    }
}

bool LayoutFrontItem::boundingShown() const
{
    const SceneData *data = scene();
    return data && !data->boundingSet().isEmpty() && !mEditProhibited;
}

// The outer edges of the selected cells, one dot thick at every zoom, in a pattern of white and
// black squares that moves one dot with every timer step.
void LayoutFrontItem::addBoundingOutline(ActionGraphPicture *picture, const Layout &l) const
{
    if (!boundingShown())
        return;
    const QSet<int> &cells = scene()->boundingSet();
    QList<int> indexes = cells.values();
    // A steady order for the edges the frames draw.
    std::sort(indexes.begin(), indexes.end());
    const QSize grid = boundingGrid();
    const auto selected = [&](const QPoint &cell) {
        const int index = TileGrid::boundingIndex(cell, grid.width(), grid.height());
        return index >= 0 && cells.contains(index);
    };
    const double thick = 1;
    const int p = mBoundingPhase;
    const auto horizontal = [&](int left, int y) {
        const int along = TileGrid::wrap(left + p, 8);
        const bool black = TileGrid::wrap(y + p, 8) >= 4;
        picture->addSharpImage(QString("boundH:%1:%2:%3").arg(l.tileW).arg(along).arg(black),
                               boundingEdgeImage(l.tileW, Qt::Horizontal, along, black), QRectF(left, y, l.tileW, thick));
    };
    const auto vertical = [&](int x, int top) {
        const int along = TileGrid::wrap(top + p, 8);
        const bool black = TileGrid::wrap(x + p, 8) >= 4;
        picture->addSharpImage(QString("boundV:%1:%2:%3").arg(l.tileH).arg(along).arg(black),
                               boundingEdgeImage(l.tileH, Qt::Vertical, along, black), QRectF(x, top, thick, l.tileH));
    };
    for (int index : indexes) {
        const QPoint cell = TileGrid::floatingCell(index, grid.width(), grid.height());
        const int left = mHorzMargin + cell.x() * l.tileW, top = mVertMargin + cell.y() * l.tileH;
        if (!selected(cell + QPoint(0, -1)))
            horizontal(left, top);
        if (!selected(cell + QPoint(0, 1)))
            horizontal(left, top + l.tileH - 1);
        if (!selected(cell + QPoint(-1, 0)))
            vertical(left, top);
        if (!selected(cell + QPoint(1, 0)))
            vertical(left + l.tileW - 1, top);
    }
}

// The tool's icon 16 screen pixels right of and above the pointer, at its own pixel size.
void LayoutFrontItem::addCursor(ActionGraphPicture *picture) const
{
    if (!mDrawModeVisible || (mDrawMode < 0 && !mEditProhibited))
        return;
    static const QHash<int, QString> names {
        { Gui::DrawModePen, "hover/tileset/hover_pen.png" },
        { Gui::DrawModeRectangle, "hover/tileset/hover_rectangle_pen.png" },
        { Gui::DrawModeBounding, "hover/tileset/hover_bounding.png" },
        { Gui::DrawModeEraser, "hover/tileset/hover_eraser.png" },
        { Gui::DrawModeBucket, "hover/tileset/hover_bucket.png" },
    };
    const QString name = mEditProhibited ? QString("hover/edit_prohibited.png") : names.value(mDrawMode);
    if (name.isEmpty())
        return;
    const QImage image = cursorImage(name);
    const double s = scaling();
    picture->addSharpImage("cursor:" + name, image, QRectF((mMouseX + 16) / s, (mMouseY - 16) / s,
                                                           image.width() / s, image.height() / s));
}

// The pattern moves on while a layer that takes no edits hides it.
void LayoutFrontItem::onTimerTimeout()
{
    const SceneData *data = scene();
    if (!data || data->boundingSet().isEmpty())
        return;
    mBoundingPhase = (mBoundingPhase + 1) % 16;
    scheduleDrawing();
}

void LayoutFrontItem::scheduleDrawing()
{
    const Layout l = layout();
    if (l.shown)
        setImplicitSize(l.sceneW + 2 * mHorzMargin, l.sceneH + 2 * mVertMargin);
    // Another size of scene, screen or margin shows other stretches of the lines: they were
    // painted only where they showed.
    if (shownArea(l) != mPaintedArea) {
        paintParts();
        return;
    }
    polish();
    update();
}

void LayoutFrontItem::updatePolish()
{
    mPicture = picture();
    mPictureChanged = true;
}

QSGNode *LayoutFrontItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (oldNode && !mPictureChanged)
        return oldNode;
    mPictureChanged = false;
    return mNodes.update(oldNode, mPicture, nodeFactory());
}

void LayoutFrontItem::releaseResources()
{
    const QList<QSGTexture *> textures = mNodes.takeTextures();
    if (!textures.isEmpty())
        disposeResources(std::make_unique<DeleteResourceRunnable>(textures));
}
