/*
 * Maps a named POSIX shared memory block and hands out range-checked pointers into it. open takes
 * the descriptor and makes the first mapping; span maps again when a request passes the mapped
 * size. A pointer from span therefore holds only until the next call of span or open.
 */
#include "testplay/SharedFrameMemory.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace vexa {

namespace {

constexpr size_t kMaxNameLength = 32;

} // namespace

SharedFrameMemory::~SharedFrameMemory()
{
    unmap();
    if (_handle >= 0)
        ::close(_handle);
}

bool SharedFrameMemory::isBlockName(const std::string& name)
{
    const std::string prefix = "Vexa";
    if (name.size() <= prefix.size() || name.size() > kMaxNameLength || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    // "Vexa12" passes; "Vexa" alone is too short and "Vexa1a" has a letter after the prefix.
    return name.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
}

bool SharedFrameMemory::open(const std::string& name)
{
    unmap();
    if (_handle >= 0)
        ::close(_handle);
    _handle = -1;
    if (!isBlockName(name))
        return false;
    // The editor's block is a POSIX shared memory object named with a leading slash.
    _handle = ::shm_open(("/" + name).c_str(), O_RDWR, 0);
    if (_handle < 0 || !map()) {
        std::fprintf(stderr, "player: the editor's frame memory \"%s\" could not be opened\n", name.c_str());
        if (_handle >= 0)
            ::close(_handle);
        _handle = -1;
        return false;
    }
    return true;
}

bool SharedFrameMemory::map()
{
    unmap();
    struct stat status {};
    // The size is asked for on each mapping, which is how a grown block is noticed.
    if (::fstat(_handle, &status) != 0 || status.st_size <= 0)
        return false;
    void* address = ::mmap(nullptr, static_cast<size_t>(status.st_size), PROT_READ | PROT_WRITE, MAP_SHARED, _handle, 0);
    if (address == MAP_FAILED)
        return false;
    _address = address;
    _size = status.st_size;
    return true;
}

void SharedFrameMemory::unmap()
{
    if (_address)
        ::munmap(_address, static_cast<size_t>(_size));
    _address = nullptr;
    _size = 0;
}

uint8_t* SharedFrameMemory::span(int64_t offset, int64_t length)
{
    if (_handle < 0 || offset < 0 || length <= 0)
        return nullptr;
    // The editor grows the block before a request that needs more room.
    if (length > _size - offset && !map())
        return nullptr;
    // Subtracting avoids an overflow of offset + length. With 100 bytes mapped, offset 60 and
    // length 50, 50 exceeds 40 and the block is mapped again; this second check then uses the new
    // size.
    if (length > _size - offset)
        return nullptr;
    return static_cast<uint8_t*>(_address) + offset;
}

} // namespace vexa
