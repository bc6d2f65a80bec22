#include "debug/DebugManager.h"


namespace vexa {
namespace {
DebugManager* s_instance = nullptr;
} // namespace

DebugManager* DebugManager::getInstance()
{
    if (!s_instance) {
        s_instance = new DebugManager();
        s_instance->init();
    }
    return s_instance;
}

void DebugManager::purge()
{
    if (!s_instance)
        return;
    s_instance->release();
    s_instance = nullptr;
}

bool DebugManager::init()
{
    mDebugExecuteLogWindow.reset(DebugExecuteLogWindow::create());
    return mDebugExecuteLogWindow.get() != nullptr;
}

void DebugManager::createDisplayData() {}

void DebugManager::resetSceneState() {}

} // namespace vexa
