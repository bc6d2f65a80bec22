#pragma once

#include <cstddef>
#include <sys/types.h>

namespace cocos2d {

/** An owned block of bytes (malloc'd), as file reads return it. */
class Data {
public:
    static const Data Null;

    Data() = default;
    Data(const Data& other);
    Data(Data&& other) noexcept;
    ~Data();
    Data& operator=(const Data& other);
    Data& operator=(Data&& other) noexcept;

    unsigned char* getBytes() const { return _bytes; }
    ssize_t getSize() const { return _size; }
    /** Copies the bytes. */
    void copy(const unsigned char* bytes, ssize_t size);
    /** Takes ownership of a malloc'd block. */
    void fastSet(unsigned char* bytes, ssize_t size);
    void clear();
    bool isNull() const { return _bytes == nullptr || _size == 0; }
    /** Gives up the block (the caller frees it). */
    unsigned char* takeBuffer(ssize_t* size = nullptr);
    /** Grows or shrinks the block, keeping its start. */
    void resize(size_t size);

private:
    unsigned char* _bytes = nullptr;
    ssize_t _size = 0;
};

} // namespace cocos2d
