#ifndef TILESETGIMMICKASSIGNLISTMODEL_H
#define TILESETGIMMICKASSIGNLISTMODEL_H

#include "TilesetGimmickListModel.h"

// The switch and variable assignments the selected tiles' gimmick makes.
class TilesetGimmickAssignListModel : public TilesetGimmickListModel
{
    Q_OBJECT
public:
    explicit TilesetGimmickAssignListModel(QObject *parent = nullptr);

    Q_INVOKABLE QVariant getAssignValue(const QString &name, int id) const;
    Q_INVOKABLE void setAssignValue(const QString &name, int id, const QVariant &value);

protected:
    const QStringList &propertyNames() const override;
    QString notSameLabel() const override { return tr("Not same assignment"); }
};

#endif // TILESETGIMMICKASSIGNLISTMODEL_H
