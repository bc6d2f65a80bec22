#ifndef ANIMONLYANIMATIONLISTMODEL_H
#define ANIMONLYANIMATIONLISTMODEL_H

#include <QStandardItemModel>

// The animations held by one animation-only resource, one row each with its position as id and
// its length, for the views that pick which of them a direction or an animation plays. Empty
// for an image sheet.
class AnimOnlyAnimationListModel : public QStandardItemModel
{
    Q_OBJECT
    Q_PROPERTY(bool isImage READ isImage WRITE setIsImage NOTIFY isImageChanged)
    Q_PROPERTY(int itemId READ itemId WRITE setItemId NOTIFY itemIdChanged)
    Q_PROPERTY(int RoleName READ roleName CONSTANT)
    Q_PROPERTY(int RoleId READ roleId CONSTANT)
    Q_PROPERTY(int RoleLength READ roleLength CONSTANT)
public:
    // The length is written "%1s %2f": whole seconds and the sixtieths left over.
    enum Role { RoleNameValue = Qt::DisplayRole, RoleIdValue = 257, RoleLengthValue = 258 };

    explicit AnimOnlyAnimationListModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    bool isImage() const { return mIsImage; }
    void setIsImage(bool isImage);
    int itemId() const { return mItemId; }
    void setItemId(int id);
    int roleName() const { return RoleNameValue; }
    int roleId() const { return RoleIdValue; }
    int roleLength() const { return RoleLengthValue; }

    Q_INVOKABLE void refresh();

signals:
    void isImageChanged();
    void itemIdChanged();

private:
    bool mIsImage = false;
    int mItemId = -1;
};

#endif // ANIMONLYANIMATIONLISTMODEL_H
