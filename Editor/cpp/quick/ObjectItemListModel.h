#ifndef OBJECTITEMLISTMODEL_H
#define OBJECTITEMLISTMODEL_H

#include <QStandardItemModel>

class ObjectData;

// A list model over one of an object's lists: the object's id in itemId, looked up again at
// every call (the model keeps no pointer to it); a new id refreshes the rows.
class ObjectItemListModel : public QStandardItemModel
{
    Q_OBJECT
    Q_PROPERTY(int itemId READ itemId WRITE setItemId NOTIFY itemIdChanged)
public:
    int itemId() const { return mItemId; }
    void setItemId(int id);

    Q_INVOKABLE virtual void refresh() = 0;

signals:
    void itemIdChanged();

protected:
    explicit ObjectItemListModel(QObject *parent);

    // The object of itemId, or none.
    ObjectData *lookUp() const;
    // The object of itemId; none, with the warning "<function> <missing> <itemId>".
    ObjectData *object(const char *function, const char *missing) const;
    // The row whose id role holds the id, or -1.
    int rowOfId(int idRole, int id) const;

    int mItemId = -1;
};

#endif // OBJECTITEMLISTMODEL_H
