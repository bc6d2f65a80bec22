/*
 * Manages one malloc'd block that has a single owner at a time. Copies allocate a block of their
 * own, while moves, fastSet() and takeBuffer() pass the pointer on. An empty object has a null
 * pointer and size 0, which clear() restores.
 */
#include "base/CCData.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace cocos2d {

const Data Data::Null;

Data::Data(const Data& other)
{
    copy(other._bytes, other._size);
}

Data::Data(Data&& other) noexcept : _bytes(other._bytes), _size(other._size)
{
    // Emptied so that the source's destructor does not free the block now owned here.
    other._bytes = nullptr;
    other._size = 0;
}

Data::~Data()
{
    clear();
}

Data& Data::operator=(const Data& other)
{
    if (this != &other) {
        copy(other._bytes, other._size);
    }
    return *this;
}

Data& Data::operator=(Data&& other) noexcept
{
    if (this != &other) {
        clear();
        std::swap(_bytes, other._bytes);
        std::swap(_size, other._size);
    }
    return *this;
}

void Data::copy(const unsigned char* bytes, ssize_t size)
{
    // The old block goes first, so bytes must not point into it; a failed allocation leaves the
    // object empty.
    clear();
    if (size <= 0 || !bytes) {
        return;
    }
    _bytes = static_cast<unsigned char*>(malloc(static_cast<size_t>(size)));
    if (!_bytes) {
        throw std::bad_alloc();
    }
    std::memcpy(_bytes, bytes, static_cast<size_t>(size));
    _size = size;
}

void Data::fastSet(unsigned char* bytes, ssize_t size)
{
    clear();
    _bytes = bytes;
    _size = bytes ? size : 0;
}

void Data::clear()
{
    free(_bytes);
    _bytes = nullptr;
    _size = 0;
}

unsigned char* Data::takeBuffer(ssize_t* size)
{
    unsigned char* bytes = _bytes;
    if (size) {
        *size = _size;
    }
    _bytes = nullptr;
    _size = 0;
    return bytes;
}

void Data::resize(size_t size)
{
    // Handled apart because what realloc() does with size 0 varies between platforms.
    if (size == 0) {
        clear();
        return;
    }
    // Acts as malloc() when there is no block yet. Added bytes are not initialised. On failure the
    // old block stays valid and owned, as _bytes is not yet overwritten.
    auto* grown = static_cast<unsigned char*>(realloc(_bytes, size));
    if (!grown) {
        throw std::bad_alloc();
    }
    _bytes = grown;
    _size = static_cast<ssize_t>(size);
}

} // namespace cocos2d
