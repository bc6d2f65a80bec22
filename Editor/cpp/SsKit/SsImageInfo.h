// The size of an image file, read from its header without decoding it.
#ifndef SSIMAGEINFO_H
#define SSIMAGEINFO_H

#include <string>

// False, with the reason, when the file is missing or is not a PNG image.
bool ssImageSize(const std::string &path, int *width, int *height, std::string *reason);

#endif // SSIMAGEINFO_H
