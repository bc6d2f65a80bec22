#ifndef TILESELECTIONMODEL_H
#define TILESELECTIONMODEL_H

#include <QRect>
#include <QStandardItemModel>
#include <QVariant>

class TilesetData;

// A list model over the selected tiles of one tileset: the tileset page sets the tileset and
// the selection, and the model rebuilds its rows from the tileset record after either change.
class TileSelectionModel : public QStandardItemModel
{
    Q_OBJECT
    Q_PROPERTY(int tilesetId READ tilesetId WRITE setTilesetId NOTIFY tilesetIdChanged)
    Q_PROPERTY(QVariant selection READ selection WRITE setSelection NOTIFY selectionChanged)

public:
    int tilesetId() const { return mTilesetId; }
    void setTilesetId(int id);
    QVariant selection() const;
    void setSelection(const QVariant &selection);

    Q_INVOKABLE virtual void refresh() = 0;

signals:
    void tilesetIdChanged();
    void selectionChanged();

protected:
    explicit TileSelectionModel(QObject *parent = nullptr);

    TilesetData *tileset() const;

    QList<QRect> mSelection;

private:
    int mTilesetId = -1;
};

#endif // TILESELECTIONMODEL_H
