#pragma once

#include <cstdint>
#include <vector>

/**
 * The picture the director has just drawn, read back from the view before it is shown: RGBA,
 * 4 bytes a pixel, top row first.
 */
class FramePixels {
public:
    /** False without a view or when the pixels cannot be read. With playAreaOnly, only the
     *  game's picture, without the band a menu bar keeps at the top of the window. */
    bool read(bool playAreaOnly = false);

    int width() const { return _width; }
    int height() const { return _height; }
    const std::vector<uint8_t>& pixels() const { return _pixels; }

private:
    int _width = 0;
    int _height = 0;
    std::vector<uint8_t> _pixels;
};
