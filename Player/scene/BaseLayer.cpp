#include "scene/BaseLayer.h"

#include "scene/Scene.h"

#include <new>

namespace vexa {

BaseLayer* BaseLayer::create()
{
    auto* result = new (std::nothrow) BaseLayer();
    if (result && result->init()) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool BaseLayer::init()
{
    return cocos2d::Layer::init();
}

void BaseLayer::update(float /*seconds*/)
{
}

void BaseLayer::reset()
{
}

void BaseLayer::detachScene(Scene* scene)
{
    if (scene && scene->getParent() == this)
        removeChild(scene, true);
}

} // namespace vexa
