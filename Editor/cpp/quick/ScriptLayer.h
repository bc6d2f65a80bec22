#ifndef SCRIPTLAYER_H
#define SCRIPTLAYER_H

#include <QJSValue>
#include <QObject>

// One tile layer of a scene as plug-in scripts see it: its tiles, and the quarters (subtiles)
// of each tile, which a plug-in may set (undoable inside an edit transaction).
class ScriptLayer : public QObject
{
    Q_OBJECT
public:
    ScriptLayer(int sceneId, int layerId, QObject *parent = nullptr);

    int layerId() const { return mLayerId; }
    // {"tilesetId", "tileX", "tileY"}; null outside the grid or once the layer is gone.
    Q_INVOKABLE QJSValue getTileInfo(int x, int y) const;
    // Subtile coordinates count half tiles. True when set, false outside the grid, null once
    // the layer is gone.
    Q_INVOKABLE QJSValue setSubtileInfo(int sx, int sy, int subtileX, int subtileY);

private:
    int mSceneId;
    int mLayerId;
};

#endif // SCRIPTLAYER_H
