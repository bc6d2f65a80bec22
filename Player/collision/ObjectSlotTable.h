// Every live object's place in one table: a list that names thousands of other objects names each
// by its place, in half the room of a pointer. An object takes a place when it is made and gives
// it back when it goes, for the next object made to take.
#pragma once

#include <cstdint>
#include <vector>

namespace vexa {

class Object;

class ObjectSlotTable {
public:
    // The bits of a place: a list entry keeps the rest for what it says of the object.
    static constexpr unsigned kSlotBits = 28;

    static std::uint32_t take(Object* object);
    static void giveBack(std::uint32_t slot);
    static Object* objectAt(std::uint32_t slot) { return _objects[slot]; }
    // The places taken so far: every place lies below it.
    static std::uint32_t size() { return static_cast<std::uint32_t>(_objects.size()); }

private:
    // Never destroyed: objects that outlive the program's statics still give their places back.
    static inline std::vector<Object*>& _objects = *new std::vector<Object*>();
    static inline std::vector<std::uint32_t>& _free = *new std::vector<std::uint32_t>(); // places given back
};

} // namespace vexa
