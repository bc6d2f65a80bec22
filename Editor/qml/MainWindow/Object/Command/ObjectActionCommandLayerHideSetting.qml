import QtQuick 2.15
import Brask.qel 1.0

// The settings of the command kind "layerHide": the layer hidden.
CommandSettingPage {
    type: ProjectData.ActionCommandLayerHide
}
