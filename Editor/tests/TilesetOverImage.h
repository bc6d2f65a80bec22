#ifndef TILESETOVERIMAGE_H
#define TILESETOVERIMAGE_H

#include "ProjectData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/TilesetData.h"
#include "ProjectData/TreeItem.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QTemporaryDir>

// Gives the project tiles of 32 x 32, image 3 (a picture of one colour saved in the folder) and
// tileset 1 of horz x vert tiles over it. Null when the picture cannot be saved.
inline TilesetData *addTilesetOverImage(ProjectData &project, const QTemporaryDir &folder, QSize size,
                                        QColor colour, int horz, int vert)
{
    project.setTileWidth(32);
    project.setTileHeight(32);
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(colour);
    const QString path = folder.filePath("tiles.png");
    if (!folder.isValid() || !picture.save(path))
        return nullptr;
    auto *image = new ImageData;
    image->setId(3);
    image->assignFilename(path);
    project.collection<ImageData>().appendData(image);
    auto *tileset = new TilesetData;
    tileset->setId(1);
    tileset->setImageId(3);
    tileset->setHorzTileCount(horz);
    tileset->setVertTileCount(vert);
    project.collection<TilesetData>().appendData(tileset);
    return tileset;
}

#endif // TILESETOVERIMAGE_H
