// A set of object pointers for the pair lists, kept in one flat block: an object meets hundreds of
// others a tick on a crowded spot, and a node allocated per entry cost more than the pair tests.
#pragma once

#include <cstddef>
#include <vector>

namespace vexa {

class Object;

class ObjectPointerSet {
public:
    // Whether the object went in (false: it was there already).
    bool insert(const Object* object);
    // Whether the object was there.
    bool erase(const Object* object);
    void clear();

private:
    size_t find(const Object* object) const;
    void rehash(size_t capacity);

    std::vector<const Object*> _slots; // a power of two long; empty and erased slots are marked
    size_t _live = 0;
    size_t _taken = 0; // live and erased slots: the probes' stops
};

} // namespace vexa
