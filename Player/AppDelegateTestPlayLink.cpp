#include "AppDelegate.h"

#include "testplay/TestPlayLink.h"

#include "base/CCDirector.h"
#include "base/CCScheduler.h"

using namespace cocos2d;

void AppDelegate::startTestPlayLink()
{
    _testPlayLink = vexa::TestPlayLink::fromStart(_arguments);
    if (!_testPlayLink)
        return;
    if (!_testPlayLink->open()) {
        _testPlayLink.reset();
        return;
    }
    Director::getInstance()->getScheduler()->schedule(
        [this](float) {
            if (_testPlayLink)
                _testPlayLink->update();
        },
        this, 0.0f, false, "testPlayLink");
}
