// The other objects whose wall areas touch an object's, with the sides on which they touch it:
// one entry an object, however many sides and areas meet. On a crowded spot every object touches
// every other on all four sides, and a list a side held each of them four times over.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace vexa {

class Object;

class ObjectSideList {
public:
    ObjectSideList() = default;
    ~ObjectSideList() { clear(); }
    ObjectSideList(const ObjectSideList&) = delete;
    ObjectSideList& operator=(const ObjectSideList&) = delete;

    // Retains the object; sides are wall bits (1 up, 2 left, 4 right, 8 down), none is no entry.
    void add(Object* object, int sides);
    // Removes the object's entry.
    void remove(const Object* object);
    void clear();
    // Clears and gives the block back too.
    void release();
    // Makes room for count entries in all.
    void reserve(std::size_t count);
    void swap(ObjectSideList& other);

    std::size_t count() const { return _objects.size(); }
    Object* objectAt(std::size_t index) const { return _objects[index]; }
    int sidesAt(std::size_t index) const { return _sides[index]; }
    // The sides on which any object touches.
    int touchedSides() const;
    bool touches(int sides) const { return (touchedSides() & sides) != 0; }
    // Whether the object touches on any of the sides.
    bool contains(const Object* object, int sides) const;

private:
    void tally(int sides, int by);

    std::vector<Object*> _objects;
    std::vector<unsigned char> _sides; // of each entry
    std::array<int, 4> _perSide{};     // entries that touch on each side, up, left, right, down
};

} // namespace vexa
