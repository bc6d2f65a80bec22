/*
 * Maps either text or integer keys to retained objects and keeps the entries in a doubly linked
 * list, in the order they were stored. Elements are carved from blocks, and a removed one goes to
 * a free list for reuse. Small dictionaries are searched along the list; from kIndexedSize entries
 * on, an index answers instead. setObject() goes through store() and the removals through
 * removeObjectForElememt(), which keep list, index and free list in step.
 */
#include "base/CCDictionary.h"

#include "base/CCArray.h"
#include "base/CCBlockMemory.h"
#include "base/CCConsole.h"
#include "base/CCInteger.h"
#include "base/CCString.h"

#include <atomic>
#include <new>

namespace cocos2d {

namespace {
// Shared between threads. The stamps need only be distinct and publish no other data, so relaxed
// order is enough. The first one is 1.
std::atomic<uint64_t> lastStamp {0};
uint64_t nextStamp() { return lastStamp.fetch_add(1, std::memory_order_relaxed) + 1; }
} // namespace

// A block of elements: the header, then capacity elements, constructed as they are first used.
struct __Dictionary::ElementBlock {
    ElementBlock* older;
    size_t capacity;
    // Slots below this number hold constructed elements, in use or on the free list; those above
    // are raw memory.
    size_t used;
    DictElement* elements() { return reinterpret_cast<DictElement*>(this + 1); }
};

const std::string& DictElement::strKey() const
{
    // The answer is a reference, so an element without a text key needs a string that outlives the
    // call.
    static const std::string none;
    return _strKey ? *_strKey : none;
}

uint64_t __Dictionary::renewStamp() const
{
    _stamp = nextStamp();
    // Ties the stamp to the present content: append() and unlink() set the flag again.
    _changed = false;
    return _stamp;
}

__Dictionary* __Dictionary::create()
{
    auto* dictionary = new __Dictionary();
    dictionary->autorelease();
    return dictionary;
}

// Draws on the same allocator as createWithCapacity(), so operator delete can give back either
// kind of dictionary.
void* __Dictionary::operator new(std::size_t size)
{
    if (void* memory = BlockMemory::allocate(size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void __Dictionary::operator delete(void* memory) noexcept
{
    BlockMemory::free(memory);
}

__Dictionary* __Dictionary::createWithCapacity(size_t capacity)
{
    if (capacity == 0) {
        return create();
    }
    static_assert(sizeof(__Dictionary) % alignof(ElementBlock) == 0, "the block follows the dictionary");
    // One piece of memory holds the dictionary, a block header and the elements, in that order.
    void* memory = BlockMemory::allocate(sizeof(__Dictionary) + sizeof(ElementBlock) + capacity * sizeof(DictElement));
    if (!memory) {
        throw std::bad_alloc();
    }
    // The class's own operator new hides the global placement form, hence the leading ::.
    auto* dictionary = ::new (memory) __Dictionary();
    auto* block = reinterpret_cast<ElementBlock*>(dictionary + 1);
    block->older = nullptr;
    block->capacity = capacity;
    block->used = 0;
    dictionary->_blocks = block;
    // Remembered for freeBlocks(), which must not delete this block: it is part of the
    // dictionary's own memory and goes with it.
    dictionary->_builtInBlock = block;
    dictionary->autorelease();
    return dictionary;
}

__Dictionary* __Dictionary::createWithDictionary(__Dictionary* other)
{
    return other ? other->clone() : create();
}

__Dictionary::~__Dictionary()
{
    removeAllObjects();
    freeBlocks();
}

void __Dictionary::addBlock(size_t capacity)
{
    static_assert(sizeof(ElementBlock) % alignof(DictElement) == 0, "elements follow the block header");
    auto* block = static_cast<ElementBlock*>(::operator new(sizeof(ElementBlock) + capacity * sizeof(DictElement)));
    block->older = _blocks;
    block->capacity = capacity;
    block->used = 0;
    _blocks = block;
}

void __Dictionary::freeBlocks()
{
    while (_blocks) {
        ElementBlock* block = _blocks;
        _blocks = block->older;
        // Destroys the constructed elements only. Those on the free list lie in these same blocks,
        // so the list is reset below.
        for (size_t i = 0; i < block->used; ++i)
            block->elements()[i].~DictElement();
        if (block != _builtInBlock)
            ::operator delete(block);
    }
    _free = nullptr;
    _freeCount = 0;
}

DictElement* __Dictionary::takeElement()
{
    // Recycled elements go first; they are still constructed, and giveBack() has cleared them.
    if (_free) {
        DictElement* element = _free;
        _free = element->_next;
        --_freeCount;
        element->_next = nullptr;
        return element;
    }
    // If nothing is removed or reserved, the blocks get 2, 2, 4 and 8 elements: entries 1, 3, 5
    // and 9 each add one.
    if (!_blocks || _blocks->used == _blocks->capacity) {
        // Each new block holds as many as the dictionary does already: the total doubles.
        addBlock(_size < 2 ? 2 : _size);
    }
    return new (_blocks->elements() + _blocks->used++) DictElement();
}

// Does not release the object, so the caller must have saved the pointer. The element stays
// constructed, and its _next now links the free list.
void __Dictionary::giveBack(DictElement* element)
{
    element->_strKey.reset();
    element->_object = nullptr;
    element->_prev = nullptr;
    element->_next = _free;
    _free = element;
    ++_freeCount;
}

void __Dictionary::reserve(size_t count)
{
    size_t room = _size + _freeCount + (_blocks ? _blocks->capacity - _blocks->used : 0);
    if (count > room)
        addBlock(count - room);
}

__Array* __Dictionary::allKeys() const
{
    __Array* keys = __Array::create();
    for (DictElement* e = _first; e; e = e->_next) {
        if (_keyType == KeyType::String) {
            keys->addObject(__String::create(e->strKey()));
        } else {
            keys->addObject(__Integer::create(static_cast<int>(e->_intKey)));
        }
    }
    return keys;
}

__Array* __Dictionary::allKeysForObject(Ref* object) const
{
    __Array* keys = __Array::create();
    for (DictElement* e = _first; e; e = e->_next) {
        // Compares pointers, so an equal but separate object does not match. An object stored
        // under several keys yields all of them, in list order.
        if (e->_object != object) {
            continue;
        }
        if (_keyType == KeyType::String) {
            keys->addObject(__String::create(e->strKey()));
        } else {
            keys->addObject(__Integer::create(static_cast<int>(e->_intKey)));
        }
    }
    return keys;
}

DictElement* __Dictionary::find(const std::string& key) const
{
    if (_keyType != KeyType::String) {
        return nullptr;
    }
    if (_size < kIndexedSize || !_index) {
        for (DictElement* e = _first; e; e = e->_next) {
            if (e->strKey() == key) {
                return e;
            }
        }
        return nullptr;
    }
    auto it = _index->strings.find(key);
    return it == _index->strings.end() ? nullptr : it->second;
}

DictElement* __Dictionary::find(intptr_t key) const
{
    // _largestIntKey is an upper bound that removals do not lower. With keys 5 and 9, a search for
    // 12 stops here; after 9 is removed, one for 7 still walks the list, which costs time but
    // gives the right answer.
    if (_keyType != KeyType::Int || _size == 0 || key > _largestIntKey) {
        return nullptr;
    }
    if (_size < kIndexedSize || !_index) {
        for (DictElement* e = _first; e; e = e->_next) {
            if (e->_intKey == key) {
                return e;
            }
        }
        return nullptr;
    }
    auto it = _index->ints.find(key);
    return it == _index->ints.end() ? nullptr : it->second;
}

// Runs after append(), so _size already counts the element. If kIndexedSize is N, entry N builds
// the index from the whole list, and later entries are added singly.
void __Dictionary::indexAppended(DictElement* element)
{
    if (_size < kIndexedSize) {
        return;
    }
    if (_size > kIndexedSize) {
        if (_keyType == KeyType::String) {
            _index->strings.emplace(element->strKey(), element);
        } else {
            _index->ints.emplace(element->_intKey, element);
        }
        return;
    }
    // The list just grew to the indexed size: index every entry.
    _index.reset(new Index());
    for (DictElement* e = _first; e; e = e->_next) {
        if (_keyType == KeyType::String) {
            _index->strings.emplace(e->strKey(), e);
        } else {
            _index->ints.emplace(e->_intKey, e);
        }
    }
}

// Must run before unlink() and giveBack(): _size still has to count the element, and the erase
// needs its key. Falling below kIndexedSize drops the whole index; growing back builds a new one.
void __Dictionary::unindex(DictElement* element)
{
    if (_size < kIndexedSize) {
        return;
    }
    if (_size == kIndexedSize) {
        _index.reset();
    } else if (_keyType == KeyType::String) {
        _index->strings.erase(element->strKey());
    } else {
        _index->ints.erase(element->_intKey);
    }
}

Ref* __Dictionary::objectForKey(const std::string& key) const
{
    DictElement* element = find(key);
    return element ? element->_object : nullptr;
}

Ref* __Dictionary::objectForKey(intptr_t key) const
{
    DictElement* element = find(key);
    return element ? element->_object : nullptr;
}

// A missing key and an object of another type end alike: dynamic_cast answers null for both, and a
// new __String stands in.
static const __String* asStringOrEmpty(Ref* object)
{
    if (auto* text = dynamic_cast<__String*>(object)) {
        return text;
    }
    return __String::create("");
}

const __String* __Dictionary::valueForKey(const std::string& key) const
{
    return asStringOrEmpty(objectForKey(key));
}

const __String* __Dictionary::valueForKey(intptr_t key) const
{
    return asStringOrEmpty(objectForKey(key));
}

// The first key stored fixes the type. Removing entries one by one does not undo that;
// removeAllObjects() does.
bool __Dictionary::acceptsKeyType(KeyType type)
{
    if (_keyType == KeyType::None) {
        _keyType = type;
    }
    if (_keyType != type) {
        log("__Dictionary: text and integer keys cannot be mixed in one dictionary");
        return false;
    }
    return true;
}

void __Dictionary::append(DictElement* element)
{
    element->_prev = _last;
    element->_next = nullptr;
    if (_last) {
        _last->_next = element;
    } else {
        _first = element;
    }
    _last = element;
    ++_size;
    _changed = true;
}

// An element without a neighbour on one side is at that end of the list, so _first or _last moves
// instead.
void __Dictionary::unlink(DictElement* element)
{
    (element->_prev ? element->_prev->_next : _first) = element->_next;
    (element->_next ? element->_next->_prev : _last) = element->_prev;
    --_size;
    _changed = true;
}

template <class K>
void __Dictionary::store(Ref* object, const K& key, KeyType type)
{
    // The object is tested first, so a null one does not fix the key type.
    if (!object || !acceptsKeyType(type)) {
        return;
    }
    if (DictElement* present = find(key)) {
        // Storing the same object again leaves its place, its reference count and _changed as they
        // were.
        if (present->_object == object) {
            return;
        }
        // A replaced entry is removed and then stored anew, so it moves to the end: giving a
        // another object in a, b results in b, a.
        removeObjectForElememt(present);
    }
    object->retain();
    DictElement* element = takeElement();
    element->set(key, object);
    append(element);
    indexAppended(element);
    noteLargest(key);
}

void __Dictionary::noteLargest(intptr_t key)
{
    // The first entry sets the bound afresh, whatever earlier content left there.
    if (_size == 1 || key > _largestIntKey) {
        _largestIntKey = key;
    }
}

void __Dictionary::setObject(Ref* object, const std::string& key)
{
    store(object, key, KeyType::String);
}

void __Dictionary::setObject(Ref* object, intptr_t key)
{
    store(object, key, KeyType::Int);
}

void __Dictionary::removeObjectForKey(const std::string& key)
{
    removeObjectForElememt(find(key));
}

void __Dictionary::removeObjectForKey(intptr_t key)
{
    removeObjectForElememt(find(key));
}

void __Dictionary::removeObjectsForKeys(__Array* keys)
{
    if (!keys) {
        return;
    }
    for (Ref* key : *keys) {
        // A key object that is neither text nor integer is skipped, and one of the kind this
        // dictionary does not use finds nothing.
        if (auto* text = dynamic_cast<__String*>(key)) {
            removeObjectForKey(text->_string);
        } else if (auto* number = dynamic_cast<__Integer*>(key)) {
            removeObjectForKey(static_cast<intptr_t>(number->getValue()));
        }
    }
}

// Null is accepted, so callers can pass on what find() answers. The release comes last because it
// may run a destructor that uses this dictionary; by then the entry is out of the index and the
// list.
void __Dictionary::removeObjectForElememt(DictElement* element)
{
    if (!element) {
        return;
    }
    unindex(element);
    unlink(element);
    Ref* object = element->_object;
    giveBack(element);
    object->release();
}

void __Dictionary::removeAllObjects()
{
    // Starts from _first each time, since giveBack() has turned the removed element's _next into a
    // free-list link. This also catches entries that a destructor adds meanwhile.
    while (_first) {
        removeObjectForElememt(_first);
    }
    _keyType = KeyType::None;
}

// The copy has elements of its own but shares the objects, each retained once more by setObject(),
// and keeps their order.
__Dictionary* __Dictionary::clone() const
{
    __Dictionary* copy = create();
    for (DictElement* e = _first; e; e = e->_next) {
        if (_keyType == KeyType::String) {
            copy->setObject(e->_object, e->strKey());
        } else {
            copy->setObject(e->_object, e->_intKey);
        }
    }
    return copy;
}

} // namespace cocos2d
