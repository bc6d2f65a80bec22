#pragma once

#include <cstdint>
#include <string>

namespace vexa {

/**
 * The runtime's view of the frame memory block the editor made ("Vexa<number>"), into which
 * captured frames are written for the editor to read. The editor may grow the block between two
 * captures; the view follows it.
 */
class SharedFrameMemory {
public:
    SharedFrameMemory() = default;
    ~SharedFrameMemory();
    SharedFrameMemory(const SharedFrameMemory&) = delete;
    SharedFrameMemory& operator=(const SharedFrameMemory&) = delete;

    /** Whether the name is one the editor gives: "Vexa" and decimal digits. */
    static bool isBlockName(const std::string& name);
    /** Opens the named block; false (and no view) for another name or a block that is not there. */
    bool open(const std::string& name);
    bool isOpen() const { return _handle >= 0; }
    /** The bytes from offset to offset + length, or null when they do not lie wholly in the block. */
    uint8_t* span(int64_t offset, int64_t length);

private:
    bool map();
    void unmap();

    int _handle = -1;
    void* _address = nullptr;
    int64_t _size = 0;
};

} // namespace vexa
