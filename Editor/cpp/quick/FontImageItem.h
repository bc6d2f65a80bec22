#ifndef FONTIMAGEITEM_H
#define FONTIMAGEITEM_H

#include "QuickItem.h"

#include <QImage>
#include <QMutex>

class QSGTexture;

// Draws a text the way the game lays it out in one of the project's fonts: an image font's
// cells cut from its picture, or a TrueType font's letters, with letter and line spacing. The
// drawing is made on the user interface thread whenever a property changes; no font, or one
// without picture or family, shows a transparent 16 × 16 square.
class FontImageItem : public QuickItem
{
    Q_OBJECT
    Q_PROPERTY(double scaling READ scaling WRITE setScaling NOTIFY scalingChanged)
    Q_PROPERTY(int fontId READ fontId WRITE setFontId NOTIFY fontIdChanged)
    Q_PROPERTY(int letterSpacing READ letterSpacing WRITE setLetterSpacing NOTIFY letterSpacingChanged)
    Q_PROPERTY(int lineSpacing READ lineSpacing WRITE setLineSpacing NOTIFY lineSpacingChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
public:
    explicit FontImageItem(QQuickItem *parent = nullptr);
    ~FontImageItem() override;

    double scaling() const { return mScaling; }
    void setScaling(double scaling);
    int fontId() const { return mFontId; }
    void setFontId(int fontId);
    int letterSpacing() const { return mLetterSpacing; }
    void setLetterSpacing(int letterSpacing);
    int lineSpacing() const { return mLineSpacing; }
    void setLineSpacing(int lineSpacing);
    QString text() const { return mText; }
    void setText(const QString &text);

    // Draws again, e.g. after the font record changed.
    Q_INVOKABLE void refresh();
    // The last drawing in unscaled pixels; null for the placeholder.
    QImage drawing() const;

signals:
    void scalingChanged();
    void fontIdChanged();
    void letterSpacingChanged();
    void lineSpacingChanged();
    void textChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void releaseResources() override;

private:
    QImage drawImageFont(const QImage &picture, const QString &letterLayout, bool fixedWidth, int halfWidth,
                         int fullWidth) const;
    QImage drawTrueType(const QString &family, int pointSize) const;
    void applySize();

    double mScaling = 1.0;
    int mFontId = -1;
    int mLetterSpacing = 0;
    int mLineSpacing = 0;
    QString mText;
    QSize mContentSize { 16, 16 };

    mutable QMutex mMutex;
    QImage mDrawing;
    bool mDrawingChanged = true;
    QSGTexture *mTexture = nullptr;
};

#endif // FONTIMAGEITEM_H
