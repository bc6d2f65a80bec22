#ifndef FRAMESWAPITEM_H
#define FRAMESWAPITEM_H

#include "QuickItem.h"

#include <QMetaObject>

// A drawing item that tells once, through frameSwapped, when a newly set picture has reached
// the screen: after the first swap of its window that shows the picture.
class FrameSwapItem : public QuickItem
{
    Q_OBJECT
public:
    explicit FrameSwapItem(QQuickItem *parent = nullptr);

signals:
    void frameSwapped();

public slots:
    void onFrameSwapped();
    void onSwapWindowChanged(QQuickWindow *window);

protected:
    // Whether the item holds the texture of its picture.
    virtual bool showsPicture() const = 0;
    // A new picture: the next swap that shows it is told again.
    void resetSwapCount() { mSwapCount = 0; }

private:
    QMetaObject::Connection mSwapConnection;
    int mSwapCount = 0;
};

#endif // FRAMESWAPITEM_H
