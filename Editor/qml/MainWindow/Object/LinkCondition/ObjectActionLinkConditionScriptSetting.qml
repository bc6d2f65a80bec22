import QtQuick 2.15
import Brask.qel 1.0
import "../Command"
import "../Command/CommandRows.js" as Rows
import "LinkConditionRows.js" as R

// The condition a script decides; a CoffeeScript source is compiled when the settings are taken.
CommandSettingPage {
    type: ProjectData.LinkConditionScript
    kinds: ObjectActionLinkConditionListModel {}
    previewable: false
    scriptKey: "script"
}
