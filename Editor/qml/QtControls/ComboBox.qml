import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Controls.Styles 1.4
import "../Singletons"
import "../Js/Tutorial.js" as Tutorial

Q.ComboBox {
    id: comboBox
    activeFocusOnPress: true

    property bool mCompleted: false

    style: ComboBoxStyle {
        font.family: Theme.mediumFont
        font.pixelSize: Theme.labelFontSize
        textColor: control.enabled ? Theme.normalText : Theme.disabledText
        selectedTextColor: Theme.selectedText
        selectionColor: Theme.selectedBack
        __dropDownStyle: DropDownListStyle {}
        background: Rectangle {
            implicitWidth: Math.round(4.5 * implicitHeight)
            implicitHeight: Math.max(25, Math.round(1.2 * textMetrics.height))
            FontMetrics {
                id: textMetrics
                font.family: Theme.mediumFont
                font.pixelSize: Theme.labelFontSize
            }
            radius: 4
            color: Theme.controlBack
            // Behind the box and one pixel lower, so that it shows below it.
            Rectangle {
                anchors.fill: parent
                anchors.topMargin: 1
                anchors.bottomMargin: -1
                z: -1
                radius: parent.radius
                color: "#10000000"
                visible: !control.pressed
            }
            // The hover counts only on a focused box, which shows the overlay already.
            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: "white"
                opacity: control.activeFocus ? 0.1 : 0
                Behavior on opacity { NumberAnimation { duration: 100 } }
            }
            Image {
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                source: "../../icon/arrow-down.png"
                opacity: control.enabled ? 0.6 : 0.3
            }
        }
    }

    // The wheel changes the box only while it has the focus, so that scrolling a page
    // does not change the boxes passing under the pointer.
    MouseArea {
        anchors.fill: parent
        enabled: !comboBox.activeFocus
        hoverEnabled: false
        onPressed: {
            comboBox.forceActiveFocus()
            mouse.accepted = false
        }
        onWheel: wheel.accepted = true
    }

    onCurrentIndexChanged: {
        if (mCompleted && objectName !== "")
            Tutorial.report("onComboBoxChanged", objectName, currentIndex)
    }

    TrackingHook { control: comboBox }

    Component.onCompleted: mCompleted = true
}
