import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../../QtControls" as C
import Brask.qel 1.0
import "../Scene"
import "../../Controls"
import "../../Js/PhysicsMaterial.js" as PhysicsMaterial
import "../../Js/Tutorial.js" as Tutorial

// How the object itself takes part in physics: its interaction switches, its material values
// and its non-collision groups. Each change is one step named after the value.
Column {
    id: basic
    objectName: "objectPhysicsBasicSetting"
    property int objectId: -1
    readonly property var materials: ProjectData.getPhysicsMaterialList()
    property var groups: []
    property ScenePartPhysics physics: ScenePartPhysics {}
    spacing: 4
    enabled: objectId >= 0

    // The value source the number fields share with the part pages.
    property QtObject view: QtObject {
        property bool locked: false
        property bool updating: false
        signal loaded()
        function value(key) { return basic.physics.getObjectPhysicsValue(basic.objectId, key) }
        function write(key, newValue) { basic.write(key, newValue) }
        function reload() { basic.reload() }
    }

    function reload() {
        if (objectId < 0)
            return
        view.updating = true
        view.loaded()
        groups = view.value("nonCollisionGroup") || []
        templateBox.currentIndex = view.value("templateId") + 1
        view.updating = false
    }

    function inSequence(name, edit) {
        UndoRedo.beginSequence("setObject " + name)
        edit()
        UndoRedo.endSequence()
    }

    function write(key, newValue) {
        if (view.updating || objectId < 0 || view.value(key) === newValue)
            return
        inSequence(key, function() { ProjectData.setObjectPhysicsValue(objectId, key, newValue) })
        reload()
    }

    // A material value; when the values leave the template, the template becomes custom in a
    // step of its own, written like any other change.
    function writeMaterial(key, newValue) {
        if (view.updating || objectId < 0 || view.value(key) === newValue)
            return
        write(key, newValue)
        write("templateId", PhysicsMaterial.kept(materials, view.value("templateId"), view.value("density"),
                                                 view.value("friction"), view.value("repulsion")))
    }

    function chooseTemplate(templateId) {
        var material = materials[templateId]
        inSequence("templateId", function() {
            ProjectData.setObjectPhysicsValue(objectId, "templateId", templateId)
            if (material) {
                ProjectData.setObjectPhysicsValue(objectId, "density", material.density)
                ProjectData.setObjectPhysicsValue(objectId, "friction", material.friction)
                ProjectData.setObjectPhysicsValue(objectId, "repulsion", material.repulsion)
            }
        })
        reload()
    }

    // The groups are stored as their indices joined by commas.
    function storeGroups(list) {
        var sorted = list.slice().sort(function(a, b) { return a - b })
        inSequence("nonCollisionGroup", function() {
            ProjectData.setObjectPhysicsValue(objectId, "nonCollisionGroup", sorted.join(","))
        })
        reload()
    }

    onObjectIdChanged: reload()
    onVisibleChanged: if (visible) reload()

    Text { text: qsTr("Physics interaction:"); color: "#ffffff" }
    Repeater {
        model: [["affectPhysics", qsTr("Affect other physics objects")],
                ["physicsAffected", qsTr("Act as an physics object")],
                ["followConnectedPhysics", qsTr("Follow connected physics")]]
        C.CheckBox {
            objectName: modelData[0]
            text: modelData[1]
            onClicked: basic.write(modelData[0], checked)
            Connections {
                target: basic.view
                function onLoaded() { checked = basic.view.value(modelData[0]) === true }
            }
        }
    }
    ScenePartSection {
        objectName: "physicsSettingsSection"
        title: qsTr("Physics settings")
        Row {
            spacing: 4
            Text { text: qsTr("Template:"); color: "#e0e0e0"; anchors.verticalCenter: parent.verticalCenter }
            C.ComboBox {
                id: templateBox
                objectName: "templateId"
                width: 160
                model: [qsTr("Custom")].concat(basic.materials.map(function(m) { return m.name }))
                onActivated: basic.chooseTemplate(index - 1)
            }
        }
        ScenePartNumber {
            view: basic.view
            key: "density"
            label: qsTr("Density(kg/m3):")
            fieldWidth: 120
            minimumValue: 0
            writer: function(value) { basic.writeMaterial("density", value) }
        }
        ScenePartNumber {
            view: basic.view
            key: "mass"
            label: qsTr("Mass(kg):")
            minimumValue: 0
            writer: function(value) { basic.write("mass", value) }
        }
        ScenePartNumber {
            view: basic.view
            key: "friction"
            label: qsTr("Friction:")
            slider: true
            writesEachValue: true
            minimumValue: 0
            maximumValue: 1
            stepSize: 0.1
            writer: function(value) { basic.writeMaterial("friction", value) }
        }
        ScenePartNumber {
            view: basic.view
            key: "repulsion"
            label: qsTr("Repulsion:")
            slider: true
            writesEachValue: true
            minimumValue: 0
            maximumValue: 1
            stepSize: 0.1
            writer: function(value) { basic.writeMaterial("repulsion", value) }
        }
        RectangleText {
            width: 400
            height: 96
            wrapMode: Text.WordWrap
            text: qsTr("This parameter applies only to this object.\n\nParameters added for \"Add parts for physical calculation\" are set for each part.")
        }
    }
    // The header folds the groups away; its buttons set them all or none.
    Row {
        spacing: 8
        OpenCloseHeader {
            id: groupsHeader
            objectName: "groupsHeader"
            headerName: qsTr("Non-collision group")
            anchors.verticalCenter: parent.verticalCenter
        }
        Q.Button {
            objectName: "allGroups"
            text: qsTr("All")
            onClicked: {
                Tutorial.report("onButtonClicked", "All")
                basic.storeGroups(Array.from({ length: 26 }, function(v, i) { return i }))
            }
        }
        Q.Button {
            objectName: "clearGroups"
            text: qsTr("Clear")
            onClicked: {
                Tutorial.report("onButtonClicked", "Clear")
                basic.storeGroups([])
            }
        }
    }
    // Twelve groups in the first row, fourteen in the second.
    Column {
        objectName: "groups"
        visible: groupsHeader.contentVisible
        spacing: 4
        leftPadding: 8
        Repeater {
            model: [[0, 12], [12, 14]]
            Row {
                spacing: 4
                readonly property int first: modelData[0]
                Repeater {
                    model: modelData[1]
                    C.CheckBox {
                        readonly property int group: parent.first + index
                        objectName: "group" + group
                        text: String.fromCharCode(65 + group)
                        readonly property bool shown: basic.groups.indexOf(group) >= 0
                        checked: shown
                        onClicked: {
                            var list = basic.groups.filter(function(g) { return g !== group })
                            if (checked)
                                list.push(group)
                            basic.storeGroups(list)
                            checked = Qt.binding(function() { return shown })
                        }
                    }
                }
            }
        }
    }
}
