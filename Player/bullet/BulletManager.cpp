/*
 * Keeps one list of FireBullet records and drives them. createBullet turns a volley into delayed
 * records, update lets each one fire or end itself and then drops the finished ones. Removal of a
 * firing object only flags its records, while removal of a bullet takes its record out at once.
 */
#include "bullet/BulletManager.h"

#include "bullet/FireBullet.h"
#include "data/ObjectData.h"
#include "object/Object.h"

namespace vexa {

namespace {
BulletManager* s_instance = nullptr;
}

BulletManager* BulletManager::getInstance()
{
    if (!s_instance) {
        // The reference from new is kept without autorelease and is the one purge releases. After
        // a purge the next call builds a new manager.
        s_instance = new BulletManager();
        s_instance->init();
    }
    return s_instance;
}

void BulletManager::purge()
{
    if (s_instance)
        s_instance->release();
    s_instance = nullptr;
}

BulletManager::~BulletManager() = default;

bool BulletManager::init()
{
    setFireBulletList(cocos2d::__Array::create());
    return true;
}

void BulletManager::createBullet(Object* object, int settingId, int connectId)
{
    data::ObjectData* definition = object ? object->getObjectData() : nullptr;
    data::ObjectFireBulletSettingData* setting = definition ? definition->getFireBulletSettingData(settingId) : nullptr;
    if (!setting)
        return;
    // Records still waiting to fire count as alive too, so overlapping volleys cannot exceed the
    // display limit.
    const int alive = getBulletCount(object, settingId);
    int count = setting->getFireBulletCount();
    // With a limit of 5, 3 alive and a volley of 4, only 2 are fired. A result of zero or less
    // makes the loop below do nothing.
    if (!setting->getDispBulletUnlimited() && setting->getDispBulletCount() < alive + count)
        count = std::min(setting->getDispBulletCount() - alive, setting->getFireBulletCount());
    for (int i = 0; i < count; ++i) {
        FireBullet* record = FireBullet::create(object, setting, connectId, i * setting->getBulletInterval300());
        if (!record)
            continue;
        record->setCount(i);
        // The reduced count is stored, so the spread is laid out for the bullets really fired.
        record->setMaxCount(count);
        getFireBulletList()->addObject(record);
    }
}

int BulletManager::getBulletCount(Object* object, int settingId) const
{
    int count = 0;
    cocos2d::__Array* list = getFireBulletList();
    for (ssize_t i = 0; i < list->count(); ++i) {
        auto* record = static_cast<FireBullet*>(list->getObjectAtIndex(i));
        if (record->getObject() == object && record->getFireBulletSettingData() &&
            static_cast<int>(record->getFireBulletSettingData()->getId()) == settingId)
            ++count;
    }
    return count;
}

void BulletManager::update(float seconds)
{
    // A record's update may create or remove objects, which may remove records: walk a copy.
    data::Retained<cocos2d::__Array> copy;
    copy.reset(cocos2d::__Array::createWithArray(getFireBulletList()));
    for (ssize_t i = 0; i < copy.get()->count(); ++i)
        static_cast<FireBullet*>(copy.get()->getObjectAtIndex(i))->update(seconds);
    // The live list is read again, since updates may have changed it. Walking backwards keeps the
    // remaining indices valid after a removal.
    cocos2d::__Array* list = getFireBulletList();
    for (ssize_t i = list->count() - 1; i >= 0; --i) {
        if (static_cast<FireBullet*>(list->getObjectAtIndex(i))->getState() == FireBullet::kStateFinished)
            list->removeObjectAtIndex(i);
    }
}

void BulletManager::removeParentObject(Object* object)
{
    cocos2d::__Array* list = getFireBulletList();
    for (ssize_t i = 0; i < list->count(); ++i) {
        auto* record = static_cast<FireBullet*>(list->getObjectAtIndex(i));
        // Only a flag is set; the record drops the object in its own update, once it is no longer
        // waiting.
        if (record->getObject() == object && !record->getRemoveParentObjectFlag())
            record->setRemoveParentObjectFlag(true);
    }
}

void BulletManager::removeBullet(Bullet* bullet)
{
    cocos2d::__Array* list = getFireBulletList();
    for (ssize_t i = 0; i < list->count(); ++i) {
        auto* record = static_cast<FireBullet*>(list->getObjectAtIndex(i));
        if (record->getBullet() == bullet) {
            // The state is set before the removal, which may free the record. A walk in update
            // that still holds it in its copy then sees it as ending.
            record->setState(FireBullet::kStateEnding);
            list->removeObjectAtIndex(i);
            return;
        }
    }
}

void BulletManager::removeAllBullets()
{
    getFireBulletList()->removeAllObjects();
}

} // namespace vexa
