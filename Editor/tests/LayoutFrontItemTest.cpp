#include "FakeNodeFactory.h"
#include "SceneCanvasFixture.h"
#include "SignalCounter.h"
#include "WaitFor.h"
#include "ProjectData/TileGrid.h"
#include "quick/ActionGraphPicture.h"
#include "quick/Gui.h"
#include "quick/LayoutFrontItem.h"
#include "quick/ScenePartShapes.h"
#include "quick/ScenePicture.h"

#include <algorithm>
#include <memory>

namespace {

class DrawnFrontItem : public LayoutFrontItem
{
public:
    using LayoutFrontItem::updatePaintNode;
    using LayoutFrontItem::updatePolish;
};

// The front overlay over the fixture's scene of 2 × 2 screens of 64 dots (8 × 8 cells of 16),
// with object 12 for an object's layout, the scene's parts hidden so that only the overlay's own drawing shows; the drawing read as data.
class LayoutFrontItemTest : public ScenePartFixture
{
protected:
    void SetUp() override
    {
        ScenePartFixture::SetUp();
        for (ScenePartData *part : scene->scenePartList.items)
            part->visible = false;
        front.setSceneId(kScene);
        front.setNodeFactory(factory);
    }

    static QList<QRectF> rectsOf(const ActionGraphPicture &picture, const QColor &colour)
    {
        QList<QRectF> rects;
        for (const ActionGraphPicture::Rect &r : picture.rects()) {
            if (r.color == colour)
                rects.append(r.rect);
        }
        return rects;
    }
    static QList<ActionGraphPicture::Image> imagesOf(const ActionGraphPicture &picture, const QString &prefix)
    {
        QList<ActionGraphPicture::Image> images;
        for (const ActionGraphPicture::Image &image : picture.images()) {
            if (image.key.startsWith(prefix))
                images.append(image);
        }
        return images;
    }
    static QRectF united(const QList<QRectF> &rects)
    {
        QRectF all;
        for (const QRectF &r : rects)
            all = all.united(r);
        return all;
    }
    // The scene's set, as the page's edit layer writes it over the scene's 8 × 8 cells.
    void selectCells(const QVariantList &rects) { scene->setBoundingList(TileGrid::boundingIndexes(rects, 8, 8)); }
    static QVariant cells(int x0, int y0, int x1, int y1) { return QVariant(QVariantList { x0, y0, x1, y1 }); }

    const QColor grid { 65, 105, 225, 128 };
    const QColor red { 255, 0, 0, 255 };
    std::shared_ptr<FakeNodeFactory> factory = std::make_shared<FakeNodeFactory>();
    DrawnFrontItem front;
};

} // namespace

// Every border is one run of dashes, 8 dots on and 6 off, from the scene's edge to its other
// edge: a screen of 64 dots ends inside a gap, and the next screen goes on with that gap.
TEST_F(LayoutFrontItemTest, theBorderDashesRunOnUnbrokenFromScreenToScreen)
{
    front.setHorzMargin(24);
    front.setVertMargin(24);
    const QList<ActionGraphPicture::Image> borders = imagesOf(front.picture(), "dash");
    ASSERT_EQ(borders.size(), 12);
    for (const bool horizontal : { true, false }) {
        SCOPED_TRACE(horizontal ? "the top border" : "the left border");
        QVector<bool> dashes(128);
        for (const ActionGraphPicture::Image &border : borders) {
            const QPointF at = border.rect.topLeft() - QPointF(24, 24);
            if ((horizontal ? at.y() : at.x()) != 0 || (border.rect.width() > 1) != horizontal)
                continue;
            for (int i = 0; i < 64; i++) {
                const QColor dot = horizontal ? border.image.pixelColor(i, 0) : border.image.pixelColor(0, i);
                dashes[static_cast<int>(horizontal ? at.x() : at.y()) + i] = dot.alpha() > 0;
            }
        }
        for (int i = 0; i < 128; i++)
            EXPECT_EQ(dashes[i], i % 14 < 8) << "dot " << i;
    }
}

// A new overlay is 16 dots square; from the first scene it shows on, it is that scene's size
// with its margins.
TEST_F(LayoutFrontItemTest, aNewOverlayIsSixteenSquareUntilItShowsAScene)
{
    LayoutFrontItem fresh;
    EXPECT_EQ(fresh.implicitWidth(), 16);
    EXPECT_EQ(fresh.implicitHeight(), 16);
    fresh.setSceneId(kScene);
    EXPECT_EQ(fresh.implicitWidth(), 128);
    EXPECT_EQ(fresh.implicitHeight(), 128);
}

// The grid starts at the item's corner, margins included, and its lines stay one pixel wide; the
// dashed borders run along every screen's edges inside the margins.
TEST_F(LayoutFrontItemTest, theGridAndTheScreenBordersCoverTheSceneAndItsMargins)
{
    front.setHorzMargin(24);
    front.setVertMargin(24);
    front.setScaling(2);
    EXPECT_EQ(front.implicitWidth(), 128 + 48);
    EXPECT_EQ(front.implicitHeight(), 128 + 48);
    ActionGraphPicture picture = front.picture();
    const QList<QRectF> lines = rectsOf(picture, grid);
    // 8 cells and one in each margin, both ends: 11 lines each way.
    ASSERT_EQ(lines.size(), 22);
    EXPECT_EQ(lines[0], QRectF(0, 0, 176, 0.5)) << "a margin of one and a half cells still starts at the corner";
    EXPECT_EQ(lines[10], QRectF(0, 160, 176, 0.5));
    EXPECT_EQ(lines[11], QRectF(0, 0, 0.5, 176));

    const QList<ActionGraphPicture::Image> borders = imagesOf(picture, "dash");
    // Three rows of two screens and three columns of two screens.
    ASSERT_EQ(borders.size(), 12);
    EXPECT_EQ(borders[0].rect, QRectF(24, 24, 64, 0.5));
    EXPECT_EQ(borders[5].rect, QRectF(88, 152, 64, 0.5));
    EXPECT_EQ(borders[6].rect, QRectF(24, 24, 0.5, 64));
    EXPECT_FALSE(borders[0].smooth) << "dashes keep their sharp ends when zoomed";
    EXPECT_EQ(borders[0].image.pixelColor(0, 0), QColor(255, 111, 0)) << "eight orange dots";
    EXPECT_EQ(borders[0].image.pixelColor(7, 0), QColor(255, 111, 0));
    EXPECT_EQ(borders[0].image.pixelColor(8, 0).alpha(), 0) << "then six clear ones";
    EXPECT_EQ(borders[0].image.pixelColor(14, 0), QColor(255, 111, 0));

    front.setGridVisible(false);
    front.setScreenBorderVisible(false);
    picture = front.picture();
    EXPECT_TRUE(rectsOf(picture, grid).isEmpty());
    EXPECT_TRUE(imagesOf(picture, "dash").isEmpty());
    front.setScreenBorderVisible(true);
    EXPECT_EQ(imagesOf(front.picture(), "dash")[0].image.pixelColor(0, 0), QColor(255, 111, 0))
            << "borders shown again are orange as before";

    front.setSceneId(-1);
    front.setForceGridVisible(false);
    EXPECT_TRUE(front.picture().isEmpty()) << "without a scene or an object nothing is drawn";
    front.setForceGridVisible(true);
    EXPECT_EQ(rectsOf(front.picture(), grid).size(), 0) << "the grid is still hidden";
    EXPECT_EQ(imagesOf(front.picture(), "dash").size(), 4) << "a single screen's borders";
    front.setForceGridVisible(false);
    front.setObjectId(kObject);
    selectCells({ cells(0, 0, 0, 0) });
    EXPECT_EQ(imagesOf(front.picture(), "dash").size(), 4) << "an object's layout: the borders of one screen";
    EXPECT_TRUE(imagesOf(front.picture(), "bound").isEmpty()) << "and no selected area";
}

TEST_F(LayoutFrontItemTest, theToolSelectionIsReadInGroupsOfFourAndFramedInRed)
{
    struct Case {
        QString text;
        QList<QRect> rects;
    };
    const Case cases[] = {
        { "-1,-1,-2,-2", { QRect(-2, -2, 2, 2) } },
        { "3,4,1,2", { QRect(1, 2, 3, 3) } },
        { "1,2,3", {} },
        { "", {} },
        { "1,2,3,4,5", { QRect(1, 2, 3, 3) } },
        { "x,1,2,2", { QRect(0, 1, 3, 2) } },
        { "0,0,0,0,,5,5,6,6", { QRect(0, 0, 1, 1), QRect(5, 5, 2, 2) } },
    };
    for (const Case &c : cases) {
        front.setSelection(c.text);
        EXPECT_EQ(front.selectionList(), c.rects) << c.text.toStdString();
        EXPECT_EQ(front.selectionCount(), c.rects.size());
    }

    SignalCounter changed(&front, &LayoutFrontItem::selectionCountChanged);
    front.setSelection("2,2,2,2");
    front.setSelection("2,2,2,2");
    EXPECT_EQ(changed.count(), 1) << "the same selection again changes nothing";
    // Three pixels wide on the cell's edges.
    EXPECT_EQ(united(rectsOf(front.picture(), red)), QRectF(32 - 1.5, 32 - 1.5, 19, 19));
    front.setScaling(2);
    EXPECT_EQ(united(rectsOf(front.picture(), red)), QRectF(32 - 0.75, 32 - 0.75, 17.5, 17.5)) << "at any zoom";

    front.setDrawModeVisible(true);
    front.setDrawModeVisible(false);
    EXPECT_EQ(front.selectionCount(), 0) << "the pointer left: the frames go";
}

// The outer edges of the selected cells, each one dot thick, in 4-dot white and black squares
// that move with the timer.
TEST_F(LayoutFrontItemTest, theBoundingOutlineFollowsTheOuterEdgesAndMoves)
{
    selectCells({ cells(2, 2, 2, 2) });
    QList<ActionGraphPicture::Image> edges = imagesOf(front.picture(), "bound");
    ASSERT_EQ(edges.size(), 4) << "one cell, four sides";
    EXPECT_EQ(edges[0].rect, QRectF(32, 32, 16, 1)) << "top";
    EXPECT_EQ(edges[1].rect, QRectF(32, 47, 16, 1)) << "bottom, on the cell's last row";
    EXPECT_EQ(edges[2].rect, QRectF(32, 32, 1, 16)) << "left";
    EXPECT_EQ(edges[3].rect, QRectF(47, 32, 1, 16)) << "right";
    EXPECT_EQ(edges[0].image.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(edges[0].image.pixelColor(4, 0), QColor(Qt::black));
    EXPECT_EQ(edges[1].image.pixelColor(0, 0), QColor(Qt::black)) << "a row further down the checkerboard";

    selectCells({ cells(3, 2, 2, 2) });
    EXPECT_EQ(imagesOf(front.picture(), "bound").size(), 6) << "no edge between two neighbours, corners either way";
    selectCells({ cells(0, 0, 1, 1), cells(1, 1, 2, 2) });
    EXPECT_EQ(imagesOf(front.picture(), "bound").size(), 12) << "a cell selected twice counts once";
    selectCells({ cells(-9, 0, -9, 0) });
    EXPECT_TRUE(imagesOf(front.picture(), "bound").isEmpty()) << "beyond one scene's size: no cell";

    selectCells({ cells(2, 2, 2, 2) });
    const QString before = imagesOf(front.picture(), "bound")[0].key;
    EXPECT_TRUE(waitFor([&] { return imagesOf(front.picture(), "bound")[0].key != before; }))
            << "the pattern moves with the timer";

    front.setEditProhibited(true);
    EXPECT_TRUE(imagesOf(front.picture(), "bound").isEmpty()) << "hidden while the layer takes no edits";
    front.setEditProhibited(false);
    EXPECT_EQ(imagesOf(front.picture(), "bound").size(), 4);
}

TEST_F(LayoutFrontItemTest, theBoundingOutlineIsOneDotThickAtEveryZoom)
{
    selectCells({ cells(2, 2, 2, 2) });
    for (double scaling : { 0.25, 0.5, 1.0, 2.0 }) {
        front.setScaling(scaling);
        const QList<ActionGraphPicture::Image> edges = imagesOf(front.picture(), "bound");
        ASSERT_EQ(edges.size(), 4) << scaling;
        EXPECT_EQ(edges[0].rect, QRectF(32, 32, 16, 1)) << scaling;
        EXPECT_EQ(edges[2].rect, QRectF(32, 32, 1, 16)) << scaling;
    }
}

// Rows of any depth below the scene hold cells; a scene's width beside it is the limit.
TEST_F(LayoutFrontItemTest, theBoundingOutlineReachesEveryRowBelowTheScene)
{
    selectCells({ cells(2, 16, 2, 16), cells(-8, 500, -8, 500), cells(15, -8, 15, -8) });
    EXPECT_EQ(imagesOf(front.picture(), "bound").size(), 12);
    selectCells({ cells(2, -9, 2, -9), cells(16, 20, 16, 20), cells(-9, 20, -9, 20) });
    EXPECT_TRUE(imagesOf(front.picture(), "bound").isEmpty());
}

// While the layer takes no edits the outline is hidden, but its pattern moves on.
TEST_F(LayoutFrontItemTest, theBoundingPatternMovesWhileHidden)
{
    selectCells({ cells(2, 2, 2, 2) });
    const QString before = imagesOf(front.picture(), "bound")[0].key;
    front.setEditProhibited(true);
    EXPECT_TRUE(waitFor([&] {
        front.setEditProhibited(false);
        const bool moved = imagesOf(front.picture(), "bound")[0].key != before;
        front.setEditProhibited(true);
        return moved;
    })) << "the pattern stood still while hidden";
}

// The set's numbers are counted over the scene's grid as the edit layer, which writes them,
// counts it: when the scene grows, the overlay reads them as the layer does, refreshed or not.
TEST_F(LayoutFrontItemTest, theBoundingOutlineCountsTheScenesGridAsItsLayersDo)
{
    selectCells({ cells(2, 2, 2, 2) });
    scene->setHorzScreenCount(6);
    ASSERT_EQ(scene->boundingSet().size(), 1);
    QPoint cell;
    scene->layerList[0]->hoverTileCell(*scene->boundingSet().begin(), &cell.rx(), &cell.ry());
    // (2 + 8) + (2 + 8) × 3 × 8 read over 24 × 8 cells.
    ASSERT_EQ(cell, QPoint(10, -5));
    ASSERT_EQ(imagesOf(front.picture(), "bound").size(), 4);
    EXPECT_EQ(imagesOf(front.picture(), "bound")[0].rect, QRectF(10 * 16, -5 * 16, 16, 1))
            << "the overlay reads another cell than the layer";
    EXPECT_EQ(front.boundingList(), (QVariantList { QVariantList { 10, -5, 10, -5 } }));
    front.refresh();
    EXPECT_EQ(front.boundingList(), (QVariantList { QVariantList { 10, -5, 10, -5 } })) << "refreshed";
}

// The selection belongs to the scene: every overlay of the scene, the navigator's and the portal
// area's as well as the page's, outlines it and follows its edits, undo and redo included.
TEST_F(LayoutFrontItemTest, everyOverlayOfTheSceneOutlinesTheScenesSelection)
{
    DrawnFrontItem navigator;
    navigator.setSceneId(kScene);
    navigator.setScreenBorderVisible(true);
    SignalCounter changed(&navigator, &LayoutFrontItem::boundingListChanged);
    undoRedo.beginSequence("AddTile");
    selectCells({ cells(2, 2, 3, 2) });
    undoRedo.endSequence();
    EXPECT_GE(changed.count(), 1) << "the navigator missed the edit";
    EXPECT_EQ(imagesOf(navigator.picture(), "bound").size(), 6);
    EXPECT_EQ(imagesOf(front.picture(), "bound").size(), 6);
    EXPECT_EQ(navigator.boundingList(), (QVariantList { QVariantList { 2, 2, 3, 2 } }));

    const int before = changed.count();
    undoRedo.undo();
    EXPECT_GT(changed.count(), before) << "the navigator missed the undo";
    EXPECT_TRUE(imagesOf(navigator.picture(), "bound").isEmpty());
    EXPECT_TRUE(navigator.boundingList().isEmpty());
    undoRedo.redo();
    EXPECT_EQ(imagesOf(navigator.picture(), "bound").size(), 6) << "redo";

    navigator.setSceneId(-1);
    const int away = changed.count();
    selectCells({ cells(5, 5, 5, 5) });
    EXPECT_EQ(changed.count(), away) << "an overlay of no scene follows the old one";
    EXPECT_TRUE(navigator.boundingList().isEmpty());
}

TEST_F(LayoutFrontItemTest, theToolCursorFollowsOnlyAToolOrAProhibitedLayer)
{
    front.setDrawModeVisible(true);
    EXPECT_FALSE(front.onPositionChanged(40, 40, 0)) << "no tool: no cursor";
    EXPECT_TRUE(imagesOf(front.picture(), "cursor").isEmpty());
    front.setEditProhibited(true);
    EXPECT_TRUE(front.onPositionChanged(40, 40, 0)) << "the prohibited sign follows in every mode";
    front.setEditProhibited(false);
    front.setDrawMode(Gui::DrawModePen);
    EXPECT_TRUE(front.onPositionChanged(40, 40, 0));
    front.setDrawModeVisible(false);
    EXPECT_TRUE(imagesOf(front.picture(), "cursor").isEmpty()) << "no cursor while the pointer is away";
}

// Rectangles and sharp images on every backend; a texture is made once while its key stays.
TEST_F(LayoutFrontItemTest, thePaintBuildsPlainNodesAndKeepsItsTextures)
{
    selectCells({ cells(2, 2, 2, 2) });
    front.updatePolish();
    QSGNode *root = front.updatePaintNode(nullptr, nullptr);
    EXPECT_EQ(nodesOf<FakeRectangleNode>(root).size(), front.picture().rects().size());
    const QList<FakeImageNode *> images = nodesOf<FakeImageNode>(root);
    ASSERT_EQ(images.size(), 12 + 4) << "the borders and the outline";
    for (FakeImageNode *image : images)
        EXPECT_EQ(image->filtering(), QSGTexture::Nearest);
    EXPECT_EQ(front.updatePaintNode(root, nullptr), root) << "nothing new: the tree stays";
    const int textures = factory->textures;
    front.setSelection("1,1,1,1");
    front.updatePolish();
    root = front.updatePaintNode(root, nullptr);
    EXPECT_EQ(factory->textures, textures) << "the borders and edges keep their textures";
    delete root;
}

namespace {

// Cameras and courses on no layer: frames and handles of rectangles, lines in tiles.
class FrontPartsTest : public LayoutFrontItemTest
{
protected:
    int unlayered(int othersType, double x, double y)
    {
        const int id = create(x, y, Gui::ItemTypeSceneOthers, othersType);
        part(id)->layerIndex = -1;
        return id;
    }
    int camera(const QRect &frame)
    {
        const int id = unlayered(Gui::OthersTypeCamera, 0, 0);
        SceneCameraData &record = part(id)->others.camera;
        record.setField("x", double(frame.x()));
        record.setField("y", double(frame.y()));
        record.setField("width", double(frame.width()));
        record.setField("height", double(frame.height()));
        return id;
    }
    void addPoint(int course, int x, int y)
    {
        undoRedo.beginSequence("point");
        part(course)->others.course.insertCoursePoint(kScene, course, x, y);
        undoRedo.endSequence();
    }
    // Whether the pictures show anything at a dot of the scene.
    bool shownAt(int x, int y) const
    {
        for (const ScenePicture &picture : front.pictures()) {
            const QPoint p = picture.transform.inverted().map(QPoint(x, y));
            if (picture.image.rect().contains(p) && qAlpha(picture.image.pixel(p)) > 0)
                return true;
        }
        return false;
    }
    // The dots of a column shown between two rows.
    int shownInColumn(int x, int fromY, int toY) const
    {
        int shown = 0;
        for (int y = fromY; y <= toY; y++)
            shown += shownAt(x, y) ? 1 : 0;
        return shown;
    }
    QList<QSGTexture *> texturesOf(QSGNode *root) const
    {
        QList<QSGTexture *> textures;
        for (FakeImageNode *node : nodesOf<FakeImageNode>(root))
            textures.append(node->texture());
        return textures;
    }
};

// A scene of 40 screens of 640 dots is far wider than one picture may be: its camera and a
// course across it are drawn whole, the course in tiles that only cover where its line runs.
TEST_F(FrontPartsTest, camerasAndCoursesAcrossTheWidestScenesAreDrawnInBoundedTiles)
{
    project.setScreenWidthHeight(640, 480);
    scene->setHorzScreenCount(40);
    scene->setVertScreenCount(8);
    const int wide = 40 * 640, high = 8 * 480;
    camera(QRect(0, 0, wide, 480));
    const int course = unlayered(Gui::OthersTypeLineCourse, 5, 10);
    addPoint(course, wide - 6, high - 6);
    front.refresh();

    EXPECT_EQ(united(rectsOf(front.picture(), red)), QRectF(0, 0, wide, 480)) << "the camera's whole frame";
    EXPECT_TRUE(shownAt(5, 10)) << "the course's start";
    EXPECT_TRUE(shownAt(wide - 6, high - 6)) << "the course's end";
    EXPECT_TRUE(shownAt(wide / 2, 10 + (high - 16) / 2)) << "the course's middle";
    for (const ScenePicture &picture : front.pictures()) {
        EXPECT_LE(picture.image.width(), ScenePartShapes::kTileSize);
        EXPECT_LE(picture.image.height(), ScenePartShapes::kTileSize);
    }
    // The course passes some 250 of the 200 × 30 tiles.
    EXPECT_LT(front.pictures().size(), 500) << "only the tiles the line shows on";
}

// A circle course as large as its settings allow, whose rim passes (60, 60) in the fixture's
// scene of 128 × 128 dots, is painted only over the scene and the screen round it; more of it is
// painted as the scene, the screen or the margins grow.
TEST_F(FrontPartsTest, aHugeCourseIsPaintedOnlyWhereTheItemCanShowIt)
{
    const int course = unlayered(Gui::OthersTypeCircleCourse, 0, 0);
    SceneCourseData &circle = part(course)->others.course;
    circle.setField("x", 60.0 - 999999);
    circle.setField("y", 60.0);
    circle.setField("radiusX", 999999.0);
    circle.setField("radiusY", 999999.0);
    front.refresh();
    // The rim runs down the scene's column of tiles, over the shown rows -64 to 191.
    EXPECT_LE(front.pictures().size(), 3) << "only tiles over the shown area";
    // The dots of a row shown, between the columns given.
    const auto shownInRow = [this](int y, int fromX = -64, int toX = 191) {
        int shown = 0;
        for (int x = fromX; x <= toX; x++)
            shown += shownAt(x, y) ? 1 : 0;
        return shown;
    };
    EXPECT_EQ(shownInRow(60, 58, 62), 1) << "where the rim crosses the scene";
    EXPECT_GT(shownInRow(-60), 0) << "in the margin above";
    EXPECT_EQ(shownInRow(300), 0) << "beyond what the item shows";

    scene->setVertScreenCount(4);
    front.refresh();
    EXPECT_GT(shownInRow(300), 0) << "a taller scene shows more of the rim";
    EXPECT_EQ(shownInRow(400), 0);

    project.setScreenWidthHeight(64, 128);
    EXPECT_GT(shownInRow(400), 0) << "taller screens show more of it without a refresh";
    EXPECT_EQ(shownInRow(800), 0);
    front.setVertMargin(800);
    EXPECT_GT(shownInRow(800), 0) << "so do wider margins";
}

// Editing one course paints that course again; an unchanged camera and course keep their textures.
TEST_F(FrontPartsTest, anEditedCourseLeavesTheTexturesOfWhatDidNotChange)
{
    const int cameraId = camera(QRect(10, 20, 40, 30));
    const int course = unlayered(Gui::OthersTypeLineCourse, 5, 10);
    addPoint(course, 60, 60);
    const int other = unlayered(Gui::OthersTypeLineCourse, 5, 80);
    addPoint(other, 60, 100);
    front.refresh();
    front.updatePolish();
    QSGNode *root = front.updatePaintNode(nullptr, nullptr);
    const QList<QSGTexture *> before = texturesOf(root);
    const int made = factory->textures;

    part(course)->others.course.setField("x", 8.0);
    front.updateItemList({ course });
    front.updatePolish();
    root = front.updatePaintNode(root, nullptr);
    EXPECT_EQ(factory->textures - made, 1) << "only the edited course's line is uploaded";
    EXPECT_EQ(front.pictures().size(), 3) << "the icon and the courses' lines";
    int kept = 0;
    for (QSGTexture *texture : texturesOf(root))
        kept += before.contains(texture) ? 1 : 0;
    EXPECT_EQ(kept, texturesOf(root).size() - 1) << "the camera, the other course and the borders keep theirs";

    front.updateItemList({ cameraId, course });
    front.updatePolish();
    root = front.updatePaintNode(root, nullptr);
    EXPECT_EQ(factory->textures - made, 2) << "the camera's icon is one texture; the course's line again";
    delete root;
}

// The lines and the icon keep their dots sharp when zoomed in; zoomed out, lines grow as many
// dots thick as make one screen pixel, and the handles' rims stay one pixel at every zoom.
TEST_F(FrontPartsTest, linesStaySharpAndOnePixelThickAtEveryZoom)
{
    // Screens of 160 dots: the course lies inside the scene.
    project.setScreenWidthHeight(64, 160);
    camera(QRect(10, 20, 320, 240));
    const int course = unlayered(Gui::OthersTypeLineCourse, 50, 300);
    addPoint(course, 150, 300);
    front.refresh();
    front.updatePolish();
    QSGNode *root = front.updatePaintNode(nullptr, nullptr);
    ASSERT_EQ(nodesOf<FakeImageNode>(root).size(), 12 + 1 + 2) << "the borders, the icon and the line's tiles";
    for (FakeImageNode *image : nodesOf<FakeImageNode>(root))
        EXPECT_EQ(image->filtering(), QSGTexture::Nearest);
    delete root;

    const struct {
        double scaling;
        int dots;
    } zooms[] = { { 4, 1 }, { 1, 1 }, { 0.5, 2 }, { 0.3, 4 }, { 0.25, 4 } };
    for (const auto &zoom : zooms) {
        front.setScaling(zoom.scaling);
        EXPECT_EQ(shownInColumn(100, 290, 310), zoom.dots) << "the course's line at " << zoom.scaling;
        const QList<QRectF> frame = rectsOf(front.picture(), red);
        ASSERT_EQ(frame.size(), 4);
        EXPECT_EQ(united(frame), QRectF(10, 20, 320, 240));
        EXPECT_DOUBLE_EQ(frame[0].height(), std::max(1.0, 1 / zoom.scaling)) << "the frame at " << zoom.scaling;
    }

    front.setScaling(1);
    int gaps = 0;
    for (int x = 50; x <= 150; x++)
        gaps += shownAt(x, 300) ? 0 : 1;
    EXPECT_EQ(gaps, 0) << "the line runs on across the tiles' seam at 128";

    front.setScaling(4);
    const QRectF square(48, 298, 4, 4);
    EXPECT_TRUE(rectsOf(front.picture(), QColor(255, 255, 0)).contains(square)) << "the course point's handle";
    const QList<QRectF> rim = rectsOf(front.picture(), QColor(0, 0, 0));
    ASSERT_EQ(rim.size(), 8) << "a rim on each point";
    EXPECT_EQ(united(rim.mid(0, 4)), square);
    EXPECT_DOUBLE_EQ(rim[0].height(), 0.25) << "one screen pixel";
    part(course)->visible = false;
    front.updateItem(course);
    EXPECT_TRUE(rectsOf(front.picture(), QColor(255, 255, 0)).isEmpty()) << "a hidden course's handles go";
}

} // namespace
