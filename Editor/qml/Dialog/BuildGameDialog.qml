import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Qt.labs.settings 1.0 as L
import Brask.qel 1.0
import "../QtControls"
import "../Controls"
import "../Singletons"

// Builds the open project as a game folder: the platform, whether the data files are
// encrypted, and the folder the game folder goes into. OK checks the folder and the runtime
// package, then runs the build behind a progress dialog.
Window {
    id: buildGameDialog
    // The runtime beside the editor is for the platform the editor runs on.
    readonly property int platformType: BuildGameItem.runningPlatformType()
    property bool excludeUnused: false
    property alias encrypt: encryptCheckBox.checked
    property alias outputPath: outputField.text
    readonly property string gameFolder: outputPath === "" ? "" : outputPath + "/" + ProjectData.projectName

    objectName: "BuildGameDialog"
    title: qsTr("Build a game")
    modality: Qt.ApplicationModal
    width: 640
    height: 480

    onVisibleChanged: {
        if (visible && outputPath === "")
            outputPath = SystemService.getLocalFileFromUrl(String(applicationWindow.outputFolder))
    }

    // Alerts and stops when the game folder holds files or the runtime package is missing; asks
    // before it takes over an empty game folder.
    function accept() {
        if (outputPath === "") {
            applicationWindow.alert(qsTr("A directory must be selected."), null, buildGameDialog)
            return
        }
        var exists = SystemService.fileExists(gameFolder)
        if (exists && !(SystemService.isDir(gameFolder) && SystemService.dirEmpty(gameFolder))) {
            applicationWindow.alert(qsTr("The output directory is not empty.") + "\n" + gameFolder, null,
                                    buildGameDialog)
            return
        }
        if (!SystemService.fileExists(SystemService.getRuntimePathname())) {
            applicationWindow.alert(SystemService.develop() ? qsTr("Runtime path is not set.") : qsTr("Runtime not found."),
                                    null, buildGameDialog)
            return
        }
        if (!exists)
            return build()
        applicationWindow.confirm(null, qsTr("There is already a game directory for output.\n Overwrite it?"),
                                  function(result) {
                                      if (result === 1)
                                          build()
                                  }, buildGameDialog)
    }

    function build() {
        var game = gameFolder
        applicationWindow.runJob(qsTr("Building a game..."), BuildGameItem, false,
            function() { BuildGameItem.buildGame(platformType, excludeUnused, encrypt, game) },
            function(success) {
                if (!success)
                    return
                applicationWindow.outputFolder = SystemService.getUrlFromLocalFile(outputPath)
                close()
                applicationWindow.showMessage(qsTr("Build finished."), function() {
                    applicationWindow.openFolder(game)
                })
            }, buildGameDialog)
    }

    L.Settings {
        category: "BuildGameDialog.root"
        property alias x: buildGameDialog.x
        property alias y: buildGameDialog.y
        property alias width: buildGameDialog.width
        property alias height: buildGameDialog.height
        property alias excludeUnused: buildGameDialog.excludeUnused
        property alias encrypt: buildGameDialog.encrypt
    }

    FileDialog {
        id: outputDialog
        objectName: "OutputDirectoryDialog"
        title: qsTr("Select a output directory")
        selectFolder: true
        onAccepted: {
            var path = SystemService.getLocalFileFromUrl(String(fileUrl))
            if (SystemService.fileExists(path) && !SystemService.isDir(path))
                applicationWindow.alert(qsTr("A directory must be selected."), null, buildGameDialog)
            else
                buildGameDialog.outputPath = path
        }
    }

    GradationRectangle {
        anchors.fill: parent
    }

    Column {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.margin

        GroupBox {
            width: parent.width
            title: qsTr("Platform")
            Column {
                spacing: 4
                RadioButton {
                    objectName: "platformRadioButton"
                    text: BuildGameItem.platformName(buildGameDialog.platformType)
                    checked: true
                }
                Text {
                    text: qsTr("* Depending on an OS, the game behavior might be changed.")
                }
            }
        }

        Column {
            width: parent.width
            spacing: 4
            CheckBox {
                id: encryptCheckBox
                objectName: "encryptCheckBox"
                text: qsTr("Encrypt")
            }
            Text {
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTr("Encryption only keeps the data files from casual reading: the key that opens them ships with the game.")
            }
        }

        GroupBox {
            width: parent.width
            title: qsTr("Output directory")
            Column {
                width: parent.width
                spacing: 4
                Row {
                    spacing: 8
                    Q.TextField {
                        id: outputField
                        objectName: "outputDirectoryField"
                        width: 480
                        font.family: Theme.fixedFont
                        font.pixelSize: Theme.fontSize
                    }
                    Button {
                        objectName: "selectOutputDirectoryButton"
                        width: 100
                        text: qsTr("Select...")
                        onClicked: {
                            outputDialog.folder = SystemService.getUrlFromLocalFile(buildGameDialog.outputPath)
                            outputDialog.open()
                        }
                    }
                }
                Text {
                    objectName: "gameFolderText"
                    width: parent.width
                    elide: Text.ElideMiddle
                    text: buildGameDialog.gameFolder
                }
            }
        }
    }

    Row {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        spacing: 8
        Button {
            objectName: "buildGameOkButton"
            width: 100
            text: qsTr("OK")
            onClicked: buildGameDialog.accept()
        }
        Button {
            objectName: "buildGameCancelButton"
            width: 100
            text: qsTr("Cancel")
            onClicked: buildGameDialog.close()
        }
    }
}
