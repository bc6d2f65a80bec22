#ifndef AUTOTILELAYOUT_H
#define AUTOTILELAYOUT_H

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVariantList>

// The front-cell grid an auto-tile plug-in shows for a tileset: horzCount × vertCount cells,
// the image tile drawn in each cell and the rectangle of image tiles (its back tile) each
// cell stands for. The plug-in is asked through the editor's script engine with the
// parameters handed over as a parsed value, never as script source.
class AutoTileLayout
{
public:
    int horzCount = 0;
    int vertCount = 0;
    QList<QPoint> frontTiles;
    // x, y, width and height in tiles, as the plug-in gives them.
    QList<QRect> backTiles;

    // The argument object every call into an auto-tile plug-in receives.
    static QString pluginParam(int tilesetId, const QString &pluginParamText);
    // Asks the loaded plug-in; an empty layout when it is missing or fails. The answer and a
    // malformed one are logged under the caller's source file and function.
    static AutoTileLayout query(int pluginId, int tilesetId, const QString &pluginParamText, const char *source,
                                const char *caller);
    // Reads an answer; what was read before a malformed element stays.
    static AutoTileLayout fromAnswer(const QString &answer, const char *source, const char *caller);

    bool isUsable() const;
    // The first cell whose back tile holds the image tile, -1 for none; a back tile of
    // negative size holds no tile.
    int cellOfBackTile(const QPoint &tile) const;
    // Every selected front cell ([x0, y0, x1, y1] corner rectangles) replaced by the corner
    // rectangle of its back tile; the selection unchanged when the layout is not usable.
    QVariantList backTileSelection(const QVariantList &selection) const;
    QVariantList frontTileVariantList() const;
    QVariantList backTileVariantList() const;
};

#endif // AUTOTILELAYOUT_H
