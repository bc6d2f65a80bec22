#ifndef SCRIPTSCENE_H
#define SCRIPTSCENE_H

#include <QJSValue>
#include <QObject>
#include <QVariant>

// One scene as plug-in scripts see it; -1 and null once the scene is gone.
class ScriptScene : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id)
    Q_PROPERTY(QVariant name READ name)
    Q_PROPERTY(QJSValue layers READ layers)
public:
    ScriptScene(int sceneId, QObject *parent = nullptr);

    int id() const;
    QVariant name() const;
    // Made on the first read that finds the scene, the same object afterwards.
    QJSValue layers();

private:
    int mSceneId;
    QJSValue mLayers;
};

#endif // SCRIPTSCENE_H
