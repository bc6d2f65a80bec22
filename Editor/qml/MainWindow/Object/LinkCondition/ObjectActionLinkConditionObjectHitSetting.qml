import QtQuick 2.15
import Brask.qel 1.0
import "../Command"
import "../Command/CommandRows.js" as Rows
import "LinkConditionRows.js" as R

// The condition that the object hits another object on the chosen sides.
CommandSettingPage {
    type: ProjectData.LinkConditionObjectHit
    kinds: ObjectActionLinkConditionListModel {}
    previewable: false
    options: Rows.merged(R.wallOptions(), R.otherObjectOptions())
}
