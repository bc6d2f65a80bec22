#ifndef TUTORIALMANAGER_H
#define TUTORIALMANAGER_H

#include <QObject>

class QJSEngine;
class QQmlEngine;

// The tutorial player.
// QML singleton: the engine creates the one instance through provider.
class TutorialManager : public QObject
{
    Q_OBJECT

public:
    explicit TutorialManager(QObject *parent = nullptr);
    ~TutorialManager() override;

    static QObject *provider(QQmlEngine *engine, QJSEngine *scriptEngine);
    static TutorialManager *instance();

    // Compiles CoffeeScript for the window; the answer comes later through coffeeJsReceived,
    // as JSON {"js": ...} or {"error": ..., "line": ...}.
    Q_INVOKABLE void requestCoffeeJs(int key, const QString &sourceJson);

signals:
    void coffeeJsReceived(int key, const QString &result);

private:
    static TutorialManager *sInstance;
};

#endif // TUTORIALMANAGER_H
