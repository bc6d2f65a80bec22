import QtQuick 2.15
import Brask.qel 1.0

// The application window's menu bar: the menus' titles, drawn from the start in the look of
// Quick Controls' menu bar; the menus themselves (ShellMenus) are made once the window has
// drawn its first frame, or when a title is clicked before that. Alt and a title's underlined
// letter open its menu.
Rectangle {
    id: menuBar
    color: "#dcdcdc"
    implicitHeight: titleRow.height

    readonly property bool inputEnabled: applicationWindow.menuEnabled
    readonly property bool projectOpen: ProjectData.projectLoaded && inputEnabled
    // The menus, empty until they are made.
    readonly property var menus: shellMenus.item ? shellMenus.item.menus : []
    // The index of the open menu, or -1.
    property int openIndex: -1

    // Called once the window has drawn its first frame.
    function addEntries() {
        shellMenus.active = true
    }

    function openMenu(index) {
        addEntries()
        var title = titles.itemAt(index)
        var menu = menus[index]
        if (!title.enabled)
            return
        openIndex = index
        menu.__visualItem = title
        menu.__popup(Qt.rect(0, title.height, 0, 0), -1)
    }

    Loader {
        id: shellMenus
        active: false
        source: "ShellMenus.qml"
        // A menu answers Alt and its title's letter itself once it is made.
        onLoaded: item.menus.forEach(function(menu, index) {
            menu.__action.triggered.connect(function() { menuBar.openMenu(index) })
        })
    }

    Connections {
        target: menuBar.openIndex >= 0 ? menuBar.menus[menuBar.openIndex] : null
        function onPopupVisibleChanged() {
            if (!menuBar.menus[menuBar.openIndex].__popupVisible)
                menuBar.openIndex = -1
        }
    }

    Row {
        id: titleRow
        Repeater {
            id: titles
            // Whether each menu can open, as its menu's own enabled state says once it is made.
            model: [
                { "title": qsTr("&File"), "name": "File", "needsProject": false },
                { "title": qsTr("&Edit"), "name": "Edit", "needsProject": true },
                { "title": qsTr("&Settings"), "name": "Settings", "needsProject": false },
                { "title": qsTr("&Tool"), "name": "Tool", "needsProject": true },
                { "title": qsTr("&Help"), "name": "Help", "needsProject": false }
            ]
            Rectangle {
                id: titleItem
                readonly property bool open: menuBar.openIndex === index
                objectName: modelData.name + "MenuTitle"
                enabled: modelData.needsProject ? menuBar.projectOpen : menuBar.inputEnabled
                width: titleText.width + 12
                height: titleText.height + 4
                color: enabled && open ? "#49d" : "transparent"
                Text {
                    id: titleText
                    anchors.centerIn: parent
                    text: modelData.title.replace("&", "")
                    renderType: Text.NativeRendering
                    color: titleItem.open ? "white" : titleItem.enabled ? systemPalette.windowText : systemPalette.mid
                }
                MouseArea {
                    anchors.fill: parent
                    onPressed: menuBar.openMenu(index)
                }
                Shortcut {
                    sequence: "Alt+" + modelData.title.charAt(modelData.title.indexOf("&") + 1)
                    enabled: titleItem.enabled && menuBar.menus.length === 0
                    onActivated: menuBar.openMenu(index)
                }
            }
        }
    }

    SystemPalette { id: systemPalette }
}
