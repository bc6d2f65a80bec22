import QtQuick 2.15
import Brask.qel 1.0
import "../Command"
import "../Command/CommandRows.js" as Rows
import "LinkConditionRows.js" as R

// The condition that the chosen object's HP is zero.
CommandSettingPage {
    type: ProjectData.LinkConditionHpZero
    kinds: ObjectActionLinkConditionListModel {}
    previewable: false
    options: R.subjectOptions("objectId")
}
