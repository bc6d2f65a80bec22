#ifndef SSIMAGEITEM_H
#define SSIMAGEITEM_H

#include "tkScene.h"

#include <QElapsedTimer>
#include <QList>
#include <QMetaObject>
#include <QQuickFramebufferObject>
#include <QTimer>

#include <memory>

class QQuickWindow;
class SsAnimeDecoder;
class SsCellMapList;
class SsImageRenderer;
class SsProject;
class SsRenderQt;

// Plays one animation of a SpriteStudio project through our kit: the kit decodes the frame, the
// render adaptor records its drawing into the framebuffer renderer, which replays it on the
// render thread.
class SsImageItem : public QQuickFramebufferObject, public tkScene
{
    Q_OBJECT
    Q_PROPERTY(double scaling READ scaling WRITE setScaling NOTIFY scalingChanged)
    Q_PROPERTY(QString filename READ filename WRITE setFilename NOTIFY filenameChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    Q_PROPERTY(bool repeat READ repeat WRITE setRepeat NOTIFY repeatChanged)
    Q_PROPERTY(int imageWidth READ imageWidth NOTIFY imageWidthChanged)
    Q_PROPERTY(int imageHeight READ imageHeight NOTIFY imageHeightChanged)
    Q_PROPERTY(QString animationName READ animationName WRITE setAnimationName NOTIFY animationNameChanged)

public:
    explicit SsImageItem(QQuickItem *parent = nullptr);
    ~SsImageItem() override;

    Renderer *createRenderer() const override;

    double scaling() const { return mScaling; }
    void setScaling(double scaling);
    QString filename() const { return mFilename; }
    void setFilename(const QString &filename);
    bool playing() const { return mPlaying; }
    bool repeat() const { return mRepeat; }
    void setRepeat(bool repeat);
    int imageWidth() const { return mImageWidth; }
    int imageHeight() const { return mImageHeight; }
    QString animationName() const { return mAnimationName; }
    void setAnimationName(const QString &name);
    int originX() const { return mOriginX; }
    int originY() const { return mOriginY; }
    int currentFrame() const { return mFrame; }
    double frameTime() const { return mFrameTime; }
    int loopCount() const { return mLoopCount; }
    Q_INVOKABLE bool isLoaded() const { return mProject != nullptr; }
    // Frees the decoder and its cell maps as the destructor does, leaving empty ones.
    virtual void releaseDecoder();
    // The cell maps the decoder draws from (their textures are the kit's).
    const SsCellMapList *decoderCellMapList() const;
    const SsAnimeDecoder *decoder() const { return mDecoder.get(); }
    SsRenderQt *renderAdaptor() const { return mRender.get(); }

    Q_INVOKABLE void Load();
    Q_INVOKABLE void play();
    Q_INVOKABLE void pause();
    Q_INVOKABLE void stop();
    Q_INVOKABLE void playAnimation() { mAdvance = true; }
    Q_INVOKABLE void pauseAnimation() { mAdvance = false; }
    Q_INVOKABLE void resetAnimation();
    Q_INVOKABLE void setPlayFrame(int frame);
    Q_INVOKABLE void setRgba(int r, int g, int b, int alpha);
    // The box of the parts the shown frame draws, in canvas pixels; empty when none is drawn.
    Q_INVOKABLE QRectF drawnRect() const;

    // The tkScene steps: init makes the decoder, update advances by seconds, draw records.
    void init() override;
    void update(double seconds) override;
    using QQuickFramebufferObject::update;
    void draw() override;
    // From the renderer's synchronize, on the render thread while the interface thread waits.
    void synchronizeRenderer(SsImageRenderer *renderer);

signals:
    void scalingChanged();
    void filenameChanged();
    void playingChanged();
    void repeatChanged();
    void imageWidthChanged();
    void imageHeightChanged();
    void animationNameChanged();
    void frameSwapped();

public slots:
    void onTimerTimeout();
    void onFrameSwapped();
    void onWindowChanged(QQuickWindow *window);

private:
    void freeDecoder();
    // The pack and animation to show, taking the item's size from the named one.
    void chooseAnimation(const char *caller, int *pack, int *animation);
    void selectAnimation(int pack, int animation);
    void forgetAnimation();
    void releaseRendererTextures();
    // The end frame and pace of the animation the decoder shows.
    void readTiming();
    // Decodes the frame at the frame time, the step advanced since the last one, and asks to draw it.
    void decodeFrame(float step);
    void updateImplicitSize();
    void setImageSize(int width, int height);

    double mScaling = 1.0;
    QString mFilename;
    bool mPlaying = false;
    bool mRepeat = true;
    int mImageWidth = 16;
    int mImageHeight = 16;
    QString mAnimationName;
    int mOriginX = 0;
    int mOriginY = 0;
    std::unique_ptr<SsProject> mProject;
    std::unique_ptr<SsAnimeDecoder> mDecoder;
    SsCellMapList *mCellMapList = nullptr;
    bool mDecoderOwnsCellMapList = false;
    std::unique_ptr<SsRenderQt> mRender;
    SsImageRenderer *mRenderer = nullptr;
    int mFrame = 0;
    double mFrameTime = 0;
    int mLoopCount = 0;
    float mSpeed = 1.0f;
    int mEndFrame = 0;
    int mFps = 0;
    bool mAdvance = false;
    bool mBusy = false;
    bool mSkip = false;
    QTimer mTimer;
    QElapsedTimer mElapsed;
    qint64 mLastUpdate = 0;
    QList<QMetaObject::Connection> mWindowConnections;
    int mSwapCount = 0;
};

#endif // SSIMAGEITEM_H
