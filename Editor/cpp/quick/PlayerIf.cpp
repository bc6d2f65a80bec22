#include "PlayerIf.h"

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
