#ifndef ANIMGIFITEM_H
#define ANIMGIFITEM_H

#include "FrameSwapItem.h"

#include <QColor>
#include <QList>
#include <QTimer>

#include <memory>

class QMovie;
class QSGImageNode;
class QSGTexture;

// Plays an animated GIF on its own 10 ms clock: the file's frames and delays are read once
// into a timeline, and the frame whose time span holds the current time is drawn, multiplied
// by the colour of setRgba. frame300 sets the time from outside in 1/300 s, for scrubbing.
class AnimGifItem : public FrameSwapItem
{
    Q_OBJECT
    Q_PROPERTY(double scaling READ scaling WRITE setScaling NOTIFY scalingChanged)
    Q_PROPERTY(QString filename READ filename WRITE setFilename NOTIFY filenameChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    Q_PROPERTY(bool repeat READ repeat WRITE setRepeat NOTIFY repeatChanged)
    Q_PROPERTY(int imageWidth READ imageWidth NOTIFY imageWidthChanged)
    Q_PROPERTY(int imageHeight READ imageHeight NOTIFY imageHeightChanged)
    Q_PROPERTY(int frame300 READ frame300 WRITE setFrame300 NOTIFY frame300Changed)
public:
    struct Entry {
        int start = 0;
        int delay = 0;
        int number = 0;
    };

    explicit AnimGifItem(QQuickItem *parent = nullptr);
    ~AnimGifItem() override;

    double scaling() const { return mScaling; }
    void setScaling(double scaling);
    QString filename() const { return mFilename; }
    void setFilename(const QString &filename);
    bool playing() const { return mPlaying; }
    bool repeat() const { return mRepeat; }
    void setRepeat(bool repeat);
    int imageWidth() const { return mImageWidth; }
    int imageHeight() const { return mImageHeight; }
    int frame300() const { return mFrame300; }
    void setFrame300(int frame300);

    Q_INVOKABLE void play();
    Q_INVOKABLE void pause();
    Q_INVOKABLE void stop();
    Q_INVOKABLE void setRgba(int red, int green, int blue, int alpha);

    const QList<Entry> &timeline() const { return mTimeline; }
    int time() const { return mTime; }
    // The entry shown next, -1 while the shown one stays.
    int waitingFrame() const { return mWaitingFrame; }
    // Advances the clock by one tick as a shown, playing item does.
    void tick();

    // Hands the textures to the window's render thread for deletion.
    void releaseResources() override;

signals:
    void scalingChanged();
    void filenameChanged();
    void playingChanged();
    void repeatChanged();
    void imageWidthChanged();
    void imageHeightChanged();
    void frame300Changed();

public slots:
    void onTimerTimeout();

protected:
    bool showsPicture() const override { return mTexture != nullptr; }
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    void readTimeline();
    void advance();
    void setImageSize(int width, int height);
    void setPlaying(bool playing);
    QImage frameImage(int index);
    void dropTexture();

    double mScaling = 1.0;
    QString mFilename;
    bool mPlaying = false;
    bool mRepeat = true;
    int mImageWidth = 16;
    int mImageHeight = 16;
    int mFrame300 = -1;

    QList<Entry> mTimeline;
    int mTime = 0;
    bool mReset = true;
    int mWaitingFrame = -1;
    int mShownFrame = -1;
    QColor mColour = QColor(255, 255, 255, 255);
    QColor mShownColour;
    std::unique_ptr<QMovie> mMovie;
    QTimer mTimer;
    // Made and deleted on the render thread; a texture dropped elsewhere waits for it.
    QSGTexture *mTexture = nullptr;
    QList<QSGTexture *> mDropped;
};

#endif // ANIMGIFITEM_H
