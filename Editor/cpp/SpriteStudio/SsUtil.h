#ifndef SSUTIL_H
#define SSUTIL_H

#include "ProjectData/AnimOnlyData.h"

#include <QList>
#include <QString>
#include <QStringList>

// The SpriteStudio converter: the setting "spriteStudio/converterPath" when given, otherwise the
// converter shipped beside the editor ("SpriteStudioConverter/ss6converter").
QString spriteStudioConverterPath();
void setSpriteStudioConverterPath(const QString &path);

// Reads the project through the SpriteStudio kit, copies into the destination folder (which the
// caller made, empty) every file the project names (its cell maps, animation packs, the cell
// maps' images and its effects; each a plain name beside the project, listed in the asset list
// once) and then the project file itself, and runs the converter on the copy, which writes the
// runtime's ".ssbp" file beside it; that file's name joins the asset list last. The animations of
// the project's packs replace the animation list. False, with the error text for the user, when
// the project cannot be read, names a file that is missing or not a plain name, or when the
// converter cannot be run or fails.
bool loadAndCopySpriteStudioProject(const QString &destination, const QString &projectFile,
                                    QList<AnimOnlyData::AnimationInfoData> *animations, QStringList *assets,
                                    QString *error);

#endif // SSUTIL_H
