import QtQuick 2.15
import QtQuick.Controls 1.4 as Q

Q.Slider {
    id: slider
    activeFocusOnPress: true

    // The wheel moves the slider only while it has the focus; otherwise it goes on to the page,
    // so that scrolling a page moves no slider passing under the pointer.
    Component.onCompleted: {
        for (var i = 0; i < children.length; i++) {
            if ("verticalWheelMoved" in children[i])
                children[i].enabled = Qt.binding(function() { return slider.activeFocus })
        }
    }
}
