#ifndef SSUTIL_H
#define SSUTIL_H

#include "ProjectData/AnimOnlyData.h"

#include <QList>
#include <QString>
#include <QStringList>

// The SpriteStudio converter is an outside program the editor does not ship: its path is a
// setting of the editor ("spriteStudio/converterPath").
QString spriteStudioConverterPath();
void setSpriteStudioConverterPath(const QString &path);

// Copies into the destination folder, which already holds the caller's copy of the SpriteStudio
// project file, every file the project names (its
// cell maps, animation packs, the cell maps' images and its effects; each a plain name beside the
// project, listed in the asset list once), and runs the converter on the copy, which writes the
// runtime's ".ssbp" file beside it; that file's name joins the asset list last. The converter
// reports the project's animations on its output, one JSON object a line with the members of an
// "animationInfoList" entry; they replace the animation list. False, with the error text for the
// user, when the project cannot be read, names a file that is missing or not a plain name, or
// when the converter is not set up, cannot be run or fails.
bool loadAndCopySpriteStudioProject(const QString &destination, const QString &projectFile,
                                    QList<AnimOnlyData::AnimationInfoData> *animations, QStringList *assets,
                                    QString *error);

#endif // SSUTIL_H
