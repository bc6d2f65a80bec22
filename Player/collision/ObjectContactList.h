// The contacts an object made with other objects in the last hit step: for each, the other
// object and the sides on which their areas meet. A small block stays from one step to the next,
// so that recording a contact allocates nothing; a crowd's block goes when the list is cleared,
// and the next step's first contact takes one of the size the last step had: on a crowded spot
// every object's list is as long as the crowd, and kept blocks, grown by doubling, were up to
// twice that while the pair lists of the next step were being made.
// The objects and their sides lie in two blocks: on a crowded spot an object meets thousands of
// others a step, and a record of both would be padded to twice the pointer's size.
#pragma once

#include <cstddef>
#include <vector>

namespace vexa {

class Object;

class ObjectContactList {
public:
    struct Contact {
        Object* object; // retained while listed
        int wallBit;    // 1 up, 2 left, 4 right, 8 down
    };

    // Reads the contacts in their order; each is handed out as a value.
    class Iterator {
    public:
        Iterator(const ObjectContactList& list, std::size_t index) : _list(&list), _index(index) {}
        Contact operator*() const { return {_list->_objects[_index], _list->_sides[_index]}; }
        Iterator& operator++()
        {
            ++_index;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return _index != other._index; }

    private:
        const ObjectContactList* _list;
        std::size_t _index;
    };

    ObjectContactList() = default;
    ~ObjectContactList() { clear(); }
    ObjectContactList(const ObjectContactList&) = delete;
    ObjectContactList& operator=(const ObjectContactList&) = delete;

    // Retains the object.
    void add(Object* object, int wallBit);
    // Removes the first contact that names the object.
    void removeFirst(const Object* object);
    void clear();

    std::size_t count() const { return _objects.size(); }
    bool empty() const { return _objects.empty(); }
    Iterator begin() const { return Iterator(*this, 0); }
    Iterator end() const { return Iterator(*this, _objects.size()); }

private:
    std::vector<Object*> _objects;
    std::vector<unsigned char> _sides; // of each contact: wall bits fit in one byte
    std::size_t _lastCount = 0;        // how many the list held when it was last cleared
};

} // namespace vexa
