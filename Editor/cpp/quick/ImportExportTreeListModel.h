#ifndef IMPORTEXPORTTREELISTMODEL_H
#define IMPORTEXPORTTREELISTMODEL_H

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>

class ImportExport;
class ImportExportJob;
class QThread;

// What the export and import dialogs ask of asset exchange: the items an export writes or an
// archive holds, as rows under their kinds, the archive written or read, and the error text
// of a job that failed. Writing, reading and importing an archive run as jobs: the file work
// on a thread of its own with its progress, every change to the project on the interface
// thread when the job ends; a job can be cancelled until then, and then changes nothing.
class ImportExportTreeListModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int type MEMBER mType NOTIFY typeChanged)
    Q_PROPERTY(QList<int> itemIdList MEMBER mItemIdList NOTIFY itemIdListChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorChanged)
    // The same, under the name the progress dialog watches.
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)
    // The share of the running job done, 0 to 1.
    Q_PROPERTY(qreal progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString title READ title NOTIFY archiveChanged)
    Q_PROPERTY(QString author READ author NOTIFY archiveChanged)
    Q_PROPERTY(QString description READ description NOTIFY archiveChanged)
    // The names of the archives an export writes, as file-dialog patterns.
    Q_PROPERTY(QString archivePatterns READ archivePatterns CONSTANT)
    // The pattern a save dialog offers for a new archive.
    Q_PROPERTY(QString exportPattern READ exportPattern CONSTANT)
public:
    explicit ImportExportTreeListModel(QObject *parent = nullptr);
    ~ImportExportTreeListModel() override;

    QString errorText() const { return mErrorText; }
    qreal progress() const { return mProgress; }
    bool busy() const { return bool(mJob); }
    QString title() const;
    QString author() const;
    QString description() const;
    static QString archivePatterns();
    static QString exportPattern();

    // The rows of the last export gathering or import preview: per kind a folder row, then
    // one row per item, each {"name", "type", "id", "caution", "folder"}; an item row also
    // has "animationType", an animation's type (-1 for other kinds).
    Q_INVOKABLE QVariantList getRowList() const;
    // Gathers the listed items and everything they use.
    Q_INVOKABLE void refreshForExport();
    // The archive path that an export to the chosen path writes; empty when it cannot.
    Q_INVOKABLE QString getExportPath(const QString &chosen);
    // The jobs; each is false, with the error text, when its input is refused, and otherwise
    // ends with finished. One asked for while another runs waits for it and then starts (a newer
    // request replaces a waiting one, which ends with finished(mode, false)); a running export or
    // import gives way to it at once and ends with finished(mode, false), the import unwritten.
    Q_INVOKABLE bool startExport(const QString &path, const QString &title, const QString &author,
                                 const QString &description);
    // Reads the archive and decides what an import would add.
    Q_INVOKABLE bool startPreview(const QString &path);
    // One undo step "import" of what the last preview decided; a failed import leaves the
    // project and its history as they were.
    Q_INVOKABLE bool startImport();
    // Stops the running job and drops a waiting one; it ends with finished(mode, false) and
    // changes nothing.
    Q_INVOKABLE void cancel();
    // The new ids of the items of the model's type that the last import added.
    Q_INVOKABLE QList<int> importedIds() const;

signals:
    void typeChanged();
    void itemIdListChanged();
    void errorChanged();
    void archiveChanged();
    void progressChanged();
    void busyChanged();
    // A preview's comparison: the number of archive items once, then once per item compared.
    void exportMaxChanged(int count);
    void exportCountChanged();
    // mode 0 export, 1 preview, 2 import. A failure has set the error text before.
    void finished(int mode, bool result);

private:
    // A job's preparation, which reads and resets the worker's state: it runs only while no
    // job holds that state.
    using Request = std::function<std::unique_ptr<ImportExportJob>(ImportExport &, QString *)>;
    struct PendingRequest {
        int mode = -1;
        Request prepare;
        QString error;
    };

    ImportExport *worker();
    bool request(int mode, Request prepare, const QString &error);
    // A waiting request that will not run ends with finished(mode, false).
    void dropPending();
    void startPending();
    void setErrorText(const QString &text);
    void setProgress(qreal progress);
    bool start(std::unique_ptr<ImportExportJob> job, const QString &error);
    void onJobEnded();
    void onExportMaxChanged(int count);
    void onExportCountChanged();

    int mType = -1;
    QList<int> mItemIdList;
    QString mErrorText;
    qreal mProgress = 0;
    int mCompareCount = 0;
    int mCompared = 0;
    std::unique_ptr<ImportExport> mWorker;
    std::unique_ptr<ImportExportJob> mJob;
    QThread *mThread = nullptr;
    bool mRan = false;
    PendingRequest mPending;
};

#endif // IMPORTEXPORTTREELISTMODEL_H
