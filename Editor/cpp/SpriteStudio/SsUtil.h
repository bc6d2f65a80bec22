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

// Copies the SpriteStudio project into the destination folder and runs the converter on the
// copy, which writes the runtime's ".ssbp" file beside it; that file's name joins the asset
// list. False, with the error text for the user, when the converter is not set up, cannot be
// run or fails.
bool loadAndCopySpriteStudioProject(const QString &destination, const QString &projectFile,
                                    QList<AnimOnlyData::AnimationInfoData> *animations, QStringList *assets,
                                    QString *error);

#endif // SSUTIL_H
