#pragma once

#include "base/CCRef.h"

#include <cstdint>
#include <string>
#include <memory>
#include <unordered_map>

namespace cocos2d {

class __Array;
class __String;

/** One entry of a __Dictionary: its key (text or integer) and its retained object. */
class DictElement {
public:
    const char* getStrKey() const { return strKey().c_str(); }
    intptr_t getIntKey() const { return _intKey; }
    Ref* getObject() const { return _object; }
    /** The entry after this one in insertion order, or nullptr. */
    DictElement* next() const { return _next; }

private:
    friend class __Dictionary;
    // Elements live in blocks their dictionary owns and are set when taken into use.
    DictElement() = default;
    void set(const std::string& key, Ref* object)
    {
        _strKey.reset(new std::string(key));
        _object = object;
    }
    void set(intptr_t key, Ref* object)
    {
        _intKey = key;
        _object = object;
    }
    // Most dictionaries are keyed by integers: their elements carry no text at all.
    const std::string& strKey() const;

    std::unique_ptr<const std::string> _strKey;
    intptr_t _intKey = 0;
    Ref* _object = nullptr;
    DictElement* _prev = nullptr;
    DictElement* _next = nullptr;
};

/**
 * A dictionary from text or integer keys (one kind per dictionary) to retained objects.
 * Iteration (CCDICT_FOREACH, allKeys) follows insertion order.
 *
 * Storing a different object under a key that is present removes the old entry and appends the
 * new one at the end: record lists read from data keep "the latest record under an id" in the
 * position of its latest arrival, the order their readers rely on. Storing the same object again
 * changes nothing.
 */
class __Dictionary : public Ref, public Clonable {
public:
    static __Dictionary* create();
    /** An empty dictionary with room for capacity entries, made in one allocation with it. */
    static __Dictionary* createWithCapacity(size_t capacity);
    /** A new dictionary holding the same objects under the same keys, in the same order. */
    static __Dictionary* createWithDictionary(__Dictionary* other);

    ~__Dictionary() override;
    // Record lists are made by the ten thousand while a project is read: dictionaries take
    // their memory from BlockMemory (one made with capacity is larger than the class).
    static void* operator new(std::size_t size);
    static void operator delete(void* memory) noexcept;

    bool init() { return true; }

    unsigned int count() const { return static_cast<unsigned int>(_size); }
    /** Keys in insertion order, as __String or __Integer objects. */
    __Array* allKeys() const;
    __Array* allKeysForObject(Ref* object) const;

    Ref* objectForKey(const std::string& key) const;
    Ref* objectForKey(intptr_t key) const;
    /** The value as a __String, or an empty string when it is missing or not a __String. */
    const __String* valueForKey(const std::string& key) const;
    const __String* valueForKey(intptr_t key) const;

    void setObject(Ref* object, const std::string& key);
    void setObject(Ref* object, intptr_t key);

    void removeObjectForKey(const std::string& key);
    void removeObjectForKey(intptr_t key);
    void removeObjectsForKeys(__Array* keys);
    void removeObjectForElememt(DictElement* element);
    void removeAllObjects();
    /** Makes room for count entries in all, so that filling up to it allocates nothing more. */
    void reserve(size_t count);

    DictElement* firstElement() const { return _first; }

    /** Changes with every entry added or removed, to a value no dictionary had before; 0 while
     *  nothing was ever stored. Lets a reader keep lookups until the dictionary changes. */
    uint64_t getStamp() const { return _changed ? renewStamp() : _stamp; }

    __Dictionary* clone() const override;

private:
    enum class KeyType { None, String, Int };

    uint64_t renewStamp() const;

    bool acceptsKeyType(KeyType type);
    void append(DictElement* element);
    void unlink(DictElement* element);
    template <class K>
    void store(Ref* object, const K& key, KeyType type);
    // Small dictionaries (most record lists) are searched along the list; the hash index exists
    // only from kIndexedSize entries on, which saves an allocation per entry of the small ones.
    static constexpr size_t kIndexedSize = 16;
    DictElement* find(const std::string& key) const;
    DictElement* find(intptr_t key) const;
    void indexAppended(DictElement* element);
    void noteLargest(intptr_t key);
    void noteLargest(const std::string&) {}
    void unindex(DictElement* element);

    // Elements are taken from blocks of several (never moved, so element pointers stay valid
    // while the dictionary lives); removed ones wait in a free list for reuse.
    struct ElementBlock;
    DictElement* takeElement();
    void giveBack(DictElement* element);
    void addBlock(size_t capacity);
    void freeBlocks();

    KeyType _keyType = KeyType::None;
    ElementBlock* _blocks = nullptr;
    // The block made together with the dictionary, if any: freed with it, not on its own.
    ElementBlock* _builtInBlock = nullptr;
    DictElement* _free = nullptr;
    size_t _freeCount = 0;
    // Only dictionaries of kIndexedSize entries or more have an index; most never do.
    struct Index {
        std::unordered_map<std::string, DictElement*> strings;
        std::unordered_map<intptr_t, DictElement*> ints;
    };
    std::unique_ptr<Index> _index;
    DictElement* _first = nullptr;
    DictElement* _last = nullptr;
    size_t _size = 0;
    // No integer key present is larger: entries usually arrive by rising id, and a new one then
    // needs no search for an older entry under its key.
    intptr_t _largestIntKey = 0;
    // A new stamp is drawn only when asked for after a change: drawing one on every change would
    // cost a shared counter step per entry while large record lists are read.
    mutable uint64_t _stamp = 0;
    mutable bool _changed = false;
};

} // namespace cocos2d

/**
 * Visits every entry in insertion order: `DictElement* e; CCDICT_FOREACH(dict, e) { ... }`.
 * The current entry may be removed inside the body; removing later entries is not allowed.
 */
#define CCDICT_FOREACH(__dict__, __el__)                                                   \
    for (cocos2d::DictElement* __next__##__el__ =                                           \
             ((__el__) = (__dict__) ? (__dict__)->firstElement() : nullptr) ? (__el__)->next() : nullptr; \
         (__el__) != nullptr;                                                               \
         (__el__) = __next__##__el__, __next__##__el__ = (__el__) ? (__el__)->next() : nullptr)
