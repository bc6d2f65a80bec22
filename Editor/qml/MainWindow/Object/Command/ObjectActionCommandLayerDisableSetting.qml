import QtQuick 2.15
import Brask.qel 1.0

// The settings of the command kind "layerDisable": the layer disabled.
CommandSettingPage {
    type: ProjectData.ActionCommandLayerDisable
}
