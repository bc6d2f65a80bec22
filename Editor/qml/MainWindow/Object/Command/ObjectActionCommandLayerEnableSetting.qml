import QtQuick 2.15
import Brask.qel 1.0

// The settings of the command kind "layerEnable": the layer enabled.
CommandSettingPage {
    type: ProjectData.ActionCommandLayerEnable
}
