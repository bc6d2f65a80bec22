/*
 * Lists the places that use one image, as rows appended to those of the base class. refresh()
 * walks the project's tilesets and then its fonts, and gives each match a readable path and the
 * region, sub-region and id that identify it.
 */
#include "ImageReferrerListModel.h"

#include "ProjectData.h"
#include "ProjectData/FontData.h"
#include "ProjectData/TilesetData.h"
#include "ProjectData/TreeItem.h"
#include "quick/Gui.h"

ImageReferrerListModel::ImageReferrerListModel(QObject *parent)
    : ResourceReferrerListModel(parent)
{
    refresh();
}

void ImageReferrerListModel::setImageId(int imageId)
{
    changeOwner(&mImageId, imageId, &ImageReferrerListModel::imageIdChanged);
}

void ImageReferrerListModel::refresh()
{
    // The base refresh comes before the early return, so it also runs when no image is set.
    ResourceReferrerListModel::refresh();
    ProjectData *project = ProjectData::instance();
    if (!project || mImageId < 0)
        return;
    const QString separator = tr(" > ");
    // Tileset rows carry a sub-region of their own, past the material ones.
    const int tilesetSubRegion = Gui::SubRegionOthers + 1;
    for (const TilesetData *tileset : qAsConst(project->collection<TilesetData>().items)) {
        if (tileset->imageId() == mImageId)
            appendReferrer(tr("Tileset") + separator + tileset->getName(), Gui::RegionTileset, tilesetSubRegion,
                           tileset->getId());
    }
    for (const FontData *font : qAsConst(project->collection<FontData>().items)) {
        // A font may hold this image id while its image flag is off; it is then not listed.
        if (font->imageFontFlag() && font->imageId() == mImageId)
            appendReferrer(tr("Material") + separator + tr("Font") + separator + font->getName(),
                           Gui::RegionMaterial, Gui::SubRegionFont, font->getId());
    }
}
