import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Controls.Styles 1.4
import QtQuick.Layouts 1.15
import Qt.labs.settings 1.0
import Brask.qel 1.0
import "../Scene"
import "../../Js/Tutorial.js" as Tutorial

// The parts added to an object for the physical calculation: on the left the kinds to place,
// the simulation switch and the list of the object's parts; in the middle the layout; on the
// right the settings of the chosen part.
Item {
    id: config
    objectName: "objectPhysicsConfig"
    property int objectId: -1
    property var linkInfo: null
    // The test-play link of the simulation; tests hand in their own.
    property var simulationLink: PlayerPhysicsLink { container: config }
    property alias simulation: simulation
    property alias partList: partList
    property alias layout: layoutCanvas
    property alias partsPhysicsList: kindList
    readonly property int partId: partList.focusId

    function pageSource(id) {
        if (objectId < 0 || id < 0 || id === layoutCanvas.selfPartId
                || ProjectData.getScenePartDataValue(false, objectId, id, "partType") !== Gui.PartTypePhysics)
            return ""
        var pages = ["ScenePhysicsDiskSetting.qml", "ScenePhysicsDiskSetting.qml", "ScenePhysicsPinSetting.qml",
                     "ScenePhysicsRopeSetting.qml", "ScenePhysicsSpringSetting.qml", "ScenePhysicsAxisSetting.qml",
                     "ScenePhysicsExplosionSetting.qml", "ScenePhysicsForceSetting.qml"]
        var page = pages[ProjectData.getScenePartDataValue(false, objectId, id, "type")]
        return page ? "../Scene/" + page : ""
    }

    function reloadSetting() {
        if (partPage.item && partPage.item.reload)
            partPage.item.reload()
    }
    function refresh() {
        partList.refresh()
        layoutCanvas.updateSettings()
        reloadSetting()
    }

    // An edit in the part's settings shows at once on the layout and in the part's row.
    function partSettingEdited() {
        layoutCanvas.updateScenePartItem(partId)
        partList.treeListModel.updateItem(partId)
    }

    onLinkInfoChanged: {
        var link = linkInfo
        if (!link)
            return
        if (link.refresh)
            refresh()
        if (link.scenePartId !== undefined && link.scenePartId >= 0)
            partList.treeListView.focusOn(link.scenePartId)
        if (partPage.item && partPage.item.linkInfo !== undefined)
            partPage.item.linkInfo = link
    }
    onVisibleChanged: if (!visible) simulation.stop()
    onObjectIdChanged: layoutCanvas.chosenKind = -1

    ObjectPhysicsSimulation {
        id: simulation
        link: config.simulationLink
        objectId: config.objectId
        onApplied: {
            layoutCanvas.updateCoords()
            config.reloadSetting()
        }
        onFailed: {
            if (typeof applicationWindow !== "undefined" && applicationWindow)
                applicationWindow.alert(qsTr("The physics simulation could not start the test play."), null, config)
        }
    }

    // The pane sizes the user chose stay for the next session.
    Settings {
        category: "ObjectPhysicsConfig.listSplitView"
        property alias width: leftColumn.width
    }
    Settings {
        category: "ObjectPhysicsConfig.settingItem"
        property alias width: settingArea.width
    }
    Settings {
        category: "ObjectPhysicsConfig.physicsToolItem"
        property alias height: kindList.height
    }

    Q.SplitView {
        anchors.fill: parent
        orientation: Qt.Horizontal

        Column {
            id: leftColumn
            width: 200
            spacing: 4
            PartsPhysicsList {
                id: kindList
                width: parent.width
                height: 260
            }
            Row {
                spacing: 4
                Text { text: qsTr("Physics simulation:"); color: "#e0e0e0"; anchors.verticalCenter: parent.verticalCenter }
                Q.Button {
                    objectName: "simulationButton"
                    text: simulation.running ? qsTr("ON") : qsTr("OFF")
                    checkable: true
                    checked: simulation.running
                    // Green while the simulation runs, grey while it is off.
                    readonly property color shade: simulation.running ? "#3fa34d" : "#9e9e9e"
                    style: ButtonStyle {
                        background: Rectangle {
                            implicitWidth: 48
                            implicitHeight: 22
                            radius: 3
                            color: control.shade
                            border.color: control.activeFocus ? "#ffffff" : "#606060"
                        }
                    }
                    enabled: config.objectId >= 0
                    onClicked: {
                        Tutorial.report("onButtonClicked", "Simulation")
                        simulation.running ? simulation.stop() : simulation.start()
                    }
                }
            }
            ScenePartList {
                id: partList
                width: parent.width
                height: 300
                objectId: config.objectId
                partType: Gui.PartTypePhysics
                title: qsTr("Physics parts")
                layoutScreen: layoutCanvas
                onFocusIdChanged: layoutCanvas.focusScenePart(focusId, Gui.ItemTypeScenePhysics)
                // A row's flag (shown, locked) changed: the layout draws it so.
                Connections {
                    target: partList.treeListView
                    function onItemUpdated(itemId) {
                        layoutCanvas.updateScenePartItem(itemId)
                        config.reloadSetting()
                    }
                    function onItemsUpdated() { layoutCanvas.updateSceneParts(Gui.ItemTypeScenePhysics) }
                }
                onNameChanged: config.reloadSetting()
            }
        }
        ObjectPhysicsLayout {
            id: layoutCanvas
            Layout.fillWidth: true
            objectId: config.objectId
            partsPhysicsList: kindList
            scenePhysicsList: partList
            setting: partPage.item
            onLayoutPressed: simulation.stop()
        }
        Q.ScrollView {
            id: settingArea
            width: 360
            Loader {
                id: partPage
                objectName: "partPage"
                source: config.pageSource(config.partId)
                onLoaded: {
                    item.objectId = Qt.binding(function() { return config.objectId })
                    item.scenePartId = Qt.binding(function() { return config.partId })
                    item.edited.connect(config.partSettingEdited)
                }
            }
        }
    }
}
