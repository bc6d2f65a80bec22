import QtQuick 2.15
import Brask.qel 1.0
import "../Command"
import "../Command/CommandRows.js" as Rows
import "LinkConditionRows.js" as R

// The condition that another object is near, in the chosen directions.
CommandSettingPage {
    type: ProjectData.LinkConditionObjectNear
    kinds: ObjectActionLinkConditionListModel {}
    previewable: false
    note: R.nearNote()
    options: Rows.merged(R.directionOptions(), R.distanceOptions(), R.otherObjectOptions())
}
