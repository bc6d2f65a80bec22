#include "TutorialManager.h"

TutorialManager *TutorialManager::sInstance = nullptr;

TutorialManager::TutorialManager(QObject *parent)
    : QObject(parent)
{
    sInstance = this;
}

TutorialManager::~TutorialManager()
{
    if (sInstance == this)
        sInstance = nullptr;
}

QObject *TutorialManager::provider(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    Q_UNUSED(engine)
    Q_UNUSED(scriptEngine)
    return sInstance ? sInstance : new TutorialManager();
}

TutorialManager *TutorialManager::instance()
{
    return sInstance;
}
