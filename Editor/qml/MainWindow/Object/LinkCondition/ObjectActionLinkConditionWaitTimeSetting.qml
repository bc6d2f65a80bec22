import QtQuick 2.15
import Brask.qel 1.0
import "../Command"
import "../Command/CommandRows.js" as Rows
import "LinkConditionRows.js" as R

// The condition that the action has lasted the given time.
CommandSettingPage {
    type: ProjectData.LinkConditionWaitTime
    kinds: ObjectActionLinkConditionListModel {}
    previewable: false
    options: ({ "time": { "label": qsTr("Time (seconds)"), "decimals": 2, "minimum": 0 } })
}
