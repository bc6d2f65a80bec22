#ifndef PROGRESSTARGET_H
#define PROGRESSTARGET_H

#include <QQuickItem>
#include <QString>

// What the shared progress dialog reads of a background job's service: its progress (0 to 1),
// its error text, and the end of the job ("finished" is success, a non-empty error failure).
// The setters may be called from a job's thread: the notifications reach QML on its own thread.
class ProgressTarget : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(double progress READ getProgress NOTIFY progressChanged)
    Q_PROPERTY(QString error READ getError NOTIFY errorChanged)

public:
    explicit ProgressTarget(QQuickItem *parent = nullptr);

    virtual void setProcessFileMax(int max);
    void setProcessFileCount(int count);
    void addProcessFileCount() { setProcessFileCount(mProcessFileCount + 1); }
    void setError(const QString &error);

    virtual double getProgress() const;
    QString getError() const { return mError; }

signals:
    void progressChanged();
    void errorChanged();
    void finished();
    void scriptRequested();
    void messageChanged(const QString &message);

private:
    QString logName(const char *setter) const;

    int mProcessFileMax = 0;
    int mProcessFileCount = 0;
    QString mError;
};

#endif // PROGRESSTARGET_H
