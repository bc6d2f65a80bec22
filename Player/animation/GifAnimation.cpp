/*
 * Reads a GIF from memory through giflib, turns each image into a full-canvas GifFrame and keeps a
 * play position in units of 1/300 s. init loads the bytes and hands them to decode, which checks
 * the canvas, collects the raw images with readImages and then draws the frames in order, as each
 * starts from the one before. Frame end times are running sums, and seek and advance find the
 * shown frame by comparing the position with them.
 */
#include "animation/GifAnimation.h"

#include "base/CCData.h"
#include "base/ccMacros.h"
#include "platform/CCFileUtils.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace vexa {

namespace {

// The file's bytes as giflib's input.
struct MemoryReader {
    // Borrowed, not owned: the buffer must stay alive as long as giflib may read through this
    // struct.
    const unsigned char* bytes;
    size_t size;
    size_t offset;
};

int readFromMemory(GifFileType* file, GifByteType* out, int length)
{
    auto* reader = static_cast<MemoryReader*>(file->UserData);
    // A count smaller than the one asked for makes giflib report a read error, so a truncated file
    // fails in the decoder and not here.
    if (length <= 0 || reader->offset >= reader->size)
        return 0;
    const size_t count = std::min(static_cast<size_t>(length), reader->size - reader->offset);
    std::memcpy(out, reader->bytes + reader->offset, count);
    reader->offset += count;
    return static_cast<int>(count);
}

// The pixels of an image just described, row by row; interlaced images come in four passes.
bool readRaster(GifFileType* decoder, SavedImage& image)
{
    const int width = image.ImageDesc.Width;
    const int height = image.ImageDesc.Height;
    // The product fits an int because readImages has already refused images of more than
    // kMaxCanvasPixels pixels.
    if (!image.ImageDesc.Interlace)
        return DGifGetLine(decoder, image.RasterBits, width * height) == GIF_OK;
    // Start row and step of the four passes. For a height of 10 they read rows 0 and 8, then 4,
    // then 2 and 6, then 1, 3, 5, 7 and 9; each row goes straight to its final place in
    // RasterBits.
    static const int kOffsets[] = {0, 4, 2, 1};
    static const int kSteps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass) {
        for (int row = kOffsets[pass]; row < height; row += kSteps[pass]) {
            if (DGifGetLine(decoder, image.RasterBits + static_cast<size_t>(row) * static_cast<size_t>(width), width)
                != GIF_OK)
                return false;
        }
    }
    return true;
}

// An extension with its continuation blocks, kept for the image that follows it.
bool readExtension(GifFileType* decoder, int& count, ExtensionBlock*& blocks)
{
    int code = 0;
    GifByteType* data = nullptr;
    if (DGifGetExtension(decoder, &code, &data) != GIF_OK)
        return false;
    // giflib gives a sub-block with its length in the first byte and the contents after it; a null
    // block ends the extension.
    if (data && GifAddExtensionBlock(&count, &blocks, code, data[0], &data[1]) != GIF_OK)
        return false;
    while (data) {
        if (DGifGetExtensionNext(decoder, &data) != GIF_OK)
            return false;
        if (data && GifAddExtensionBlock(&count, &blocks, CONTINUE_EXT_FUNC_CODE, data[0], &data[1]) != GIF_OK)
            return false;
    }
    return true;
}

} // namespace

GifAnimation* GifAnimation::create(const std::string& path, std::string* problem)
{
    auto* result = new (std::nothrow) GifAnimation();
    if (result && result->init(path, problem)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

GifAnimation* GifAnimation::createFirstFrame(const std::string& path, std::string* problem)
{
    auto* result = new (std::nothrow) GifAnimation();
    // Set before init, because readImages tests the limit while it reads.
    if (result)
        result->_frameLimit = 1;
    if (result && result->init(path, problem)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

GifAnimation::~GifAnimation()
{
    CC_SAFE_RELEASE(_filename);
    CC_SAFE_RELEASE(_frameList);
    if (_decoder)
        DGifCloseFile(_decoder, nullptr);
}

void GifAnimation::setFilename(cocos2d::__String* filename)
{
    // Retained before the old one is released, so that setting the same object again cannot
    // destroy it in between.
    CC_SAFE_RETAIN(filename);
    CC_SAFE_RELEASE(_filename);
    _filename = filename;
}

void GifAnimation::setFrameList(cocos2d::__Array* list)
{
    CC_SAFE_RETAIN(list);
    CC_SAFE_RELEASE(_frameList);
    _frameList = list;
}

bool GifAnimation::init(const std::string& path, std::string* problem)
{
    // Read through the file utilities, which also open encrypted game files.
    const cocos2d::Data data = cocos2d::FileUtils::getInstance()->getDataFromFile(path);
    const std::string why = data.getSize() <= 0 ? "the file is empty or cannot be read"
                                                : decode(data.getBytes(), static_cast<size_t>(data.getSize()));
    if (!why.empty()) {
        if (problem)
            *problem = why;
        return false;
    }
    setFilename(cocos2d::__String::create(path));
    return true;
}

std::string GifAnimation::decode(const unsigned char* bytes, size_t size)
{
    MemoryReader reader {bytes, size, 0};
    int error = 0;
    GifFileType* decoder = DGifOpen(&reader, &readFromMemory, &error);
    if (!decoder)
        return "not a GIF animation";
    // The header's canvas size is checked before any frame is read or made.
    if (!GifFrame::canvasAllowed(decoder->SWidth, decoder->SHeight)) {
        const std::string why = "the GIF canvas of " + std::to_string(decoder->SWidth) + " x " +
                                std::to_string(decoder->SHeight) + " pixels is empty or too large";
        DGifCloseFile(decoder, nullptr);
        return why;
    }
    const std::string unread = readImages(decoder);
    if (!unread.empty()) {
        DGifCloseFile(decoder, nullptr);
        return unread;
    }
    // The reader lives on this stack only: nothing may read through the handle afterwards.
    decoder->UserData = nullptr;
    auto* frames = cocos2d::__Array::create();
    GifFrame* previous = nullptr;
    int total = 0;
    for (int i = 0; i < decoder->ImageCount; ++i) {
        GifFrame* frame = GifFrame::create(decoder, i, previous);
        if (!frame) {
            // _decoder is not set yet, so the destructor would not close the handle: each early
            // return after opening has to do it.
            DGifCloseFile(decoder, nullptr);
            return "frame " + std::to_string(i + 1) + " of the GIF animation cannot be decoded";
        }
        // Durations of 15, 30 and 15 units give the end times 15, 45 and 60, and the last one
        // becomes the total time.
        total += frame->getDuration();
        frame->setEndTime(total);
        frames->addObject(frame);
        previous = frame;
    }
    // The members are filled in once every frame has succeeded; from here on the destructor closes
    // the decoder.
    setFrameList(frames);
    _totalTime = total;
    _width = decoder->SWidth;
    _height = decoder->SHeight;
    _decoder = decoder;
    return {};
}

std::string GifAnimation::readImages(GifFileType* decoder) const
{
    const std::string damaged = "the GIF animation cannot be decoded (damaged or without frames)";
    const std::string tooLarge =
        "the GIF animation's frames need more than " + std::to_string(kMaxDecodedBytes >> 20) + " MiB";
    const size_t canvasBytes = static_cast<size_t>(decoder->SWidth) * static_cast<size_t>(decoder->SHeight) * 4;
    size_t bytes = 0;
    int extensionCount = 0;
    ExtensionBlock* extensions = nullptr;
    std::string why;
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    while (why.empty() && record != TERMINATE_RECORD_TYPE && (_frameLimit <= 0 || decoder->ImageCount < _frameLimit)) {
        if (DGifGetRecordType(decoder, &record) != GIF_OK) {
            why = damaged;
        } else if (record == IMAGE_DESC_RECORD_TYPE) {
            if (DGifGetImageDesc(decoder) != GIF_OK) {
                why = damaged;
                break;
            }
            SavedImage& image = decoder->SavedImages[decoder->ImageCount - 1];
            const GifImageDesc& desc = image.ImageDesc;
            // Each frame is drawn on a canvas of its own: its pixels and its canvas are counted.
            const size_t pixels = desc.Width > 0 && desc.Height > 0
                ? static_cast<size_t>(desc.Width) * static_cast<size_t>(desc.Height)
                : 0;
            // bytes never passes kMaxDecodedBytes, so the subtraction cannot wrap. A 4096 x 4096
            // canvas takes 64 MiB and a full-size image 16 MiB more: twelve such frames make 960
            // MiB, and the thirteenth is refused.
            if (pixels == 0 || pixels > GifFrame::kMaxCanvasPixels || canvasBytes + pixels > kMaxDecodedBytes - bytes) {
                why = pixels == 0 ? damaged : tooLarge;
                break;
            }
            bytes += canvasBytes + pixels;
            // Allocated with malloc because giflib releases the saved images with free.
            image.RasterBits = static_cast<GifPixelType*>(std::malloc(pixels));
            // The blocks read since the last image now belong to this one. The locals are cleared
            // so that the next image starts without any and GifFreeExtensions at the end does not
            // free them a second time.
            image.ExtensionBlocks = extensions;
            image.ExtensionBlockCount = extensionCount;
            extensions = nullptr;
            extensionCount = 0;
            if (!image.RasterBits || !readRaster(decoder, image))
                why = damaged;
        } else if (record == EXTENSION_RECORD_TYPE) {
            if (!readExtension(decoder, extensionCount, extensions))
                why = damaged;
        }
    }
    GifFreeExtensions(&extensionCount, &extensions);
    if (why.empty() && decoder->ImageCount <= 0)
        why = damaged;
    return why;
}

GifFrame* GifAnimation::getFrame(int index) const
{
    // The null past the end also stops the loops in seek and advance.
    if (!_frameList || index < 0 || index >= _frameList->count())
        return nullptr;
    return static_cast<GifFrame*>(_frameList->getObjectAtIndex(index));
}

GifFrame::Bitmap* GifAnimation::getCurrentBitmap() const
{
    GifFrame* frame = getFrame(_currentIndex);
    return frame ? frame->getBitmap() : nullptr;
}

void GifAnimation::seekSeconds(float seconds)
{
    // Negative values and NaN become 0; 0.5 s becomes 150.
    seek(seconds > 0.0f ? static_cast<int>(seconds * 300.0f) : 0);
}

void GifAnimation::seek(int time300)
{
    _currentIndex = 0;
    for (int i = 0; GifFrame* frame = getFrame(i); ++i) {
        // The end time itself still belongs to the frame: with the ends 15, 45 and 60, time 15
        // selects frame 0 and time 16 frame 1. Past the last end no frame matches and the first
        // one stays selected.
        if (frame->getEndTime() >= time300) {
            _currentIndex = i;
            break;
        }
    }
    _currentTime = time300;
    _finished = false;
}

bool GifAnimation::advance(float seconds)
{
    if (_currentIndex < 0 || _finished)
        return false;
    // The position runs from 0 to the total time inclusive, hence the added 1, which also keeps
    // the divisor from being 0 when the total is 0. With a total of 60, position 55 plus 10 gives
    // 65 % 61 = 4.
    const int t = (_currentTime + static_cast<int>(seconds * 300.0f)) % (_totalTime + 1);
    GifFrame* current = getFrame(_currentIndex);
    if (t > _currentTime && current && current->getEndTime() >= t) {
        _currentTime = t;
        return false;
    }
    // Moving forward, the search starts at the next frame; after a wrap it starts at the first. A
    // long step may pass over several frames, and just the one reached is shown.
    const int from = t > _currentTime ? _currentIndex + 1 : 0;
    const int before = _currentIndex;
    for (int i = from; GifFrame* frame = getFrame(i); ++i) {
        if (t < frame->getEndTime()) {
            _currentIndex = i;
            break;
        }
    }
    _currentTime = t;
    return _currentIndex != before;
}

} // namespace vexa
