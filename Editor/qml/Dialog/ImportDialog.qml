import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import Qt.labs.settings 1.0 as L
import Brask.qel 1.0
import "../QtControls" as C
import "../Js/Tutorial.js" as Tutorial

// Adds the items of an archive file to the open project, as one undo step. The chosen file is
// read first and its items shown, marked where an equal project item will be used; OK
// imports, and callback(ids) runs with the new items of the list's kind. Reading and
// importing show their progress and can be cancelled.
C.DialogWindow {
    id: dialog
    objectName: "ImportDialog"
    title: qsTr("Import")
    width: 640
    height: 480
    modality: Qt.ApplicationModal
    property int type: -1
    property var callback: null
    // What the opened archive holds, as the model's rows.
    property var rows: []
    readonly property alias errorText: model.errorText
    // The model the progress dialog follows while the archive is read and imported.
    readonly property alias exchange: model

    L.Settings {
        category: "ImportDialog.root"
        property alias x: dialog.x
        property alias y: dialog.y
        property alias width: dialog.width
        property alias height: dialog.height
    }

    ImportExportTreeListModel { id: model; type: dialog.type }

    function hasWindow() { return typeof applicationWindow !== "undefined" && applicationWindow !== null }

    function startSelectingExportedFile() { fileDialog.open() }

    // Reads the archive behind a progress dialog with Cancel and shows what it holds; a bad
    // archive is told and nothing is shown.
    function openArchive(path) {
        applicationWindow.runJob(qsTr("Scanning assets..."), model, true, function() {
            model.startPreview(path)
        }, function(success) {
            if (!success) {
                model.cancel()
                return
            }
            rows = model.getRowList()
            show()
        }, applicationWindow)
    }

    // Imports what the archive holds behind a progress dialog with Cancel; callback(ids)
    // runs with the new items of the list's kind. A failure or a cancel changes nothing; a
    // failure has dropped the preview, so the dialog closes once it is told (over the window,
    // where the message outlives the dialog).
    function importPreviewed() {
        applicationWindow.runJob(qsTr("Importing assets..."), model, true, function() {
            model.startImport()
        }, function(success) {
            if (!success) {
                var failed = model.error !== ""
                model.cancel()
                if (failed)
                    close()
                return
            }
            close()
            applicationWindow.showMessage(qsTr("Import finished."), null, null)
            if (callback)
                callback(model.importedIds())
        }, applicationWindow)
    }

    C.FileDialog {
        id: fileDialog
        objectName: "ImportFileDialog"
        title: qsTr("Select a exported file")
        nameFilters: [qsTr("Exported files (%1)").arg(model.archivePatterns), allFilesFilter]
        folder: dialog.hasWindow() && applicationWindow.importExportFolder ? applicationWindow.importExportFolder : ""
        onAccepted: {
            if (dialog.hasWindow())
                applicationWindow.importExportFolder = folder
            dialog.openArchive(SystemService.getLocalFileFromUrl(String(fileUrl)))
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8
        AssetTree {
            id: itemList
            objectName: "assetTree"
            title: qsTr("Asset list")
            rows: dialog.rows
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        GridLayout {
            columns: 2
            Layout.fillWidth: true
            C.DialogCaption { text: qsTr("Title:") }
            C.DialogCaption { text: model.title; Layout.fillWidth: true }
            C.DialogCaption { text: qsTr("Author:") }
            C.DialogCaption { text: model.author; Layout.fillWidth: true }
            C.DialogCaption { text: qsTr("Description:") }
            C.DialogCaption { text: model.description; Layout.fillWidth: true; wrapMode: Text.Wrap }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Q.Button {
                objectName: "importOkButton"
                text: qsTr("OK")
                onClicked: {
                    Tutorial.report("onOkDialog", dialog)
                    dialog.importPreviewed()
                }
            }
            Q.Button {
                objectName: "importCancelButton"
                text: qsTr("Cancel")
                onClicked: {
                    Tutorial.report("onCancelDialog", dialog)
                    dialog.close()
                }
            }
        }
    }
}
