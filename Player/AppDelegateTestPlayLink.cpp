#include "AppDelegate.h"

#include "testplay/TestPlayLink.h"

#include "base/CCDirector.h"
#include "base/CCScheduler.h"

using namespace cocos2d;

void AppDelegate::startTestPlayLink()
{
    if (!_testPlayLink)
        return;
    // A game the editor started is its editor's: without the link (the editor is gone, or has
    // given up on this start) there is nobody to play for.
    if (!_testPlayLink->open()) {
        _testPlayLink.reset();
        Director::getInstance()->end();
        return;
    }
    Director::getInstance()->getScheduler()->schedule(
        [this](float) {
            if (_testPlayLink)
                _testPlayLink->update();
        },
        this, 0.0f, false, "testPlayLink");
    // Captures are taken from the drawn frame before it is shown.
    Director* director = Director::getInstance();
    Director::RenderHooks hooks = director->getRenderHooks();
    const std::function<void()> show = hooks.endFrame;
    hooks.endFrame = [this, show] {
        if (_testPlayLink)
            _testPlayLink->captureFrame();
        if (show)
            show();
    };
    director->setRenderHooks(hooks);
}
