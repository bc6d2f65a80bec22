/*
 * Keeps one reference for each stored value, on top of a standard hash map. Inserting or copying
 * takes references, while erasing, overwriting, clearing or destroying gives them back. Moves hand
 * references over with the pointers and leave the counts alone. Writing a value through a mutable
 * iterator bypasses this counting.
 */
#pragma once

#include "base/CCRef.h"

#include <cstddef>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace cocos2d {

/** A hash map to Ref-derived pointers that retains its values. Iteration order is unspecified. */
template <class K, class V>
class Map {
    using Storage = std::unordered_map<K, V>;

public:
    using iterator = typename Storage::iterator;
    using const_iterator = typename Storage::const_iterator;

    Map() = default;
    Map(const Map& other) : _data(other._data) { retainAll(); }
    Map(Map&& other) noexcept : _data(std::move(other._data)) {}
    ~Map() { clear(); }
    Map& operator=(const Map& other)
    {
        if (this != &other) {
            // The copy takes its own references first; moving it in then releases the old values.
            Map copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    Map& operator=(Map&& other) noexcept
    {
        if (this != &other) {
            clear();
            _data = std::move(other._data);
        }
        return *this;
    }

    iterator begin() { return _data.begin(); }
    const_iterator begin() const { return _data.begin(); }
    iterator end() { return _data.end(); }
    const_iterator end() const { return _data.end(); }

    size_t size() const { return _data.size(); }
    bool empty() const { return _data.empty(); }
    void reserve(size_t n) { _data.reserve(n); }

    std::vector<K> keys() const
    {
        std::vector<K> result;
        result.reserve(_data.size());
        for (const auto& entry : _data) {
            result.push_back(entry.first);
        }
        return result;
    }
    // Looks at every entry and compares pointers, not contents; one object may be stored under
    // several keys.
    std::vector<K> keys(V object) const
    {
        std::vector<K> result;
        for (const auto& entry : _data) {
            if (entry.second == object) {
                result.push_back(entry.first);
            }
        }
        return result;
    }

    // An absent key gives null and adds no entry.
    V at(const K& key) const
    {
        auto it = _data.find(key);
        return it == _data.end() ? nullptr : it->second;
    }
    const_iterator find(const K& key) const { return _data.find(key); }
    iterator find(const K& key) { return _data.find(key); }

    void insert(const K& key, V object)
    {
        static_assert(std::is_convertible<V, Ref*>::value, "Map holds pointers to Ref subclasses");
        // The object must not be null. Retaining before the release below keeps it alive when the
        // same object is already stored under this key.
        object->retain();
        auto it = _data.find(key);
        if (it != _data.end()) {
            it->second->release();
            it->second = object;
        } else {
            _data.emplace(key, object);
        }
    }
    iterator erase(const_iterator position)
    {
        // Position must not be end(). The pointer is saved because the entry is gone after the
        // erase, and released last so that a destructor it triggers finds the map already updated.
        V object = position->second;
        auto next = _data.erase(position);
        object->release();
        return next;
    }
    size_t erase(const K& key)
    {
        auto it = _data.find(key);
        if (it == _data.end()) {
            return 0;
        }
        // The cast selects the iterator overload instead of the key overload.
        erase(const_iterator(it));
        return 1;
    }
    void clear()
    {
        // Emptying the map before releasing means a destructor that looks at it sees no dying
        // objects.
        Storage old;
        old.swap(_data);
        for (auto& entry : old) {
            entry.second->release();
        }
    }

private:
    void retainAll()
    {
        for (auto& entry : _data) {
            entry.second->retain();
        }
    }

    Storage _data;
};

} // namespace cocos2d
