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

    // Writes a physics report of the test play into the scene (isScene) or the object id, as
    // edits of the caller's transaction.
    Q_INVOKABLE void applyPhysicsInfo(bool isScene, int id, const QString &physicsInfo);

signals:
    void playerPhysicsFeedback(const QString &physicsInfo);

private:
    static PlayerIf *sInstance;
};

#endif // PLAYERIF_H
