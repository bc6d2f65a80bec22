import QtQuick 2.15
import Brask.qel 1.0

// The settings of the command kind "layerShow": the layer shown.
CommandSettingPage {
    type: ProjectData.ActionCommandLayerShow
}
