/*
 * Turns a plug-in's JSON answer into a grid of front cells and translates between those cells and
 * the image tiles behind them. query() builds the argument text, calls the script engine and hands
 * the answer to fromAnswer(). Cells are numbered row by row as x + y * horzCount; that number
 * indexes backTiles and is what cellOfBackTile() returns.
 */
#include "AutoTileLayout.h"

#include "PluginScriptEngine.h"
#include "ProjectData.h"
#include "TilesetData.h"
#include "tool/JsonWrapper.h"

#include <QDebug>

// The list stays "[]" when the text is empty, does not parse or has no "valueJson" string. That
// string is itself JSON and goes in unquoted: tileset 3 with "[1,2]" gives
// {"tilesetId":3,"valueList":[1,2]}. It is inserted last, so a "%1" inside it is not taken for a
// placeholder.
QString AutoTileLayout::pluginParam(int tilesetId, const QString &pluginParamText)
{
    QString valueList = QStringLiteral("[]");
    if (!pluginParamText.isEmpty()) {
        const QJsonDocument doc = QJsonDocument::fromJson(pluginParamText.toUtf8());
        const QString text = doc.object().value("valueJson").toString();
        if (!text.isEmpty())
            valueList = text;
    }
    return QString("{\"tilesetId\":%1,\"valueList\":%2}").arg(tilesetId).arg(valueList);
}

AutoTileLayout AutoTileLayout::query(int pluginId, int tilesetId, const QString &pluginParamText, const char *source,
                                     const char *caller)
{
    ProjectData *project = ProjectData::instance();
    if (pluginId < 0 || !project)
        return AutoTileLayout();
    QString answer;
    const bool answered =
            project->pluginScriptEngine().autoTileLayout(pluginId, pluginParam(tilesetId, pluginParamText), &answer);
    qDebug() << source << caller << __LINE__ << answer;
    return answered ? fromAnswer(answer, source, caller) : AutoTileLayout();
}

AutoTileLayout AutoTileLayout::fromAnswer(const QString &answer, const char *source, const char *caller)
{
    AutoTileLayout layout;
    try {
        const JsonWrapper json(answer);
        // A plug-in's counts size tables: keep them within what a tileset grid can be.
        const QSize grid = TilesetData::boundedGrid(json[0].toInt(), json[1].toInt());
        layout.horzCount = grid.width();
        layout.vertCount = grid.height();
        const JsonWrapper front = json[2];
        for (int i = 0; i < front.length(); i++)
            layout.frontTiles.append(QPoint(front[i][0].toInt(), front[i][1].toInt()));
        const JsonWrapper back = json[3];
        for (int i = 0; i < back.length(); i++) {
            const JsonWrapper e = back[i];
            layout.backTiles.append(QRect(e[0].toInt(), e[1].toInt(), e[2].toInt(), e[3].toInt()));
        }
    } catch (const JsonWrapperException &e) {
        qWarning() << source << caller << __LINE__ << e.toString();
    }
    return layout;
}

bool AutoTileLayout::isUsable() const
{
    // The list lengths are not compared with the cell count, so even a usable layout can have
    // cells without a back tile.
    return horzCount > 0 && vertCount > 0 && !frontTiles.isEmpty() && !backTiles.isEmpty();
}

int AutoTileLayout::cellOfBackTile(const QPoint &tile) const
{
    for (int i = 0; i < backTiles.size(); i++) {
        // Not QRect::contains, which would turn a rectangle of negative size round.
        const QRect &back = backTiles[i];
        // Half-open ranges: x = 2 with width 2 holds columns 2 and 3, not 4.
        if (back.x() <= tile.x() && tile.x() < back.x() + back.width() && back.y() <= tile.y()
            && tile.y() < back.y() + back.height())
            return i;
    }
    return -1;
}

QVariantList AutoTileLayout::backTileSelection(const QVariantList &selection) const
{
    if (!isUsable())
        return selection;
    QVariantList list;
    for (const QPair<int, int> &cell : TilesetData::selectedTiles(selection)) {
        // With horzCount 8, cell (1, 2) is number 17. A back tile there of x 4, y 6, width 2,
        // height 3 becomes the inclusive corners [4, 6, 5, 8].
        const int i = cell.first + cell.second * horzCount;
        if (i >= 0 && i < backTiles.size()) {
            const QRect &b = backTiles[i];
            list.append(QVariant(QVariantList { b.x(), b.y(), b.x() + b.width() - 1, b.y() + b.height() - 1 }));
        } else {
            // A cell with no back tile keeps its own coordinates as a one-tile rectangle.
            list.append(QVariant(QVariantList { cell.first, cell.second, cell.first, cell.second }));
        }
    }
    return list;
}

QVariantList AutoTileLayout::frontTileVariantList() const
{
    QVariantList list;
    // The QVariant wrapper keeps each point one nested entry; a bare QVariantList would be
    // appended element by element.
    for (const QPoint &p : frontTiles)
        list.append(QVariant(QVariantList { p.x(), p.y() }));
    return list;
}

QVariantList AutoTileLayout::backTileVariantList() const
{
    QVariantList list;
    // Width and height here, unlike the corner form of backTileSelection().
    for (const QRect &r : backTiles)
        list.append(QVariant(QVariantList { r.x(), r.y(), r.width(), r.height() }));
    return list;
}
