#include "FileUtilsRuntime.h"

#include "DataCipher.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <vector>

namespace cocos2d {
namespace {

// Written once on the main thread before asynchronous reads start, then only read.
// A key's first 32 bytes count, with room for the terminator.
std::array<char, 33> keyStore{};

void fill(ResizableBuffer* buffer, const std::vector<uint8_t>& bytes)
{
    buffer->resize(bytes.size());
    if (!bytes.empty())
        std::memcpy(buffer->buffer(), bytes.data(), bytes.size());
}

} // namespace

bool FileUtilsRuntime::setKey(const std::string& key)
{
    const size_t length = std::min(std::strlen(key.c_str()), keyStore.size() - 1);
    keyStore.fill(0);
    std::memcpy(keyStore.data(), key.data(), length);
    return true;
}

bool FileUtilsRuntime::hasKey() { return keyStore[0] != 0; }

bool FileUtilsRuntime::isStoredEncrypted(const std::string& filename)
{
    std::vector<uint8_t> header(tessal::DataCipher::HEADER_SIZE);
    std::ifstream in(FileUtils::getInstance()->fullPathForFilename(filename), std::ios::binary);
    in.read(reinterpret_cast<char*>(header.data()), static_cast<std::streamsize>(header.size()));
    header.resize(static_cast<size_t>(in.gcount()));
    return tessal::DataCipher::hasTag(header);
}

FileUtils::Status FileUtilsRuntime::getContents(const std::string& filename, ResizableBuffer* buffer) const
{
    if (!hasKey())
        return FileUtils::getContents(filename, buffer);
    std::vector<uint8_t> stored;
    ResizableBufferAdapter<std::vector<uint8_t>> storedBuffer(&stored);
    const Status status = FileUtils::getContents(filename, &storedBuffer); // the base's read, not ours again
    std::vector<uint8_t> plain;
    const bool decrypted = status == Status::OK
        && tessal::DataCipher::decryptFile(std::string(keyStore.data()), stored, true, plain);
    // A file without the tag, or one that does not decrypt, reads as stored.
    fill(buffer, decrypted ? plain : stored);
    return status;
}

} // namespace cocos2d
