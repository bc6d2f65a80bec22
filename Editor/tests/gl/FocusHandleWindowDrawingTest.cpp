#include "../SceneCanvasFixture.h"
#include "WindowFrame.h"
#include "quick/FocusHandleItem.h"
#include "quick/Gui.h"

namespace {

// The focus handle item over the fixture scene, lying 32 pixels right of and below the corner of
// a window of its own on black, as the scene page's canvas lies beside its panels.
class FocusHandleWindowDrawingTest : public ScenePartFixture
{
protected:
    static constexpr int kOffset = 32;

    void SetUp() override
    {
        ScenePartFixture::SetUp();
        window.resize(160, 160);
        window.setColor(Qt::black);
        handle = new FocusHandleItem(window.contentItem());
        handle->setPosition(QPointF(kOffset, kOffset));
        handle->setSize(QSizeF(128, 128));
        handle->setSceneId(kScene);
        handle->setItemType(Gui::ItemTypeSceneObject);
    }

    QImage frame() { return drawnFrame(window, [this] { handle->update(); }); }

    // The white handle pixels inside and outside the item's area.
    static QPair<int, int> whitePixels(const QImage &picture)
    {
        int inside = 0, outside = 0;
        for (int y = 0; y < picture.height(); y++) {
            for (int x = 0; x < picture.width(); x++) {
                if (QColor(picture.pixel(x, y)) == QColor(Qt::white))
                    (x >= kOffset && y >= kOffset ? inside : outside)++;
            }
        }
        return { inside, outside };
    }

    QQuickWindow window;
    FocusHandleItem *handle = nullptr;
};

} // namespace

// The handles and the mark of a part focused after the first frame lie on the part, where the
// item lies in the window.
TEST_F(FocusHandleWindowDrawingTest, AFocusedPartsHandlesAndMarkShowAtTheItemsPlace)
{
    const int id = create(16, 16, Gui::ItemTypeSceneObject, kObject);
    ASSERT_GE(id, 0);
    ASSERT_EQ(whitePixels(frame()), qMakePair(0, 0)) << "nothing focused, nothing drawn";
    handle->setFocusId(id);
    const QImage picture = frame();
    ASSERT_FALSE(picture.isNull());
    const QPair<int, int> white = whitePixels(picture);
    EXPECT_GT(white.first, 0) << "the handles on the part";
    EXPECT_EQ(white.second, 0) << "no handle beside the item";
    EXPECT_EQ(QColor(picture.pixel(kOffset + 14, kOffset + 16)), QColor(Qt::red)) << "the position mark";
    EXPECT_NE(QColor(picture.pixel(14, 16)), QColor(Qt::red)) << "no mark at the window's corner";
}
