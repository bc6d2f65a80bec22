/*
 * Forwards each size read straight to the current project and stores nothing, so a changed setting
 * shows at the next read.
 */
#include "ScriptSettings.h"

#include "ProjectData.h"

int ScriptSettings::tileWidth() const
{
    return ProjectData::instance()->getTileWidth();
}

int ScriptSettings::tileHeight() const
{
    return ProjectData::instance()->getTileHeight();
}

int ScriptSettings::screenWidth() const
{
    return ProjectData::instance()->getScreenWidth();
}

int ScriptSettings::screenHeight() const
{
    return ProjectData::instance()->getScreenHeight();
}
