#ifndef TUTORIALRAISEDHANDLISTMODEL_H
#define TUTORIALRAISEDHANDLISTMODEL_H

#include <QStandardItemModel>
#include <QStringList>

// The event dialog's list of the editor controls that announced themselves, one name a row.
// The rows are built from the text list; clear empties the rows and keeps the list.
class TutorialRaisedHandListModel : public QStandardItemModel
{
    Q_OBJECT
    Q_PROPERTY(int RoleName READ roleName CONSTANT)
    Q_PROPERTY(QStringList textList READ textList WRITE setTextList NOTIFY textListChanged)

public:
    explicit TutorialRaisedHandListModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    int roleName() const { return Qt::DisplayRole; }
    QStringList textList() const { return mTextList; }
    void setTextList(const QStringList &list);

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void clear();

signals:
    void textListChanged();

private:
    QStringList mTextList;
};

#endif // TUTORIALRAISEDHANDLISTMODEL_H
