#include "base/CCBlockMemory.h"

#include <atomic>
#include <cstdint>
#include <new>

namespace cocos2d {
namespace {

constexpr std::size_t kAlignment = alignof(std::max_align_t);
constexpr std::size_t kBlockSize = 64 * 1024;
// A piece larger than this takes a heap allocation of its own.
constexpr std::size_t kLargest = 1024;
// Held for the thread while it carves from a block: no count of live pieces can reach zero
// before the thread lets go and gives the number it carved.
constexpr std::uint64_t kFillingHold = std::uint64_t(1) << 62;

struct alignas(kAlignment) Block {
    std::atomic<std::uint64_t> live { kFillingHold };
};

// The 8 bytes just before a piece's aligned storage name the block it was carved from, null
// for a piece with a heap allocation of its own.
struct Header {
    Block* block;
};
static_assert(sizeof(Header) < kAlignment, "the header fits before an aligned piece");

constexpr std::size_t roundUp(std::size_t size)
{
    return (size + kAlignment - 1) / kAlignment * kAlignment;
}

void release(Block* block, std::uint64_t count)
{
    if (block->live.fetch_sub(count, std::memory_order_acq_rel) == count) {
        block->~Block();
        ::operator delete(block);
    }
}

class ThreadBlock {
public:
    ~ThreadBlock() { letGo(); }

    void enter() { ++_fillings; }

    void leave()
    {
        if (--_fillings == 0)
            letGo();
    }

    bool filling() const { return _fillings > 0; }

    // Storage of pieceSize bytes less the header, aligned; null when there is none.
    void* take(std::size_t pieceSize)
    {
        if (!_block || _used + pieceSize > kBlockSize) {
            letGo();
            void* memory = ::operator new(kBlockSize, std::nothrow);
            if (!memory)
                return nullptr;
            _block = new (memory) Block();
            // Pieces start a header's length before an aligned address.
            _used = roundUp(sizeof(Block)) + kAlignment - sizeof(Header);
        }
        char* piece = reinterpret_cast<char*>(_block) + _used;
        _used += pieceSize;
        ++_carved;
        new (piece) Header { _block };
        return piece + sizeof(Header);
    }

private:
    void letGo()
    {
        if (!_block)
            return;
        // The hold less what was carved: what stays counts the pieces still alive.
        release(_block, kFillingHold - _carved);
        _block = nullptr;
        _carved = 0;
    }

    int _fillings = 0;
    Block* _block = nullptr;
    std::size_t _used = 0;
    std::uint64_t _carved = 0;
};

thread_local ThreadBlock current;

} // namespace

BlockMemory::Filling::Filling()
{
    current.enter();
}

BlockMemory::Filling::~Filling()
{
    current.leave();
}

void* BlockMemory::allocate(std::size_t size) noexcept
{
    if (size <= kLargest && current.filling())
        return current.take(roundUp(sizeof(Header) + size));
    char* piece = static_cast<char*>(::operator new(kAlignment + size, std::nothrow));
    if (!piece)
        return nullptr;
    new (piece + kAlignment - sizeof(Header)) Header { nullptr };
    return piece + kAlignment;
}

void BlockMemory::free(void* memory) noexcept
{
    if (!memory)
        return;
    const Header* header = reinterpret_cast<const Header*>(static_cast<char*>(memory) - sizeof(Header));
    if (Block* block = header->block)
        release(block, 1);
    else
        ::operator delete(static_cast<char*>(memory) - kAlignment);
}

} // namespace cocos2d
