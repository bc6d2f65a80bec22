import QtQuick 2.15
import Brask.qel 1.0
import "../Command"
import "../Command/CommandRows.js" as Rows
import "LinkConditionRows.js" as R

// The condition that the object touches a tile on the chosen sides.
CommandSettingPage {
    type: ProjectData.LinkConditionWallTouched
    kinds: ObjectActionLinkConditionListModel {}
    previewable: false
    options: R.wallOptions()
}
