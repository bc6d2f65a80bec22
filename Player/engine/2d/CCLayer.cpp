#include "2d/CCLayer.h"

#include "base/CCDirector.h"
#include "base/ccMacros.h"

namespace cocos2d {

Layer* Layer::create()
{
    return createAutoreleased<Layer>([](Layer* object) { return object->init(); });
}

bool Layer::init()
{
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

} // namespace cocos2d
