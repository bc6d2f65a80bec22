/*
 * Collects the canvas's drawing as lists of plain data. mShapes holds the drawing order, each
 * entry pointing by kind and index into the rectangle, stroke or image list, and a piece is an
 * unbroken run of entries in mShapes. Outlines, fills and pattern frames are broken down to
 * addRect and polylines to addStroke, so append is the one place where a shape joins a piece.
 * Comparing and reordering work on the runs and leave the stored data where it is.
 */
#include "ActionGraphPicture.h"

#include <QVector>

#include <algorithm>
#include <cmath>

void ActionGraphPicture::beginPiece(const QString &key)
{
    // The piece starts empty at the present end of the shapes and grows through append. Keys are
    // not looked up, so beginning the same key twice makes two pieces.
    mPieces.append({ key, static_cast<int>(mShapes.size()), 0 });
}

// The index is the place the caller's data is about to take, so the caller must add that data to
// its own list straight after this call, or later shapes point at the wrong entry.
void ActionGraphPicture::append(Shape::Kind kind, int index)
{
    if (mPieces.isEmpty())
        beginPiece(QString());
    mShapes.append({ kind, index });
    mPieces.last().count++;
}

// Each shape is looked up in its own picture, because equal shapes usually have different indexes
// in two pictures.
bool ActionGraphPicture::sameShape(const Shape &shape, const ActionGraphPicture &other, const Shape &otherShape) const
{
    if (shape.kind != otherShape.kind)
        return false;
    switch (shape.kind) {
    case Shape::RectShape: {
        const Rect &a = rect(shape.index), &b = other.rect(otherShape.index);
        return a.rect == b.rect && a.color == b.color;
    }
    case Shape::StrokeShape: {
        const Stroke &a = stroke(shape.index), &b = other.stroke(otherShape.index);
        return a.line == b.line && a.width == b.width && a.color == b.color;
    }
    case Shape::ImageShape: {
        const Image &a = image(shape.index), &b = other.image(otherShape.index);
        // The pixels are not compared, so a picture that changed under an unchanged key counts as
        // the same.
        return a.key == b.key && a.rect == b.rect && a.angle == b.angle && a.pivot == b.pivot && a.opacity == b.opacity
                && a.smooth == b.smooth;
    }
    }
    return false;
}

bool ActionGraphPicture::samePiece(int piece, const ActionGraphPicture &other, int otherPiece) const
{
    const Piece &a = mPieces.at(piece), &b = other.mPieces.at(otherPiece);
    // Equal counts let the loop below use one offset for both runs. The same shapes in another
    // order count as a change.
    if (a.key != b.key || a.count != b.count)
        return false;
    for (int i = 0; i < a.count; i++) {
        if (!sameShape(mShapes.at(a.first + i), other, other.mShapes.at(b.first + i)))
            return false;
    }
    return true;
}

// Copies the shape entries run by run so that each piece stays unbroken, and moves its start to
// match: pieces of 2 and 3 shapes in the order 1, 0 start at 0 and 3. The shapes' own indexes stay
// valid because the data lists are not touched. A piece missing from the order is no longer drawn.
void ActionGraphPicture::reorderPieces(const QList<int> &order)
{
    QList<Piece> pieces;
    QList<Shape> shapes;
    for (int index : order) {
        Piece piece = mPieces.at(index);
        const int first = static_cast<int>(shapes.size());
        for (int i = 0; i < piece.count; i++)
            shapes.append(mShapes.at(piece.first + i));
        piece.first = first;
        pieces.append(piece);
    }
    mPieces = pieces;
    mShapes = shapes;
}

void ActionGraphPicture::addRect(const QRectF &rect, const QColor &color)
{
    append(Shape::RectShape, static_cast<int>(mRects.size()));
    mRects.append({ rect, color });
}

void ActionGraphPicture::addStroke(const QLineF &line, double width, const QColor &color)
{
    if (line.length() <= 0)
        return;
    append(Shape::StrokeShape, static_cast<int>(mStrokes.size()));
    mStrokes.append({ line, width, color });
}

void ActionGraphPicture::addImage(const QString &key, const QImage &image, const QRectF &rect, double angle,
                                  const QPointF &pivot, double opacity)
{
    // Leaving before append keeps the shape entries and the image list in step.
    if (image.isNull() || rect.isEmpty())
        return;
    append(Shape::ImageShape, static_cast<int>(mImages.size()));
    mImages.append({ key, image, rect, angle, pivot, opacity });
}

void ActionGraphPicture::addSharpImage(const QString &key, const QImage &image, const QRectF &rect)
{
    // addImage may refuse the image, and then the last one in the list belongs to an earlier call
    // and must keep its smoothing.
    const int before = mImages.size();
    addImage(key, image, rect);
    if (mImages.size() > before)
        mImages.last().smooth = false;
}

void ActionGraphPicture::addOutline(const QRectF &rect, double width, const QColor &color)
{
    // No edge is thicker than half the shorter side, so opposite edges never overlap: a 10 by 4
    // box with width 3 gets 2. The side edges run between the top and bottom ones, which keeps a
    // translucent colour from being laid twice at the corners.
    const double w = std::min(width, std::min(rect.width(), rect.height()) / 2);
    addRect(QRectF(rect.left(), rect.top(), rect.width(), w), color);
    addRect(QRectF(rect.left(), rect.bottom() - w, rect.width(), w), color);
    addRect(QRectF(rect.left(), rect.top() + w, w, rect.height() - 2 * w), color);
    addRect(QRectF(rect.right() - w, rect.top() + w, w, rect.height() - 2 * w), color);
}

namespace {

// Where a convex polygon crosses the height y: its left and right ends, or false when it does not.
bool spanAt(const QVector<QPointF> &points, double y, double *left, double *right)
{
    bool found = false;
    // The last point is not joined to the first here; that side counts only if the list repeats
    // its first point at the end.
    for (int i = 0; i + 1 < points.size(); i++) {
        const QPointF &a = points.at(i), &b = points.at(i + 1);
        if (y < std::min(a.y(), b.y()) || y > std::max(a.y(), b.y()))
            continue;
        // A level side would divide by zero, so it gives its first end; its other end comes from
        // the side that follows.
        const double x = a.y() == b.y() ? a.x() : a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y());
        *left = found ? std::min(*left, x) : x;
        *right = found ? std::max(*right, x) : x;
        found = true;
    }
    return found;
}

} // namespace

void ActionGraphPicture::addConvexFill(const QVector<QPointF> &points, double rowHeight, const QColor &color)
{
    if (points.size() < 3 || rowHeight <= 0)
        return;
    const auto byHeight = [](const QPointF &a, const QPointF &b) { return a.y() < b.y(); };
    const double top = std::min_element(points.cbegin(), points.cend(), byHeight)->y();
    const double bottom = std::max_element(points.cbegin(), points.cend(), byHeight)->y();
    QList<QRectF> rows;
    // Each row is measured at its middle, and the last is cut at the bottom: from 0 to 2.5 with
    // rows of 1, the heights are 1, 1 and 0.5, measured at 0.5, 1.5 and 2.25.
    for (int i = 0; top + i * rowHeight < bottom; i++) {
        const double y = top + i * rowHeight;
        const double height = std::min(rowHeight, bottom - y);
        double left = 0, right = 0;
        if (!spanAt(points, y + height / 2, &left, &right) || right <= left)
            continue;
        const QRectF row(left, y, right - left, height);
        // Where the sides run straight down, the rows make one rectangle.
        const auto same = [](double a, double b) { return std::abs(a - b) < 1e-9; };
        // The bottom must meet the new top as well, since a skipped row may lie between them.
        if (!rows.isEmpty() && same(rows.last().left(), row.left()) && same(rows.last().right(), row.right())
            && same(rows.last().bottom(), row.top()))
            rows.last().setBottom(row.bottom());
        else
            rows.append(row);
    }
    for (const QRectF &row : qAsConst(rows))
        addRect(row, color);
}

void ActionGraphPicture::addPatternOutline(const QRectF &rect, double width, const QImage &pattern)
{
    if (pattern.isNull())
        return;
    constexpr int step = 4;
    // The second remainder brings negative positions into range: -1 in a size of 8 becomes 7.
    const auto wrap = [](double at, int size) { return ((static_cast<int>(std::floor(at)) % size) + size) % size; };
    // One edge from (x, y), `length` long; `across` is where it lies in the pattern the other way.
    const auto along = [&](double x, double y, bool horizontal, double length, double across) {
        // The last step is shortened to fit: a length of 10 gives 4, 4 and 2, coloured by the
        // pattern's pixels 0, 4 and 8, wrapped to its size.
        for (int i = 0; i * step < length; i++) {
            const double size = std::min<double>(step, length - i * step);
            const QRectF piece = horizontal ? QRectF(x + i * step, y, size, width) : QRectF(x, y + i * step, width, size);
            const QColor color = horizontal ? pattern.pixelColor(wrap(i * step, pattern.width()), wrap(across, pattern.height()))
                                            : pattern.pixelColor(wrap(across, pattern.width()), wrap(i * step, pattern.height()));
            addRect(piece, color);
        }
    };
    along(rect.left(), rect.top(), true, rect.width(), 0);
    along(rect.left(), rect.bottom() - width, true, rect.width(), rect.height());
    along(rect.left(), rect.top(), false, rect.height(), 0);
    along(rect.right() - width, rect.top(), false, rect.height(), rect.width());
}

void ActionGraphPicture::addPolyline(const QVector<QPointF> &points, double width, const QColor &color,
                                     double period, double on)
{
    // A dash as long as the period, or a period or dash of zero, means a whole line.
    const bool dashed = period > 0 && on > 0 && on < period;
    // Carried over the corners so that dashes do not start afresh at each point. With dashes of 4
    // every 6 and two pieces of length 5, the first draws 0 to 4, and the second waits until 1 and
    // draws 1 to 5.
    double travelled = 0;
    for (int i = 0; i + 1 < points.size(); i++) {
        const QLineF piece(points.at(i), points.at(i + 1));
        const double length = piece.length();
        if (!dashed) {
            addStroke(piece, width, color);
            continue;
        }
        // Cut the piece where the pattern, counted along the whole line, turns on or off.
        double from = 0;
        // A piece of no length never enters the loop, so the divisions by length below are sound.
        while (from < length) {
            const double phase = std::fmod(travelled + from, period);
            const bool drawn = phase < on;
            const double to = std::min(length, from + (drawn ? on - phase : period - phase));
            if (drawn)
                addStroke(QLineF(piece.pointAt(from / length), piece.pointAt(to / length)), width, color);
            from = to;
        }
        travelled += length;
    }
}
