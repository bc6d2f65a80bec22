#ifndef TILESETGIMMICKLISTMODEL_H
#define TILESETGIMMICKLISTMODEL_H

#include "TileSelectionModel.h"

#include "ProjectData/TilesetData.h"

#include <QJsonObject>
#include <QVariant>

// The switch and variable conditions (or assignments) of a tile gimmick that every selected
// tile holds, one row each, and one row gathering the entries that are not common. Each row
// maps to the records it stands for as [x, y, n] (tile and position in its list); edits of a
// row reach all of them through the tileset record. The models hold no data of their own.
class TilesetGimmickListModel : public TileSelectionModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int RoleName READ roleName CONSTANT)
    Q_PROPERTY(int RoleId READ roleId CONSTANT)
    Q_PROPERTY(int RoleMapping READ roleMapping CONSTANT)

public:
    enum Role { RoleIdValue = 257, RoleMappingValue = 258 };

    QHash<int, QByteArray> roleNames() const override;

    int count() const { return mCount; }
    int roleName() const { return Qt::DisplayRole; }
    int roleId() const { return RoleIdValue; }
    int roleMapping() const { return RoleMappingValue; }

    void refresh() override;
    Q_INVOKABLE int getIndexByName(const QString &name) const;
    Q_INVOKABLE int appendNew();
    Q_INVOKABLE void deleteById(int id);

signals:
    void countChanged();

protected:
    explicit TilesetGimmickListModel(TilesetData::TileList list, QObject *parent = nullptr);

    // The record's fields in their order ("switch" is the record's "swtch").
    virtual const QStringList &propertyNames() const = 0;
    virtual QString notSameLabel() const = 0;
    QString label(const QJsonObject &record) const;

    QVariant value(int property, int id) const;
    void setValue(int property, int id, const QVariant &value);

private:
    bool logsSteps() const;
    QString functionText(const char *function) const;
    QList<QPair<int, int>> selectedTiles() const;
    int recordCount(TilesetData *tileset, int x, int y) const;
    QJsonObject record(TilesetData *tileset, int x, int y, int n) const;
    QVariantList mappingOf(int id) const;
    void updateCount();

    TilesetData::TileList mList;
    int mCount = 0;
};

#endif // TILESETGIMMICKLISTMODEL_H
