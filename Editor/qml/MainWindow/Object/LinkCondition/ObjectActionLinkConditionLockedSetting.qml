import QtQuick 2.15
import Brask.qel 1.0
import "../Command"
import "../Command/CommandRows.js" as Rows
import "LinkConditionRows.js" as R

// The condition that one object locks another.
CommandSettingPage {
    type: ProjectData.LinkConditionLocked
    kinds: ObjectActionLinkConditionListModel {}
    previewable: false
    options: Rows.merged(R.subjectOptions("lockingObjectId"), R.objectOptions("lockedObjectType", "lockedObjectTypeByType", "lockedObjectId"))
}
