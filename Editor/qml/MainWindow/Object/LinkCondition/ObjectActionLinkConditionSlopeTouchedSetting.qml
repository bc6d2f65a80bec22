import QtQuick 2.15
import Brask.qel 1.0
import "../Command"
import "../Command/CommandRows.js" as Rows
import "LinkConditionRows.js" as R

// The condition that the object touches a slope of the chosen direction.
CommandSettingPage {
    type: ProjectData.LinkConditionSlopeTouched
    kinds: ObjectActionLinkConditionListModel {}
    previewable: false
    options: ({ "directionType": { "minimum": 0 }, "downwardType": { "minimum": 0 } })
}
