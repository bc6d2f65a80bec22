#ifndef TUTORIALEVENTLISTMODEL_H
#define TUTORIALEVENTLISTMODEL_H

#include <QStandardItemModel>
#include <QStringList>

// The event dialog's list of the user actions the editor reported, one rich-text line a row.
// It also passes on the editor's cursor report and the controls that announced themselves.
class TutorialEventListModel : public QStandardItemModel
{
    Q_OBJECT
    Q_PROPERTY(int RoleName READ roleName CONSTANT)

public:
    explicit TutorialEventListModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    int roleName() const { return Qt::DisplayRole; }

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void clear();
    Q_INVOKABLE void addEventText(const QString &eventText);
    Q_INVOKABLE void setCoordsText(const QString &text);
    Q_INVOKABLE void setRaisedHand(const QStringList &names);
    // The plain text the HTML shows: tags dropped, character references resolved.
    Q_INVOKABLE QString getTagStrippedText(const QString &html) const;

signals:
    void coordsTextChanged(const QString &text);
    void raisedHandChanged(const QStringList &names);
};

#endif // TUTORIALEVENTLISTMODEL_H
