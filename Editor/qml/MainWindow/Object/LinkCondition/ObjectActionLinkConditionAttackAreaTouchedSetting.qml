import QtQuick 2.15
import Brask.qel 1.0
import "../Command"
import "../Command/CommandRows.js" as Rows
import "LinkConditionRows.js" as R

// The condition that an attack area of another object hits the object.
CommandSettingPage {
    type: ProjectData.LinkConditionAttackAreaTouched
    kinds: ObjectActionLinkConditionListModel {}
    previewable: false
    options: Rows.merged(R.wallOptions(), R.otherObjectOptions(), R.attributeOptions())
}
