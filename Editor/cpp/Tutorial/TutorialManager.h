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

private:
    static TutorialManager *sInstance;
};

#endif // TUTORIALMANAGER_H
