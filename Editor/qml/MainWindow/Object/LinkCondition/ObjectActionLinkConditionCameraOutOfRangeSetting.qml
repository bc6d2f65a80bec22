import QtQuick 2.15
import Brask.qel 1.0
import "../Command"
import "../Command/CommandRows.js" as Rows
import "LinkConditionRows.js" as R

// The condition that the chosen object is out of the camera's view.
CommandSettingPage {
    type: ProjectData.LinkConditionCameraOutOfRange
    kinds: ObjectActionLinkConditionListModel {}
    previewable: false
    options: Rows.merged(R.subjectOptions("objectId"), { "distanceFlag": { "label": qsTr("Beyond a distance from the view") }, "distance": { "label": qsTr("Distance (dots)"), "minimum": 0, "maximum": 99999, "when": Rows.whenOn("distanceFlag") } })
}
