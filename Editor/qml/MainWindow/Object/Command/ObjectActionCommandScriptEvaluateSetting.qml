import QtQuick 2.15
import Brask.qel 1.0

// The settings of the command kind "scriptEvaluate": the script run.
CommandSettingPage {
    type: ProjectData.ActionCommandScriptEvaluate
    scriptKey: "script"
}
