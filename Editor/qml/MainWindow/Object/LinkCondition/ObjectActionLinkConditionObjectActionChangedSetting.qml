import QtQuick 2.15
import Brask.qel 1.0
import "../Command"
import "../Command/CommandRows.js" as Rows
import "LinkConditionRows.js" as R

// The condition that the chosen object's action changed to the chosen one (or to any other).
CommandSettingPage {
    type: ProjectData.LinkConditionObjectActionChanged
    kinds: ObjectActionLinkConditionListModel {}
    previewable: false
    options: Rows.merged(R.subjectOptions("objectId"), {
        "actionId": { "label": qsTr("Action") },
        "otherActions": { "label": qsTr("Any action other than the chosen one") }
    })
}
