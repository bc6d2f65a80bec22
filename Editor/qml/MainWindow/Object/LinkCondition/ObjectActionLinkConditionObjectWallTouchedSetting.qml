import QtQuick 2.15
import Brask.qel 1.0
import "../Command"
import "../Command/CommandRows.js" as Rows
import "LinkConditionRows.js" as R

// The condition that the object touches another object on the chosen sides.
CommandSettingPage {
    type: ProjectData.LinkConditionObjectWallTouched
    kinds: ObjectActionLinkConditionListModel {}
    previewable: false
    note: R.touchNote()
    options: Rows.merged(R.wallOptions(), R.otherObjectOptions())
}
