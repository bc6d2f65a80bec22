#pragma once

#include "platform/CCGLViewNull.h"

// A screen of the project's size (640 x 360) for as long as it lives, as the window gives one.
class ProjectScreen {
public:
    ProjectScreen() : _view(cocos2d::GLViewNull::create(cocos2d::Size(640, 360)))
    {
        _view->retain();
        _view->attachToDirector();
        _view->setDesignResolutionSize(640, 360, cocos2d::ResolutionPolicy::SHOW_ALL);
    }
    ~ProjectScreen()
    {
        _view->end();
        _view->release();
    }

private:
    cocos2d::GLViewNull* _view;
};
