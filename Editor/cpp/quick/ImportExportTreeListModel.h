#ifndef IMPORTEXPORTTREELISTMODEL_H
#define IMPORTEXPORTTREELISTMODEL_H

#include <QList>
#include <QObject>
#include <QString>

// What the export and import dialogs ask of asset exchange: the items to export, the
// archive written or read, and the error text of a job that failed.
class ImportExportTreeListModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int type MEMBER mType NOTIFY typeChanged)
    Q_PROPERTY(QList<int> itemIdList MEMBER mItemIdList NOTIFY itemIdListChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
public:
    explicit ImportExportTreeListModel(QObject *parent = nullptr);

    QString errorText() const { return mErrorText; }

    // The names of the items to export, in the list's order.
    Q_INVOKABLE QStringList getItemNameList() const;
    // The archive path that an export to the chosen path writes; empty when it cannot.
    Q_INVOKABLE QString getExportPath(const QString &chosen);
    Q_INVOKABLE bool exportAssets(const QString &path, const QString &title, const QString &author,
                                  const QString &description);
    // One undo step "import"; a failed import leaves the project and its history as they were.
    Q_INVOKABLE QList<int> importAssets(const QString &path);

signals:
    void typeChanged();
    void itemIdListChanged();
    void errorTextChanged();

private:
    void setErrorText(const QString &text);

    int mType = -1;
    QList<int> mItemIdList;
    QString mErrorText;
};

#endif // IMPORTEXPORTTREELISTMODEL_H
