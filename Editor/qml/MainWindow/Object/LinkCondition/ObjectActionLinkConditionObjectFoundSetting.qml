import QtQuick 2.15
import Brask.qel 1.0
import "../Command"
import "../Command/CommandRows.js" as Rows
import "LinkConditionRows.js" as R

// The condition that another object is in the object's field of view.
CommandSettingPage {
    // A viewport light setting was added to the object for this condition.
    signal viewportLightSettingAdded()
    type: ProjectData.LinkConditionObjectFound
    kinds: ObjectActionLinkConditionListModel {}
    previewable: false
    options: Rows.merged({ "viewportId": { "label": qsTr("Field of view"), "minimum": -2 } }, R.otherObjectOptions())
}
