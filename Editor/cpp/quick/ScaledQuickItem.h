#ifndef SCALEDQUICKITEM_H
#define SCALEDQUICKITEM_H

#include "QuickItem.h"

// A drawing item that draws in scene dots and zooms through its own scale: `scaling` sets the
// item's scale about its top-left corner. Subclasses follow a new zoom in scalingUpdated.
class ScaledQuickItem : public QuickItem
{
    Q_OBJECT
    Q_PROPERTY(double scaling READ scaling WRITE setScaling NOTIFY scalingChanged)

public:
    explicit ScaledQuickItem(QQuickItem *parent = nullptr);

    double scaling() const { return mScaling; }
    // Zooms of 0 or below are ignored.
    void setScaling(double scaling);

signals:
    void scalingChanged();

protected:
    virtual void scalingUpdated() {}

private:
    double mScaling = 1.0;
};

#endif // SCALEDQUICKITEM_H
