import QtQuick 2.15
import Brask.qel 1.0
import "../Command"
import "../Command/CommandRows.js" as Rows
import "LinkConditionRows.js" as R

// The condition that the chosen object is buried in a wall.
CommandSettingPage {
    type: ProjectData.LinkConditionBuriedInWall
    kinds: ObjectActionLinkConditionListModel {}
    previewable: false
    options: R.subjectOptions("objectId")
}
