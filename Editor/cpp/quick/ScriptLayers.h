#ifndef SCRIPTLAYERS_H
#define SCRIPTLAYERS_H

#include "ScriptCollection.h"

// The layers of one scene in layer order; empty once the scene is gone.
class ScriptLayers : public ScriptCollection
{
    Q_OBJECT
public:
    ScriptLayers(int sceneId, QObject *parent = nullptr);

protected:
    QList<QPair<int, QString>> items() const override;
    QObject *makeWrapper(int id) override;
    bool reusesWrappers() const override { return true; }

private:
    int mSceneId;
};

#endif // SCRIPTLAYERS_H
