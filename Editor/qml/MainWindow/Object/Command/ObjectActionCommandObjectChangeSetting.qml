import QtQuick 2.15
import Brask.qel 1.0

// The settings of the command kind "objectChange": the object this one turns into.
CommandSettingPage {
    type: ProjectData.ActionCommandObjectChange
    options: ({ "probability": { "minimum": 0, "maximum": 100 } })
}
