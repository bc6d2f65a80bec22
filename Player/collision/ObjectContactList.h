// The contacts an object made with other objects in the last hit step: for each, the other
// object and the sides on which their areas meet. The list keeps its block from one step to the
// next, so that recording a contact allocates nothing once the block has grown to the step's size.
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

    ObjectContactList() = default;
    ~ObjectContactList() { clear(); }
    ObjectContactList(const ObjectContactList&) = delete;
    ObjectContactList& operator=(const ObjectContactList&) = delete;

    // Retains the object.
    void add(Object* object, int wallBit);
    // Removes the first contact that names the object.
    void removeFirst(const Object* object);
    void clear();

    std::size_t count() const { return _contacts.size(); }
    bool empty() const { return _contacts.empty(); }
    std::vector<Contact>::const_iterator begin() const { return _contacts.begin(); }
    std::vector<Contact>::const_iterator end() const { return _contacts.end(); }

private:
    std::vector<Contact> _contacts;
};

} // namespace vexa
