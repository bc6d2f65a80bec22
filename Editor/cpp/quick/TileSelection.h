#ifndef TILESELECTION_H
#define TILESELECTION_H

#include "ProjectData/TilesetData.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QVariant>

// A tile selection as the pages pass it: a list of [x0, y0, x1, y1] corner lists (corners in
// any order, both inclusive), and the same as tile rectangles.
namespace TileSelection {

inline QList<QRect> rectsOf(const QVariant &corners)
{
    QList<QRect> rects;
    for (const QVariant &item : corners.toList()) {
        const QVariantList c = item.toList();
        if (c.size() < 4)
            continue;
        const int a = c[0].toInt(), b = c[1].toInt(), x = c[2].toInt(), y = c[3].toInt();
        rects.append(QRect(qMin(a, x), qMin(b, y), qAbs(x - a) + 1, qAbs(y - b) + 1));
    }
    return rects;
}

// The corner numbers as given, rectangle by rectangle.
inline QList<QList<int>> numbersOf(const QVariant &corners)
{
    QList<QList<int>> numbers;
    for (const QVariant &item : corners.toList()) {
        QList<int> rect;
        for (const QVariant &number : item.toList())
            rect.append(number.toInt());
        numbers.append(rect);
    }
    return numbers;
}

inline QVariantList cornersOf(const QList<QRect> &rects)
{
    QVariantList corners;
    for (const QRect &r : rects)
        corners.append(QVariant(QVariantList { r.left(), r.top(), r.right(), r.bottom() }));
    return corners;
}

// The tiles the rectangles cover, each once.
inline QList<QPoint> tilesOf(const QList<QRect> &rects)
{
    QList<QPoint> tiles;
    for (const QPair<int, int> &pos : TilesetData::selectedTiles(cornersOf(rects)))
        tiles.append(QPoint(pos.first, pos.second));
    return tiles;
}

} // namespace TileSelection

#endif // TILESELECTION_H
