import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "../../Controls"
import "../../Js/Tutorial.js" as Tutorial
import "../../Js/ObjectIcons.js" as ObjectIcons
import "../../Js/ListIcons.js" as ListIcons

// The objects of the project. Objects are made and set up through the settings dialog, and a
// new object gets a starting action program in the same undo step as its creation.
TreeListPane {
    id: objectList
    objectName: "objectList"
    dataType: ProjectData.DataTypeObject
    title: qsTr("Object list")
    newItemName: function() { return ProjectData.getVacantObjectName("object", 3) }
    createHandler: function() { createItem(currentRowIndex()) }

    readonly property int itemId: selectedIdList.length > 0 ? selectedIdList[0] : -1
    // Run by the host's wish after an object's animation changed or a starting program was made.
    property var refreshCallback: null
    property alias settingsDialog: settingsDialog

    readonly property bool iconDisplay: !hasWindow() || applicationWindow.iconDisplay !== false
    onIconDisplayChanged: treeListView.refreshIcons()

    // The picture of the motion the object starts with, while icons are on; the object mark
    // otherwise.
    function iconOf(id, folder) {
        return folder ? ListIcons.folder : ObjectIcons.objectIcon(ProjectData, id, iconDisplay, ObjectIcons.nextSerial())
    }

    function updateIcon(id) { treeListView.updateIcon(id) }

    function switchIcons() {
        if (hasWindow())
            applicationWindow.iconDisplay = !iconDisplay
    }

    treeListView.getIconFilename: iconOf

    Connections {
        target: ProjectData
        function onMotionIconChanged(animationId, motionId) {
            ProjectData.getObjectIdListByMotionInfo(animationId, motionId).forEach(objectList.updateIcon)
        }
    }

    signal objectSettingChanged()
    signal objectCreated(int objectId)

    readonly property var actionColor: ({ "a": 255, "r": 166, "g": 166, "b": 166 })
    readonly property var linkColor: ({ "a": 255, "r": 0, "g": 0, "b": 0 })

    function isObject(id) {
        return id >= 0 && treeListModel.exists(id) && ProjectData.getObjectDataValue(id, "folder") !== true
    }

    function openDialog(isNew, objectId, callback) {
        settingsDialog.isNew = isNew
        settingsDialog.objectId = objectId
        settingsDialog.callback = callback
        settingsDialog.visible = true
    }

    function createItem(index) {
        var place = index && index.valid ? index : treeListView.indexAt(-1, -1)
        var placeId = place.valid ? treeListModel.data(place, treeListModel.RoleId) : -1
        openDialog(true, -1, function(accepted) {
            if (!accepted) {
                treeListView.autoActiveFocusOneShot = true
                objectCreated(placeId)
                treeListView.focusOn(placeId)
                return
            }
            checkNameBatting(null, function(name) {
                UndoRedo.beginSequence("addObject")
                var id = treeListModel.addItem(place, name)
                if (id >= 0)
                    feedbackSetting(id, true)
                UndoRedo.endSequence()
                if (id < 0) {
                    UndoRedo.rollBackLastSequence()
                    settingsDialog.visible = false
                    if (hasWindow())
                        applicationWindow.alert(qsTr("Failed to add an item."), null, objectList)
                    return
                }
                treeListView.refreshPartial()
                treeListView.autoActiveFocusOneShot = true
                objectCreated(id)
                treeListView.focusOn(id)
            })
        })
    }

    function configItem(id) {
        if (!isObject(id))
            return
        openDialog(false, id, function(accepted) {
            if (!accepted)
                return
            checkNameBatting(ProjectData.getObjectDataValue(id, "name"), function(name) {
                UndoRedo.beginSequence("configObject")
                if (name !== null)
                    ProjectData.setObjectDataValue(id, "name", name)
                feedbackSetting(id, false)
                UndoRedo.endSequence()
            })
        })
    }

    // callback(null) keeps the name; a name another object holds asks for the valid one, and
    // No leaves the dialog open. The question belongs to the dialog, so that the dialog stays
    // above the main window once it is answered.
    function checkNameBatting(oldName, callback) {
        var name = settingsDialog.objName
        if (name === oldName) {
            callback(null)
            return
        }
        var valid = ProjectData.getValidObjectName(name)
        if (valid === name || !hasWindow()) {
            callback(valid)
            return
        }
        applicationWindow.confirm(kind.renameTitle, kind.renameText.arg(valid).arg(name), function(answer) {
            if (answer === 1)
                callback(valid)
        }, settingsDialog.contentItem)
    }

    function feedbackSetting(id, defaultFlag) {
        var oldAnimationId = ProjectData.getObjectDataValue(id, "animationId")
        settingsDialog.visible = false
        applyObjectParams(id, defaultFlag)
        treeListView.refreshPartial()
        if (refreshCallback && settingsDialog.animationId !== oldAnimationId)
            refreshCallback()
    }

    function applyObjectParams(id, defaultFlag) {
        settingsDialog.valueNames.forEach(function(name) {
            ProjectData.setObjectDataValue(id, name, settingsDialog[name])
        })
        if (defaultFlag) {
            var motionId = -1
            if (settingsDialog.animationId >= 0) {
                var first = ProjectData.getAnimationDataValue(settingsDialog.animationId, "firstMotionId")
                motionId = first === undefined || first === null ? -1 : first
            }
            if (settingsDialog.operatable)
                buildOperableProgram(id, motionId)
            else
                appendAction(id, -72, -24, qsTr("Action"), [], motionId)
        }
        objectSettingChanged()
        treeListModel.updateItem(id)
        treeListView.updateItem(id)
    }

    // values: [[name, value], ...] set after the colour and before the size.
    function appendAction(id, x, y, name, values, motionId) {
        var actionId = ProjectData.appendNewObjAction(id, x, y, -1)
        if (actionId < 0)
            return actionId
        var set = function(key, value) { ProjectData.setObjectActionValue(id, actionId, key, value) }
        set("name", name)
        for (var key in actionColor)
            set(key, actionColor[key])
        values.forEach(function(pair) { set(pair[0], pair[1]) })
        set("width", 168)
        set("height", 48)
        if (motionId >= 0)
            set("animMotionId", motionId)
        return actionId
    }

    // steps: [[name, value], ...] or [listName, index, name, value] for a condition entry.
    function appendLink(id, fromId, toId, coords, factors, steps) {
        var linkId = ProjectData.appendNewObjLink(id, fromId, toId)
        if (linkId < 0)
            return linkId
        for (var key in linkColor)
            ProjectData.setObjectActionLinkValue(id, linkId, key, linkColor[key])
        ProjectData.setObjectActionLinkValue(id, linkId, "coordList", coords)
        ProjectData.setObjectActionLinkValue(id, linkId, "endPointFactor", factors)
        steps.forEach(function(step) {
            if (step.length === 4)
                ProjectData.setObjectActionLinkItemArrayItemValue(id, linkId, step[0], step[1], step[2], step[3])
            else
                ProjectData.setObjectActionLinkValue(id, linkId, step[0], step[1])
        })
        return linkId
    }

    function buildOperableProgram(id, motionId) {
        var values = [["leftMoveKeyId", 11], ["rightMoveKeyId", 12], ["horizontalMove", 4], ["jumpInitialSpeed", 7],
                      ["gravity", 4], ["affectInputDuration300", 90], ["movableWhenJumping", false],
                      ["movableWhenFalling", false], ["appearCondition", Gui.AppearConditionAlways],
                      ["reappearCondition", Gui.ReappearConditionNone], ["critical", false], ["criticalRatio", 150],
                      ["criticalIncidence", 5], ["invincibleOnDamaged", false], ["invincibleDuration300", 300],
                      ["winkWhenInvincible", false],
                      // "winkInterval300" is the record's key; readers still accept its older
                      // name "winkDuration300", which is never written
                      ["winkInterval300", 300 * 0.2], ["pushedbackByObject", false]]
        values.forEach(function(pair) { ProjectData.setObjectDataValue(id, pair[0], pair[1]) })
        var idle = appendAction(id, -192, -72, qsTr("Idle"), [], motionId)
        var walk = appendAction(id, -192, 24, qsTr("Walk"), [], motionId)
        var jump = appendAction(id, 24, -24, qsTr("Jump"), [["jumpable", true]], motionId)
        var keyJump = [["appendInputConditionList", 1], ["inputConditionList", 0, "operationKeyId", 1],
                       ["inputConditionList", 0, "triggerType", 0], ["inputConditionList", 0, "useKey", true],
                       ["noInput", false], ["useInput", true]]
        appendLink(id, idle, walk, [[-165, -24], [-163, 24]], [2557, 151],
                   [["noInput", false], ["useInput", true], ["appendInputConditionList", 2],
                    ["inputConditionList", 0, "condAnd", false], ["inputConditionList", 0, "operationKeyId", 11],
                    ["inputConditionList", 1, "operationKeyId", 12]])
        appendLink(id, walk, idle, [[-53, 24], [-54, -24]], [743, 1963], [["noInput", true], ["useInput", false]])
        appendLink(id, idle, jump, [[-24, -46], [24, 9]], [1373, 2972], keyJump)
        appendLink(id, jump, idle, [[53, -24], [-24, -58]], [-1, 1155],
                   [["appendLinkConditionList", ProjectData.LinkConditionWallTouched],
                    ["linkConditionList", 0, "wallBit", 8], ["noInput", false], ["useInput", false]])
        appendLink(id, walk, jump, [[-24, 30], [24, 19]], [1027, -1], keyJump)
        if (refreshCallback)
            refreshCallback()
    }

    Q.MenuItem {
        id: settingsMenuItem
        text: qsTr("Object settings")
        enabled: objectList.isObject(objectList.itemId)
        onTriggered: {
            Tutorial.report("onActionTriggered", "ObjectSettings")
            objectList.configItem(objectList.itemId)
        }
    }

    Q.MenuItem {
        id: switchIconsMenuItem
        text: qsTr("Switch icons")
        onTriggered: {
            Tutorial.report("onActionTriggered", "SwitchIcons")
            objectList.switchIcons()
        }
    }

    leadingTools: Component {
        Flow {
        spacing: 4
        Q.Button {
            objectName: "objectSettingsButton"
            text: qsTr("Object settings")
            enabled: objectList.selectedIdList.length === 1 && objectList.isObject(objectList.itemId)
            onClicked: {
                Tutorial.report("onButtonClicked", "ObjectSettings")
                objectList.configItem(objectList.itemId)
            }
        }
        Q.Button {
            objectName: "switchIconsButton"
            text: qsTr("Switch icons")
            checkable: true
            checked: objectList.iconDisplay
            onClicked: {
                Tutorial.report("onButtonClicked", "SwitchIcons")
                objectList.switchIcons()
            }
        }
        }
    }

    ObjectSettingDialog { id: settingsDialog }

    Component.onCompleted: {
        contextMenu.insertItem(contextMenu.items.length, settingsMenuItem)
        contextMenu.insertItem(contextMenu.items.length, switchIconsMenuItem)
    }
}
