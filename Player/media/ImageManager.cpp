/*
 * Keeps the shown images in one list and their sprites in the scene's layers. addImage makes the
 * images, attaches their sprites and appends them; update advances those allowed to run and then
 * removes the finished ones. Removal by object and by end of time or OK both go through
 * removeImage(Image*), which detaches the sprite and releases the stops. List order matters, since
 * the first image that stops the game is the one that holds it.
 */
#include "media/ImageManager.h"

#include "animation/Player.h"
#include "data/ObjectCommandImageShowData.h"
#include "media/Image.h"
#include "media/MediaList.h"
#include "media/MovieManager.h"

#include "2d/CCSprite.h"

#include <new>

using vexa::Image;
using vexa::MediaList;

ImageManager* ImageManager::_imageManager = nullptr;

ImageManager* ImageManager::getInstance()
{
    if (!_imageManager) {
        _imageManager = new (std::nothrow) ImageManager();
        if (_imageManager)
            _imageManager->setImageList(cocos2d::__Array::create());
    }
    return _imageManager;
}

void ImageManager::purge()
{
    if (_imageManager)
        _imageManager->release();
    // Cleared so that the next getInstance makes a new manager instead of returning a released
    // one.
    _imageManager = nullptr;
}

void ImageManager::addImage(vexa::Object* object, vexa::data::ObjectCommandImageShowData* settings)
{
    if (!object || !settings || settings->getImageId() < 0)
        return;
    // Empty when no image could be made, and then nothing is added.
    cocos2d::__Array* created = MediaList::create<Image>(object, settings);
    for (ssize_t i = 0; i < created->count(); ++i) {
        auto* image = static_cast<Image*>(created->getObjectAtIndex(i));
        if (vexa::Player* player = object->getPlayer())
            image->setObjectBackside(player->getTimelineBackside(settings->getConnectId()));
        // Set before addChild, which places the child by the order it already carries.
        image->getSprite()->setLocalZOrder(object->getLocalZOrder());
        // Without a holder the image is still listed, so it ages and can be removed, but its
        // sprite is not attached.
        if (cocos2d::Node* holder = vexa::ShownMedia::holder(image->getLayerId()))
            holder->addChild(image->getSprite());
        getImageList()->addObject(image);
    }
}

Image* ImageManager::getImageCheckGameStop() const
{
    return MediaList::first<Image>(getImageList(), [](Image* image) { return image->getImageShowData()->getStopGame(); });
}

void ImageManager::update(float seconds)
{
    // With a plain image A and then B and C that both stop the game, only B advances; C gets its
    // turn once B is removed. When only a movie holds the game, holding is null and no image
    // advances.
    Image* holding = getImageCheckGameStop();
    const bool held = holding || MovieManager::getInstance()->checkGameStop();
    // An image's update cannot change the list; the walk still keeps its own references.
    cocos2d::__Array* images = cocos2d::__Array::createWithArray(getImageList());
    for (ssize_t i = 0; i < images->count(); ++i) {
        auto* image = static_cast<Image*>(images->getObjectAtIndex(i));
        if (!held || image == holding)
            image->update(seconds);
    }
    // These tests also run for images whose update was held back, so OK can close them during a
    // stop.
    auto finished = [](Image* image) { return image->isStop() || image->isCloseByOk(); };
    // The search starts again from the front after each removal, as the list has changed, and ends
    // when no image is finished.
    while (Image* image = MediaList::first<Image>(getImageList(), finished))
        removeImage(image);
}

void ImageManager::removeImage(Image* image)
{
    if (cocos2d::Node* holder = vexa::ShownMedia::holder(image->getLayerId()))
        holder->removeChild(image->getSprite(), true);
    image->releaseStops(vexa::ShownMedia::placementOf(image->getImageShowData()));
    // Comes last, because the list may hold the last reference to the image.
    getImageList()->removeObject(image);
}

void ImageManager::removeImage(vexa::Object* object)
{
    // Compares the object the image was made for: with position type 1 that is the locked object,
    // not the one that gave the command.
    auto ofObject = [object](Image* image) { return image->getObject() == object; };
    while (Image* image = MediaList::first<Image>(getImageList(), ofObject))
        removeImage(image);
}

cocos2d::__Array* ImageManager::getImageArray(vexa::Object* object) const
{
    return MediaList::ofObject(getImageList(), object);
}
