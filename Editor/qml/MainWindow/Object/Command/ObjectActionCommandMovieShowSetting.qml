import QtQuick 2.15
import Brask.qel 1.0
import "CommandRows.js" as Rows

// The settings of the command kind "movieShow": the movie shown and where.
CommandSettingPage {
    type: ProjectData.ActionCommandMovieShow
    options: ({ "positionType": { "choices": Rows.placements(true) },
        "horzAlign": { "choices": Rows.screenAnchors(true) }, "vertAlign": { "choices": Rows.screenAnchors(false) } })
}
