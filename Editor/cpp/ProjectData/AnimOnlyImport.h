#ifndef ANIMONLYIMPORT_H
#define ANIMONLYIMPORT_H

#include "AnimOnlyData.h"
#include "AnimOnlyFileSwap.h"

#include <QString>

// Brings a source file into an animation-only resource's swap folder: an animated GIF as
// "new." and its suffix with one animation of its frame times, a SpriteStudio project or a
// JSON file as "new/" and its name (with the converted files beside it).
namespace AnimOnlyImport {

// False with the error text for the user when the file cannot be taken.
bool bringIn(const QString &path, const QString &folder, AnimOnlyFileSwap::Side *side, QString *error);
// One animation named "default" with the GIF's frame times; false when it has none.
bool readGif(const QString &path, AnimOnlyData::AnimationInfoData *info);

} // namespace AnimOnlyImport

#endif // ANIMONLYIMPORT_H
