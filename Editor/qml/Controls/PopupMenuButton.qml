import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Controls.Styles 1.4
import "../QtControls"
import "../Singletons"
import "../Js/ResourceTree.js" as ResourceTree
import "../Js/Tutorial.js" as Tutorial

// Picks a resource by id from a drop-down menu built from its tree (folders are submenus).
Q.Button {
    id: popupMenuButton
    // A NUL character, so that even a first empty tree counts as a change.
    property string itemTreeJson: "\u0000"
    property int itemId: -1
    property bool buttonEnabled: false
    property var idNameHash: ({})
    property var idEnabledHash: ({})
    property real iwidth: 16
    property real iheight: 16
    property Q.Menu popup: null
    property string mAppliedJson: "\u0000"
    // The first enabled item of the tree, in tree order; -1 when none.
    property int firstEnabledId: -1
    // A first-item choice asked for while the tree had no enabled item; the next tree that
    // has one makes it.
    property bool mFirstPending: false

    enabled: buttonEnabled

    function getName(id) {
        return idNameHash.hasOwnProperty(id) ? idNameHash[id] : ""
    }

    function exists(id) {
        return idNameHash.hasOwnProperty(id)
    }

    function setFirstItemId() {
        mFirstPending = firstEnabledId === -1
        itemId = firstEnabledId
    }

    function takePendingFirst() {
        if (mFirstPending && firstEnabledId !== -1)
            setFirstItemId()
    }

    function setFirstIfNotSelected() {
        if (text !== "" && exists(itemId))
            text = getName(itemId)
        else
            setFirstItemId()
    }

    function applyTree() {
        if (itemTreeJson === mAppliedJson)
            return
        mAppliedJson = itemTreeJson
        var json = itemTreeJson === "" ? ResourceTree.emptyTree : itemTreeJson
        try {
            var tree = JSON.parse(json)
            var index = ResourceTree.indexTree(tree)
            idNameHash = index.names
            idEnabledHash = index.enabled
            firstEnabledId = index.firstEnabledId
        } catch (e) {
            console.log("PopupMenuButton: 32: " + e + " " + json)
            idNameHash = {}
            idEnabledHash = {}
            firstEnabledId = -1
        }
        takePendingFirst()
        rebuildMenu(json)
        buttonEnabled = Object.keys(idEnabledHash).length > 0
        text = getName(itemId)
    }

    function rebuildMenu(json) {
        try {
            var tree = JSON.parse(json)
            var menu = menuComponent.createObject(popupMenuButton)
            addChildren(menu, tree)
            var previous = popup
            popup = menu
            markChosen()
            if (previous)
                previous.destroy()
        } catch (e) {
            console.log("PopupMenuButton: 87: " + e + " " + json)
        }
    }

    function addChildren(menu, node) {
        (node.children || []).forEach(function(child) {
            if (child.separator) {
                menu.addSeparator()
            } else if (child.folder) {
                addChildren(menu.addMenu(child.name), child)
            } else {
                var item = menu.addItem(child.name)
                item.enabled = child.enabled !== false
                item.checkable = true
                item.objectName = String(child.id)
                item.triggered.connect(function() { popupMenuButton.itemId = child.id })
            }
        })
    }

    // The menu marks the chosen item.
    function markChosen() {
        if (popup)
            markItems(popup)
    }

    function markItems(menu) {
        for (var i = 0; i < menu.items.length; i++) {
            var entry = menu.items[i]
            if (entry.type === Q.MenuItemType.Menu)
                markItems(entry)
            else if (entry.type === Q.MenuItemType.Item)
                entry.checked = entry.objectName === String(itemId)
        }
    }

    onItemTreeJsonChanged: applyTree()
    onItemIdChanged: {
        Tutorial.report("onButtonClicked", String(itemId))
        markChosen()
        text = getName(itemId)
    }

    onClicked: if (popup) popup.popup()

    Component {
        id: menuComponent
        Q.Menu {}
    }

    style: ButtonStyle {
        label: Text {
            text: " " + control.text
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            color: control.enabled ? Theme.controlText : Theme.disabledText
            Component.onCompleted: {
                popupMenuButton.iwidth = implicitWidth
                popupMenuButton.iheight = implicitHeight
            }
        }
        background: Rectangle {
            implicitWidth: Math.round(4.5 * popupMenuButton.iheight)
            implicitHeight: Math.max(25, Math.round(1.2 * popupMenuButton.iheight))
            radius: 0.16 * popupMenuButton.iheight
            color: control.pressed || control.checked ? Theme.controlPressedBack : Theme.controlBack
            border.color: control.activeFocus ? Theme.controlPressedBack : Theme.controlBack
            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: "white"
                opacity: control.hovered || control.activeFocus ? 0.1 : 0
                Behavior on opacity { NumberAnimation { duration: 100 } }
            }
            Image {
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                visible: popupMenuButton.popup !== null
                source: "../../icon/arrow-down.png"
                opacity: control.enabled ? 1 : 0.5
            }
        }
    }

    Component.onCompleted: applyTree()
}
