#ifndef PLAYERIF_H
#define PLAYERIF_H

#include <QQuickItem>

class QJSEngine;
class QQmlEngine;

// The link to the running runtime during test play.
// QML singleton: the engine creates the one instance through provider.
class PlayerIf : public QQuickItem
{
    Q_OBJECT

public:
    explicit PlayerIf(QQuickItem *parent = nullptr);
    ~PlayerIf() override;

    static QObject *provider(QQmlEngine *engine, QJSEngine *scriptEngine);
    static PlayerIf *instance();

private:
    static PlayerIf *sInstance;
};

#endif // PLAYERIF_H
