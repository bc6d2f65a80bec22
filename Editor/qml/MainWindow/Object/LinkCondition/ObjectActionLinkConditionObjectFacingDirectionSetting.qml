import QtQuick 2.15
import Brask.qel 1.0
import "../Command"
import "../Command/CommandRows.js" as Rows
import "LinkConditionRows.js" as R

// The condition that the object faces one of the chosen directions.
CommandSettingPage {
    type: ProjectData.LinkConditionObjectFacingDirection
    kinds: ObjectActionLinkConditionListModel {}
    previewable: false
    options: Rows.merged(R.directionOptions(), R.otherObjectOptions())
}
