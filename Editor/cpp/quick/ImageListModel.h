#ifndef IMAGELISTMODEL_H
#define IMAGELISTMODEL_H

#include <QHash>
#include <QModelIndex>
#include <QStandardItemModel>

// The project's images for the QML views: the image tree under one root row "/", or with
// flat set one row per image. The rows are a snapshot that refresh() takes again.
class ImageListModel : public QStandardItemModel
{
    Q_OBJECT
    Q_PROPERTY(bool flat READ isFlat WRITE setFlat NOTIFY flatChanged)
    Q_PROPERTY(int RoleName READ roleName CONSTANT)
    Q_PROPERTY(int RoleId READ roleId CONSTANT)

public:
    enum Role { RoleFolder = Qt::UserRole + 1, RoleIdValue = Qt::UserRole + 2 };

    explicit ImageListModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    bool isFlat() const { return mFlat; }
    void setFlat(bool flat);
    int roleName() const { return Qt::DisplayRole; }
    int roleId() const { return RoleIdValue; }

    Q_INVOKABLE void refresh();
    // Positions in the project's image record list, not model rows.
    Q_INVOKABLE int getIndexById(int id) const;
    Q_INVOKABLE int getImageIdByIndex(int index) const;
    Q_INVOKABLE int getIdByIndex(const QModelIndex &index) const;
    Q_INVOKABLE QString getFilenameById(int id) const;
    // Renames the image of the row as one undoable step.
    Q_INVOKABLE void changeImageName(const QModelIndex &index, const QString &name);
    // Removes the image as one undoable step.
    Q_INVOKABLE void deleteId(int id);
    // Tree edits go through the tree views; these stay for the pages that declare them.
    Q_INVOKABLE void addFolder(const QModelIndex &) {}
    Q_INVOKABLE void deleteImage(const QModelIndex &) {}
    Q_INVOKABLE void moveBeforeIndex(const QModelIndex &, const QModelIndex &) {}
    Q_INVOKABLE void moveIntoIndex(const QModelIndex &, const QModelIndex &) {}

signals:
    void shrinkIconChanged(int shrinkIcon);
    void flatChanged();

private:
    QStandardItem *findItem(QStandardItem *parent, int id) const;

    bool mFlat = false;
};

#endif // IMAGELISTMODEL_H
