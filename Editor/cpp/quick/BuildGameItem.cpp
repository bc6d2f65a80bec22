#include "BuildGameItem.h"

BuildGameItem *BuildGameItem::sInstance = nullptr;

BuildGameItem::BuildGameItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    sInstance = this;
}

BuildGameItem::~BuildGameItem()
{
    if (sInstance == this)
        sInstance = nullptr;
}

QObject *BuildGameItem::provider(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    Q_UNUSED(engine)
    Q_UNUSED(scriptEngine)
    return sInstance ? sInstance : new BuildGameItem();
}

BuildGameItem *BuildGameItem::instance()
{
    return sInstance;
}
