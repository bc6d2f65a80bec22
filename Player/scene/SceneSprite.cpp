/*
 * Shows images that fade in and out, and manages lists of them. A sprite starts clear and its
 * opacity follows a timer, which fadeTo() aims and update() advances. The list functions put a
 * sprite both in a list and under an owner node, and take it out of both once it has faded out.
 * Sprites in a list need SceneSpriteList::update() each tick, or their fades stand still.
 */
#include "scene/SceneSprite.h"

#include "GameManager.h"
#include "data/ImageData.h"
#include "data/ProjectData.h"
#include "renderer/CCTexture2D.h"

#include <new>

namespace vexa {

SceneSprite* SceneSprite::create(int imageId, int opacity, float seconds)
{
    auto* result = new (std::nothrow) SceneSprite();
    if (result && result->init(imageId, opacity, seconds)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool SceneSprite::init(int imageId, int opacity, float seconds)
{
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    data::ImageData* image = project ? project->getImageData(imageId) : nullptr;
    const char* file = image ? image->getFilename() : nullptr;
    if (!file || !*file || !initWithFile(file))
        return false;
    // Pixels stay sharp when scaled. The texture comes from cocos2d's shared cache, so other
    // sprites with the same image are affected too.
    if (getTexture())
        getTexture()->setAliasTexParameters();
    setImageId(imageId);
    // Opacity and timer both start at 0, so the fade below begins from clear. The timer has to
    // exist before fadeTo(), which doesn't check it.
    setOpacity(0);
    setOpacityTimer(OpacityTimer::create(0));
    if (!getOpacityTimer())
        return false;
    fadeTo(opacity, seconds);
    return true;
}

// Sets only the target; the visible opacity changes with the next update().
void SceneSprite::fadeTo(int opacity, float seconds)
{
    getOpacityTimer()->moveTo(opacity, seconds);
}

void SceneSprite::update(float seconds)
{
    getOpacityTimer()->update(seconds);
    // Only the low eight bits are kept, so opacities belong in 0 to 255; 256 would show as 0.
    setOpacity(static_cast<uint8_t>(getOpacityTimer()->getValue() & 0xff));
}

bool SceneSprite::isFadedOut() const
{
    // A fade of no length ends within its update and leaves the timer idle rather than ended.
    const OpacityTimer* timer = getOpacityTimer();
    const bool stopped = timer->getState() == EventTimer::kStateEnd || timer->getState() == EventTimer::kStateIdle;
    // The target is tested too, so a new sprite still at 0 but bound for 255 isn't taken for a
    // faded one.
    return stopped && timer->getValue() == 0 && timer->getTarget() == 0;
}

SceneSprite* SceneSpriteList::add(cocos2d::Node* owner, cocos2d::__Array* list, int imageId, int opacity,
                                  const cocos2d::Vec2& position, float seconds)
{
    // A null list makes no sprite at all, since nothing would update it. The owner must not be
    // null.
    SceneSprite* sprite = list ? SceneSprite::create(imageId, opacity, seconds) : nullptr;
    if (!sprite)
        return nullptr;
    sprite->setPosition(position);
    list->addObject(sprite);
    owner->addChild(sprite);
    return sprite;
}

void SceneSpriteList::fadeOutAll(cocos2d::__Array* list, float seconds)
{
    for (ssize_t i = 0; list && i < list->count(); ++i)
        static_cast<SceneSprite*>(list->getObjectAtIndex(i))->fadeTo(0, seconds);
}

void SceneSpriteList::update(cocos2d::__Array* list, float seconds)
{
    if (!list)
        return;
    for (ssize_t i = 0; i < list->count(); ++i)
        static_cast<SceneSprite*>(list->getObjectAtIndex(i))->update(seconds);
    // Runs after all updates, so a fade that ends in this tick is removed in it. Going backwards
    // keeps the indices right: removing entry 1 of three moves entry 2 to its place, and that one
    // has already been checked.
    for (ssize_t i = list->count() - 1; i >= 0; --i) {
        auto* sprite = static_cast<SceneSprite*>(list->getObjectAtIndex(i));
        if (!sprite->isFadedOut())
            continue;
        // The list still holds the sprite while it leaves its parent. The next line may drop the
        // last reference, so don't use the sprite after it.
        sprite->removeFromParentAndCleanup(true);
        list->removeObjectAtIndex(i);
    }
}

} // namespace vexa
