// A cell map (".ssce"): one image and the named rectangles of it that parts show.
#ifndef SSCELLMAP_H
#define SSCELLMAP_H

#include "SsTypes.h"

#include <string>
#include <vector>

struct SsCell {
    std::string name;
    SsVector2 pos;
    SsVector2 size;
    SsVector2 pivot; // fraction of the size from the centre, +y up
    bool rotated = false;
};

struct SsCellMap {
    std::string fileName; // as the project lists it
    std::string name;
    std::string imagePath; // as the file names it
    std::string imageFile; // resolved against the project's folder
    int imageWidth = 0;    // of the image as loaded
    int imageHeight = 0;
    enum class Wrap { Clamp, Repeat, Mirror };
    Wrap wrap = Wrap::Clamp;
    bool filterLinear = false; // "linear"; every other mode samples the nearest texel
    std::vector<SsCell> cells;

    int cellIndex(const std::string &cellName) const;
};

#endif // SSCELLMAP_H
