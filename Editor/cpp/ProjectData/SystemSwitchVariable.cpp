/*
 * Supplies the project's built-in switches and variables as two constant tables, built on the
 * first call and shared by later callers. Switches and variables are numbered separately: id 6 is
 * "Save file" among the switches and "Player count" among the variables, so an id has a meaning
 * only together with its kind.
 */
#include "SystemSwitchVariable.h"

#include <QtGlobal>

const QVector<SystemSwitchVariable> &SystemSwitchVariable::switches()
{
    // QT_TRANSLATE_NOOP marks the text for the translation tools and yields it unchanged, so the
    // caller has to translate name when showing it. The ids stay below 2000, where user ids begin.
    static const QVector<SystemSwitchVariable> list = {
        { QT_TRANSLATE_NOOP("ProjectData", "Init"), 1, 0 },
        { QT_TRANSLATE_NOOP("ProjectData", "Save file"), 6, 0 },
        { QT_TRANSLATE_NOOP("ProjectData", "Load file"), 7, 0 },
        { QT_TRANSLATE_NOOP("ProjectData", "Copy file"), 8, 0 },
        { QT_TRANSLATE_NOOP("ProjectData", "Delete file"), 9, 0 },
        { QT_TRANSLATE_NOOP("ProjectData", "Initial camera"), 10, 1 },
        { QT_TRANSLATE_NOOP("ProjectData", "Loading scene"), 11, 1 },
        { QT_TRANSLATE_NOOP("ProjectData", "Quit the game"), 12, 0 },
    };
    return list;
}

const QVector<SystemSwitchVariable> &SystemSwitchVariable::variables()
{
    // Rows stand in display order, not by id: 14 to 21 come before 11. Find a row by comparing
    // ids, never by using an id as an index.
    static const QVector<SystemSwitchVariable> list = {
        { QT_TRANSLATE_NOOP("ProjectData", "Player count"), 6, 0 },
        { QT_TRANSLATE_NOOP("ProjectData", "1P object ID"), 7, -1 },
        { QT_TRANSLATE_NOOP("ProjectData", "2P object ID"), 8, -1 },
        { QT_TRANSLATE_NOOP("ProjectData", "3P object ID"), 9, -1 },
        { QT_TRANSLATE_NOOP("ProjectData", "4P object ID"), 10, -1 },
        { QT_TRANSLATE_NOOP("ProjectData", "1P instance ID"), 14, -1 },
        { QT_TRANSLATE_NOOP("ProjectData", "2P instance ID"), 15, -1 },
        { QT_TRANSLATE_NOOP("ProjectData", "3P instance ID"), 16, -1 },
        { QT_TRANSLATE_NOOP("ProjectData", "4P instance ID"), 17, -1 },
        { QT_TRANSLATE_NOOP("ProjectData", "1P controller ID"), 18, -1 },
        { QT_TRANSLATE_NOOP("ProjectData", "2P controller ID"), 19, -1 },
        { QT_TRANSLATE_NOOP("ProjectData", "3P controller ID"), 20, -1 },
        { QT_TRANSLATE_NOOP("ProjectData", "4P controller ID"), 21, -1 },
        { QT_TRANSLATE_NOOP("ProjectData", "Portal move start time"), 11, 0 },
        { QT_TRANSLATE_NOOP("ProjectData", "File slot"), 12, 0 },
        { QT_TRANSLATE_NOOP("ProjectData", "Copy destination file slot"), 13, 0 },
        { QT_TRANSLATE_NOOP("ProjectData", "Mouse X"), 22, -1 },
        { QT_TRANSLATE_NOOP("ProjectData", "Mouse Y"), 23, -1 },
    };
    return list;
}
