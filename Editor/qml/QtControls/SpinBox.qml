import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Controls.Styles 1.4
import Brask.qel 1.0
import "../Singletons"

Q.SpinBox {
    id: spinBox
    // Down and up buttons side by side at the right end.
    property bool horizontal: true
    // An arrow, key or wheel step of the user counts as a finished edit.
    property bool stepSizeChangeEditingFinished: true

    property real mPreviousValue: value
    property bool mCompleted: false
    property bool mImeOff: false
    // Set while an arrow takes its step, which counts as the user's without the focus.
    property bool mArrowStep: false

    width: 80
    font.family: Theme.normalFont
    font.pixelSize: Theme.fontSize
    menu: null

    style: SpinBoxStyle {
        textColor: control.enabled ? Theme.normalText : Theme.disabledText
        selectionColor: Theme.selectedEdBack
        selectedTextColor: Theme.selectedEdText
        horizontalAlignment: Qt.AlignRight
        padding.right: spinBox.horizontal ? 2 * control.height : 16
        background: Rectangle {
            implicitHeight: Math.max(25, Math.round(1.2 * spinBox.font.pixelSize))
            radius: 4
            color: Theme.controlBack
        }
        // Horizontal buttons are drawn by the box itself; the style's own stay empty.
        incrementControl: Item {
            implicitWidth: spinBox.horizontal ? 0 : 16
            Image {
                anchors.centerIn: parent
                visible: !spinBox.horizontal
                source: "../../icon/arrow-up.png"
                opacity: control.enabled ? (styleData.upPressed ? 1 : 0.6) : 0.5
            }
        }
        decrementControl: Item {
            implicitWidth: spinBox.horizontal ? 0 : 16
            Image {
                anchors.centerIn: parent
                visible: !spinBox.horizontal
                source: "../../icon/arrow-down.png"
                opacity: control.enabled ? (styleData.downPressed ? 1 : 0.6) : 0.5
            }
        }
    }

    // The wheel changes the value only while the box has the focus.
    MouseArea {
        anchors.fill: parent
        enabled: !spinBox.activeFocus
        acceptedButtons: Qt.NoButton
        onWheel: wheel.accepted = true
    }

    Repeater {
        model: spinBox.horizontal ? [-1, 1] : []
        Image {
            x: spinBox.width - (modelData < 0 ? 2 : 1) * spinBox.height
            width: spinBox.height
            height: spinBox.height
            source: modelData < 0 ? "../../icon/spinbox_left_arrow.png" : "../../icon/spinbox_right_arrow.png"
            opacity: !spinBox.enabled ? 0.5 : arrowArea.pressed ? 1 : 0.6
            MouseArea {
                id: arrowArea
                anchors.fill: parent
                onPressed: spinBox.forceActiveFocus()
                onClicked: spinBox.arrowStep(modelData > 0)
                onWheel: spinBox.arrowStep(wheel.angleDelta.y > 0)
            }
        }
    }

    function arrowStep(up) {
        mArrowStep = true
        if (up)
            __increment()
        else
            __decrement()
        mArrowStep = false
    }

    // Number fields take raw key presses: the window's input method is off while focused.
    function setImeOff(off) {
        if (off === mImeOff || !Window.window)
            return
        mImeOff = off
        Gui.setIme(Window.window, !off)
    }

    onActiveFocusChanged: setImeOff(activeFocus)

    Connections {
        target: spinBox.Window.window
        function onVisibleChanged() {
            if (spinBox.activeFocus)
                spinBox.setImeOff(spinBox.Window.window.visible)
        }
    }

    onValueChanged: {
        var step = Math.abs(value - mPreviousValue)
        mPreviousValue = value
        // Only a step taken in the box: a page showing a value one step away edits nothing.
        if (mCompleted && stepSizeChangeEditingFinished && (activeFocus || mArrowStep) && Math.abs(step - stepSize) < 1e-9)
            editingFinished()
    }

    TrackingHook { control: spinBox }

    Component.onCompleted: mCompleted = true
    Component.onDestruction: setImeOff(false)
}
