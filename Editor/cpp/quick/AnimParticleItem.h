#ifndef ANIMPARTICLEITEM_H
#define ANIMPARTICLEITEM_H

#include "QuickItem.h"

#include <QHash>
#include <QList>

class QSGRectangleNode;

// Marks where the emitters of a particle animation sit over the particle preview: a cross for
// a rotation emitter, the spawn rectangle for a gravity emitter. Positions are offsets from
// the screen centre, y down, scaled by the preview's zoom. The particles themselves come from
// the test-play runtime underneath.
class AnimParticleItem : public QuickItem
{
    Q_OBJECT
    Q_PROPERTY(double scaling READ scaling WRITE setScaling NOTIFY scalingChanged)
    Q_PROPERTY(int animationId READ animationId WRITE setAnimationId NOTIFY animationIdChanged)
public:
    explicit AnimParticleItem(QQuickItem *parent = nullptr);

    double scaling() const { return mScaling; }
    void setScaling(double scaling);
    int animationId() const { return mAnimationId; }
    void setAnimationId(int id);

    // Makes the markers again after an emitter's position, dispersion or mode changed.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void setParticleVisible(int layerId, bool visible);

    void releaseResources() override {}

signals:
    void scalingChanged();
    void animationIdChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    double mScaling = 1.0;
    int mAnimationId = -1;
    bool mLayout = false;
    bool mRebuild = false;
    QHash<int, QList<QSGRectangleNode *>> mMarkers;
    QHash<int, bool> mVisible;
};

#endif // ANIMPARTICLEITEM_H
