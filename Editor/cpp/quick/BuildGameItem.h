#ifndef BUILDGAMEITEM_H
#define BUILDGAMEITEM_H

#include <QQuickItem>
#include <QString>

class QJSEngine;
class QQmlEngine;

// Game build and project archive, each on a BuildGameWorker of its own thread.
// QML singleton: the engine creates the one instance through provider.
class BuildGameItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(double progress READ getProgress NOTIFY progressChanged)
    Q_PROPERTY(QString error READ getError NOTIFY errorChanged)

public:
    explicit BuildGameItem(QQuickItem *parent = nullptr);
    ~BuildGameItem() override;

    static QObject *provider(QQmlEngine *engine, QJSEngine *scriptEngine);
    static BuildGameItem *instance();

    // Packs the open project's folder into the zip file, without its cache and save data.
    Q_INVOKABLE void archiveProject(const QString &filename);

    double getProgress() const { return mMax > 0 ? static_cast<double>(mCount) / mMax : 0.0; }
    QString getError() const { return mError; }

signals:
    void progressChanged();
    void errorChanged();
    void finished();
    void scriptRequested();
    void messageChanged(const QString &message);
    void archiveProjectRequested(const QString &filename);

private:
    void setError(const QString &error);
    void onMaxChanged(int max);
    void onCountChanged();
    void onFinished(bool success);

    static BuildGameItem *sInstance;

    int mMax = 1;
    int mCount = 0;
    QString mError;
};

#endif // BUILDGAMEITEM_H
