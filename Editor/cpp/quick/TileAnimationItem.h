#ifndef TILEANIMATIONITEM_H
#define TILEANIMATIONITEM_H

#include "QuickItem.h"

#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <QVariant>

class QSGSimpleTextureNode;
class QSGTexture;
class TileData;
class TilesetData;

// Plays the animations of the selected tiles of a tileset: every tile keeps its play time
// and shows the tile of its current key. The play times advance by the time that really
// passed, so a busy machine shows the animation at its speed, only with fewer frames.
// The play state lives on the user interface thread; drawing only reads it.
class TileAnimationItem : public QuickItem
{
    Q_OBJECT
    Q_PROPERTY(double scaling READ scaling WRITE setScaling NOTIFY scalingChanged)
    Q_PROPERTY(int tilesetId READ tilesetId WRITE setTilesetId NOTIFY tilesetIdChanged)
    Q_PROPERTY(QVariant selection READ selection WRITE setSelection NOTIFY selectionChanged)
    Q_PROPERTY(bool repeat READ repeat WRITE setRepeat NOTIFY repeatChanged)

public:
    struct TileState {
        int time300 = 0;
        // The tile of the tileset shown now.
        QPoint shown;
    };

    explicit TileAnimationItem(QQuickItem *parent = nullptr);
    ~TileAnimationItem() override;

    double scaling() const { return mScaling; }
    void setScaling(double scaling);
    int tilesetId() const { return mTilesetId; }
    void setTilesetId(int id);
    QVariant selection() const { return mSelection; }
    void setSelection(const QVariant &selection);
    bool repeat() const { return mRepeat; }
    void setRepeat(bool repeat);

    Q_INVOKABLE void play();
    Q_INVOKABLE void stop();
    Q_INVOKABLE void setTime(int time300);
    bool isPlaying() const { return mTimer.isActive(); }

    // Moves every animated tile on by units of 1/300 s; false when every tile has finished
    // and the animation does not repeat. Without a tileset nothing moves and it goes on.
    bool advance(int units);
    // Keyed by tileY × horzTileCount + tileX.
    const QHash<int, TileState> &tileStates() const { return mTileStates; }
    int horzTileCount() const { return mHorzTileCount; }

    // One tile's step: its new time and shown tile; true when the tile has finished.
    static bool advanceTile(const TileData &tile, int units, bool repeat, TileState &state);

signals:
    void scalingChanged();
    void tilesetIdChanged();
    void selectionChanged();
    void repeatChanged();

public slots:
    void onTimerTimeout();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void releaseResources() override;

private:
    TilesetData *tileset() const;
    // Takes the image and lays the selected tiles out again, all at time 0.
    void rebuild();
    void updateImplicitSize();
    QSize tileSize() const;

    QImage mImage;
    QSGTexture *mTexture = nullptr;
    double mScaling = 1.0;
    int mTilesetId = -1;
    QVariant mSelection;
    QList<QRect> mSelectionRects;
    bool mRepeat = false;
    QTimer mTimer;
    QElapsedTimer mClock;
    qint64 mPlayedUnits = 0;
    QHash<int, TileState> mTileStates;
    // Tiles in drawing order and where each is drawn, in tiles from the selection's corner.
    QList<QPair<int, QPoint>> mLayout;
    QRect mLayoutBox;
    int mHorzTileCount = 0;
    int mVertTileCount = 0;
    // Raised on the user interface thread; drawing compares them with what it built.
    int mLayoutGeneration = 0;
    int mImageGeneration = 0;

    // Render-thread bookkeeping: the node of each tile and the tile it shows.
    QHash<int, QSGSimpleTextureNode *> mNodes;
    QHash<int, QPoint> mNodeShown;
    int mBuiltGeneration = -1;
    int mTextureGeneration = -1;
    QSGTexture *mBuiltTexture = nullptr;
};

#endif // TILEANIMATIONITEM_H
