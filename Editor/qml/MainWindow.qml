import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Controls.Styles 1.4
import Brask.qel 1.0
import "QtControls"
import "Singletons"
import "MainWindow/Scene" as Page
import "MainWindow/Tileset" as Page
import "MainWindow/Animation" as Page
import "MainWindow/Object" as Page
import "MainWindow/Material" as Page
import "MainWindow/Transition" as Page
import "MainWindow/Plugin" as Page
import "Js/JsTool.js" as JsTool
import "Js/ShellLogic.js" as ShellLogic

// The seven editor pages under one tab bar, with the tool bar beside it.
Item {
    id: mainWindow
    readonly property int region: tabView.currentIndex
    property var scene: null
    property var tileset: null
    property var animation: null
    property var object: null
    property var material: null
    property var transition: null
    property var plugin: null
    readonly property alias playTestButton: playTestButton
    readonly property alias objectToolBar: objectToolBar
    property var focusOption: ({ "region": -1, "subRegion": -1 })

    signal linkInfoChanged(var linkInfo)

    readonly property int toolBarHeight: 32

    function focusTab(region, option) {
        focusOption = option ? option : { "region": -1, "subRegion": -1, "dummy": 1 }
        tabView.currentIndex = region
        applicationWindow.addDelayCallback(function() {
            if (region === Gui.RegionMaterial && material)
                material.focusTab(focusOption)
            else if (region === Gui.RegionTransition && transition)
                transition.focusTab(focusOption)
        })
    }

    function jumpLink(linkInfo) {
        ShellLogic.deliverJumpLink(applicationWindow.addDelayCallback, linkInfo,
                                   function(region) { tabView.currentIndex = region },
                                   function(link) { mainWindow.linkInfoChanged(link) })
    }

    function pages() {
        return [scene, tileset, animation, object, material, transition, plugin]
    }

    function unload() {
        [scene, tileset, animation, object, material].forEach(function(page) {
            if (page)
                page.unload()
        })
    }

    // The project was just opened: show the scene page and refresh it once it is shown.
    function refreshOnLoaded() {
        tabView.currentIndex = Gui.RegionScene
        applicationWindow.addDelayCallback(function() {
            if (scene)
                scene.refreshOnLoaded()
        })
    }

    function updateSettings() {
        pages().forEach(function(page) {
            if (page)
                page.updateSettings()
        })
    }

    function refresh() {
        if (tileset)
            tileset.refresh()
    }

    function appendShortcutHandler(handler) { shortcutHandlers.append(handler) }
    function removeShortcutHandler(handler) { shortcutHandlers.remove(handler) }

    // A page takes the main window's focus option when it is the option's region.
    function pageFocusOption(page) {
        return focusOption.region === page.region ? focusOption : { "id": -1 }
    }

    function attachPage(page) {
        page.focusOption = Qt.binding(function() { return pageFocusOption(page) })
    }

    ShortcutHandlerList { id: shortcutHandlers }

    Keys.onPressed: shortcutHandlers.dispatch(event)

    onLinkInfoChanged: {
        pages().forEach(function(page) {
            if (page && page.region === linkInfo.region)
                page.linkInfo = linkInfo
        })
    }

    TabView {
        id: tabView
        objectName: "MainWindow"
        anchors.fill: parent

        onCurrentIndexChanged: {
            applicationWindow.setLastRegion(currentIndex)
            ProjectData.clearMimeData()
        }

        style: TabViewStyle {
            frameOverlap: 0
            tabsMovable: false
            frame: Rectangle { color: Theme.window2 }
            tabBar: Rectangle { color: Theme.mainTabBase }
            tab: Rectangle {
                id: tabItem
                readonly property var tab: control.getTab(styleData.index)
                objectName: tab ? tab.objectName : ""
                // The tabs share what the buttons at the right leave of the bar.
                implicitWidth: Math.max(48, Math.min(140, Math.floor((tabView.width - toolBar.width - 8)
                                                                     / Math.max(1, control.count))))
                implicitHeight: mainWindow.toolBarHeight
                color: styleData.selected || styleData.hovered ? Theme.tabSelectedBack : Theme.tabBack
                Image {
                    x: 4
                    y: 4
                    width: 24
                    height: 24
                    source: tabItem.tab ? tabItem.tab.iconSource : ""
                }
                Text {
                    x: 28
                    width: parent.width - 28
                    height: parent.height
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: styleData.title
                    elide: Text.ElideRight
                    font.family: Theme.mediumFont
                    font.pixelSize: Theme.labelFontSize
                    color: styleData.selected || styleData.hovered ? Theme.selectedText : Theme.normalText
                }
                TrackingHook { control: tabItem }
            }
        }

        Tab {
            title: qsTr("Scene")
            objectName: "SceneTab"
            property string iconSource: "../icon/scene.png"
            Page.Scene {
                id: scenePage
                Component.onCompleted: {
                    mainWindow.scene = scenePage
                    mainWindow.attachPage(scenePage)
                }
            }
        }
        Tab {
            title: qsTr("Tileset")
            objectName: "TilesetTab"
            property string iconSource: "../icon/tile.png"
            Page.Tileset {
                id: tilesetPage
                Component.onCompleted: {
                    mainWindow.tileset = tilesetPage
                    mainWindow.attachPage(tilesetPage)
                }
            }
        }
        Tab {
            title: qsTr("Animation")
            objectName: "AnimationTab"
            property string iconSource: "../icon/animetion.png"
            Page.Animation {
                id: animationPage
                Component.onCompleted: {
                    mainWindow.animation = animationPage
                    mainWindow.attachPage(animationPage)
                }
            }
        }
        Tab {
            title: qsTr("Object")
            objectName: "ObjectTab"
            property string iconSource: "../icon/object.png"
            Page.Object {
                id: objectPage
                objectToolBar: mainWindow.objectToolBar
                Component.onCompleted: {
                    mainWindow.object = objectPage
                    mainWindow.attachPage(objectPage)
                }
            }
        }
        Tab {
            title: qsTr("Material")
            objectName: "MaterialTab"
            property string iconSource: "../icon/material.png"
            Page.Material {
                id: materialPage
                Component.onCompleted: {
                    mainWindow.material = materialPage
                    mainWindow.attachPage(materialPage)
                }
            }
        }
        Tab {
            title: qsTr("Transition")
            objectName: "TransitionTab"
            property string iconSource: "../icon/transition.png"
            Page.Transition {
                id: transitionPage
                Component.onCompleted: {
                    mainWindow.transition = transitionPage
                    mainWindow.attachPage(transitionPage)
                }
            }
        }
        Tab {
            title: qsTr("Plugin")
            objectName: "PluginTab"
            property string iconSource: "../icon/plugin.png"
            Page.Plugin {
                id: pluginPage
                Component.onCompleted: {
                    mainWindow.plugin = pluginPage
                    mainWindow.attachPage(pluginPage)
                }
            }
        }
    }

    // The tab bar's border lines take no clicks.
    MouseArea {
        width: 600
        height: 2
    }
    MouseArea {
        y: mainWindow.toolBarHeight + 2
        width: 600
        height: 2
    }

    Row {
        id: toolBar
        anchors.right: parent.right
        anchors.rightMargin: 4
        height: mainWindow.toolBarHeight
        spacing: 4

        Item {
            id: objectToolBar
            visible: false
            width: childrenRect.width
            height: parent.height
        }

        Q.ToolButton {
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            iconSource: "../icon/undo.png"
            tooltip: qsTr("Undo")
            enabled: UndoRedo.canUndo
            onClicked: applicationWindow.undo()
        }
        Q.ToolButton {
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            iconSource: "../icon/help.png"
            tooltip: qsTr("Help")
            onClicked: applicationWindow.showHelp()
        }
        Q.ToolButton {
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            iconSource: "../icon/settings.png"
            tooltip: qsTr("Project settings")
            onClicked: applicationWindow.showProjectSettings(0)
        }

        Q.ToolButton {
            id: playTestButton
            objectName: "PlayTest"
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            iconSource: "../icon/play.png"
            tooltip: qsTr("Play test")
            activeFocusOnPress: true
            onClicked: {
                applicationWindow.reportAction("PlayTest")
                forceActiveFocus()
                applicationWindow.previewRequested()
                applicationWindow.startPlayerWithParam({ "startScene": true }, mainWindow)
            }
        }
    }
}
