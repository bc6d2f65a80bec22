#include "../SceneCanvasFixture.h"
#include "WindowFrame.h"
#include "quick/LayoutImageItem.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTimer>

#include <memory>

namespace {

// The fixture scene's two layers stacked as the page stacks them (layer 1 under layer 0) in a
// window of their own on black.
class SceneCanvasDrawingTest : public SceneCanvasFixture
{
protected:
    void SetUp() override
    {
        SceneCanvasFixture::SetUp();
        window.resize(64, 32);
        window.setColor(Qt::black);
        for (int index : { 1, 0 }) {
            auto *item = new LayoutImageItem(window.contentItem());
            item->setSceneId(kScene);
            item->setLayerIndex(index);
            items[index] = item;
        }
    }

    QImage frame()
    {
        return drawnFrame(window, [this] {
            for (LayoutImageItem *item : items)
                item->update();
        });
    }

    QColor pixel(const QImage &picture, int x, int y) { return QColor(picture.pixel(x, y)); }

    QQuickWindow window;
    LayoutImageItem *items[2] = { nullptr, nullptr };
};

} // namespace

TEST_F(SceneCanvasDrawingTest, LayerZeroDrawsOverLayerOneAndAnInvisibleTintDrawsNothing)
{
    tileset->setTileValue(0, 0, "a", 0);
    items[1]->drawTile(0, 0, kTileset, QRect(1, 0, 2, 1), 0, 0);
    items[0]->drawTile(0, 0, kTileset, QRect(2, 0, 1, 1), 0, 0);
    items[0]->drawTile(1, 0, kTileset, QRect(0, 0, 1, 1), 1, 0);
    const QImage picture = frame();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(pixel(picture, 8, 8), QColor(Qt::blue)) << "layer 0 is the front-most";
    EXPECT_EQ(pixel(picture, 24, 8), QColor(Qt::blue)) << "a tile tinted with alpha 0 leaves layer 1's tile";
    EXPECT_EQ(pixel(picture, 40, 8), QColor(Qt::black)) << "an empty cell draws nothing";
}

TEST_F(SceneCanvasDrawingTest, HiddenWallsAndAnErasedCellRepaint)
{
    tileset->setWallSetting(2, 0, 1, false);
    items[0]->drawTile(0, 0, kTileset, QRect(2, 0, 1, 1), 0, 0);
    EXPECT_EQ(pixel(frame(), 8, 2), QColor(Qt::red)) << "the top wall line an eighth down";
    items[0]->setWallVisible(false);
    EXPECT_EQ(pixel(frame(), 8, 2), QColor(Qt::blue));
    items[0]->deleteTile(0, 0);
    items[0]->updateTile(0, 0);
    EXPECT_EQ(pixel(frame(), 8, 8), QColor(Qt::black));
}

// A tinted tile's drawing leaves the blending of what comes after it alone: a white text drawn
// over the canvas still shows white.
TEST_F(SceneCanvasDrawingTest, ATextDrawnAfterATintedTileKeepsItsPixels)
{
    tileset->setTileValue(1, 0, "a", 128);
    items[0]->drawTile(0, 0, kTileset, QRect(1, 0, 1, 1), 0, 0);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.15\nRectangle { x: 32; width: 32; height: 32; color: 'black';"
                      " Text { anchors.fill: parent; text: '\\u2588'; color: 'white'; font.pixelSize: 28 } }",
                      QUrl());
    std::unique_ptr<QObject> text(component.create());
    auto *item = qobject_cast<QQuickItem *>(text.get());
    ASSERT_TRUE(item) << component.errorString().toStdString();
    item->setParentItem(window.contentItem());
    const QImage picture = frame();
    ASSERT_FALSE(picture.isNull());
    const QColor tinted = pixel(picture, 8, 8);
    EXPECT_GT(tinted.red(), 64) << "the tinted red tile shows";
    EXPECT_LT(tinted.red(), 192) << "at half strength";
    int white = 0;
    for (int y = 0; y < 32; y++) {
        for (int x = 32; x < 64; x++)
            white += pixel(picture, x, y) == QColor(Qt::white) ? 1 : 0;
    }
    EXPECT_GT(white, 40) << "the text after the tinted tile lost its pixels";
}

// A tile painted after the layer was first drawn shows where the item lies in the window, as the
// canvas of the scene page lies right of and below its panels.
TEST_F(SceneCanvasDrawingTest, ATilePaintedLaterShowsAtTheItemsPlace)
{
    window.resize(96, 64);
    items[0]->setPosition(QPointF(32, 16));
    items[0]->drawTile(1, 0, kTileset, QRect(2, 0, 1, 1), 1, 0);
    ASSERT_EQ(pixel(frame(), 32 + 24, 16 + 8), QColor(Qt::blue));
    items[0]->drawTile(0, 0, kTileset, QRect(1, 0, 1, 1), 0, 0);
    items[0]->updateTile(0, 0);
    const QImage picture = frame();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(pixel(picture, 32 + 8, 16 + 8), QColor(Qt::red)) << "the new tile on its cell";
    EXPECT_EQ(pixel(picture, 8, 8), QColor(Qt::black)) << "nothing at the window's corner";
}

// A layer edited while hidden still tells the page of its repaint once it is shown again, so the
// navigator's picture of it is refreshed.
TEST_F(SceneCanvasDrawingTest, ALayerShownAgainReportsTheRepaintItMissed)
{
    items[0]->setVisible(false);
    SignalCounter painted(items[0], &LayoutImageItem::paintNodeUpdated);
    items[0]->drawTile(0, 0, kTileset, QRect(2, 0, 1, 1), 0, 0);
    // The layer's 10 ms timer, started first, ticks before this one, before any frame is drawn.
    QTimer later;
    later.setSingleShot(true);
    SignalCounter ticked(&later, &QTimer::timeout);
    later.start(10);
    ASSERT_TRUE(waitFor([&] { return ticked.count() > 0; }));
    frame();
    items[0]->setVisible(true);
    EXPECT_EQ(pixel(frame(), 8, 8), QColor(Qt::blue));
    EXPECT_TRUE(waitFor([&] { return painted.count() > 0; })) << "the repaint was never reported";
}

#include "ProjectData/ObjectData.h"
#include "quick/Gui.h"
#include "quick/ScenePartItem.h"


namespace {

// One layer's parts on black, in a window of the scene's size.
class ScenePartDrawingTest : public ScenePartFixture
{
protected:
    void SetUp() override
    {
        ScenePartFixture::SetUp();
        window.resize(128, 128);
        window.setColor(Qt::black);
        item = new ScenePartItem(window.contentItem());
        item->setSceneId(kScene);
    }

    QImage frame()
    {
        return drawnFrame(window, [this] { item->update(); });
    }

    // Only the part made last is shown.
    void showOnly(int id)
    {
        for (ScenePartData *p : scene->scenePartList.items)
            p->visible = p->getId() == id;
    }

    // An icon's pixel, as drawn over black.
    static QColor iconPixel(const char *name, int x, int y)
    {
        const QColor c = QImage(QString(":/icon/") + name).pixelColor(x, y);
        return QColor(c.red() * c.alpha() / 255, c.green() * c.alpha() / 255, c.blue() * c.alpha() / 255);
    }

    // A picture drawn at half its size is smoothed: each dot is the mean of a 2 x 2 block.
    static QColor halvedIconPixel(const char *name, int x, int y)
    {
        int red = 0, green = 0, blue = 0;
        for (int dy = 0; dy <= 1; dy++) {
            for (int dx = 0; dx <= 1; dx++) {
                const QColor c = iconPixel(name, x + dx, y + dy);
                red += c.red();
                green += c.green();
                blue += c.blue();
            }
        }
        return QColor(red / 4, green / 4, blue / 4);
    }

    // Whether one of the 3 x 3 pixels round the point has the colour, within a few steps.
    static bool near(const QImage &picture, const QPoint &at, const QColor &colour)
    {
        for (int dy = -1; dy <= 1; dy++) {
            for (int dx = -1; dx <= 1; dx++) {
                const QColor c = picture.pixelColor(at + QPoint(dx, dy));
                if (qAbs(c.red() - colour.red()) <= 12 && qAbs(c.green() - colour.green()) <= 12
                    && qAbs(c.blue() - colour.blue()) <= 12)
                    return true;
            }
        }
        return false;
    }

    // The object with a red 8 x 8 disk 16 dots right of its origin in its physics layout, before
    // the object's own entry; both copied from parts placed in the scene.
    void giveObjectALayoutDisk()
    {
        ObjectData *object = project.collection<ObjectData>().getData(kObject);
        object->assignField("physicsSettingFlag", true);
        const int disk = create(0, 0, 2, Gui::PhysicsTypeDisk);
        setValues(disk, { { "x", 16.0 }, { "y", 0.0 }, { "width", 8.0 }, { "height", 8.0 }, { "r", 255 }, { "g", 0 },
                          { "b", 0 }, { "a", 255 } });
        auto *inLayout = new ScenePartData(*part(disk));
        inLayout->setId(1);
        auto *self = new ScenePartData(*part(create(0, 0, 1, kObject)));
        self->setId(ObjectData::kSelfPhysicsPartId);
        object->physicsPartList.items << inLayout << self;
    }

    QQuickWindow window;
    ScenePartItem *item = nullptr;
};

} // namespace

// Each kind as it is drawn: bodies in their colour or under an image laid out by its placement
// type, joints under their type texture, the explosion's icon, the force's mark, the slope's
// red line with its mark, the loop's green path and the physics parts of a placed object turned
// with it. The image is the fixture's white, red and blue 16-dot columns.
TEST_F(ScenePartDrawingTest, EachPartKindIsDrawnAsItsValuesSay)
{
    const QColor white(255, 255, 255), red(255, 0, 0), blue(0, 0, 255), black(0, 0, 0);
    const auto rectangle = [](int placement) {
        return QVariantMap { { "x", 64.0 }, { "y", 32.0 }, { "width", 96.0 }, { "coloring", false }, { "imageId", 3 },
                             { "placementType", placement }, { "scaling", 2.0 } };
    };
    struct Case {
        const char *name;
        int itemType;
        int kind;
        QPoint at;
        QVariantMap values;
        QList<QPair<QPoint, QColor>> pixels;
    };
    const QList<Case> cases {
        { "plain disk", 2, Gui::PhysicsTypeDisk, { 40, 40 }, {},
          { { { 48, 48 }, QColor(125, 75, 25) }, { { 60, 48 }, black } } },
        { "tiled image", 2, Gui::PhysicsTypeRectangle, { 0, 0 }, rectangle(2),
          { { { 24, 32 }, white }, { { 40, 32 }, red }, { { 56, 32 }, blue }, { { 72, 32 }, white }, { { 88, 32 }, red } } },
        { "stretched image", 2, Gui::PhysicsTypeRectangle, { 0, 0 }, rectangle(1),
          { { { 30, 32 }, white }, { { 64, 32 }, red }, { { 100, 32 }, blue } } },
        { "image at its own size", 2, Gui::PhysicsTypeRectangle, { 0, 0 }, rectangle(0),
          { { { 24, 32 }, white }, { { 40, 32 }, red }, { { 56, 32 }, blue }, { { 100, 32 }, blue } } },
        { "image scaled twice", 2, Gui::PhysicsTypeRectangle, { 0, 0 }, rectangle(3),
          { { { 40, 32 }, white }, { { 64, 32 }, red }, { { 100, 32 }, blue } } },
        { "coloured spring", 2, Gui::PhysicsTypeSpring, { 20, 64 },
          { { "connectX2", 100 }, { "coloring", true }, { "r", 0 }, { "g", 255 }, { "b", 0 }, { "a", 255 } },
          { { { 60, 64 }, QColor(0, 255, 0) }, { { 60, 75 }, black }, { { 110, 64 }, black } } },
        // The image's columns run across the rope, its first column on the rope's right.
        { "rope under an image", 2, Gui::PhysicsTypeRope, { 20, 64 },
          { { "connectX2", 100 }, { "connectY2", 64 }, { "width", 16.0 }, { "coloring", false }, { "imageId", 3 },
            { "placementType", 1 } },
          { { { 60, 70 }, white }, { { 60, 64 }, red }, { { 60, 58 }, blue } } },
        { "explosion", 2, Gui::PhysicsTypeExplosion, { 64, 64 }, {},
          { { { 64, 64 }, iconPixel("explosion_tex.png", 19, 19) }, { { 64, 90 }, black } } },
        { "attractive force", 2, Gui::PhysicsTypeForce, { 64, 64 }, { { "attractiveForce", true } },
          { { { 59, 64 }, iconPixel("force_attractive_tex.png", 4, 9) } } },
        { "repulsive force", 2, Gui::PhysicsTypeForce, { 64, 64 }, { { "attractiveForce", false } },
          { { { 59, 64 }, iconPixel("force_repulsive_tex.png", 4, 9) } } },
        { "slope passable from above", 3, Gui::OthersTypeSlope, { 10, 100 },
          { { "endX", 110 }, { "passableFromUpper", true } },
          { { { 30, 100 }, red }, { { 60, 94 }, halvedIconPixel("slope_lower_passable.png", 16, 4) } } },
        { "loop", 3, Gui::OthersTypeLoop, { 64, 64 }, {},
          { { { 64, 80 }, QColor(0, 255, 0) }, { { 80, 64 }, QColor(0, 255, 0) }, { { 64, 48 }, QColor(0, 255, 0) },
            { { 48, 64 }, QColor(0, 255, 0) }, { { 64, 64 }, black } } },
        { "object with its layout", 1, kObject, { 64, 64 }, { { "rotation", 90.0 } },
          { { { 64, 80 }, red }, { { 80, 64 }, black } } },
    };
    giveObjectALayoutDisk();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int id = create(c.at.x(), c.at.y(), c.itemType, c.kind);
        ASSERT_GE(id, 0);
        setValues(id, c.values);
        showOnly(id);
        item->refresh();
        const QImage picture = frame();
        ASSERT_FALSE(picture.isNull());
        for (const auto &pixel : c.pixels)
            EXPECT_TRUE(near(picture, pixel.first, pixel.second))
                    << pixel.first.x() << "," << pixel.first.y() << " " << QColor(picture.pixel(pixel.first)).name().toStdString()
                    << " for " << pixel.second.name().toStdString();
    }
}

// At 25 % a screen pixel shows one dot in four: a level slope shows in full red on whatever row
// it lies, and a loop of radius 16 in green round its centre, inside the scene and the screen
// round it, where lines are painted.
TEST_F(ScenePartDrawingTest, SlopesAndLoopsShowWhenZoomedOut)
{
    item->setScaling(0.25);
    for (int y = 40; y < 44; y++) {
        SCOPED_TRACE(y);
        const int slope = create(40, y, 3, Gui::OthersTypeSlope);
        setValues(slope, { { "startX", 40 }, { "startY", y }, { "endX", 180 }, { "endY", y },
                           { "passableFromUpper", false }, { "passableFromLower", false } });
        showOnly(slope);
        item->refresh();
        const QImage picture = frame();
        ASSERT_FALSE(picture.isNull());
        for (int x = 12; x < 45; x += 4)
            EXPECT_TRUE(near(picture, QPoint(x, 10), QColor(255, 0, 0))) << "at " << x;
    }
    const int loop = create(96, 96, 3, Gui::OthersTypeLoop);
    setValues(loop, { { "x", 96.0 }, { "y", 96.0 }, { "radius", 16.0 }, { "rotation", 0.0 } });
    showOnly(loop);
    item->refresh();
    const QImage picture = frame();
    ASSERT_FALSE(picture.isNull());
    for (const QPoint &at : { QPoint(24, 20), QPoint(28, 24), QPoint(20, 24) })
        EXPECT_TRUE(near(picture, at, QColor(0, 255, 0))) << at.x() << "," << at.y();
}

// The ghost of the part about to be placed is its type's picture at half opacity (a quarter of
// the picture's size for springs, half for the others) centred on the pointer; an object's
// layout drawn on its own has its origin at the item's corner.
TEST_F(ScenePartDrawingTest, TheGhostFollowsThePointerAndAnObjectsLayoutDrawsOnItsOwn)
{
    showOnly(-1);
    item->refresh();
    item->setHoverItemType(Gui::ItemTypeScenePhysics);
    item->setHoverFocusId(Gui::PhysicsTypeDisk);
    EXPECT_TRUE(item->onHoverPositionChanged(40, 40));
    const QColor body = iconPixel("disk_tex.png", 16, 16);
    const QColor half(body.red() / 2, body.green() / 2, body.blue() / 2);
    QImage picture = frame();
    EXPECT_TRUE(near(picture, QPoint(40, 40), half)) << QColor(picture.pixel(40, 40)).name().toStdString();
    EXPECT_TRUE(near(picture, QPoint(52, 40), QColor(0, 0, 0))) << "half the type picture's size";
    item->onHoverPositionChanged(90, 90);
    picture = frame();
    EXPECT_TRUE(near(picture, QPoint(90, 90), half));
    EXPECT_TRUE(near(picture, QPoint(40, 40), QColor(0, 0, 0)));

    giveObjectALayoutDisk();
    item->setSceneId(-1);
    item->setObjectId(kObject);
    item->setPosition(QPointF(32, 32));
    picture = frame();
    EXPECT_TRUE(near(picture, QPoint(48, 32), QColor(255, 0, 0))) << QColor(picture.pixel(48, 32)).name().toStdString();
    EXPECT_TRUE(near(picture, QPoint(90, 90), QColor(0, 0, 0))) << "a new object has nothing to place yet";
}
