/*
 * Keeps a zoom factor and the item's own scale in step, starting from 1.
 */
#include "ScaledQuickItem.h"

ScaledQuickItem::ScaledQuickItem(QQuickItem *parent)
    : QuickItem(parent)
{
    setFlag(ItemHasContents);
    setImplicitSize(16, 16);
    setScale(mScaling);
    setTransformOrigin(TopLeft);
}

void ScaledQuickItem::setScaling(double scaling)
{
    // Written as a negation so that NaN is turned away too, which scaling <= 0 would let through.
    if (qFuzzyCompare(scaling, mScaling) || !(scaling > 0))
        return;
    mScaling = scaling;
    emit scalingChanged();
    setScale(scaling);
    scalingUpdated();
}
