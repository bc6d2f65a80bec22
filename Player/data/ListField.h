// A list member of a record. A list read as empty is made only when someone first asks for it,
// so the many empty lists of a large project cost nothing until used; a list that was never
// read (a folder's) stays null.
#pragma once

#include "data/Retained.h"

namespace vexa {
namespace data {

template <class T>
class ListField {
public:
    T* get() const
    {
        if (_empty && !_list.get())
            _list.reset(T::create());
        return _list.get();
    }

    // The list as it stands, null while it is still to be made.
    T* peek() const { return _list.get(); }

    void reset(T* list)
    {
        _list.reset(list);
        _empty = false;
    }

    void resetEmpty()
    {
        _list.reset(nullptr);
        _empty = true;
    }

private:
    mutable Retained<T> _list;
    bool _empty = false;
};

} // namespace data
} // namespace vexa
