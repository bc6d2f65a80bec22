#ifndef IMPORTEXPORTTREELISTMODEL_H
#define IMPORTEXPORTTREELISTMODEL_H

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <memory>

class ImportExport;

// What the export and import dialogs ask of asset exchange: the items an export writes or an
// archive holds, as rows under their kinds, the archive written or read, and the error text
// of a job that failed.
class ImportExportTreeListModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int type MEMBER mType NOTIFY typeChanged)
    Q_PROPERTY(QList<int> itemIdList MEMBER mItemIdList NOTIFY itemIdListChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    Q_PROPERTY(QString title READ title NOTIFY archiveChanged)
    Q_PROPERTY(QString author READ author NOTIFY archiveChanged)
    Q_PROPERTY(QString description READ description NOTIFY archiveChanged)
public:
    explicit ImportExportTreeListModel(QObject *parent = nullptr);
    ~ImportExportTreeListModel() override;

    QString errorText() const { return mErrorText; }
    QString title() const;
    QString author() const;
    QString description() const;

    // The rows of the last export gathering or import preview: per kind a folder row, then
    // one row per item, each {"name", "type", "id", "caution", "folder"}.
    Q_INVOKABLE QVariantList getRowList() const;
    // Gathers the listed items and everything they use.
    Q_INVOKABLE void refreshForExport();
    // The archive path that an export to the chosen path writes; empty when it cannot.
    Q_INVOKABLE QString getExportPath(const QString &chosen);
    Q_INVOKABLE bool exportAssets(const QString &path, const QString &title, const QString &author,
                                  const QString &description);
    // Reads the archive and decides what an import would add; false with the error text.
    Q_INVOKABLE bool refreshForImport(const QString &path);
    // One undo step "import" of what the last preview decided; a failed import leaves the
    // project and its history as they were. The new ids of the items of the model's type.
    Q_INVOKABLE QList<int> importAssets();

signals:
    void typeChanged();
    void itemIdListChanged();
    void errorTextChanged();
    void archiveChanged();

private:
    ImportExport *worker();
    void setErrorText(const QString &text);

    int mType = -1;
    QList<int> mItemIdList;
    QString mErrorText;
    std::unique_ptr<ImportExport> mWorker;
};

#endif // IMPORTEXPORTTREELISTMODEL_H
