/*
 * Lists the project's texts whose font is mFontId, each with the region and id that identify it to
 * the list's user. setFontId passes the field and its change signal to the inherited changeOwner,
 * while refresh fills the rows.
 */
#include "FontReferrerListModel.h"

#include "ProjectData.h"
#include "ProjectData/TextData.h"
#include "ProjectData/TreeItem.h"
#include "quick/Gui.h"

FontReferrerListModel::FontReferrerListModel(QObject *parent)
    : ResourceReferrerListModel(parent)
{
    refresh();
}

void FontReferrerListModel::setFontId(int fontId)
{
    changeOwner(&mFontId, fontId, &FontReferrerListModel::fontIdChanged);
}

void FontReferrerListModel::refresh()
{
    // The base refresh runs before the early return, so it also happens when no font is chosen.
    ResourceReferrerListModel::refresh();
    ProjectData *project = ProjectData::instance();
    if (!project || mFontId < 0)
        return;
    const QString separator = ProjectData::getReferrerSeparator();
    for (const TextData *text : qAsConst(project->collection<TextData>().items)) {
        if (text->fontId() == mFontId)
            appendReferrer(tr("Text") + separator + text->getName(), Gui::RegionMaterial, Gui::SubRegionText,
                           text->getId());
    }
}
