#ifndef BUILDGAMEITEM_H
#define BUILDGAMEITEM_H

#include "quick/ProgressTarget.h"

#include <QString>

class QJSEngine;
class QQmlEngine;

// Game build and project archive, each on a BuildGameWorker of its own thread.
// QML singleton: the engine creates the one instance through provider.
class BuildGameItem : public ProgressTarget
{
    Q_OBJECT

public:
    explicit BuildGameItem(QQuickItem *parent = nullptr);
    ~BuildGameItem() override;

    static QObject *provider(QQmlEngine *engine, QJSEngine *scriptEngine);
    static BuildGameItem *instance();

    // Packs the open project's folder into the zip file, without its cache and save data.
    Q_INVOKABLE void archiveProject(const QString &filename);

signals:
    void archiveProjectRequested(const QString &filename);

private:
    void onFinished(bool success);

    static BuildGameItem *sInstance;
};

#endif // BUILDGAMEITEM_H
