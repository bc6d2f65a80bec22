import QtQuick 2.15
import Brask.qel 1.0

// The settings of the command kind "objectCreate": the object created and where.
CommandSettingPage {
    type: ProjectData.ActionCommandObjectCreate
    options: ({ "probability": { "minimum": 0, "maximum": 100 } })
}
