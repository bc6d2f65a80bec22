#pragma once

#include <string>
#include <vector>

namespace cocos2d {

class Ref;

/**
 * Holds one reference of each object added to it and gives them back on clear().
 * Pools nest: the newest pool receives autorelease() calls. Creating a pool pushes it,
 * destroying it pops it (and clears it).
 */
class AutoreleasePool {
public:
    AutoreleasePool();
    explicit AutoreleasePool(const std::string& name);
    ~AutoreleasePool();

    void addObject(Ref* object);
    /** When object is the one added last, hands the reference held for it to the caller and
     *  answers true; otherwise changes nothing. */
    bool takeBackLast(Ref* object);
    /** Releases every held reference; objects autoreleased while clearing go into the next round. */
    void clear();
    bool contains(Ref* object) const;
    size_t size() const { return _managedObjects.size(); }
    const std::string& getName() const { return _name; }

private:
    std::vector<Ref*> _managedObjects;
    std::string _name;
};

/** The stack of pools; the bottom pool is drained by the director at the end of every frame. */
class PoolManager {
public:
    static PoolManager* getInstance();
    static void destroyInstance();

    AutoreleasePool* getCurrentPool() const;
    bool isObjectInPools(Ref* object) const;

private:
    friend class AutoreleasePool;
    PoolManager();
    ~PoolManager();
    void push(AutoreleasePool* pool);
    void pop();

    std::vector<AutoreleasePool*> _releasePoolStack;
};

} // namespace cocos2d
