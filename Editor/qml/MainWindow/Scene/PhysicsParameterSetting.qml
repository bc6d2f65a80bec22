import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../../QtControls" as C
import Brask.qel 1.0
import "../../Js/PhysicsMaterial.js" as PhysicsMaterial

// The physical values of a body: a material template, density and mass kept in step, friction
// and repulsion. A template copies its values into the body; a body whose values leave the
// template's becomes "Custom", and a custom body whose values match a template takes it.
Column {
    id: parameters
    property var view
    readonly property var materials: ProjectData.getPhysicsMaterialList()
    spacing: 4
    enabled: !view.locked

    function refreshTemplate() {
        templateBox.currentIndex = (view.value("templateId") !== undefined ? view.value("templateId") : -1) + 1
    }

    function set(key, value) {
        ProjectData.setScenePartDataValue(view.isScene, view.itemId, view.scenePartId, key, value)
    }

    // A material value and, in the same step, the template that the body's values now match.
    function writeMaterial(key, writeKey, value) {
        if (view.value(key) === value)
            return
        view.transaction(key, true, function() {
            set(writeKey, value)
            var current = PhysicsMaterial.matching(materials, view.value("templateId"), view.value("density"),
                                                   view.value("friction"), view.value("repulsion"))
            if (current !== view.value("templateId"))
                set("templateId", current)
        })
        view.reload()
    }

    function chooseTemplate(templateId) {
        var material = materials[templateId]
        view.transaction("templateId", false, function() {
            set("templateId", templateId)
            if (material) {
                set("#density", material.density)
                set("friction", material.friction)
                set("repulsion", material.repulsion)
            }
        })
        view.reload()
    }

    Connections {
        target: parameters.view
        function onLoaded() { parameters.refreshTemplate() }
    }

    Row {
        spacing: 4
        Text { text: qsTr("Template:"); color: "#e0e0e0"; anchors.verticalCenter: parent.verticalCenter }
        C.ComboBox {
            id: templateBox
            objectName: "templateBox"
            width: 150
            model: [qsTr("Custom")].concat(parameters.materials.map(function(m) { return m.name }))
            onActivated: parameters.chooseTemplate(index - 1)
        }
    }
    ScenePartNumber {
        view: parameters.view
        key: "density"
        label: qsTr("Density(kg/m2):")
        minimumValue: 0
        writer: function(value) { parameters.writeMaterial("density", "#density", value) }
    }
    // The density follows the mass: the page reads both again.
    ScenePartNumber {
        view: parameters.view
        key: "mass"
        label: qsTr("Mass(kg):")
        minimumValue: 0
        writer: function(value) {
            parameters.view.write("#mass", value, true, "mass")
            parameters.view.reload()
        }
    }
    ScenePartNumber {
        view: parameters.view
        key: "friction"
        label: qsTr("Friction:")
        slider: true
        minimumValue: 0
        maximumValue: 1
        stepSize: 0.1
        writer: function(value) { parameters.writeMaterial("friction", "friction", value) }
    }
    ScenePartNumber {
        view: parameters.view
        key: "repulsion"
        label: qsTr("Repulsion:")
        slider: true
        minimumValue: 0
        maximumValue: 1
        stepSize: 0.1
        writer: function(value) { parameters.writeMaterial("repulsion", "repulsion", value) }
    }
}
