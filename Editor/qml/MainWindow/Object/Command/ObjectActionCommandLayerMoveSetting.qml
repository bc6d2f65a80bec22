import QtQuick 2.15
import Brask.qel 1.0

// The settings of the command kind "layerMove": the layer this object moves to.
CommandSettingPage {
    type: ProjectData.ActionCommandLayerMove
}
