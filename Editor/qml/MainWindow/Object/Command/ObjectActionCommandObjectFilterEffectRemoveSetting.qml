import QtQuick 2.15
import Brask.qel 1.0

// The settings of the command kind "objectFilterEffectRemove": which filter effects go.
CommandSettingPage {
    type: ProjectData.ActionCommandObjectFilterEffectRemove
}
