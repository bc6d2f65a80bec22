#ifndef SCRIPTSCENE_H
#define SCRIPTSCENE_H

#include "ScriptRecord.h"

#include <QJSValue>

// One scene as plug-in scripts see it, with its layers.
class ScriptScene : public ScriptRecord
{
    Q_OBJECT
    Q_PROPERTY(QJSValue layers READ layers)
public:
    explicit ScriptScene(int sceneId, QObject *parent = nullptr);

    // Made on the first read that finds the scene, the same object afterwards.
    QJSValue layers();

protected:
    const NameData *nameRecord() const override;

private:
    QJSValue mLayers;
};

#endif // SCRIPTSCENE_H
