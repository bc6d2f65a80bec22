import QtQuick 2.15
import Brask.qel 1.0
import "../Command"
import "../Command/CommandRows.js" as Rows
import "LinkConditionRows.js" as R

// The condition that the object faces another object.
CommandSettingPage {
    type: ProjectData.LinkConditionObjectFacing
    kinds: ObjectActionLinkConditionListModel {}
    previewable: false
    options: R.otherObjectOptions()
}
