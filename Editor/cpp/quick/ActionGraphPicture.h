#ifndef ACTIONGRAPHPICTURE_H
#define ACTIONGRAPHPICTURE_H

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QString>

// What the action graph canvas shows, as a list of plain shapes in drawing order: filled
// rectangles, straight strokes of a width, and images fitted into a rectangle (turned about
// a point where they are). The item fills it on the interface thread, where the data lives;
// the render thread only turns it into scene-graph nodes, so nothing there reads the project.
class ActionGraphPicture
{
public:
    struct Rect {
        QRectF rect;
        QColor color;
    };
    struct Stroke {
        QLineF line;
        double width;
        QColor color;
    };
    // `key` names the image for the texture cache: one key, one picture.
    struct Image {
        QString key;
        QImage image;
        QRectF rect;
        // Degrees clockwise about `pivot`; 0 draws the image as it lies.
        double angle = 0;
        QPointF pivot;
        double opacity = 1;
        // Drawn scaled with smoothing; patterns and cursors keep their sharp pixels.
        bool smooth = true;
    };
    struct Shape {
        enum Kind { RectShape, StrokeShape, ImageShape } kind;
        int index;
    };
    // A run of shapes that is drawn, and drawn again when it changes, as one: an element of
    // the graph. Shapes added before the first piece form a piece with an empty key.
    struct Piece {
        QString key;
        int first;
        int count;
    };

    // The shapes added from now on, up to the next piece, belong to the piece of the key.
    void beginPiece(const QString &key);
    void addRect(const QRectF &rect, const QColor &color);
    void addStroke(const QLineF &line, double width, const QColor &color);
    void addImage(const QString &key, const QImage &image, const QRectF &rect, double angle = 0,
                  const QPointF &pivot = QPointF(), double opacity = 1);
    // An upright image drawn with its pixels sharp at every zoom.
    void addSharpImage(const QString &key, const QImage &image, const QRectF &rect);
    // The frame just inside the rectangle, `width` thick.
    void addOutline(const QRectF &rect, double width, const QColor &color);
    // A convex polygon filled in rows `rowHeight` high (one screen pixel, so that its edges look
    // as smooth as the screen draws them at every zoom); rows of the same span are one rectangle.
    void addConvexFill(const QVector<QPointF> &points, double rowHeight, const QColor &color);
    // A frame of lines `width` wide coloured by the pattern laid over it one pixel a unit and
    // repeated, starting at its top left corner: the top and left edges take the pattern's first
    // row and column, the bottom and right edges those the box's height and width reach. The
    // pattern is read in steps of 4 units, as shortcut boxes' checkerboard outline needs.
    void addPatternOutline(const QRectF &rect, double width, const QImage &pattern);
    // A polyline, whole or in dashes of `on` units every `period` units of its length.
    void addPolyline(const QVector<QPointF> &points, double width, const QColor &color, double period = 0,
                     double on = 0);

    // The pieces put in the order of their indexes given, each named once.
    void reorderPieces(const QList<int> &order);

    const QList<Shape> &shapes() const { return mShapes; }
    const QList<Piece> &pieces() const { return mPieces; }
    // Whether the piece shows the same as the other picture's piece, shape by shape (images by
    // their keys: one key, one picture).
    bool samePiece(int piece, const ActionGraphPicture &other, int otherPiece) const;
    const Rect &rect(int index) const { return mRects.at(index); }
    const Stroke &stroke(int index) const { return mStrokes.at(index); }
    const Image &image(int index) const { return mImages.at(index); }
    const QList<Rect> &rects() const { return mRects; }
    const QList<Stroke> &strokes() const { return mStrokes; }
    const QList<Image> &images() const { return mImages; }
    bool isEmpty() const { return mShapes.isEmpty(); }

private:
    void append(Shape::Kind kind, int index);
    bool sameShape(const Shape &shape, const ActionGraphPicture &other, const Shape &otherShape) const;

    QList<Piece> mPieces;
    QList<Shape> mShapes;
    QList<Rect> mRects;
    QList<Stroke> mStrokes;
    QList<Image> mImages;
};

#endif // ACTIONGRAPHPICTURE_H
