#include "PlayerIf.h"

#include "ProjectData.h"
#include "ProjectData/PhysicsInfoApply.h"

PlayerIf *PlayerIf::sInstance = nullptr;

PlayerIf::PlayerIf(QQuickItem *parent)
    : QQuickItem(parent)
{
    sInstance = this;
}

PlayerIf::~PlayerIf()
{
    if (sInstance == this)
        sInstance = nullptr;
}

QObject *PlayerIf::provider(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    Q_UNUSED(engine)
    Q_UNUSED(scriptEngine)
    return sInstance ? sInstance : new PlayerIf();
}

PlayerIf *PlayerIf::instance()
{
    return sInstance;
}

void PlayerIf::applyPhysicsInfo(bool isScene, int id, const QString &physicsInfo)
{
    if (ProjectData *project = ProjectData::instance())
        PhysicsInfoApply(*project, isScene, id).apply(physicsInfo);
}
