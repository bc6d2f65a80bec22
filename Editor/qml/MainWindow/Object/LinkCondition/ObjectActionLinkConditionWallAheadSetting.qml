import QtQuick 2.15
import Brask.qel 1.0
import "../Command"
import "../Command/CommandRows.js" as Rows
import "LinkConditionRows.js" as R

// The condition that the object would touch a tile after moving one tile.
CommandSettingPage {
    type: ProjectData.LinkConditionWallAhead
    kinds: ObjectActionLinkConditionListModel {}
    previewable: false
    options: R.wallOptions()
}
