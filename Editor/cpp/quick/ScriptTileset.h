#ifndef SCRIPTTILESET_H
#define SCRIPTTILESET_H

#include <QJSValue>
#include <QObject>
#include <QVariant>

// One tileset as plug-in scripts see it: its ids, its auto-tile parameters, and its tile
// animations, which a plug-in may clear and append to (undoable inside an edit transaction).
class ScriptTileset : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id)
    Q_PROPERTY(QVariant name READ name)
    Q_PROPERTY(int imageId READ imageId)
public:
    ScriptTileset(int tilesetId, QObject *parent = nullptr);

    int id() const;
    QVariant name() const;
    int imageId() const;
    Q_INVOKABLE int getPluginId() const;
    // {"tilesetId", "valueList"}; null once the tileset is gone.
    Q_INVOKABLE QJSValue getPluginParam() const;
    Q_INVOKABLE void clearAnimation(int x, int y, int width, int height);
    Q_INVOKABLE void appendAnimation(int x, int y, int width, int height, int ax, int ay, int duration300);

private:
    int mTilesetId;
};

#endif // SCRIPTTILESET_H
