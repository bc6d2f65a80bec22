/*
 * Keeps one reference for each slot of a standard vector, so an object stored twice is retained
 * twice. Adding and copying take references, removing and destroying give them back, and moving or
 * reordering leaves the counts alone. Removal takes the pointer out of the storage before
 * releasing it, because the release may run a destructor that looks at the vector again. Writing
 * through a mutable iterator bypasses the counting.
 */
#pragma once

#include "base/CCRef.h"

#include <algorithm>
#include <initializer_list>
#include <sys/types.h>
#include <type_traits>
#include <vector>

namespace cocos2d {

/** A vector of Ref-derived pointers that retains what it holds. */
template <class T>
class Vector {
public:
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;
    using reverse_iterator = typename std::vector<T>::reverse_iterator;
    using const_reverse_iterator = typename std::vector<T>::const_reverse_iterator;

    Vector() = default;
    // Reserves room only; the size stays 0.
    explicit Vector(size_t capacity) { _data.reserve(capacity); }
    Vector(std::initializer_list<T> list)
    {
        for (T object : list) {
            pushBack(object);
        }
    }
    Vector(const Vector& other) : _data(other._data) { retainAll(); }
    // The references travel with the pointers, so nothing is retained or released.
    Vector(Vector&& other) noexcept : _data(std::move(other._data)) {}
    ~Vector() { clear(); }

    Vector& operator=(const Vector& other)
    {
        if (this != &other) {
            // New references are taken before old ones are dropped, so an object held by both
            // vectors is not let go in between. The plain copy below then adds no counts of its
            // own.
            other.retainAllConst();
            clear();
            _data = other._data;
        }
        return *this;
    }
    Vector& operator=(Vector&& other) noexcept
    {
        if (this != &other) {
            // This vector's own references must go first, because the move overwrites the pointers
            // without releasing them.
            clear();
            _data = std::move(other._data);
        }
        return *this;
    }

    iterator begin() { return _data.begin(); }
    const_iterator begin() const { return _data.begin(); }
    iterator end() { return _data.end(); }
    const_iterator end() const { return _data.end(); }
    reverse_iterator rbegin() { return _data.rbegin(); }
    const_reverse_iterator rbegin() const { return _data.rbegin(); }
    reverse_iterator rend() { return _data.rend(); }
    const_reverse_iterator rend() const { return _data.rend(); }

    void reserve(size_t n) { _data.reserve(n); }
    size_t capacity() const { return _data.capacity(); }
    size_t size() const { return _data.size(); }
    bool empty() const { return _data.empty(); }
    size_t max_size() const { return _data.max_size(); }

    // Index of the first occurrence by pointer, or -1 when absent.
    ssize_t getIndex(T object) const
    {
        auto it = std::find(_data.begin(), _data.end(), object);
        return it == _data.end() ? -1 : static_cast<ssize_t>(it - _data.begin());
    }
    const_iterator find(T object) const { return std::find(_data.begin(), _data.end(), object); }
    iterator find(T object) { return std::find(_data.begin(), _data.end(), object); }

    // An index out of range throws, while front and back need a vector that is not empty.
    T at(size_t index) const { return _data.at(index); }
    T front() const { return _data.front(); }
    T back() const { return _data.back(); }
    bool contains(T object) const { return find(object) != _data.end(); }
    // Equal means the same pointers in the same order; the objects' contents are not compared.
    bool equals(const Vector& other) const { return _data == other._data; }

    void pushBack(T object)
    {
        static_assert(std::is_convertible<T, Ref*>::value, "Vector holds pointers to Ref subclasses");
        // The object must not be null, as it is retained through the pointer.
        object->retain();
        _data.push_back(object);
    }
    void pushBack(const Vector& other)
    {
        for (T object : other._data) {
            pushBack(object);
        }
    }
    void insert(size_t index, T object)
    {
        object->retain();
        // The index may equal the size, which appends; a larger one is not allowed.
        _data.insert(_data.begin() + index, object);
    }
    void popBack()
    {
        // The vector must not be empty. The pointer is saved because pop_back discards the slot.
        T last = _data.back();
        _data.pop_back();
        last->release();
    }
    /** Removes the first (or every) occurrence of the object. */
    void eraseObject(T object, bool removeAll = false)
    {
        for (auto it = _data.begin(); it != _data.end();) {
            if (*it == object) {
                // erase returns the following element, so neighbouring duplicates are not skipped.
                // One reference is released for each slot removed.
                it = _data.erase(it);
                object->release();
                if (!removeAll) {
                    return;
                }
            } else {
                ++it;
            }
        }
    }
    // Returns the position after the removed element, so a loop can go on from there; position
    // must not be end().
    iterator erase(iterator position)
    {
        T object = *position;
        auto next = _data.erase(position);
        object->release();
        return next;
    }
    iterator erase(size_t index) { return erase(_data.begin() + index); }
    void clear()
    {
        // The storage is swapped out first, so a destructor run by a release finds this vector
        // already empty.
        std::vector<T> old;
        old.swap(_data);
        for (T object : old) {
            object->release();
        }
    }
    void swap(T a, T b)
    {
        ssize_t ia = getIndex(a);
        ssize_t ib = getIndex(b);
        // Nothing happens unless both objects are present. With duplicates, the first occurrence
        // of each is swapped.
        if (ia >= 0 && ib >= 0) {
            std::swap(_data[ia], _data[ib]);
        }
    }
    void swap(size_t a, size_t b) { std::swap(_data.at(a), _data.at(b)); }
    void replace(size_t index, T object)
    {
        // Retaining first keeps the object alive when it replaces itself in the same slot.
        object->retain();
        T old = _data.at(index);
        _data[index] = object;
        old->release();
    }
    void reverse() { std::reverse(_data.begin(), _data.end()); }
    void shrinkToFit() { _data.shrink_to_fit(); }

    // Read-only view of the raw pointers; it adds no references, so a copy of it does not keep the
    // objects alive.
    const std::vector<T>& data() const { return _data; }

private:
    void retainAll()
    {
        for (T object : _data) {
            object->retain();
        }
    }
    void retainAllConst() const
    {
        for (T object : _data) {
            object->retain();
        }
    }

    std::vector<T> _data;
};

} // namespace cocos2d
