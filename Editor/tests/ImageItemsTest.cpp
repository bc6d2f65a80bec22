/*
 * Runs two image items of the editor as a window would, but without a window: a test sets
 * properties, asks for a paint step and reads the scene graph nodes that come back. Painted joins
 * an item to a fake node factory and keeps the root node from one step to the next, so a later
 * step starts from what an earlier one returned. Implicit sizes can be read before a paint, while
 * rects() needs one first because it walks the kept root.
 */
#include "ProjectData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/TreeItem.h"
#include "quick/GridImageItem.h"
#include "quick/ImageItem.h"
#include "FakeNodeFactory.h"

#include <gtest/gtest.h>

#include <QSGRectangleNode>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

QSizeF implicitSize(const QQuickItem &item)
{
    return QSizeF(item.implicitWidth(), item.implicitHeight());
}

// Deriving from the item lets paint() call updatePaintNode, which QQuickItem declares protected.
template<class Item>
class Painted : public Item
{
public:
    Painted() { this->setNodeFactory(std::make_shared<FakeNodeFactory>()); }
    // The paint step runs on the render thread: it leaves the item's size, scale and
    // properties as the interface thread set them.
    QSGNode *paint()
    {
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (const char *signal : { SIGNAL(implicitWidthChanged()), SIGNAL(implicitHeightChanged()), SIGNAL(scaleChanged()),
                                    SIGNAL(imageWidthChanged()), SIGNAL(imageHeightChanged()) })
            spies.push_back(std::make_unique<QSignalSpy>(this, signal));
        // updatePaintNode may return the very node it was given. If mRoot still owned that node,
        // reset() would delete it while storing it, so ownership is dropped first and mRootNode
        // carries the bare pointer across.
        mRoot.release();
        mRoot.reset(this->updatePaintNode(mRootNode, nullptr));
        mRootNode = mRoot.get();
        for (const auto &spy : spies)
            EXPECT_EQ(spy->count(), 0) << spy->signal().constData() << " sent by the paint step";
        return mRootNode;
    }
    QList<QRectF> rects(const QColor &colour)
    {
        QList<QRectF> found;
        for (QSGNode *n = mRootNode->firstChild(); n; n = n->nextSibling()) {
            auto *rect = dynamic_cast<QSGRectangleNode *>(n);
            if (rect && rect->color() == colour)
                found.append(rect->rect());
        }
        return found;
    }

private:
    std::unique_ptr<QSGNode> mRoot;
    QSGNode *mRootNode = nullptr;
};

QString savedPicture(const QTemporaryDir &folder, const QString &name, QSize size, QColor colour)
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(colour);
    const QString path = folder.filePath(name);
    return picture.save(path) ? path : QString();
}

} // namespace

TEST(ImageItemsTest, TheGridFollowsTheDivisionsAndTheFocusFramesOneCell)
{
    QTemporaryDir folder;
    Painted<GridImageItem> item;
    item.setFilename("file://" + savedPicture(folder, "sheet.png", QSize(64, 48), Qt::white));
    ASSERT_EQ(item.imageWidth(), 64) << "a file:/// name loads the path behind it";
    // The picture plus one pixel for the closing grid line: 64 * 1 + 1 = 65. At scaling 2 that
    // pixel stays single: 64 * 2 + 1 = 129 and 48 * 2 + 1 = 97.
    EXPECT_EQ(implicitSize(item), QSizeF(65, 49)) << "sized before any frame";
    item.setScaling(2);
    EXPECT_EQ(implicitSize(item), QSizeF(129, 97));
    EXPECT_EQ(item.scale(), 2);
    item.setScaling(1);
    item.setHorzDivCount(2);
    item.setVertDivCount(3);
    item.setHorzDivCount(0);
    EXPECT_EQ(item.horzDivCount(), 2) << "a count below 1 is ignored";
    item.paint();
    // Two columns are 64 / 2 = 32 wide and three rows 48 / 3 = 16 high. One line more than there
    // are cells closes each direction, horizontal lines first.
    const QList<QRectF> lines = item.rects(QColor(65, 105, 225, 128));
    EXPECT_EQ(lines, (QList<QRectF> { { 0, 0, 64, 1 }, { 0, 16, 64, 1 }, { 0, 32, 64, 1 }, { 0, 48, 64, 1 },
                                      { 0, 0, 1, 48 }, { 32, 0, 1, 48 }, { 64, 0, 1, 48 } }));
    EXPECT_EQ(item.implicitWidth(), 65);

    item.setHorzDivCount(4);
    // Cells count row by row from 0: with 4 columns, index 5 is column 5 % 4 = 1 of row 5 / 4 = 1.
    item.setFocusIndex(5);
    item.paint();
    const QList<QRectF> frame = item.rects(QColor(255, 0, 0));
    ASSERT_EQ(frame.size(), 4);
    EXPECT_EQ(frame[0], QRectF(16, 16, 16, 3)) << "column 1 of row 1";
    item.setGridding(false);
    item.paint();
    EXPECT_EQ(item.rects(QColor(65, 105, 225, 128)).first().height(), 0) << "no grid: lines of no thickness";
    item.setFocusIndex(-1);
    item.paint();
    EXPECT_TRUE(item.rects(QColor(255, 0, 0)).isEmpty());

    Painted<GridImageItem> placeholder;
    placeholder.setFocusIndex(0);
    placeholder.paint();
    EXPECT_EQ(placeholder.rects(QColor(255, 0, 0)).value(0), QRectF(0, 0, 16, 3)) << "the placeholder's cell framed";
}

TEST(ImageItemsTest, AnImageComesFromItsRecordBeforeItsFileAndAMissingOneIsAPlaceholder)
{
    QTemporaryDir folder;
    ProjectData project;
    auto *record = new ImageData;
    record->setId(3);
    record->assignFilename(savedPicture(folder, "record.png", QSize(8, 4), Qt::red));
    project.collection<ImageData>().appendData(record);
    Painted<ImageItem> item;
    item.setFilename(savedPicture(folder, "file.png", QSize(2, 2), Qt::blue));
    EXPECT_EQ(implicitSize(item), QSizeF(2, 2)) << "sized before any frame";
    item.setImageId(3);
    EXPECT_EQ(implicitSize(item), QSizeF(8, 4));
    QSGNode *root = item.paint();
    auto *node = dynamic_cast<FakeImageNode *>(root->firstChild());
    ASSERT_TRUE(node);
    EXPECT_EQ(node->pixelAt(QPointF(1, 1)), QColor(Qt::red));
    EXPECT_EQ(item.imageWidth(), 8);
    item.setScaling(2);
    EXPECT_EQ(item.implicitWidth(), 16);

    item.setImageId(9);
    // No record has id 9. Scaling is still 2 here, yet the implicit width is 16 and not 32: the
    // placeholder is not scaled.
    item.setFilename("");
    EXPECT_EQ(item.imageWidth(), 0);
    EXPECT_EQ(item.implicitWidth(), 16) << "the 16 x 16 placeholder";
    item.paint();
}
