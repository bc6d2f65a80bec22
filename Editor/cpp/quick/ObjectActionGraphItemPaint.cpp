// The drawing of the action graph canvas: the picture is made here from the object's records
// on the interface thread, and handed to the render thread as plain shapes.
#include "ObjectActionGraphItem.h"

#include "ActionGraphGeometry.h"
#include "DeleteResourceRunnable.h"
#include "ProjectData/ActionGraphUpkeep.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/TransitionFlowData.h"
#include "quick/Gui.h"
#include "tool/DataSupport.h"
#include "tool/FontSupport.h"

#include <QPainter>
#include <QPolygonF>
#include <QTransform>
#include <QSGTransformNode>

#include <algorithm>

namespace geometry = ActionGraphGeometry;

namespace {

const QColor kBlack(0, 0, 0, 255);
const QColor kWhite(255, 255, 255, 255);
// The flow's own colours: the start node, screens that links reach or leave, the others,
// group boxes and their dimmed look while picking.
const QColor kStartScreen(0, 250, 83, 255);
const QColor kLinkedScreen(183, 222, 232, 255);
const QColor kScreen(166, 166, 166, 255);
const QColor kFlowGroup(250, 192, 144, 255);
const QColor kDimmedFlowGroup(125, 96, 72, 255);
// The screen dragged in from a list: 32 high, 16 wide per character of its name, plus 8.
constexpr int kDragHeight = 32;
// The arrow head of a link: the triangle (-8, -9), (8, -9), (0, 7) around its place.
const QRectF kArrowRect(-8, -9, 16, 16);
// The white mark inside the chosen link's arrow head.
const QRectF kFocusArrowRect(-7, -8.5, 14, 14.5);
constexpr double kHandle = 8;
// The dash pattern's picture is laid along a link once every 16 units.
constexpr double kDashPeriod = 16;
constexpr double kRadiansToDegrees = 57.29578;

QColor halved(const QColor &color)
{
    return QColor(color.red() / 2, color.green() / 2, color.blue() / 2, color.alpha());
}

// A triangle filling its square, pointing down (along +y) or right.
QImage triangleImage(const QColor &color, bool right)
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(right ? QPolygonF({ QPointF(0, 0), QPointF(32, 16), QPointF(0, 32) })
                              : QPolygonF({ QPointF(0, 0), QPointF(32, 0), QPointF(16, 32) }));
    return image;
}

// A picture of the editor's icons, loaded when first asked for; one that failed to load is tried
// again the next time.
QImage iconPicture(const QString &name)
{
    static QHash<QString, QImage> loaded;
    auto found = loaded.find(name);
    if (found == loaded.end() || found->isNull())
        found = loaded.insert(name, QImage(DataSupport::getIconPath(name)));
    return found.value();
}

// The group's mark: the left half of the picture points right (collapsed), the right half down.
QImage groupArrow(bool collapsed)
{
    const QImage arrows = iconPicture(QStringLiteral("group_arrow.png"));
    const int half = arrows.width() / 2;
    return arrows.copy(collapsed ? 0 : half, 0, half, arrows.height());
}

// How much of each period of a dashed link is drawn: the share of the dash picture's width
// that its opaque columns take at the start of its top row (the ribbon lies over that row).
double dashLength()
{
    const QImage pattern = iconPicture(QStringLiteral("dash_pattern.png"));
    int opaque = 0;
    while (opaque < pattern.width() && qAlpha(pattern.pixel(opaque, 0)) > 0)
        opaque++;
    return pattern.width() > 0 ? kDashPeriod * opaque / pattern.width() : 0;
}

QString colorKey(const QColor &color)
{
    return color.name(QColor::HexArgb);
}

// The black edge round the white mark of the chosen link, turned with its arrow.
void addTriangleEdge(ActionGraphPicture &picture, const geometry::Arrow &arrow, double pixel)
{
    QTransform turn;
    turn.translate(arrow.position.x(), arrow.position.y());
    turn.rotate(-arrow.angle * kRadiansToDegrees);
    const QPointF corners[] = { turn.map(QPointF(-7, -8.5)), turn.map(QPointF(7, -8.5)), turn.map(QPointF(0, 6)) };
    for (int i = 0; i < 3; i++)
        picture.addStroke(QLineF(corners[i], corners[(i + 1) % 3]), pixel, kBlack);
}

// A white square with a black edge one screen pixel (`pixel` units) wide, as the handles of a
// chosen element are drawn.
void addHandle(ActionGraphPicture &picture, const QPointF &corner, double pixel)
{
    // The white square, its black edges along its four sides, the right and bottom ones just outside it.
    picture.addRect(QRectF(corner, QSizeF(kHandle, kHandle)), kWhite);
    picture.addRect(QRectF(corner.x(), corner.y(), pixel, kHandle), kBlack);
    picture.addRect(QRectF(corner.x() + kHandle, corner.y(), pixel, kHandle), kBlack);
    picture.addRect(QRectF(corner.x(), corner.y(), kHandle, pixel), kBlack);
    picture.addRect(QRectF(corner.x(), corner.y() + kHandle, kHandle, pixel), kBlack);
}

QString shortcutPiece(int actionId, int shortcutIndex)
{
    return QStringLiteral("shortcut:%1:%2").arg(actionId).arg(shortcutIndex);
}

bool isBoxLinked(const ObjectData &data, int actionId)
{
    return std::any_of(data.actionLinkList.cbegin(), data.actionLinkList.cend(), [actionId](const ObjActionLink &link) {
        return std::any_of(std::begin(link.ends), std::end(link.ends), [actionId](const ObjActionLink::End &end) {
            return end.type == Gui::TypeAction && end.id == actionId;
        });
    });
}

} // namespace

void ObjectActionGraphItem::redraw()
{
    polish();
    update();
}

void ObjectActionGraphItem::resetDrawing()
{
    mDrawingRank.clear();
    mCommonGroupRecoloured = false;
    mIconImages.clear();
    // The lights of boxes and links go out; a lit group's light fades on.
    mBoxFade.clear();
    mLinkFade.clear();
    mLitBoxId = mLitGroupId = -1;
}

void ObjectActionGraphItem::keepDrawingOrder(ActionGraphPicture &picture)
{
    QHash<QString, int> repeats;
    QList<QPair<int, int>> ranked;
    for (int i = 0; i < picture.pieces().size(); i++) {
        const QString &key = picture.pieces().at(i).key;
        const int repeat = repeats[key]++;
        const QString unique = repeat == 0 ? key : key + QLatin1Char('\n') + QString::number(repeat);
        auto rank = mDrawingRank.find(unique);
        if (rank == mDrawingRank.end())
            rank = mDrawingRank.insert(unique, mDrawingRank.size());
        ranked.append({ rank.value(), i });
    }
    std::sort(ranked.begin(), ranked.end());
    QList<int> order;
    for (const QPair<int, int> &piece : qAsConst(ranked))
        order.append(piece.second);
    picture.reorderPieces(order);
}

void ObjectActionGraphItem::updatePolish()
{
    if (isFading())
        advanceFades();
    mPicture = picture();
}

// The picture is in graph units; the root's transform zooms it.
QSGNode *ObjectActionGraphItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *root = static_cast<QSGTransformNode *>(mNodes.update(oldNode, mPicture, nodeFactory()));
    QMatrix4x4 zoom;
    zoom.scale(float(mScaling), float(mScaling));
    if (root->matrix() != zoom)
        root->setMatrix(zoom);
    return root;
}

void ObjectActionGraphItem::releaseResources()
{
    const QList<QSGTexture *> textures = mNodes.takeTextures();
    if (!textures.isEmpty())
        disposeResources(std::make_unique<DeleteResourceRunnable>(textures));
}

ActionGraphPicture ObjectActionGraphItem::picture()
{
    ActionGraphPicture picture;
    // Titles and counts still shown keep their pictures; the others go when the picture is made.
    mPreviousTextImages = std::exchange(mTextImages, {});
    if (ObjectData *data = object()) {
        paintGroups(picture, *data);
        paintBoxes(picture, *data);
        paintLinks(picture, *data);
    } else if (TransitionFlowData *data = flow()) {
        paintFlow(picture, *data);
    }
    keepDrawingOrder(picture);
    // What follows the pointer comes last, each in a piece of its own, so that moving it
    // builds only its own nodes again.
    picture.beginPiece(QStringLiteral("focus"));
    paintFocus(picture);
    picture.beginPiece(QStringLiteral("band"));
    paintRubberBand(picture);
    picture.beginPiece(QStringLiteral("drag"));
    if (!mActionGraph && mDragging)
        paintDragIn(picture);
    mPreviousTextImages.clear();
    return picture;
}

// Lines keep their width in screen pixels at every zoom.
double ObjectActionGraphItem::pixels(double width) const
{
    return mScaling > 0 ? width / mScaling : width;
}

QImage ObjectActionGraphItem::textImage(const QString &key, const std::function<QImage()> &render)
{
    auto found = mTextImages.find(key);
    if (found != mTextImages.end())
        return found.value();
    QImage image = mPreviousTextImages.take(key);
    if (image.isNull())
        image = render();
    mTextImages.insert(key, image);
    return image;
}

QImage ObjectActionGraphItem::titleImage(const QString &text)
{
    return textImage(QStringLiteral("title:") + text,
                     [&text] { return FontSupport::createTextImage(text, kBlack, QString(), QString(), -1, true); });
}

QImage ObjectActionGraphItem::numberImage(int number)
{
    return textImage(QStringLiteral("count:%1").arg(number), [number] {
        return FontSupport::createOutlinedTextImage(QString::number(number), kWhite, kBlack, QString(), 24);
    });
}

QImage ObjectActionGraphItem::iconImage(const ObjAction &action)
{
    // Another animation of the object may have a motion of the same id.
    const ObjAction::AnimationInfo source = action.getAnimationInfo(mObjectId);
    const auto found = mIconImages.constFind(action.id());
    // A missing picture is kept as well, so that its capture is asked for once, not every frame.
    if (found != mIconImages.constEnd() && found->animationId == source.animationId
        && found->motionId == source.motionId && found->directionId == source.directionId)
        return found->image;
    // Asks for a capture when the motion has no picture yet; the arrival redraws.
    const QImage image = action.getActionImage(mObjectId);
    mIconImages.insert(action.id(), { source.animationId, source.motionId, source.directionId, image });
    return image;
}

void ObjectActionGraphItem::paintTitle(ActionGraphPicture &picture, const QString &text, const QRectF &rect,
                                       double opacity)
{
    if (text.isEmpty() || rect.isEmpty())
        return;
    picture.addImage(QStringLiteral("title:") + text, titleImage(text), rect, 0, QPointF(), opacity);
}

double ObjectActionGraphItem::emphasize(QColor &color, int boxId, const QList<int> &focusedLinkEnds) const
{
    const bool faint = mEmphasis
            && ((mFocus.type == Gui::TypeAction && boxId != mFocus.id)
                || (mFocus.type == Gui::TypeActionLink && !focusedLinkEnds.contains(boxId)));
    if (!faint)
        return 1;
    color.setAlpha(color.alpha() / 4);
    return 0.25;
}

bool ObjectActionGraphItem::isLinkFaint(int linkId, int fromBoxId, int toBoxId) const
{
    if (!mEmphasis)
        return false;
    if (mFocus.type == Gui::TypeAction)
        return fromBoxId != mFocus.id && toBoxId != mFocus.id;
    return mFocus.type == Gui::TypeActionLink && linkId != mFocus.id;
}

bool ObjectActionGraphItem::isGroupDimmed(int groupId) const
{
    // While picking, the group the picked box leaves, or every group but the one being filled.
    return (mMode == GroupSelecting && groupId == groupIdOf(mGroupSelectingActionId))
            || (mMode == ActionSelecting && groupId != mActionSelectingGroupId);
}

void ObjectActionGraphItem::paintGroup(ActionGraphPicture &picture, const QRectF &rect, const QColor &color,
                                       const QString &name, bool collapsed, double outline)
{
    picture.addRect(rect, color);
    picture.addOutline(rect, pixels(outline), kBlack);
    if (!name.isEmpty())
        picture.addImage(QStringLiteral("title:") + name, titleImage(name), geometry::groupTitle(rect, titleImage(name).size()));
    picture.addImage(collapsed ? QStringLiteral("arrow:right") : QStringLiteral("arrow:down"),
                     groupArrow(collapsed), QRectF(rect.x() + 4, rect.y() + 4, 16, 16));
}

void ObjectActionGraphItem::paintBox(ActionGraphPicture &picture, const QRectF &rect, const QColor &color,
                                     double outline, const QImage &icon, const QString &name, bool iconHidden,
                                     double opacity, bool rounded)
{
    if (rounded) {
        // The fill and its outline share the points round the box.
        const QVector<QPointF> shape = geometry::roundedBox(rect, pixels(1));
        picture.addConvexFill(shape, pixels(1), color);
        picture.addPolyline(shape, pixels(outline), kBlack);
    } else {
        picture.addRect(rect, color);
        // The outline runs along the box's left and top edges and just outside its right and bottom ones.
        picture.addOutline(rect.adjusted(0, 0, pixels(1), pixels(1)), pixels(outline), kBlack);
    }
    const QImage title = titleImage(name);
    const geometry::BoxLayout layout = geometry::layoutBox(rect, icon.size(), title.size(), iconHidden);
    if (!icon.isNull() && !layout.icon.isEmpty())
        picture.addImage(QStringLiteral("icon:%1").arg(icon.cacheKey()), icon, layout.icon, 0, QPointF(), opacity);
    paintTitle(picture, name, layout.title, opacity);
}

void ObjectActionGraphItem::paintLink(ActionGraphPicture &picture, const QVector<QPointF> &curve, double width,
                                      const QColor &color, bool dashed, int count)
{
    // A link that asks for nothing is drawn in dashes; without the dash picture its line is left out.
    const double dash = dashed ? dashLength() : 0;
    if (!dashed)
        picture.addPolyline(curve, width, color);
    else if (dash > 0)
        picture.addPolyline(curve, width, color, kDashPeriod, dash);
    const geometry::Arrow arrow = geometry::arrowOf(curve);
    const double degrees = -arrow.angle * kRadiansToDegrees;
    // The head takes the link's own colour, faded with it.
    picture.addImage(QStringLiteral("arrow:") + colorKey(color), triangleImage(color, false),
                     kArrowRect.translated(arrow.position), degrees, arrow.position);
    if (count < 0)
        return;
    const QImage image = numberImage(count);
    picture.addImage(QStringLiteral("count:%1").arg(count), image,
                     QRectF(arrow.position - QPointF(image.width() / 2, image.height() / 2), image.size()));
}

void ObjectActionGraphItem::paintGroups(ActionGraphPicture &picture, ObjectData &data)
{
    for (const ObjActionGroup *group : shownGroups(data)) {
        picture.beginPiece(QStringLiteral("group:%1").arg(group->id()));
        const QColor color = colorOf(*group);
        // The common actions' group keeps its own colour until it is asked to be drawn again.
        const bool dimmed = isGroupDimmed(group->id())
                && (group->id() != ObjectData::kCommonActionGroupId || mCommonGroupRecoloured);
        paintGroup(picture, groupRect(*group), dimmed ? halved(color) : color,
                   group->textField("name"), group->boolField("collapsed"),
                   std::max(1.0, outlineWidth(Gui::TypeActionGroup, group->id())));
    }
}

void ObjectActionGraphItem::paintBoxes(ActionGraphPicture &picture, ObjectData &data)
{
    ActionGraphUpkeep upkeep(data);
    const int initial = data.field("initialActionId").toInt();
    QList<int> focusedLinkEnds;
    if (const ObjActionLink *link = mFocus.type == Gui::TypeActionLink ? data.getActionLink(mFocus.id) : nullptr) {
        for (const ObjActionLink::End &end : link->ends) {
            if (end.type == Gui::TypeAction)
                focusedLinkEnds.append(end.id);
        }
    }
    // The common actions' boxes lie under the object's own, as their group lies under the others.
    QList<const ObjAction *> painted = shownActions(data);
    std::rotate(painted.begin(), painted.begin() + data.actionList.size(), painted.end());
    for (const ObjAction *action : qAsConst(painted)) {
        // A box folded into its group keeps its place in the picture, drawn empty, and so do
        // its shortcut boxes.
        const bool folded = upkeep.isInCollapsedGroup(action->id());
        picture.beginPiece(QStringLiteral("box:%1").arg(action->id()));
        if (folded) {
            for (int i = 0; i < action->shortcutList.size(); i++)
                picture.beginPiece(shortcutPiece(action->id(), i));
            continue;
        }
        QColor color = colorOf(*action);
        // The action waiting for a group is dimmed; the boxes of a group being filled show as they are.
        if (action->id() == mGroupSelectingActionId)
            color = halved(color);
        // An action nothing leads to or from is drawn faint.
        if (!isBoxLinked(data, action->id()))
            color.setAlpha(color.alpha() / 2);
        const double opacity = emphasize(color, action->id(), focusedLinkEnds);
        const QString name = action->textField("name");
        const double lit = outlineWidth(Gui::TypeAction, action->id());
        const bool isInitial = action->id() == initial;
        paintBox(picture, action->getCoord(-1), color, std::max(isInitial ? 2.0 : 1.0, lit + (isInitial ? 1 : 0)),
                 iconImage(*action), name, mIconHidden, opacity, isInitial);
        // Shortcut boxes follow their action's own box, in their order; each is an element of
        // its own, so that one made later draws over what was there before it.
        for (int i = 0; i < action->shortcutList.size(); i++) {
            picture.beginPiece(shortcutPiece(action->id(), i));
            const QRectF rect = action->getCoord(i);
            picture.addRect(rect, color);
            picture.addPatternOutline(rect, pixels(1), iconPicture(QStringLiteral("bound_pattern.png")));
            paintTitle(picture, name, geometry::shortcutTitle(rect, titleImage(name).size()), opacity);
        }
    }
}

void ObjectActionGraphItem::paintLinks(ActionGraphPicture &picture, ObjectData &data)
{
    for (const ObjActionLink &link : qAsConst(data.actionLinkList)) {
        if (!link.boolField("visible"))
            continue;
        const QVector<QPointF> curve = linkCurve(data, link);
        if (curve.isEmpty())
            continue;
        picture.beginPiece(QStringLiteral("link:%1").arg(link.id()));
        // A ribbon 2 units wide inside its outline.
        const double width = 2 + pixels(std::max(1.0, outlineWidth(Gui::TypeActionLink, link.id())));
        const bool toGroup = link.ends[0].type == Gui::TypeActionGroup || link.ends[1].type == Gui::TypeActionGroup;
        const bool counted = toGroup && link.intField("linkType") == Gui::LinkTypeCloseBunch;
        const auto boxId = [](const ObjActionLink::End &end) { return end.type == Gui::TypeAction ? end.id : -1; };
        QColor color = colorOf(link);
        if (isLinkFaint(link.id(), boxId(link.ends[0]), boxId(link.ends[1])))
            color.setAlpha(color.alpha() / 4);
        paintLink(picture, curve, width, color, !link.isConfigured(), counted ? link.intField("num") : -1);
    }
}

void ObjectActionGraphItem::paintFlow(ActionGraphPicture &picture, TransitionFlowData &data)
{
    for (const TransitionFlowGroup &group : data.flowGroupList) {
        picture.beginPiece(QStringLiteral("group:%1").arg(group.id()));
        paintGroup(picture, groupRect(group), isGroupDimmed(group.id()) ? kDimmedFlowGroup : kFlowGroup, group.textField("name"),
                   group.isCollapsed(), 1);
    }
    QList<int> focusedLinkEnds;
    if (const TransitionFlowLink *link = mFocus.type == Gui::TypeActionLink ? data.findLinkById(mFocus.id) : nullptr) {
        for (int i = 0; i < 2; i++) {
            if (link->endType[i] == TransitionFlowLink::kScreen)
                focusedLinkEnds.append(link->endId[i]);
        }
    }
    for (const TransitionFlowScreen &screen : data.flowScreenList) {
        picture.beginPiece(QStringLiteral("screen:%1").arg(screen.id()));
        if (isInCollapsedGroup(screen.id()))
            continue;
        const bool linked = data.isScreenLinked(screen.id());
        QColor color = screen.isStart() ? kStartScreen : linked ? kLinkedScreen : kScreen;
        // While picking a group, the screen waiting for it is dimmed.
        if (screen.id() == mGroupSelectingActionId)
            color = halved(color);
        // A screen nothing leads to or from is drawn faint.
        if (!linked)
            color.setAlpha(color.alpha() / 2);
        const double opacity = emphasize(color, screen.id(), focusedLinkEnds);
        // With the pictures hidden, as in the action graph, a box shows no name either.
        const bool pictured = screen.isScene() && !screen.isStart() && !mIconHidden;
        paintBox(picture, screen.rect(), color, 1, pictured ? screenImage(screen.sceneMenuId()) : QImage(),
                 screen.getName(), mIconHidden, opacity);
    }
    for (const TransitionFlowLink &link : data.flowLinkList) {
        if (!link.isVisible())
            continue;
        const QVector<QPointF> curve = flowLinkCurve(data, link);
        if (curve.isEmpty())
            continue;
        picture.beginPiece(QStringLiteral("link:%1").arg(link.id()));
        const bool toGroup = link.endType[0] == TransitionFlowLink::kGroup || link.endType[1] == TransitionFlowLink::kGroup;
        paintLink(picture, curve, 2 + pixels(1), kBlack, !toGroup && !link.hasCondition(data.isStartLink(link)),
                  toGroup ? link.num() : -1);
    }
}

void ObjectActionGraphItem::paintDragIn(ActionGraphPicture &picture)
{
    const double width = 16.0 * mDragLabel.size() + 8;
    const QRectF rect(mDragAt.x() - width / 2, mDragAt.y() - kDragHeight / 2, width, kDragHeight);
    picture.addRect(rect, kScreen);
    picture.addOutline(rect, pixels(1), kBlack);
    if (!mDragLabel.isEmpty())
        picture.addImage(QStringLiteral("title:") + mDragLabel, titleImage(mDragLabel), rect);
}

void ObjectActionGraphItem::paintFocus(ActionGraphPicture &picture)
{
    QRectF r;
    if (mFocus.type == Gui::TypeAction && boxRect(mFocus, &r)) {
        for (const double y : { r.top(), r.center().y(), r.bottom() }) {
            for (const double x : { r.left(), r.center().x(), r.right() }) {
                if (x != r.center().x() || y != r.center().y())
                    addHandle(picture, QPointF(x - kHandle / 2, y - kHandle / 2), pixels(1));
            }
        }
    } else if (mFocus.type == Gui::TypeActionGroup && boxRect(mFocus, &r)) {
        // A frame one unit thick, four units outside the group.
        picture.addOutline(r.adjusted(-4, -4, 5, 5), 1, kBlack);
    } else if (mFocus.type == Gui::TypeActionLink) {
        LinkShape shape;
        const bool drawn = linkShape(mFocus.id, &shape);
        if (!exists(mFocus) || (drawn && !shape.visible)) {
            // The focused link is gone or hidden: nothing stays focused.
            setFocus({}, true);
            return;
        }
        if (drawn && shape.count > 1) {
            addHandle(picture, shape.first - QPointF(kHandle / 2, kHandle / 2), pixels(1));
            addHandle(picture, shape.last - QPointF(kHandle / 2, kHandle / 2), pixels(1));
            const geometry::Arrow arrow = geometry::arrowOf(shape.curve);
            picture.addImage(QStringLiteral("arrow:") + colorKey(kWhite), triangleImage(kWhite, false),
                             kFocusArrowRect.translated(arrow.position), -arrow.angle * kRadiansToDegrees,
                             arrow.position);
            addTriangleEdge(picture, arrow, pixels(1));
        }
    }
}

void ObjectActionGraphItem::paintRubberBand(ActionGraphPicture &picture)
{
    if (mMode != Linking && mMode != PasteLinking)
        return;
    // A start that is gone leaves the line at the graph's origin.
    QRectF start;
    const QPointF from = boxRect(mLinkStart, &start) ? start.center() : QPointF();
    picture.addStroke(QLineF(from, mLinkMouse), pixels(2), kBlack);
}
