#include "../AnimationPartFixture.h"
#include "../GifFixture.h"
#include "ProjectData.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/FontData.h"
#include "UndoRedo.h"
#include "WindowFrame.h"
#include "quick/AnimGifItem.h"
#include "quick/AnimParticleItem.h"
#include "quick/FontImageItem.h"
#include "quick/GridImageItem.h"
#include "quick/GridItem.h"
#include "quick/TimelineCellListItem.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <ostream>
#include <utility>

namespace {

class RedrawnItemsDrawingTest;

// An item drawn once, then changed so that it adds nodes to the tree it drew, and a point of the
// item where an added node shows its colour.
struct RedrawCase {
    const char *title;
    std::function<QQuickItem *(RedrawnItemsDrawingTest &test, QQuickItem *parent)> make;
    std::function<void(QQuickItem *item)> change;
    QPoint at;
    QColor colour;
};

// Failures name the case rather than dumping its bytes.
void PrintTo(const RedrawCase &c, std::ostream *os)
{
    *os << c.title;
}

// Each item lies right of and below the corner of a window of its own on black, as the editor's
// views lie beside their panels: the points of the cases lie left of or above it.
class RedrawnItemsDrawingTest : public ::testing::TestWithParam<RedrawCase>
{
public:
    static constexpr int kLeft = 48;
    static constexpr int kTop = 40;

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        window.resize(128, 112);
        window.setColor(Qt::black);
    }

    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // Motion 1, direction 1 of animation 7: frames of 10, 10 and 40 start in cells 0, 2 and 4.
    void addMotion()
    {
        auto *animation = new AnimationData();
        animation->id = 7;
        animation->resourceInfoList = { sheet(1, 3, 4, 2) };
        AnimDirection direction;
        direction.setField("id", 1);
        direction.setField("resourceInfoId", 1);
        direction.frameList = { frame(1, 10), frame(2, 10), frame(3, 40) };
        AnimMotion motion;
        motion.setField("id", 1);
        motion.directionList = { direction };
        animation->motionList = { motion };
        project.collection<AnimationData>().appendData(animation);
    }

    // Particle animation 9 of one emitter spawning in the rectangle (2, 2) - (18, 18).
    void addParticles()
    {
        auto *animation = new AnimationData();
        animation->id = 9;
        animation->type = AnimationData::Particle;
        AnimParticle emitter;
        emitter.setField("id", 1);
        for (auto value : { std::make_pair("x", 10.0), std::make_pair("y", 10.0), std::make_pair("xDispersion", 8.0),
                            std::make_pair("yDispersion", 8.0) })
            emitter.setField(value.first, value.second);
        animation->particleList = { emitter };
        project.collection<AnimationData>().appendData(animation);
    }

    QImage frameOf(QQuickItem *item) { return drawnFrame(window, [item] { item->update(); }); }

    QTemporaryDir folder;
    UndoRedo undoRedo;
    ProjectData project;
    QQuickWindow window;
};

// Half-transparent nodes blend with the background a little differently by backend.
bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 && qAbs(a.blue() - b.blue()) <= 2;
}

QQuickItem *makeGrid(RedrawnItemsDrawingTest &, QQuickItem *parent)
{
    auto *grid = new GridItem(parent);
    grid->setSize(QSizeF(64, 64));
    grid->setGridWidth(32);
    grid->setGridHeight(32);
    return grid;
}

QQuickItem *makeGif(RedrawnItemsDrawingTest &test, QQuickItem *parent)
{
    auto *gif = new AnimGifItem(parent);
    gif->setFilename(test.writeFile("white.gif", gifBytes({ 10 }, "FFFFFF")));
    gif->setScaling(32);
    return gif;
}

QQuickItem *makeStrip(RedrawnItemsDrawingTest &test, QQuickItem *parent)
{
    test.addMotion();
    auto *strip = new TimelineCellListItem(parent);
    strip->setSize(QSizeF(64, 16));
    strip->setCellWidth(8);
    strip->setAnimationId(7);
    strip->setMotionId(1);
    strip->setDirectionId(1);
    strip->setSelection({ 1 });
    return strip;
}

QQuickItem *makeEmitterOverlay(RedrawnItemsDrawingTest &test, QQuickItem *parent)
{
    test.addParticles();
    auto *overlay = new AnimParticleItem(parent);
    overlay->setSize(QSizeF(32, 32));
    return overlay;
}

QQuickItem *makeGridImage(RedrawnItemsDrawingTest &test, QQuickItem *parent)
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::white);
    const QString path = test.folder.filePath("sheet.png");
    EXPECT_TRUE(image.save(path));
    auto *sheet = new GridImageItem(parent);
    sheet->setFilename(path);
    sheet->setHorzDivCount(2);
    sheet->setVertDivCount(2);
    return sheet;
}

// The font page's sample of a TrueType font (the built-in one), first without text.
QQuickItem *makeFontSample(RedrawnItemsDrawingTest &test, QQuickItem *parent)
{
    auto *font = new FontData();
    font->setId(5);
    font->setImageFontFlag(false);
    font->setFontSize(24);
    test.project.collection<FontData>().appendData(font);
    auto *sample = new FontImageItem(parent);
    sample->setFontId(5);
    return sample;
}

} // namespace

TEST_P(RedrawnItemsDrawingTest, NodesAddedAfterTheFirstFrameShowAtTheItemsPlace)
{
    const RedrawCase &c = GetParam();
    QQuickItem *item = c.make(*this, window.contentItem());
    item->setPosition(QPointF(kLeft, kTop));
    ASSERT_FALSE(frameOf(item).isNull());
    c.change(item);
    const QImage picture = frameOf(item);
    ASSERT_FALSE(picture.isNull());
    const QColor drawn(picture.pixel(c.at + QPoint(kLeft, kTop)));
    EXPECT_TRUE(near(drawn, c.colour)) << "the added node where the item lies: " << drawn.name().toStdString();
    EXPECT_EQ(QColor(picture.pixel(c.at)), QColor(Qt::black)) << "nothing at the window's corner";
}

INSTANTIATE_TEST_SUITE_P(
        Redrawn, RedrawnItemsDrawingTest,
        testing::Values(
                // Closer lines: the grid adds the nodes it lacks.
                RedrawCase{ "Grid", makeGrid, [](QQuickItem *item) { static_cast<GridItem *>(item)->setGridWidth(8); },
                            { 40, 16 }, QColor(33, 53, 113) },
                // A new colour: the frame's node is made again.
                RedrawCase{ "Gif", makeGif,
                            [](QQuickItem *item) { static_cast<AnimGifItem *>(item)->setRgba(255, 0, 0, 255); },
                            { 16, 16 }, QColor(Qt::red) },
                // Frames drawn again: the cells go and come back, the selected one orange.
                RedrawCase{ "TimelineStrip", makeStrip,
                            [](QQuickItem *item) { static_cast<TimelineCellListItem *>(item)->refresh(); }, { 12, 8 },
                            QColor(255, 192, 0) },
                // An animation picked: its emitter's spawn rectangle, half-transparent red.
                RedrawCase{ "EmitterOverlay", makeEmitterOverlay,
                            [](QQuickItem *item) { static_cast<AnimParticleItem *>(item)->setAnimationId(9); },
                            { 10, 10 }, QColor(128, 0, 0) },
                // A cell focused: its red frame over the picture.
                RedrawCase{ "GridImageFocus", makeGridImage,
                            [](QQuickItem *item) { static_cast<GridImageItem *>(item)->setFocusIndex(0); }, { 1, 8 },
                            QColor(Qt::red) },
                // A text typed: a full block in white, the colour the letters are drawn in.
                RedrawCase{ "FontSample", makeFontSample,
                            [](QQuickItem *item) { static_cast<FontImageItem *>(item)->setText(QString(QChar(0x2588))); },
                            { 6, 16 }, QColor(Qt::white) }),
        [](const testing::TestParamInfo<RedrawCase> &info) { return std::string(info.param.title); });
