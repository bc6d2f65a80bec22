#ifndef BUILDGAMEITEM_H
#define BUILDGAMEITEM_H

#include <QQuickItem>

class QJSEngine;
class QQmlEngine;

// Game build and project archive.
// QML singleton: the engine creates the one instance through provider.
class BuildGameItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit BuildGameItem(QQuickItem *parent = nullptr);
    ~BuildGameItem() override;

    static QObject *provider(QQmlEngine *engine, QJSEngine *scriptEngine);
    static BuildGameItem *instance();

private:
    static BuildGameItem *sInstance;
};

#endif // BUILDGAMEITEM_H
