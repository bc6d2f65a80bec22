/*
 * Turns physics parts, slopes and loop lines into lists of images with transforms. For a physics
 * part, look() settles colour or texture, physics() finds the place by type, and quad() or strip()
 * lays the look out through Look::over(); disks are painted into an image of their own. Pictures
 * are laid out on a frame (0, 0, size), and placed() multiplies the owner's transform on last.
 * others() stays outside this path and does not apply that transform. Icons come from one cache.
 */
#include "PhysicsPartPictures.h"

#include "ProjectData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/PhysicsData.h"
#include "ProjectData/SubPartGeometry.h"
#include "ProjectData/TreeItem.h"
#include "ProjectData/ScenePartData.h"
#include "ScenePartShapes.h"
#include "quick/Gui.h"
#include "tool/DataSupport.h"

#include <QHash>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

// Bigger parts are drawn from a picture of this size stretched over them, laid out in dots.
const int kLargestPicture = 4096;

// Rounds up and clamps each side on its own, so the picture has at least one pixel even for a part
// of size 0. A size of 10.2 x 9000 gives 11 x 4096.
QSize pictureSize(const QSizeF &size)
{
    return QSize(qBound(1, qCeil(size.width()), kLargestPicture), qBound(1, qCeil(size.height()), kLargestPicture));
}

QImage filled(const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

// Maps the image's pixels onto the rectangle (0, 0, size) of a frame.
QTransform stretched(const QImage &image, const QSizeF &size)
{
    // The image's sides are divisors, so it must not be empty. A single pixel over a size of 100 x
    // 50 is scaled by 100 and 50, which is how plain colours are drawn.
    return QTransform::fromScale(size.width() / image.width(), size.height() / image.height());
}

// The dot each pixel of a picture of `pixels` covering `dots` shows: its own while the picture
// has a pixel per dot, else the one under its centre.
QVector<int> dotsShown(int pixels, double dots)
{
    // With 8192 dots on 4096 pixels each pixel spans 2 dots, so pixel 0 shows dot 1 and pixel 1
    // shows dot 3. With no more dots than pixels the step is 1 and pixel i shows dot i.
    QVector<int> shown(pixels);
    const double perPixel = dots > pixels ? dots / pixels : 1.0;
    for (int i = 0; i < pixels; i++)
        shown[i] = qFloor((i + 0.5) * perPixel);
    return shown;
}

// Null tells look() that the type has no fixed icon and that the part's own settings decide.
const char *typeIcon(int type)
{
    switch (type) {
    case Gui::PhysicsTypeExplosion:
        return "explosion_tex.png";
    case Gui::PhysicsTypeForce:
        return "force_base_tex.png";
    default:
        return nullptr;
    }
}

} // namespace

// The built-in icons live in the core library, which the linker would otherwise drop; declared
// outside every namespace, as the resource's initialiser is.
static bool registerIcons()
{
    Q_INIT_RESOURCE(icons);
    return true;
}

// How a physics part is drawn: in a plain colour, or under a texture laid out by its placement.
struct PhysicsPartPictures::Look {
    bool plain = true;
    QColor colour = QColor(255, 255, 255, 255);
    QImage texture;
    // The texture is a built-in one that every part shares.
    bool builtIn = false;
    // The values 0, 2 and 3 are laid out dot by dot in laidOut(); any other value, such as this
    // default, stretches the whole texture over the part.
    int placementType = 1;
    double scaling = 1.0;
    QPointF offset;

    // The picture of the look over a size, and the transform that lays it on (0, 0, size).
    ScenePicture over(const QSizeF &size) const
    {
        ScenePicture picture;
        if (plain)
            picture.image = filled(QSize(1, 1), colour);
        else if (placementType == 0 || placementType == 2 || placementType == 3)
            picture.image = laidOut(texture, pictureSize(size), placementType, scaling, size);
        else
            picture.image = texture;
        // Copies of a QImage keep its cache key, while laidOut() makes an image with a new one.
        // Only a built-in texture used unchanged is therefore marked as shared.
        picture.shared = !plain && builtIn && picture.image.cacheKey() == texture.cacheKey();
        picture.transform = stretched(picture.image, size);
        return picture;
    }
};

PhysicsPartPictures::PhysicsPartPictures(ProjectData &project, Position position, const QTransform &owner)
    : mProject(project)
    , mPosition(std::move(position))
    , mOwner(owner)
{
}

QImage PhysicsPartPictures::icon(const QString &name)
{
    // A static initialiser runs once, on the first call, so the resource is registered before the
    // first icon is loaded from it.
    static const bool registered = registerIcons();
    Q_UNUSED(registered)
    static QHash<QString, QImage> loaded;
    // Loaded icons stay for the life of the program. The result shares its pixels and cache key
    // with the stored image, which Look::over() relies on. An icon that fails to load is kept as a
    // null image and not tried again.
    auto it = loaded.find(name);
    if (it == loaded.end())
        it = loaded.insert(name, QImage(DataSupport::getIconPath(name)).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    return it.value();
}

QImage PhysicsPartPictures::halfOpacity(const QImage &image)
{
    QImage ghost(image.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and painting at half opacity would blend with them.
    ghost.fill(Qt::transparent);
    QPainter painter(&ghost);
    painter.setOpacity(0.5);
    painter.drawImage(0, 0, image);
    return ghost;
}

// Builds a picture of the given size by choosing a source pixel for each pixel. The picture may
// stand for a larger area, given in dots, so that a clamped picture keeps the texture's scale.
// Placement types outside 0, 2 and 3 are simply scaled to fit.
QImage PhysicsPartPictures::laidOut(const QImage &image, const QSize &size, int placementType, double scaling,
                                    const QSizeF &dots)
{
    if (image.isNull() || size.isEmpty())
        return QImage();
    if (placementType != 0 && placementType != 2 && placementType != 3)
        return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A scaling of 0 or less counts as 1, which keeps the division in sourceOf() valid.
    const double factor = placementType == 3 && scaling > 0 ? scaling : 1.0;
    const int w = source.width(), h = source.height();
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    // Too large to be held: no picture rather than writing through none.
    if (out.isNull())
        return QImage();
    const QSizeF covered = dots.isEmpty() ? QSizeF(size) : dots;
    const auto sourceOf = [&](int dot, int length) {
        // With a source 32 wide, dot 40 shows pixel 40 % 32 = 8 for type 2, so the texture
        // repeats. Type 0 clamps it to 31, drawing the border pixel onwards. Type 3 with scaling 2
        // shows pixel 20.
        return placementType == 2 ? dot % length : qBound(0, int(dot / factor), length - 1);
    };
    // The source columns are the same for each line, so they are worked out once, outside the
    // pixel loop.
    QVector<int> columns = dotsShown(size.width(), covered.width());
    for (int &column : columns)
        column = sourceOf(column, w);
    const QVector<int> rows = dotsShown(size.height(), covered.height());
    for (int y = 0; y < size.height(); y++) {
        const auto *from = reinterpret_cast<const QRgb *>(source.constScanLine(sourceOf(rows[y], h)));
        auto *to = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < size.width(); x++)
            to[x] = from[columns[x]];
    }
    return out;
}

// Decides in a fixed order: a type with its own icon ignores the part's settings, then colouring
// wins over any image, and only then is a texture looked for.
PhysicsPartPictures::Look PhysicsPartPictures::look(const ScenePartData &part) const
{
    Look look;
    const int type = part.physics.type;
    if (const char *name = typeIcon(type)) {
        look.plain = false;
        look.texture = icon(name);
        look.builtIn = true;
        return look;
    }
    look.placementType = part.getValue("placementType").toInt();
    look.scaling = part.getValue("scaling").toDouble();
    look.offset = QPointF(part.getValue("placementX").toDouble(), part.getValue("placementY").toDouble());
    if (part.getValue("coloring").toBool()) {
        look.colour = QColor(part.getValue("r").toInt(), part.getValue("g").toInt(), part.getValue("b").toInt(),
                             part.getValue("a").toInt());
        return look;
    }
    const int imageId = part.getValue("imageId").toInt();
    const bool body = type == Gui::PhysicsTypeDisk || type == Gui::PhysicsTypeRectangle;
    // Without an image, tools fall back to the built-in texture of their type, while disks and
    // rectangles have no such texture and end up plain.
    if (imageId < 0 && !body) {
        look.texture = icon(QString("%1_tex.png").arg(PhysicsData::getTypeKey(type)));
        look.builtIn = true;
    } else if (const ImageData *image = imageId >= 0 ? mProject.collection<ImageData>().getData(imageId) : nullptr) {
        look.texture = image->image();
    }
    // Covers a missing image id and an image without pixels alike: the part is drawn in the
    // default opaque white.
    look.plain = look.texture.isNull();
    return look;
}

// Resolves the part an end hangs on, and the point on it, through the position callback. The
// rotation pointer is passed on as it is; springs and ropes pass null because they take their
// direction from their two ends.
QPointF PhysicsPartPictures::end(const ScenePartData &part, const QString &prefix, const QString &suffix,
                                 double *rotation) const
{
    const SubPartGeometry::PartEnd end = SubPartGeometry::PartEnd::of(part, prefix, suffix);
    return mPosition(end.partId, end.subId, end.local.x(), end.local.y(), rotation);
}

ScenePicture PhysicsPartPictures::placed(const ScenePicture &picture) const
{
    ScenePicture out = picture;
    // Qt applies the left factor first, so the picture is laid out in the part's frame before the
    // owner moves it. Swapping the factors would apply the layout to coordinates already moved.
    out.transform = picture.transform * mOwner;
    return out;
}

ScenePicture PhysicsPartPictures::quad(const Look &look, const QPointF &centre, const QSizeF &size,
                                       const QPointF &offset, double rotation, double anchorY) const
{
    ScenePicture picture = look.over(size);
    QTransform frame;
    // Each call acts on points before the ones above it: shift by anchor and offset, rotate, then
    // move to the centre, so the offset turns with the part. For a size of 20 x 40, anchorY 1 puts
    // the corner at (-10, -40) and the point at the middle of the bottom edge; 0.5 centres the
    // quad.
    frame.translate(centre.x(), centre.y());
    frame.rotate(rotation);
    frame.translate(-size.width() / 2 + offset.x(), -anchorY * size.height() + offset.y());
    picture.transform = picture.transform * frame;
    return placed(picture);
}

ScenePicture PhysicsPartPictures::strip(const Look &look, const QPointF &a, const QPointF &b, double width,
                                        const QPointF &offset, double laidLength) const
{
    const QLineF line(a, b);
    // Ends on one point have no direction: the strip stands upright.
    const QPointF u = line.length() > 0 ? (b - a) / line.length() : QPointF(0, 1);
    // u runs along the strip and n across it, and the strip reaches half its width beyond both
    // ends. From (0, 0) to (100, 0) with width 10, u is (1, 0), n is (0, -1), the corner is (-5,
    // 5) and the length is 110.
    const QPointF n(u.y(), -u.x());
    const double k = width / 2;
    const QPointF corner = a - k * u - k * n + offset.x() * n + offset.y() * u;
    const double length = line.length() + width;
    ScenePicture picture = look.over(QSizeF(width, laidLength));
    // Across the strip along n, along it along u; the laid picture fills it whatever its length.
    const QTransform frame(n.x(), n.y(), u.x() * length / laidLength, u.y() * length / laidLength, corner.x(), corner.y());
    picture.transform = picture.transform * frame;
    return placed(picture);
}

QVector<ScenePicture> PhysicsPartPictures::physics(const ScenePartData &part) const
{
    const Look drawn = look(part);
    const auto value = [&part](const char *name) { return part.getValue(name).toDouble(); };
    // Coloured quads and plain disks keep their place; images move by their placement offsets.
    const auto placedBy = [&]() { return part.getValue("coloring").toBool() ? QPointF() : drawn.offset; };
    switch (part.physics.type) {
    case Gui::PhysicsTypeDisk: {
        const QSizeF size(value("width"), value("height"));
        // A plain disk ignores the offset even when it is plain only for want of a texture, since
        // this asks the look and not the colouring setting.
        const QPointF diskOffset = drawn.plain ? QPointF() : drawn.offset;
        ScenePicture disk;
        disk.image = QImage(pictureSize(size), QImage::Format_ARGB32_Premultiplied);
        disk.image.fill(Qt::transparent);
        {
            // The painter lives in this inner block so that it has finished before the image is
            // passed on.
            const QRectF whole(QPointF(), QSizeF(disk.image.size()));
            QPainter painter(&disk.image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            if (drawn.plain) {
                painter.setBrush(drawn.colour);
                painter.drawEllipse(whole);
            } else {
                QPainterPath ellipse;
                ellipse.addEllipse(whole);
                painter.setClipPath(ellipse);
                // Only the laid out image is taken from over(); its transform is dropped because
                // the disk's own transform stretches the finished picture. The clip cuts the
                // texture to the ellipse.
                painter.drawImage(whole, drawn.over(size).image);
            }
        }
        QTransform frame;
        frame.translate(value("x"), value("y"));
        frame.rotate(value("rotation"));
        frame.translate(-size.width() / 2 + diskOffset.x(), -size.height() / 2 + diskOffset.y());
        disk.transform = stretched(disk.image, size) * frame;
        return { placed(disk) };
    }
    case Gui::PhysicsTypeRectangle:
        return { quad(drawn, QPointF(value("x"), value("y")), QSizeF(value("width"), value("height")), placedBy(),
                      value("rotation"), 0.5) };
    case Gui::PhysicsTypePin:
    case Gui::PhysicsTypeAxis: {
        double turn = 0;
        // The rotation comes from the part this end is attached to, not from a value of the pin or
        // axis itself.
        const QPointF at = end(part, "upper", "", &turn);
        return { quad(drawn, at, QSizeF(value("width"), value("height")), placedBy(), turn, 0.5) };
    }
    case Gui::PhysicsTypeSpring: {
        const QPointF a = end(part, "connect", "1", nullptr), b = end(part, "connect", "2", nullptr);
        const double width = value("width");
        // The laid length equals the strip's real length, so the texture is not stretched along a
        // spring.
        return { strip(drawn, a, b, width, drawn.offset, QLineF(a, b).length() + width) };
    }
    case Gui::PhysicsTypeRope: {
        QList<QPointF> chain { end(part, "connect", "1", nullptr) };
        chain += part.physics.rope.pointList;
        chain.append(end(part, "connect", "2", nullptr));
        const double width = value("width");
        // The first segment sets the texture layout for the whole rope, and the others stretch or
        // squeeze it. With width 10, a first segment of 50 lays out 60; a later one of 80 covers
        // 90 and stretches it by 1.5. The chain has at least its two ends, so index 1 exists.
        const double laidLength = QLineF(chain[0], chain[1]).length() + width;
        QVector<ScenePicture> segments;
        for (int j = 0; j + 1 < chain.size(); j++)
            segments.append(strip(drawn, chain[j], chain[j + 1], width, drawn.offset, laidLength));
        return segments;
    }
    case Gui::PhysicsTypeExplosion:
    case Gui::PhysicsTypeForce: {
        double turn = 0;
        const QPointF at = end(part, "connect", "", &turn);
        const QSizeF own(drawn.texture.size());
        // Anchor 1 with an offset of 19 puts the icon's bottom edge 19 below the point. The
        // explosion stays upright in the part's frame, whatever the rotation of what it hangs on.
        if (part.physics.type == Gui::PhysicsTypeExplosion)
            return { quad(drawn, at, own, QPointF(0, 19), 0, 1) };
        // The copy keeps the built-in flag and placement, so only the texture differs and the
        // arrow picture can be shared as well.
        Look mark = drawn;
        mark.texture = icon(part.getValue("attractiveForce").toBool() ? "force_attractive_tex.png"
                                                                      : "force_repulsive_tex.png");
        // The direction is relative to the part the force hangs on, so that part's rotation is
        // added. Base and mark use the same angle and anchor and turn together.
        const double direction = value("direction") + turn;
        return { quad(drawn, at, own, QPointF(0, 9), direction, 1),
                 quad(mark, at, QSizeF(mark.texture.size()), QPointF(0, 9), direction, 1) };
    }
    default:
        return {};
    }
}

// Loops become green lines and slopes red ones; other kinds give an empty list. Points are used as
// stored, with no lookup of an attached part.
QVector<ScenePicture> PhysicsPartPictures::others(const ScenePartData &part, int lineDots, const QRectF &area)
{
    const SceneOthersData &others = part.others;
    if (others.othersType == Gui::OthersTypeLoop)
        return ScenePartShapes::drawLine(others.loop.linePoints(), QColor(0, 255, 0, 255), lineDots, area);
    if (others.othersType != Gui::OthersTypeSlope)
        return {};
    const QPoint start(others.slope.intField("startX"), others.slope.intField("startY"));
    const QPoint end(others.slope.intField("endX"), others.slope.intField("endY"));
    QVector<ScenePicture> pictures = ScenePartShapes::drawLine({ start, end }, QColor(255, 0, 0, 255), lineDots, area);
    const bool upper = others.slope.boolField("passableFromUpper");
    const bool lower = others.slope.boolField("passableFromLower");
    // A slope that cannot be passed from either side shows its line alone.
    if (!upper && !lower)
        return pictures;
    ScenePicture mark;
    mark.image = icon(upper && lower ? "slope_dual_passable.png"
                      : upper        ? "slope_lower_passable.png"
                                     : "slope_upper_passable.png");
    // The image is the cached icon itself, unchanged; only the transform belongs to this slope.
    mark.shared = true;
    const int tw = mark.image.width(), th = mark.image.height();
    // Converting to QPointF before halving keeps half dots: 0 and 5 give 2.5, where integer points
    // would be rounded.
    const QPointF middle = QPointF(start + end) / 2;
    // The mark is drawn at half its image size and moved back by a quarter to centre it: a 32
    // pixel icon covers 16 dots and starts 8 before the middle. These are integer divisions, so
    // sides that are multiples of 4 centre exactly.
    mark.transform = stretched(mark.image, QSizeF(tw / 2, th / 2))
                     * QTransform::fromTranslate(middle.x() - tw / 4, middle.y() - th / 4);
    pictures.append(mark);
    return pictures;
}
