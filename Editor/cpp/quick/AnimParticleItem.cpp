/*
 * Draws the emitter markers as scene graph rectangles. The property setters and refresh() only
 * note what changed and call update(); updatePaintNode later drops outdated nodes, makes nodes for
 * visible emitters that have none, and sets the rectangles. mMarkers points into the node tree, so
 * it has to be emptied whenever that tree is cleared or replaced.
 */
#include "AnimParticleItem.h"

#include "ProjectData.h"
#include "ProjectData/AnimParticle.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/TreeItem.h"

#include <QSGRectangleNode>

namespace {

const QColor kFill(255, 0, 0, 128);
const QColor kEdge(0, 0, 0, 255);
const int kRotationMode = 1;

} // namespace

AnimParticleItem::AnimParticleItem(QQuickItem *parent)
    : QuickItem(parent)
{
    // Without this flag the scene graph would not call updatePaintNode.
    setFlag(ItemHasContents);
    setTransformOrigin(TopLeft);
}

void AnimParticleItem::setScaling(double scaling)
{
    if (qFuzzyCompare(scaling, mScaling))
        return;
    mScaling = scaling;
    emit scalingChanged();
    mLayout = true;
    update();
}

void AnimParticleItem::setAnimationId(int id)
{
    if (id == mAnimationId)
        return;
    mAnimationId = id;
    emit animationIdChanged();
    mRebuild = true;
    update();
}

void AnimParticleItem::refresh()
{
    mRebuild = true;
    update();
}

void AnimParticleItem::setParticleVisible(int layerId, bool visible)
{
    // No rebuild is requested: the next paint compares mVisible with mMarkers and adds or removes
    // the nodes of this emitter alone.
    mVisible.insert(layerId, visible);
    update();
}

QSGNode *AnimParticleItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    ProjectData *project = ProjectData::instance();
    AnimationData *animation = project ? project->collection<AnimationData>().getData(mAnimationId) : nullptr;
    if (animation && animation->type != AnimationData::Particle)
        animation = nullptr;
    // Markers left from an animation that is gone or no longer a particle one are cleared through
    // the rebuild below, before the early return.
    if (!animation && !mMarkers.isEmpty())
        mRebuild = true;
    // Without the old tree (a new window took the item) the markers are gone with it.
    if (!oldNode) {
        mMarkers.clear();
        mLayout = true;
    }
    QSGNode *root = oldNode ? oldNode : newKeptRoot();
    if (mRebuild) {
        mRebuild = false;
        mLayout = true;
        removeAllChildNodes(root);
        mMarkers.clear();
    }
    if (!animation)
        return root;
    for (const AnimParticle &emitter : animation->particleList) {
        const int id = emitter.id();
        // An emitter without an entry in mVisible counts as visible.
        if (!mVisible.value(id, true)) {
            if (mMarkers.contains(id))
                removeNodeList(mMarkers[id]);
            mMarkers.remove(id);
            continue;
        }
        // Existing nodes are kept as they are, so a changed emitterMode needs refresh() to get the
        // other number of nodes.
        if (mMarkers.contains(id))
            continue;
        mLayout = true;
        QList<QSGRectangleNode *> &nodes = mMarkers[id];
        // Two nodes make a cross; five are one fill and four edges. The layout pass tells the
        // shapes apart by this count.
        const int count = emitter.intField("emitterMode") == kRotationMode ? 2 : 5;
        for (int i = 0; i < count; i++) {
            nodes.append(nodeFactory().rectangleNode(QRectF(), kFill));
            root->appendChildNode(nodes.last());
        }
    }
    if (!mLayout)
        return root;
    const double s = mScaling;
    for (const AnimParticle &emitter : animation->particleList) {
        const QList<QSGRectangleNode *> nodes = mMarkers.value(emitter.id());
        const double x = emitter.doubleField("x");
        const double y = emitter.doubleField("y");
        if (nodes.size() == 2) {
            // Only the position is scaled. With s = 2, x = 10, y = 5 the horizontal bar runs from
            // 15.5 to 24.5 at y 10, and it stays 9 long at every zoom.
            nodes[0]->setRect(QRectF(s * x - 4.5, s * y, 9, 1));
            nodes[1]->setRect(QRectF(s * x, s * y - 4.5, 1, 9));
        } else if (nodes.size() == 5) {
            // The dispersion is a half extent. With x = 10, xDispersion = 4 and s = 2, dx is 6 and
            // w is 8, so the fill spans 12 to 28 and the right edge starts at 27, inside the fill.
            const double dx = x - emitter.doubleField("xDispersion");
            const double dy = y - emitter.doubleField("yDispersion");
            const double w = 2 * emitter.doubleField("xDispersion");
            const double h = 2 * emitter.doubleField("yDispersion");
            nodes[0]->setRect(QRectF(s * dx, s * dy, s * w, s * h));
            const QRectF edges[] = { { s * dx, s * dy, 1, s * h },
                                     { (dx + w) * s - 1, s * dy, 1, s * h },
                                     { s * dx, s * dy, s * w, 1 },
                                     { s * dx, (dy + h) * s - 1, s * w, 1 } };
            for (int i = 0; i < 4; i++) {
                nodes[i + 1]->setColor(kEdge);
                nodes[i + 1]->setRect(edges[i]);
            }
        }
    }
    return root;
}
