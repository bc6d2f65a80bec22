/*
 * Converts animation data between its form in memory and the bytes of a file, and moves those
 * bytes to and from disk. encode fills a Writer and then passes the result through decode, so
 * write stores only bytes that read would accept. decode pulls the fields through one Reader,
 * whose position the helpers share, in exactly the order encode wrote them. A helper that meets a
 * bad field throws Malformed, and decode turns that into a false result with a reason. A change to
 * the layout therefore has to be made on the writing and the reading side together.
 */
#include "SsbpFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace tessal {

namespace {

constexpr char TAG[4] = { 'S', 'S', 'B', 'P' };
// One quad on disk: image, blend, colour blend, four corners of four floats, four colours, four
// rates, the stencil use and the mask threshold.
constexpr size_t QUAD_BYTES = 2 + 1 + 1 + 16 * 4 + 4 * 4 + 4 + 2;

// Appends fields to a growing string, low byte first whatever the host's byte order. It checks no
// limits; encode leaves that to the decoding pass at its end.
class Writer {
public:
    void u8(uint8_t value) { _bytes.push_back(static_cast<char>(value)); }
    void u16(uint16_t value) { raw(value, 2); }
    void u32(uint32_t value) { raw(value, 4); }
    void i32(int32_t value) { raw(static_cast<uint32_t>(value), 4); }
    void f32(float value)
    {
        uint32_t bits = 0;
        // Copies the bits, so the exact float comes back. An infinite value or a NaN is written as
        // well and is refused only on reading.
        std::memcpy(&bits, &value, 4);
        u32(bits);
    }
    void text(const std::string& value)
    {
        u32(static_cast<uint32_t>(value.size()));
        _bytes += value;
    }
    const std::string& bytes() const { return _bytes; }

private:
    void raw(uint32_t value, int count)
    {
        for (int i = 0; i < count; ++i)
            _bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    }
    std::string _bytes;
};

// Thrown by the reading helpers at the first bad field and caught in decode, so it does not leave
// this code.
struct Malformed {
    std::string reason;
};

// A cursor over bytes it does not own: the string must outlive the reader. Reads check the bytes
// left before they move the position, so running past the end throws.
class Reader {
public:
    explicit Reader(const std::string& bytes) : _bytes(bytes) {}
    size_t left() const { return _bytes.size() - _at; }
    void need(uint64_t count, const char* what) const
    {
        // The count is compared with what is left rather than added to the position, so a huge
        // count cannot overflow. As _at never passes the size, left() cannot wrap either.
        if (count > left())
            throw Malformed { std::string("the file is cut short in ") + what };
    }
    uint8_t u8(const char* what)
    {
        need(1, what);
        return static_cast<uint8_t>(_bytes[_at++]);
    }
    uint32_t raw(int count, const char* what)
    {
        need(static_cast<uint64_t>(count), what);
        uint32_t value = 0;
        for (int i = 0; i < count; ++i)
            value |= static_cast<uint32_t>(static_cast<uint8_t>(_bytes[_at++])) << (8 * i);
        return value;
    }
    uint16_t u16(const char* what) { return static_cast<uint16_t>(raw(2, what)); }
    uint32_t u32(const char* what) { return raw(4, what); }
    int32_t i32(const char* what) { return static_cast<int32_t>(raw(4, what)); }
    float f32(const char* what)
    {
        const uint32_t bits = raw(4, what);
        float value = 0;
        std::memcpy(&value, &bits, 4);
        if (!std::isfinite(value))
            throw Malformed { std::string("a number is not finite in ") + what };
        return value;
    }
    std::string text(const char* what)
    {
        const uint32_t size = u32(what);
        // The length comes from the file, so it is bounded before a string of that size is made.
        if (size > SsbpFile::MAX_NAME_BYTES)
            throw Malformed { std::string("a name is too long in ") + what };
        need(size, what);
        std::string value = _bytes.substr(_at, size);
        _at += size;
        return value;
    }
    // A count of items of at least that many bytes each, which the bytes left must hold.
    uint32_t count(uint64_t itemBytes, const char* what)
    {
        const uint32_t value = u32(what);
        // The product is taken in 64 bits: 0x40000000 items of 4 bytes would wrap to 0 in 32 bits
        // and pass the test.
        if (static_cast<uint64_t>(value) * itemBytes > left())
            throw Malformed { std::string("the count of ") + what + " exceeds the file's size" };
        return value;
    }

private:
    const std::string& _bytes;
    size_t _at = 0;
};

// Images lie in the file's folder or below it: a name that is absolute (from a drive's root
// too) or climbs out is refused. A colon elsewhere is an ordinary character of a file name.
bool staysInFolder(const std::string& name)
{
    // C:/a.png counts as starting from a drive, while a:b.png does not, as no separator follows
    // its colon.
    const bool drive = name.size() >= 3 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':'
                       && (name[2] == '/' || name[2] == '\\');
    // front() needs a name that is not empty, which imageName checks before it calls this.
    if (name.front() == '/' || name.front() == '\\' || drive)
        return false;
    size_t start = 0;
    while (start <= name.size()) {
        // After the last separator the search finds nothing, and the minimum then makes the end of
        // the name the end of the segment.
        const size_t end = std::min(name.find_first_of("/\\", start), name.size());
        // Whole segments are compared, so a..b.png passes, while a/../b.png is refused even though
        // it would end up inside the folder.
        if (name.compare(start, end - start, "..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}

std::string imageName(Reader& in)
{
    std::string name = in.text("the image list");
    if (name.empty())
        throw Malformed { "an image has no name" };
    if (!staysInFolder(name))
        throw Malformed { "the image \"" + name + "\" lies outside the file's folder" };
    return name;
}

// Writes exactly QUAD_BYTES, 90 bytes, in the order readQuad takes them. A field added here must
// also be added there and to QUAD_BYTES, and needs a new VERSION, or existing files would be
// misread.
void writeQuad(Writer& out, const SsbpQuad& quad)
{
    out.u16(quad.image);
    out.u8(quad.blend);
    out.u8(quad.colorBlend);
    for (int i = 0; i < 4; ++i) {
        out.f32(quad.x[i]);
        out.f32(quad.y[i]);
        out.f32(quad.u[i]);
        out.f32(quad.v[i]);
    }
    for (uint32_t color : quad.rgba)
        out.u32(color);
    for (uint8_t rate : quad.rate)
        out.u8(rate);
    out.u8(quad.stencil);
    out.u8(quad.maskThreshold);
}

// Checks each enumerated field as it arrives, so a returned quad has a known blend, colour blend
// and stencil use. The image index can be judged only once the stencil use is known, although it
// comes first in the file.
SsbpQuad readQuad(Reader& in, size_t imageCount)
{
    SsbpQuad quad;
    quad.image = in.u16("a quad");
    quad.blend = in.u8("a quad");
    if (quad.blend > 7)
        throw Malformed { "a quad has an unknown blend" };
    quad.colorBlend = in.u8("a quad");
    if (quad.colorBlend > SsbpQuad::ColorMixCorners)
        throw Malformed { "a quad has an unknown colour blend" };
    for (int i = 0; i < 4; ++i) {
        quad.x[i] = in.f32("a quad");
        quad.y[i] = in.f32("a quad");
        quad.u[i] = in.f32("a quad");
        quad.v[i] = in.f32("a quad");
    }
    for (uint32_t& color : quad.rgba)
        color = in.u32("a quad");
    for (uint8_t& rate : quad.rate)
        rate = in.u8("a quad");
    quad.stencil = in.u8("a quad");
    if (quad.stencil > SsbpQuad::StencilClear)
        throw Malformed { "a quad has an unknown stencil use" };
    quad.maskThreshold = in.u8("a quad");
    // A stencil clear draws no image.
    if (quad.stencil != SsbpQuad::StencilClear && quad.image >= imageCount)
        throw Malformed { "a quad names an image past the image list" };
    return quad;
}

// Reads the fields in the order encode writes them and gathers the quads of the frames in one
// vector. imageCount must already be final, which is why the image list stands before the
// animations in the file.
SsbpAnimation readAnimation(Reader& in, size_t imageCount)
{
    SsbpAnimation animation;
    animation.name = in.text("an animation");
    animation.fps = in.i32("an animation");
    if (animation.fps < 1 || animation.fps > SsbpFile::MAX_FPS)
        throw Malformed { "the animation " + animation.name + " has fps " + std::to_string(animation.fps) };
    animation.startFrame = in.i32("an animation");
    if (animation.startFrame < 0 || animation.startFrame >= SsbpFile::MAX_FRAMES)
        throw Malformed { "the animation " + animation.name + " starts past the frame limit" };
    animation.canvasWidth = in.f32("an animation");
    animation.canvasHeight = in.f32("an animation");
    animation.pivotX = in.f32("an animation");
    animation.pivotY = in.f32("an animation");
    // A frame takes at least the 4 bytes of its quad count, even when it draws nothing.
    const uint32_t frames = in.count(4, "frames");
    if (frames < 1 || frames > static_cast<uint32_t>(SsbpFile::MAX_FRAMES))
        throw Malformed { "the animation " + animation.name + " has " + std::to_string(frames) + " frames" };
    animation.frameStart.reserve(frames + 1);
    // The list has one entry more than there are frames. Frames of 2, 0 and 3 quads give 0, 2, 2,
    // 5, so the empty frame runs from 2 to 2.
    animation.frameStart.push_back(0);
    for (uint32_t frame = 0; frame < frames; ++frame) {
        // With 900 bytes left, at most 10 quads are accepted here, which keeps the reservation
        // below in proportion to the file.
        const uint32_t quads = in.count(QUAD_BYTES, "quads");
        animation.quads.reserve(animation.quads.size() + quads);
        for (uint32_t i = 0; i < quads; ++i)
            animation.quads.push_back(readQuad(in, imageCount));
        animation.frameStart.push_back(static_cast<uint32_t>(animation.quads.size()));
    }
    return animation;
}

} // namespace

// Searches in file order for an exact match, so the first of two equal names wins. The pointer
// leads into animations and is valid only as long as that vector is not changed.
const SsbpAnimation* SsbpData::animation(const std::string& name) const
{
    for (const SsbpAnimation& entry : animations) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

// Error must not be null, and it is written only on failure. The result is never empty on success,
// as it starts with the tag, and write relies on that.
std::string SsbpFile::encode(const SsbpData& data, std::string* error)
{
    Writer out;
    for (char c : TAG)
        out.u8(static_cast<uint8_t>(c));
    out.u32(VERSION);
    out.text(data.undrawnPartKinds);
    out.u32(static_cast<uint32_t>(data.images.size()));
    for (const std::string& image : data.images)
        out.text(image);
    out.u32(static_cast<uint32_t>(data.animations.size()));
    for (const SsbpAnimation& animation : data.animations) {
        out.text(animation.name);
        out.i32(animation.fps);
        out.i32(animation.startFrame);
        out.f32(animation.canvasWidth);
        out.f32(animation.canvasHeight);
        out.f32(animation.pivotX);
        out.f32(animation.pivotY);
        out.u32(static_cast<uint32_t>(animation.frameCount()));
        for (size_t frame = 0; frame < animation.frameCount(); ++frame) {
            // Stores the number of quads rather than the offsets, which readAnimation adds up
            // again. The offsets must not decrease, and the last must not exceed the size of
            // quads, since they index it directly.
            out.u32(animation.frameStart[frame + 1] - animation.frameStart[frame]);
            for (uint32_t i = animation.frameStart[frame]; i < animation.frameStart[frame + 1]; ++i)
                writeQuad(out, animation.quads[i]);
        }
        // Tested after each animation, so an oversized set stops here instead of being built up to
        // its end.
        if (out.bytes().size() > MAX_FILE_BYTES) {
            *error = "the animations draw more than " + std::to_string(MAX_FILE_BYTES) + " bytes of quads";
            return std::string();
        }
    }
    // What is written is what the reader takes.
    SsbpData check;
    // Catches what the Writer lets through, such as a name over MAX_NAME_BYTES, a float that is
    // not finite or an image outside the folder.
    if (!decode(out.bytes(), &check, error))
        return std::string();
    return out.bytes();
}

// Builds a local result and moves it out only at the very end, so on failure data keeps its former
// content.
bool SsbpFile::decode(const std::string& bytes, SsbpData* data, std::string* error)
{
    try {
        if (bytes.size() > MAX_FILE_BYTES)
            throw Malformed { "the file is larger than " + std::to_string(MAX_FILE_BYTES) + " bytes" };
        Reader in(bytes);
        for (char c : TAG) {
            if (in.u8("the tag") != static_cast<uint8_t>(c))
                throw Malformed { "the file is not a SpriteStudio runtime file" };
        }
        const uint32_t version = in.u32("the version");
        if (version != VERSION)
            throw Malformed { "the file's version " + std::to_string(version) + " is not " + std::to_string(VERSION)
                              + (version < VERSION ? ": it was converted by an older converter; import the SpriteStudio project again"
                                                   : "") };
        SsbpData result;
        result.undrawnPartKinds = in.text("the header");
        // A name takes its length and at least one byte; quads name images with 16 bits.
        const uint32_t images = in.count(5, "images");
        if (images > MAX_IMAGES)
            throw Malformed { "the file lists " + std::to_string(images) + " images, more than "
                              + std::to_string(MAX_IMAGES) };
        for (uint32_t i = 0; i < images; ++i)
            result.images.push_back(imageName(in));
        // The 4 bytes are the length of a name, a low bound for an animation; the reads inside
        // readAnimation catch what this lets pass.
        const uint32_t animations = in.count(4, "animations");
        for (uint32_t i = 0; i < animations; ++i)
            result.animations.push_back(readAnimation(in, result.images.size()));
        // Leftover bytes mean the counts and the content disagree, so the file is refused even
        // though every field was readable.
        if (in.left() != 0)
            throw Malformed { "the file has bytes past its end" };
        *data = std::move(result);
        return true;
    } catch (const Malformed& e) {
        *error = e.reason;
    } catch (const std::bad_alloc&) {
        *error = "out of memory";
    }
    return false;
}

bool SsbpFile::write(const std::string& path, const SsbpData& data, std::string* error)
{
    const std::string bytes = encode(data, error);
    if (bytes.empty())
        return false;
    // Lies in the target's folder, so the rename does not have to cross file systems. Until then
    // an existing target is untouched.
    const std::string temporary = path + ".part";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so the test after it sees a late write error, such as a full
        // disk, as well as a failed open.
        file.close();
        if (!file) {
            std::remove(temporary.c_str());
            *error = "cannot write " + temporary;
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        *error = "cannot replace " + path;
        return false;
    }
    return true;
}

bool SsbpFile::read(const std::string& path, SsbpData* data, std::string* error)
{
    // Opened at its end so that tellg gives the size, which is checked before the buffer is
    // allocated.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        *error = "the file " + path + " is missing or cannot be read";
        return false;
    }
    const std::streamoff size = file.tellg();
    if (size < 0 || static_cast<uint64_t>(size) > MAX_FILE_BYTES) {
        *error = "the file " + path + " is larger than " + std::to_string(MAX_FILE_BYTES) + " bytes";
        return false;
    }
    // An empty file passes through here as an empty string, and decode then refuses it at the tag.
    std::string bytes(static_cast<size_t>(size), '\0');
    file.seekg(0);
    file.read(&bytes[0], size);
    // A read that delivers fewer bytes than the size found above fails here too, so decode does
    // not see a buffer filled up with zeros.
    if (!file) {
        *error = "the file " + path + " cannot be read";
        return false;
    }
    if (!decode(bytes, data, error)) {
        *error = path + ": " + *error;
        return false;
    }
    return true;
}

} // namespace tessal
