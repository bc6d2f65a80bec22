#include "AsyncProcessing.h"

AsyncProcessing *AsyncProcessing::sInstance = nullptr;

AsyncProcessing::AsyncProcessing(QQuickItem *parent)
    : QQuickItem(parent)
{
    sInstance = this;
}

AsyncProcessing::~AsyncProcessing()
{
    if (sInstance == this)
        sInstance = nullptr;
}

QObject *AsyncProcessing::provider(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    Q_UNUSED(engine)
    Q_UNUSED(scriptEngine)
    return sInstance ? sInstance : new AsyncProcessing();
}

AsyncProcessing *AsyncProcessing::instance()
{
    return sInstance;
}
