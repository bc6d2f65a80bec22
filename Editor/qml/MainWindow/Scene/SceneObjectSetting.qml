import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../../QtControls" as C
import Brask.qel 1.0

// The settings of an object placed in the scene: its name, its object (and the update back to
// the object's settings), display priority, initial action and display direction, and its
// position, layer, scale and rotation (moving the parts joined to it along), and the course
// it goes along.
ScenePartSetting {
    id: view
    objectName: "sceneObjectSetting"
    prefix: "setSceneObject"
    property int objectId: -1
    property var actionIds: []
    property bool connectedToPhysics: false
    // The instance the game means when the object is named as "Single" in this scene.
    property int singleTargetId: -1
    property string singleTargetName: ""
    property ScenePartPhysics physics: ScenePartPhysics {}
    // The scene page's jump link: an undone or redone edit of this instance reads it again, and
    // one naming a command copy scrolls to it.
    property var linkInfo: null
    // The width of the pane that shows the page; the name takes all of it.
    property real paneWidth: 0

    onLinkInfoChanged: {
        var link = linkInfo
        if (link && link.refresh && link.sceneId === sceneId && link.scenePartId === scenePartId)
            reload()
        commandSection.followLink(link)
    }

    onLoaded: {
        // A part of a scene that is gone names no object.
        var ownObject = value("objectId")
        objectId = ownObject === undefined ? -1 : ownObject
        nameField.text = value("name") || ""
        var ids = objectId >= 0 ? ProjectData.getObjectActionIdList(objectId) : []
        actionIds = [-1].concat(ids)
        var names = [qsTr("Initial action of base object")]
        for (var i = 0; i < ids.length; i++)
            names.push(ProjectData.getObjectActionValue(objectId, ids[i], "name"))
        actionChoice.model = names
        actionChoice.currentIndex = Math.max(0, actionIds.indexOf(value("initialActionId")))
        connectedToPhysics = physics.isSceneObjectConnectedToPhysics(sceneId, scenePartId)
        singleTargetId = objectId !== Gui.StartPointObjectId ? value("objectSingleId") : -1
        singleTarget.checked = singleTargetId === scenePartId
        readSingleTargetName()
        layerChoice.reload()
    }

    // The target's name follows every rename, here, in the list or by undo.
    function readSingleTargetName() {
        singleTargetName = singleTargetId >= 0 ? ProjectData.getScenePartDataValue(true, sceneId, singleTargetId, "name") || ""
                                               : qsTr("(Unspecified)")
    }
    Connections {
        target: UndoRedo
        function onStepChanged() { if (view.ready) view.readSingleTargetName() }
    }

    Q.TextField {
        id: nameField
        objectName: "nameField"
        width: Math.max(300, view.paneWidth)
        height: 32
        enabled: !view.locked
        onEditingFinished: view.write("name", text, false)
    }
    Row {
        spacing: 8
        Text { text: qsTr("Base object:"); color: "#e0e0e0"; anchors.verticalCenter: parent.verticalCenter }
        Text {
            objectName: "baseObjectName"
            color: "#ffffff"
            anchors.verticalCenter: parent.verticalCenter
            text: view.objectId >= 0 && view.objectId !== Gui.StartPointObjectId
                  ? ProjectData.getObjectDataValue(view.objectId, "name") || "" : ""
        }
        C.Button {
            objectName: "updateButton"
            text: qsTr("Update")
            enabled: !view.locked
            onClicked: {
                UndoRedo.beginSequence("setSceneObject Update")
                ProjectData.setScenePartDataValue(true, view.sceneId, view.scenePartId, "copyFromBaseObject", null)
                UndoRedo.endSequence()
                view.edited("copyFromBaseObject")
                view.reload()
            }
        }
    }
    Row {
        spacing: 8
        visible: view.objectId !== Gui.StartPointObjectId
        // Only switched on: another instance takes the place by being switched on itself.
        C.CheckBox {
            id: singleTarget
            objectName: "singleTarget"
            text: qsTr("Target of single")
            enabled: !checked && !view.locked
            onClicked: {
                view.write("objectSingleId", view.scenePartId, false)
                view.reload()
            }
        }
        Text {
            objectName: "singleTargetName"
            color: "#ffffff"
            text: view.singleTargetName
        }
    }
    ScenePartNumber { view: view; key: "dispPriority"; label: qsTr("Display priority:"); decimals: 0; single: false }
    Row {
        spacing: 8
        Text { text: qsTr("Initial action:"); color: "#e0e0e0"; anchors.verticalCenter: parent.verticalCenter }
        C.ComboBox {
            id: actionChoice
            objectName: "actionChoice"
            width: 260
            enabled: !view.locked
            onActivated: view.write("initialActionId", view.actionIds[index], false)
        }
    }
    Row {
        spacing: 8
        ScenePartCheck {
            id: directionFlag
            objectName: "directionFlag"
            view: view
            key: "initialDisplayDirectionFlag"
            text: qsTr("Initial display direction")
        }
        ScenePartDial {
            view: view
            key: "initialDisplayDirection"
            minimumValue: 0
            maximumValue: 360
            enabled: directionFlag.checked && !view.locked
        }
    }
    Text {
        color: "#c0c0c0"
        text: qsTr("* By clicking \"%1\", settings are updated to ones of a base object.").arg(qsTr("Update")) + "\n"
              + qsTr("  All settings except \"%2\" are initialized.").arg(qsTr("Display settings"))
    }
    ScenePartSection {
        title: qsTr("Display settings")
        Row {
            spacing: 8
            ScenePartNumber { view: view; key: "x"; writeKey: "*x"; transactionName: "initialX"; label: qsTr("Initial position:") + " X"; decimals: 0 }
            ScenePartNumber { view: view; key: "y"; writeKey: "*y"; transactionName: "initialY"; label: "Y"; decimals: 0 }
        }
        SceneLayerChoice { id: layerChoice; view: view; held: view.connectedToPhysics }
        Text {
            objectName: "connectedNote"
            visible: view.connectedToPhysics
            color: "#ff4040"
            text: qsTr("* Cannot be changed because of connecting to a physics object")
        }
        Row {
            spacing: 8
            ScenePartNumber { view: view; key: "scalingX"; writeKey: "*scalingX"; label: qsTr("Scale(%):") + " X"; minimumValue: 0.01 }
            ScenePartNumber { view: view; key: "scalingY"; writeKey: "*scalingY"; label: "Y"; minimumValue: 0.01 }
        }
        ScenePartDial { view: view; key: "rotation"; writeKey: "*rotation"; label: qsTr("Rotation:"); minimumValue: 0; maximumValue: 360 }
    }
    SceneObjectCommandSection { id: commandSection; view: view }
    ScenePartSection {
        title: qsTr("Going along a course")
        SceneCourseChoice { view: view }
    }
}
