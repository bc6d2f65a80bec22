#ifndef SCRIPTTILESET_H
#define SCRIPTTILESET_H

#include "ScriptRecord.h"

#include <QJSValue>

class TilesetData;

// One tileset as plug-in scripts see it: its ids, its auto-tile parameters, and its tile
// animations, which a plug-in may clear and append to (undoable inside an edit transaction).
class ScriptTileset : public ScriptRecord
{
    Q_OBJECT
    Q_PROPERTY(int imageId READ imageId)
public:
    explicit ScriptTileset(int tilesetId, QObject *parent = nullptr);

    int imageId() const;
    Q_INVOKABLE int getPluginId() const;
    // {"tilesetId", "valueList"}; null once the tileset is gone.
    Q_INVOKABLE QJSValue getPluginParam() const;
    Q_INVOKABLE void clearAnimation(int x, int y, int width, int height);
    Q_INVOKABLE void appendAnimation(int x, int y, int width, int height, int ax, int ay, int duration300);

protected:
    const NameData *nameRecord() const override;

private:
    TilesetData *tileset() const;
};

#endif // SCRIPTTILESET_H
