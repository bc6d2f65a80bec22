import QtQuick 2.15
import QtQuick.Controls 1.4 as Q

Q.Slider {
    id: slider
    activeFocusOnPress: true

    // The wheel moves the slider only while it has the focus.
    MouseArea {
        anchors.fill: parent
        enabled: !slider.activeFocus
        acceptedButtons: Qt.NoButton
        onWheel: wheel.accepted = false
    }
}
