import QtQuick 2.15
import "../Singletons"

// A one-line text field in the look of Quick Controls' TextField, made of Qt Quick items alone,
// so that the start screen draws before Quick Controls have loaded. Its right-click menu (cut,
// copy, paste, select all) loads them when first opened.
FocusScope {
    id: field
    property alias text: input.text
    property alias font: input.font
    readonly property alias selectedText: input.selectedText
    property alias textColor: input.color
    // Shown while the field is empty.
    property alias placeholderText: placeholder.text
    property alias placeholderTextColor: placeholder.color
    // The field's face, for a page that gives it a look of its own.
    readonly property alias face: face
    // The right-click menu, once it has been opened.
    readonly property alias editMenu: editMenu.item

    implicitWidth: 200
    implicitHeight: 25
    activeFocusOnTab: true

    SystemPalette { id: systemPalette }

    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: -1
        color: "#44ffffff"
        radius: face.radius
    }
    Rectangle {
        id: face
        anchors.fill: parent
        radius: 3
        border.color: field.activeFocus ? "#47b" : "#999"
        gradient: Gradient {
            GradientStop { color: "#e0e0e0"; position: 0 }
            GradientStop { color: "#fff"; position: 0.1 }
            GradientStop { color: "#fff"; position: 1 }
        }
    }
    TextInput {
        id: input
        anchors.fill: parent
        anchors.leftMargin: Math.round(contentHeight / 3)
        anchors.rightMargin: Math.round(contentHeight / 3)
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        focus: true
        selectByMouse: true
        renderType: Text.NativeRendering
        color: systemPalette.text
        selectionColor: systemPalette.highlight
        selectedTextColor: systemPalette.highlightedText
    }
    Text {
        id: placeholder
        anchors.fill: input
        verticalAlignment: Text.AlignVCenter
        visible: input.text === "" && !input.inputMethodComposing
        elide: Text.ElideRight
        renderType: Text.NativeRendering
        font: input.font
        color: "darkgray"
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        cursorShape: Qt.IBeamCursor
        onPressed: {
            input.forceActiveFocus()
            if (!editMenu.item)
                editMenu.setSource("PlainTextEditMenu.qml", { "input": input, "__visualItem": field })
            editMenu.item.__popup(Qt.rect(mouse.x, mouse.y, 0, 0), -1)
        }
    }
    // The edit menu is a Quick Controls menu in a window of its own.
    Loader { id: editMenu }
}
