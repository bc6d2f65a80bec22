/*
 * Keeps objects alive until a pool is cleared, then gives each recorded reference back with one
 * release(). A pool's constructor pushes it on the stack in PoolManager and its destructor clears
 * and pops it, so the stack follows the lifetimes of the pools. getInstance() creates the manager
 * on first use together with a bottom pool, and destroyInstance() deletes the pools from the top
 * down.
 */
#include "base/CCAutoreleasePool.h"

#include "base/CCRef.h"

#include <algorithm>

namespace cocos2d {

AutoreleasePool::AutoreleasePool() : AutoreleasePool(std::string()) {}

AutoreleasePool::AutoreleasePool(const std::string& name) : _name(name)
{
    PoolManager::getInstance()->push(this);
}

AutoreleasePool::~AutoreleasePool()
{
    clear();
    PoolManager::getInstance()->pop();
}

void AutoreleasePool::addObject(Ref* object)
{
    // No retain here: the pool takes over a reference that is already counted.
    _managedObjects.push_back(object);
}

// Looks at the last entry alone and drops it without release(). With [A, B, A], a first call for A
// answers true and leaves [A, B]; a second answers false.
bool AutoreleasePool::takeBackLast(Ref* object)
{
    if (_managedObjects.empty() || _managedObjects.back() != object) {
        return false;
    }
    _managedObjects.pop_back();
    return true;
}

void AutoreleasePool::clear()
{
    // Swap first: a destructor may autorelease more objects into this pool.
    std::vector<Ref*> releasing;
    releasing.swap(_managedObjects);
    for (Ref* object : releasing) {
        object->release();
    }
}

bool AutoreleasePool::contains(Ref* object) const
{
    return std::find(_managedObjects.begin(), _managedObjects.end(), object) != _managedObjects.end();
}

static PoolManager* s_poolManager = nullptr;

PoolManager* PoolManager::getInstance()
{
    if (!s_poolManager) {
        s_poolManager = new PoolManager();
        // s_poolManager must be set by now: the pool's constructor calls getInstance() again,
        // which would otherwise recurse without end.
        new AutoreleasePool("cocos2d autorelease pool"); // registers itself as the bottom pool
    }
    return s_poolManager;
}

void PoolManager::destroyInstance()
{
    if (!s_poolManager) {
        return;
    }
    while (!s_poolManager->_releasePoolStack.empty()) {
        // The pool's destructor pops it, which ends the loop. It finds this manager through
        // s_poolManager, so that pointer is reset last.
        delete s_poolManager->_releasePoolStack.back();
    }
    delete s_poolManager;
    s_poolManager = nullptr;
}

PoolManager::PoolManager() = default;
PoolManager::~PoolManager() = default;

AutoreleasePool* PoolManager::getCurrentPool() const
{
    return _releasePoolStack.back();
}

bool PoolManager::isObjectInPools(Ref* object) const
{
    return std::any_of(_releasePoolStack.begin(), _releasePoolStack.end(),
                       [object](const AutoreleasePool* pool) { return pool->contains(object); });
}

void PoolManager::push(AutoreleasePool* pool)
{
    _releasePoolStack.push_back(pool);
}

// Removes the top pool without checking which one it is, so pools must be destroyed newest first.
void PoolManager::pop()
{
    _releasePoolStack.pop_back();
}

} // namespace cocos2d
