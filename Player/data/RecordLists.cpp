#include "data/RecordLists.h"

#include "base/CCAutoreleasePool.h"

namespace vexa {
namespace data {

void putEntry(cocos2d::__Dictionary* dictionary, cocos2d::Ref* entry, int key)
{
    // Keep the entry alive while an older entry under the same key is dropped.
    entry->retain();
    dictionary->removeObjectForKey(key);
    dictionary->setObject(entry, key);
    entry->release();
}

void keepOnlyInList(cocos2d::Ref* record)
{
    if (cocos2d::PoolManager::getInstance()->getCurrentPool()->takeBackLast(record))
        record->release();
}

int entryCount(const cocos2d::__Dictionary* dictionary)
{
    return dictionary ? static_cast<int>(dictionary->count()) : 0;
}

int elementCount(const cocos2d::__Array* array)
{
    return array ? static_cast<int>(array->count()) : 0;
}

cocos2d::Ref* entryAt(const cocos2d::__Dictionary* dictionary, int key)
{
    return dictionary ? const_cast<cocos2d::__Dictionary*>(dictionary)->objectForKey(key) : nullptr;
}

cocos2d::Ref* elementAt(const cocos2d::__Array* array, int index)
{
    if (index < 0 || index >= elementCount(array))
        return nullptr;
    return array->getObjectAtIndex(index);
}

int integerAt(const cocos2d::__Array* array, int index, int fallback)
{
    auto* integer = elementAs<cocos2d::__Integer>(array, index);
    return integer ? integer->getValue() : fallback;
}

} // namespace data
} // namespace vexa
