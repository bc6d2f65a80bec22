import QtQuick 2.15
import "../QtControls"
import "../Singletons"
import "../Js/Tutorial.js" as Tutorial

// A drop-down box of texts in the look of the editor's ComboBox, made of Qt Quick items alone,
// so that the start screen draws before Quick Controls have loaded. Its list is a Quick
// Controls menu, made when the list first opens. The model is an array of texts.
Item {
    id: comboBox
    property var model: []
    property int currentIndex: 0
    readonly property int count: model ? model.length : 0
    readonly property string currentText: currentIndex >= 0 && currentIndex < count ? model[currentIndex] : ""
    readonly property bool pressed: mouseArea.pressed || (list.item !== null && list.item.__popupVisible)
    readonly property bool hovered: mouseArea.containsMouse

    signal activated(int index)

    implicitWidth: Math.round(4.5 * implicitHeight)
    implicitHeight: Math.max(25, Math.round(1.2 * Theme.labelFontSize))
    activeFocusOnTab: true

    property bool mCompleted: false

    function choose(index) {
        currentIndex = index
        activated(index)
    }

    function openList() {
        if (!list.item)
            list.setSource("PlainComboBoxList.qml", { "comboBox": comboBox })
        list.item.open()
    }

    Keys.onSpacePressed: openList()
    Keys.onUpPressed: {
        if (currentIndex > 0)
            choose(currentIndex - 1)
    }
    Keys.onDownPressed: {
        if (currentIndex < count - 1)
            choose(currentIndex + 1)
    }

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: Theme.controlBack
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 1
            z: -1
            radius: parent.radius
            color: "#10000000"
            visible: !comboBox.pressed
        }
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "white"
            opacity: comboBox.hovered || comboBox.activeFocus ? 0.1 : 0
            Behavior on opacity { NumberAnimation { duration: 100 } }
        }
        // The arrow is drawn: the first picture of a process costs the loading of every
        // picture format's plug-in.
        Item {
            anchors.right: parent.right
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            width: 9
            height: 6
            opacity: comboBox.enabled ? 0.6 : 0.3
            Repeater {
                model: [-1, 1]
                Rectangle {
                    x: modelData < 0 ? -0.5 : 3.5
                    y: 2.3
                    width: 6
                    height: 1.6
                    color: "#202020"
                    antialiasing: true
                    rotation: 40 * -modelData
                }
            }
        }
    }
    Text {
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        text: comboBox.currentText
        elide: Text.ElideRight
        renderType: Text.NativeRendering
        font.family: Theme.mediumFont
        font.pixelSize: Theme.labelFontSize
        color: comboBox.enabled ? Theme.normalText : Theme.disabledText
    }

    // The list opens on the press; the wheel changes the box only while it has the focus, so
    // that scrolling a page does not change the boxes passing under the pointer.
    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        onPressed: {
            comboBox.forceActiveFocus()
            comboBox.openList()
        }
        onWheel: {
            if (!comboBox.activeFocus)
                return
            var next = comboBox.currentIndex + (wheel.angleDelta.y < 0 ? 1 : -1)
            if (next >= 0 && next < comboBox.count)
                comboBox.choose(next)
        }
    }

    Loader { id: list }

    onCurrentIndexChanged: {
        if (mCompleted && objectName !== "")
            Tutorial.report("onComboBoxChanged", objectName, currentIndex)
    }

    TrackingHook { control: comboBox }

    Component.onCompleted: mCompleted = true
}
