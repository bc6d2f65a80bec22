import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "../../QtControls"
import "../../Controls"
import "../../Dialog"
import "../../Singletons"
import "../../Js/Tutorial.js" as Tutorial
import "../../Js/ShellLogic.js" as ShellLogic

// The settings of the plug-in chosen in the list: its script file, whether it is enabled,
// what it says about itself and its parameters. Every change is one undo step.
Item {
    id: pluginSetting
    property int pluginId: -1
    property bool updating: false
    property bool inTransaction: false
    property string pluginName: ""
    property string description: ""
    property string author: ""
    property string help: ""
    property alias model: paramModel
    property alias fileName: fileNameInput.text
    property alias pluginEnabled: enableCheckBox.checked

    signal pluginUpdated()
    signal showLogRequested()

    function unloaded() { return qsTr("(Unloaded)") }

    // The folder of the current script file, as a local path; only an existing local folder is
    // ever opened.
    function scriptFolder() {
        var local = SystemService.getLocalFileFromUrl(fileNameInput.text)
        return ShellLogic.parentFolder(local !== "" ? local : fileNameInput.text)
    }

    function updateSettings() {
        updating = true
        if (pluginId < 0) {
            pluginName = description = author = help = ""
            paramModel.valueString = "[]"
            paramModel.paramString = "[]"
            enableCheckBox.checked = false
            fileNameInput.text = ""
            updating = false
            return
        }
        paramModel.valueString = ProjectData.getPluginDataValue(pluginId, "paramValueJson") || "[]"
        if (!ProjectData.isPluginLoaded(pluginId)) {
            pluginName = description = author = unloaded()
            help = ""
            paramModel.paramString = "[]"
        } else {
            pluginName = ProjectData.getPluginText(pluginId, "name")
            description = ProjectData.getPluginText(pluginId, "description")
            author = ProjectData.getPluginText(pluginId, "author")
            help = ProjectData.getPluginText(pluginId, "help")
            paramModel.paramString = JSON.stringify(ProjectData.getPluginParameters(pluginId, "parameter"))
        }
        enableCheckBox.checked = ProjectData.getPluginDataValue(pluginId, "enabled") === true
        fileNameInput.text = ProjectData.getPluginDataValue(pluginId, "srcFilename") || ""
        paramModel.refresh()
        updating = false
    }

    // A value written inside the open sequence, or in one of its own.
    function store(name, value) {
        if (updating || pluginId < 0)
            return
        if (inTransaction) {
            ProjectData.setPluginDataValue(pluginId, name, value)
            return
        }
        UndoRedo.beginSequence("setPlugin " + name)
        ProjectData.setPluginDataValue(pluginId, name, value)
        UndoRedo.endSequence()
    }

    function checkAndSetSrcFilename(file, callback) {
        // A compile takes a while: its script goes to the plug-in it was asked for, and the
        // page hears of it only while that plug-in is still the one shown.
        var id = pluginId
        var done = function(success) {
            if (callback && id === pluginId)
                callback(success)
        }
        var text = SystemService.loadFile(file)
        if (text === "") {
            applicationWindow.alert(qsTr("Failed to load %1").arg(file))
            done(false)
            return
        }
        // A CoffeeScript source runs as the JavaScript the companion compiles from it.
        if (/\.coffee$/.test(file)) {
            applicationWindow.getJavaScriptFromCoffeeScript(text, function(result) {
                if (result.error) {
                    applicationWindow.showPluginScriptError(result.error, text, result.line)
                    done(false)
                    return
                }
                checkAndSetSrcFilenameJs(file, result.javascript, done, id)
            })
            return
        }
        checkAndSetSrcFilenameJs(file, text, done, id)
    }

    function checkAndSetSrcFilenameJs(file, script, callback, targetId) {
        var id = targetId === undefined ? pluginId : targetId
        var check = ProjectData.checkPlugin(id, file, script)
        if (!check.success) {
            applicationWindow.showPluginScriptError(check.error, script, check.line)
            callback(false)
            return
        }
        UndoRedo.beginSequence("setPlugin updatePlugin")
        inTransaction = true
        var result = ProjectData.updatePlugin(id, file, script)
        if (result !== true) {
            inTransaction = false
            UndoRedo.endSequence()
            UndoRedo.rollBackLastSequence()
            applicationWindow.alert(String(result))
            callback(false)
        } else {
            callback(true)
            updating = false
            if (id === pluginId) {
                fileNameInput.text = file
                enableCheckBox.checked = true
            }
            ProjectData.setPluginDataValue(id, "srcFilename", file)
            ProjectData.setPluginDataValue(id, "enabled", true)
            inTransaction = false
            UndoRedo.endSequence()
        }
        pluginUpdated()
    }

    onPluginIdChanged: updateSettings()
    onVisibleChanged: if (visible) updateSettings()

    PluginParameterListModel {
        id: paramModel
        onValueStringChanged: if (!pluginSetting.updating && pluginSetting.pluginId >= 0) pluginSetting.store("paramValueJson", valueString)
    }

    FileSelectDialog { id: pluginFiles; objectName: "pluginFileSelect" }

    Column {
        id: column
        anchors.fill: parent
        anchors.margins: 8
        spacing: 6
        enabled: pluginSetting.pluginId >= 0

        Text { text: pluginSetting.pluginName; font.bold: true; objectName: "pluginNameText"; width: pluginSetting.width - 16 }
        Row {
            spacing: 4
            Rectangle {
                width: 250
                height: Theme.controlHeight
                border.color: "gray"
                color: "white"
                TextInput {
                    id: fileNameInput
                    objectName: "pluginFileNameInput"
                    anchors.fill: parent
                    anchors.margins: 2
                    clip: true
                    onEditingFinished: pluginSetting.store("srcFilename", text)
                }
            }
            Button {
                objectName: "pluginLoadButton"
                width: 80
                text: qsTr("Load")
                onClicked: {
                    Tutorial.report("onButtonClicked", "Load")
                    pluginFiles.selectPlugin(fileNameInput.text, function(file) {
                        pluginSetting.checkAndSetSrcFilename(file)
                    })
                }
            }
            Button {
                objectName: "pluginUpdateButton"
                width: 80
                text: qsTr("Update")
                onClicked: {
                    Tutorial.report("onButtonClicked", "Update")
                    pluginSetting.checkAndSetSrcFilename(fileNameInput.text)
                }
            }
        }
        Row {
            spacing: 8
            CheckBox {
                id: enableCheckBox
                objectName: "pluginEnableCheckBox"
                text: qsTr("Enable")
                onClicked: {
                    if (checked) {
                        pluginSetting.checkAndSetSrcFilename(fileNameInput.text, function(success) {
                            if (!success)
                                enableCheckBox.checked = false
                        })
                    } else {
                        ProjectData.unloadPlugin(pluginSetting.pluginId)
                        pluginSetting.store("enabled", false)
                        pluginSetting.updateSettings()
                        pluginSetting.pluginUpdated()
                    }
                }
            }
            Button {
                objectName: "pluginOpenFolderButton"
                text: qsTr("Open folder")
                enabled: pluginSetting.scriptFolder() !== ""
                onClicked: {
                    Tutorial.report("onButtonClicked", "OpenFolder")
                    SystemService.openDesktopFolder(pluginSetting.scriptFolder())
                }
            }
        }
        Text {
            objectName: "pluginDescriptionText"
            width: column.width
            wrapMode: Text.WordWrap
            text: pluginSetting.description
        }
        Text {
            objectName: "pluginAuthorText"
            text: qsTr("Author:") + pluginSetting.author
        }
        Text {
            text: qsTr("Parameters:")
            visible: paramList.count > 0
        }
        Rectangle {
            width: column.width
            height: Math.max(100, Math.min(paramList.contentHeight + 2, column.height - y - 40))
            visible: paramList.count > 0
            border.color: "black"
            color: "transparent"
            ListView {
                id: paramList
                objectName: "pluginParamList"
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                model: paramModel
                delegate: Rectangle {
                    width: paramList.width
                    height: 24
                    border.color: "black"
                    color: "transparent"
                    Text {
                        id: paramName
                        width: 160
                        height: parent.height
                        leftPadding: 4
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        text: model.name
                    }
                    Rectangle { x: 160; width: 2; height: parent.height; color: "black" }
                    PluginParamItem {
                        objectName: "pluginParamItem_" + model.id
                        x: 164
                        width: parent.width - 166
                        height: parent.height
                        listModel: paramModel
                        paramId: model.id
                        paramType: model.type
                        paramDecimals: model.decimals
                        paramCustom: model.custom
                        paramMinimumValue: model.minimumValue
                        paramMaximumValue: model.maximumValue
                        valueJson: model.value
                        onValueChanged: paramModel.updateValue(paramId, value)
                    }
                }
            }
        }
    }

    Row {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        spacing: 4
        Button {
            objectName: "pluginShowLogButton"
            text: qsTr("Show log")
            onClicked: {
                Tutorial.report("onButtonClicked", "ShowLog")
                pluginSetting.showLogRequested()
            }
        }
        Button {
            objectName: "pluginReloadSystemButton"
            text: qsTr("Reload system")
            visible: SystemService.debug()
            onClicked: {
                Tutorial.report("onButtonClicked", "ReloadSystem")
                ProjectData.initScript()
            }
        }
    }
}
