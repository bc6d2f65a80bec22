/*
 * Builds one picture for an object and tells its owner when it is finished. init checks the data,
 * works out size and place, creates the sprite and only then starts the timer and the placement,
 * so that create returns null without having started anything. Afterwards the owner calls update,
 * which advances the timer and follows the object, and asks isStop and isCloseByOk. Attaching the
 * sprite to the scene is left to the owner.
 */
#include "media/Image.h"

#include "GameManager.h"
#include "data/ProjectData.h"
#include "input/InputManager.h"

#include "renderer/CCTexture2D.h"

#include <new>

namespace vexa {

namespace {
// The OK operation key.
constexpr int kOkKey = 26;
} // namespace

Image* Image::create(Object* object, data::ObjectCommandImageShowData* settings)
{
    auto* image = new (std::nothrow) Image();
    if (image && image->init(object, settings)) {
        image->autorelease();
        return image;
    }
    delete image;
    return nullptr;
}

bool Image::init(Object* object, data::ObjectCommandImageShowData* settings)
{
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    if (!object || !settings || !project)
        return false;
    setObject(object);
    setImageShowData(settings);
    data::ImageData* image = project->getImageData(settings->getImageId());
    if (!image) {
        // Only a positive id without data is reported; 0 or less fails silently.
        if (settings->getImageId() > 0)
            tellMissing(object, "image", settings->getImageId());
        return false;
    }
    setImageData(image);
    const cocos2d::Size texture(static_cast<float>(image->getTexWidth()), static_cast<float>(image->getTexHeight()));
    const cocos2d::Size size = settings->getDefaultSize() ? texture
                                                          : cocos2d::Size(static_cast<float>(settings->getWidth()),
                                                                          static_cast<float>(settings->getHeight()));
    Placement placement = placementOf(settings);
    // An image at each locked object stands at that object's centre; only one at the commanding
    // object itself takes a connection point.
    if (placement.positionType == kPositionLockedObject)
        placement.useConnect = false;
    cocos2d::Vec2 at;
    if (!position(object, placement, size, at))
        return false;
    cocos2d::Sprite* sprite = cocos2d::Sprite::create(image->getFilename(), cocos2d::Rect(cocos2d::Vec2::ZERO, texture));
    if (!sprite)
        return false;
    // Nearest-neighbour sampling keeps pixels sharp when the picture is scaled. It is a setting of
    // the texture, so other sprites that share the texture get it too.
    if (sprite->getTexture())
        sprite->getTexture()->setAliasTexParameters();
    // Creation sized the sprite to the texture rectangle, so the wanted size has to be set
    // afterwards.
    sprite->setContentSize(size);
    sprite->setPosition(at);
    setSprite(sprite);
    if (!settings->getDurationUnlimited()) {
        setEventTimer(EventTimer::create());
        // The stored duration counts in 300ths: 450 gives 1.5. An unlimited image gets no timer,
        // which isStop reads as not stopped.
        getEventTimer()->start(static_cast<float>(settings->getDuration300()) / 300.0f);
    }
    start(placement, at);
    _ignoreOkOnce = settings->getCloseByOk();
    return true;
}

void Image::update(float seconds)
{
    if (getEventTimer())
        getEventTimer()->update(seconds);
    const int type = getImageShowData()->getPositionType();
    // Images with other position types stay at the place found in init.
    if (type == kPositionObject || type == kPositionLockedObject)
        getSprite()->setPosition(followedPosition());
}

bool Image::isStop() const
{
    if (!getEventTimer())
        return false;
    const EventTimer::EnumState state = getEventTimer()->getState();
    return state == EventTimer::kStateEnd || state == EventTimer::kStateIdle;
}

bool Image::isCloseByOk()
{
    // This question changes state: the first call for an image closed by OK uses up the skip and
    // answers false without reading the input. An extra call from elsewhere would take away the
    // protection from the opening press.
    if (!getImageShowData()->getCloseByOk() || _ignoreOkOnce) {
        _ignoreOkOnce = false;
        return false;
    }
    return InputManager::getInstance()->isTriggered(kOkKey, InputManager::ALL_CONTROLLERS);
}

} // namespace vexa
