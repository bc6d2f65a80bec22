#ifndef SSUTIL_H
#define SSUTIL_H

#include "ProjectData/AnimOnlyData.h"

#include <QList>
#include <QString>
#include <QStringList>

// The SpriteStudio converter shipped beside the editor ("SpriteStudioConverter/win/Ss6Converter.exe").
QString spriteStudioConverterPath();

// Reads the project through the SpriteStudio kit, copies into the destination folder (which the
// caller made, empty) every file the project names (its cell maps, animation packs, the cell
// maps' images and its effects; each a plain name beside the project, listed in the asset list
// once) and then the project file itself, and runs the converter on the copy, which writes the
// runtime's ".ssbp" file beside it; that file's name joins the asset list last. The animations of
// the project's packs replace the animation list. False, with the error text for the user, when
// the project cannot be read, names a file that is missing or not a plain name, or when the
// converter cannot be run or fails; what was copied by then stays in the folder.
bool loadAndCopySpriteStudioProject(const QString &destination, const QString &projectFile,
                                    QList<AnimOnlyData::AnimationInfoData> *animations, QStringList *assets,
                                    QString *error);
// The same with the given converter program instead of the shipped one.
bool loadAndCopySpriteStudioProject(const QString &converter, const QString &destination, const QString &projectFile,
                                    QList<AnimOnlyData::AnimationInfoData> *animations, QStringList *assets,
                                    QString *error);

#endif // SSUTIL_H
