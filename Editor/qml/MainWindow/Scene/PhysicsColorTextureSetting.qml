import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../../QtControls" as C
import Brask.qel 1.0
import "../../Dialog"
import "../../Controls"
import "../../Js/ResourceTree.js" as ResourceTree

// How a physics part is drawn: filled with a colour (opacity and the three components) or
// covered with an image of the project, placed at its own size, fitted, tiled or scaled.
Column {
    id: colorTexture
    property var view
    property bool coloring: true
    spacing: 4
    enabled: !view.locked

    // The view may load before this page is made: the page reads the part when it is made too.
    Component.onCompleted: load()

    function load() {
        imageBox.itemTreeJson = ResourceTree.withNone(ProjectData.getImageTreeJson(false), qsTr("None"),
                                                      "PhysicsColorTextureSetting.load")
        if (!view.ready)
            return
        coloring = view.value("coloring") !== false
        imageBox.storedId = view.value("imageId")
        imageBox.itemId = imageBox.storedId
        placementBox.currentIndex = view.value("placementType") || 0
    }

    Connections {
        target: colorTexture.view
        function onLoaded() { colorTexture.load() }
    }

    function addImage(path) {
        var id = applicationWindow.addImage(path, colorTexture)
        if (id < 0)
            return
        view.write("imageId", id, false)
        view.reload()
    }

    Q.ExclusiveGroup { id: kind }
    Q.RadioButton {
        text: qsTr("Use a olor")
        exclusiveGroup: kind
        checked: colorTexture.coloring
        onClicked: { colorTexture.coloring = true; colorTexture.view.write("coloring", true, false) }
    }
    Column {
        enabled: colorTexture.coloring
        spacing: 4
        // A slider and a number per component; a slider writes as it moves, merging like typing.
        Repeater {
            model: [{ "key": "a", "label": qsTr("Opacity:"), "color": "white" },
                    { "key": "r", "label": qsTr("Color:"), "color": "red" },
                    { "key": "g", "label": "", "color": "green" }, { "key": "b", "label": "", "color": "blue" }]
            Row {
                spacing: 4
                Text { width: 60; text: modelData.label; color: "#e0e0e0"; anchors.verticalCenter: parent.verticalCenter }
                ColorSliderValueInputSpinBox {
                    id: component
                    objectName: modelData.key
                    sliderColor: modelData.color
                    updateFunc: function(value) { colorTexture.view.write(modelData.key, Math.round(value), true) }
                    Connections {
                        target: colorTexture.view
                        function onLoaded() { component.value = colorTexture.view.value(modelData.key) }
                    }
                }
            }
        }
    }
    Q.RadioButton {
        text: qsTr("Use a texture")
        exclusiveGroup: kind
        checked: !colorTexture.coloring
        onClicked: { colorTexture.coloring = false; colorTexture.view.write("coloring", false, false) }
    }
    Row {
        spacing: 4
        enabled: !colorTexture.coloring
        Text { text: qsTr("Image:"); color: "#e0e0e0"; anchors.verticalCenter: parent.verticalCenter }
        // The project's images, "None" and a separator first; a choice in the menu is the user's edit.
        PopupMenuButton {
            id: imageBox
            objectName: "imageId"
            width: 200
            buttonEnabled: true
            property int storedId: -1
            onItemIdChanged: {
                if (itemId === storedId)
                    return
                storedId = itemId
                colorTexture.view.write("imageId", itemId, false)
            }
        }
        // A picked file becomes an image of the project and the part's texture.
        C.Button {
            objectName: "newImage"
            text: qsTr("New")
            enabled: typeof applicationWindow !== "undefined" && applicationWindow !== null
            onClicked: imageFiles.selectImage("", function(path) { colorTexture.addImage(path) })
        }
    }
    FileSelectDialog { id: imageFiles }
    Row {
        spacing: 4
        Text { text: qsTr("Placement:"); color: "#e0e0e0"; anchors.verticalCenter: parent.verticalCenter }
        Q.ComboBox {
            id: placementBox
            width: 150
            model: [qsTr("Original size"), qsTr("Fit"), qsTr("Tiling"), qsTr("Scale")]
            onActivated: colorTexture.view.write("placementType", index, false)
        }
        ScenePartNumber {
            view: colorTexture.view
            key: "scaling"
            factor: 0.01
            suffix: "%"
            minimumValue: 0
            enabled: placementBox.currentIndex === 3
        }
    }
    Row {
        spacing: 8
        ScenePartNumber { view: colorTexture.view; key: "placementX"; label: qsTr("Position:") + " X"; decimals: 0 }
        ScenePartNumber { view: colorTexture.view; key: "placementY"; label: "Y"; decimals: 0 }
    }
}
