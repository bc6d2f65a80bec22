#ifndef SYSTEMFONT_H
#define SYSTEMFONT_H

// A font file every test machine has (Debian's fonts-dejavu-core).
const char *const kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

#endif // SYSTEMFONT_H
