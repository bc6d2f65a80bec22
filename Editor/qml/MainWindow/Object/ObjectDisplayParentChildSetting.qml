import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "../../QtControls"
import "../../Controls"
import "../../Singletons"
import "../../Js/Tutorial.js" as Tutorial
import "../../Js/JsTool.js" as JsTool

// What an object shows with itself and how it behaves as a child: its additional displays
// (each edited whole in a dialog), its afterimage, how a child follows its parent and what it
// takes over. Each change is one step.
Item {
    id: page
    objectName: "objectDisplayParentChildSetting"
    property int objectId: -1
    property var linkInfo: null
    readonly property alias displayModel: displayModel
    readonly property alias form: form
    enabled: objectId >= 0

    function inSequence(name, edit) {
        UndoRedo.beginSequence(name)
        edit()
        UndoRedo.endSequence()
    }

    function updateSettings() {
        if (objectId < 0)
            return
        displayModel.refresh()
        form.reload()
    }

    function editDisplay(id) {
        displayDialog.objectId = objectId
        displayDialog.additionalDisplayId = id
        displayDialog.open(id >= 0 ? displayModel.getJson(id) : "", function(json) {
            if (id >= 0)
                inSequence("objectAdditionalDisplayListModel.applyTo", function() { displayModel.applyTo(id, json) })
            else
                inSequence("objectAdditionalDisplayListModel.appendNew", function() { displayModel.appendNew(json) })
        })
    }

    onObjectIdChanged: updateSettings()
    onVisibleChanged: if (visible) updateSettings()
    // A used-by row names the display it leads to: its row comes into view.
    function followLink(link) {
        if (!link)
            return
        var displayId = link.additionalDisplayId
        var named = displayId !== undefined && displayId >= 0
        if (link.refresh || named)
            updateSettings()
        if (!named)
            return
        delete link.additionalDisplayId
        // The rows were made again by the refresh: they are placed before one is looked for.
        pageColumn.forceLayout()
        for (var i = 0; i < displayRows.count; i++) {
            var row = displayRows.itemAt(i)
            if (row.rowId !== displayId)
                continue
            var at = row.mapToItem(pageView.flickableItem.contentItem, 0, 0)
            JsTool.scrollVisible(pageView, at.x, at.y, row.width, row.height)
        }
    }

    onLinkInfoChanged: followLink(linkInfo)
    Component.onCompleted: updateSettings()
    Connections {
        target: UndoRedo
        function onCanUndoChanged() { if (page.visible) page.updateSettings() }
        function onCanRedoChanged() { if (page.visible) page.updateSettings() }
    }

    ObjectAdditionalDisplayListModel {
        id: displayModel
        itemId: page.objectId
    }
    ObjectAdditionalDisplaySettingDialog { id: displayDialog }

    Q.ScrollView {
        id: pageView
        objectName: "pageView"
        anchors.fill: parent
        Column {
            id: pageColumn
            spacing: 6
            // The additional displays and the afterimage fold away under one header.
            OpenCloseHeader {
                id: displayHeader
                objectName: "additionalDisplayHeader"
                headerName: qsTr("Additional display")
            }
            Label {
                objectName: "additionalDisplayNote"
                visible: displayHeader.contentVisible
                text: qsTr("Display texts/variable values on this object.")
            }
            Repeater {
                id: displayRows
                model: displayModel
                Row {
                    visible: displayHeader.contentVisible
                    id: row
                    readonly property int rowId: model.id
                    spacing: 4
                    Button {
                        objectName: "minusButton"
                        width: 32
                        height: 32
                        iconSource: "../../../icon/minus.png"
                        onClicked: {
                            Tutorial.report("onButtonClicked", "-")
                            page.inSequence("objectAdditionalDisplayListModel.deleteById", function() { displayModel.deleteById(row.rowId) })
                        }
                    }
                    Button {
                        objectName: "displayRow"
                        width: 360
                        height: 32
                        text: model.name
                        onClicked: {
                            Tutorial.report("onListSelected", index)
                            page.editDisplay(row.rowId)
                        }
                    }
                    CheckBox {
                        objectName: "hideInput"
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Hide")
                        readonly property bool shown: model.hide
                        checked: shown
                        onClicked: {
                            page.inSequence("objectAdditionalDisplayListModel.setHide", function() {
                                displayModel.setHide(row.rowId, checked) })
                            checked = Qt.binding(function() { return shown })
                        }
                    }
                }
            }
            Button {
                objectName: "plusButton"
                visible: displayHeader.contentVisible
                width: 32
                height: 32
                iconSource: "../../../icon/plus.png"
                onClicked: {
                    Tutorial.report("onButtonClicked", "+")
                    page.editDisplay(-1)
                }
            }
            ObjectSettingForm {
                id: form
                objectName: "settingForm"
                read: function(key) { return ProjectData.getObjectDataValue(page.objectId, key) }
                record: page.objectId
                setter: function(key, value, objectId) { ProjectData.setObjectDataValue(objectId, key, value) }
                leadVisible: displayHeader.contentVisible
                fields: [
                    { "key": "afterimage", "text": qsTr("Show afterimage"), "kind": "bool" },
                    { "key": "afterimageCount", "label": qsTr("Afterimage count:"), "kind": "number", "min": 0 },
                    { "key": "afterimageInterval", "label": qsTr("Afterimage interval:"), "kind": "number", "min": 0, "decimals": 2 },
                    { "key": "afterimageDuration300", "label": qsTr("Afterimage dutation:"), "kind": "seconds300" },
                    { "key": "fillAfterimage", "text": qsTr("Fill with color"), "kind": "bool",
                      "more": [{ "key": "fillAfterimageColor", "kind": "color", "step": "setObject fillAfterimage color",
                                 "keys": ["fillAfterimageR", "fillAfterimageG", "fillAfterimageB", "fillAfterimageA"] }] },
                    { "key": "fadeoutAfterimage", "text": qsTr("Fade out afterimage"), "kind": "bool" },
                    { "key": "fadeoutAfterimageStart300", "label": "", "kind": "seconds300", "hint": qsTr("* Starting time") },
                    { "key": "useAnimationAfterimage", "text": qsTr("Use an animation as afteriamge"), "kind": "bool",
                      "more": [{ "key": "afterimageAnimationId", "kind": "menu",
                                 "tree": function() { return ProjectData.getAnimationTreeJson(-1) } }] },
                    { "section": qsTr("Parent-child parameters") },
                    // Each kind of interval has its number beside its button.
                    { "key": "followType", "label": qsTr("Following type when the object is a child:"), "kind": "radio",
                      "choices": [[0, qsTr("No follow")], [1, qsTr("Follow the parent precisely")],
                                  [2, qsTr("Keep track with the parent object at regular intervals"), "",
                                   { "covers": [2, 3], "lockedWhileHeld": true }],
                                  [2, qsTr("Interval:") + " " + qsTr("By time(in seconds)"), "", { "branch": "L",
                                   "beside": { "key": "followIntervalByTime300", "kind": "seconds300",
                                               "enabledBy": { "key": "followType", "value": 2 } } }],
                                  [3, qsTr("By locus length(in dots)"), "", { "indent": true,
                                   "beside": { "key": "followIntervalByLocusLength", "kind": "number",
                                               "enabledBy": { "key": "followType", "value": 3 } } }]] },
                    { "key": "childDamageType", "label": qsTr("Child damage type:"), "kind": "radio",
                      "choices": [[0, qsTr("Damage to self object")], [1, qsTr("Damage to parent object")]] },
                    { "key": "unattackableToParent", "label": qsTr("Attackable to parent"), "text": qsTr("None"), "kind": "bool" },
                    { "subheading": qsTr("Takeover parameters:") },
                    { "key": "takeoverDispDirection", "text": qsTr("Display direction"), "kind": "bool" },
                    { "key": "takeoverAngle", "text": qsTr("Angle"), "kind": "bool" },
                    { "key": "takeoverScaling", "text": qsTr("Scaling"), "kind": "bool" },
                    { "key": "takeoverIntensity", "text": qsTr("Filter effects"), "kind": "bool" }]
            }
        }
    }
}
