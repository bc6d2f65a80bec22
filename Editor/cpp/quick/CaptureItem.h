#ifndef CAPTUREITEM_H
#define CAPTUREITEM_H

#include "QuickItem.h"

#include <QSize>
#include <QString>

// Turns the rendered picture of the window it sits in into a scene's captured image. The
// capture view places the scene's drawing items inside it and gives it a window of its own,
// exactly its size; the item draws nothing itself.
class CaptureItem : public QuickItem
{
    Q_OBJECT
public:
    explicit CaptureItem(QQuickItem *parent = nullptr);
    ~CaptureItem() override;

    // Grabs the window, scales the picture to the target size (a negative side keeps the
    // picture's, both at most 0 keep its size), stores it in the scene under the property
    // name and tells through captured. Without a window nothing happens.
    Q_INVOKABLE void doGrabToImage(const QSize &targetSize, int sceneId, const QString &propertyName);

    // The picture at the target size, as doGrabToImage stores it.
    static QImage scaledPicture(const QImage &picture, const QSize &targetSize);

signals:
    void captured(bool success);
};

#endif // CAPTUREITEM_H
