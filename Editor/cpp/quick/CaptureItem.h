#ifndef CAPTUREITEM_H
#define CAPTUREITEM_H

#include "QuickItem.h"

#include <QQuickItemGrabResult>
#include <QSharedPointer>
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

    // A grab of the item started by its owner: once ready, its picture is stored under the scene
    // and property name of the last doGrabToImage (onReady).
    void setPendingGrab(const QSharedPointer<QQuickItemGrabResult> &grab);

public slots:
    // Stores the pending grab's picture and tells through captured; without one nothing happens.
    void onReady();

signals:
    void captured(bool success);

private:
    // Whether grabbing the window while it is hidden renders its scene (OpenGL only).
    static bool rendersHidden(const QQuickWindow &window);
    // Stores the picture in the remembered scene; a failure is told through captured(false).
    bool storePicture(const QImage &picture, const char *operation);

    int mSceneId = -1;
    QString mPropertyName;
    QSharedPointer<QQuickItemGrabResult> mPendingGrab;
};

#endif // CAPTUREITEM_H
