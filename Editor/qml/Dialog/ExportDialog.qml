import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import Qt.labs.settings 1.0 as L
import Brask.qel 1.0
import "../QtControls" as C
import "../Js/Tutorial.js" as Tutorial

// Writes the listed items of one list, with everything they use, into an archive file that
// another project imports. Showing it lists what the archive will hold and fills the fields
// anew; OK asks where to save it, writes it there and closes.
C.DialogWindow {
    id: dialog
    objectName: "ExportDialog"
    title: qsTr("Export")
    width: 640
    height: 480
    modality: Qt.ApplicationModal
    property int type: -1
    property var itemIdList: []
    // What the archive will hold, as the model's rows.
    property var rows: []
    property alias archiveTitle: titleField.text
    property alias author: authorField.text
    property alias description: descriptionField.text
    readonly property alias errorText: model.errorText
    // The model the progress dialog follows while the archive is written.
    readonly property alias exchange: model
    readonly property alias fileDialog: fileDialog

    L.Settings {
        category: "ExportDialog.root"
        property alias x: dialog.x
        property alias y: dialog.y
        property alias width: dialog.width
        property alias height: dialog.height
    }

    ImportExportTreeListModel { id: model; type: dialog.type; itemIdList: dialog.itemIdList }

    function hasWindow() { return typeof applicationWindow !== "undefined" && applicationWindow !== null }

    onVisibleChanged: {
        if (!visible)
            return
        model.refreshForExport()
        rows = model.getRowList()
        archiveTitle = "export file"
        author = ProjectData.getGameInformationDataValue("author") || ""
        description = ""
    }

    // Writes the archive behind a progress dialog with Cancel; the dialog closes when it was
    // written, and a failure is told and leaves it open. False when the export cannot start.
    function exportTo(chosen) {
        var target = model.getExportPath(chosen)
        if (target === "") {
            if (hasWindow())
                applicationWindow.alert(model.errorText, null, dialog)
            return false
        }
        applicationWindow.runJob(qsTr("Exporting assets..."), model, true, function() {
            model.startExport(target, archiveTitle, author, description)
        }, function(success) {
            if (!success) {
                model.cancel()
                return
            }
            close()
            applicationWindow.showMessage(qsTr("Export finished."), null, applicationWindow)
        }, dialog)
        return true
    }

    C.FileDialog {
        id: fileDialog
        objectName: "ExportFileDialog"
        title: qsTr("Select a exported file to be saved")
        selectExisting: false
        nameFilters: [qsTr("Exported files (%1)").arg(model.exportPattern), allFilesFilter]
        folder: dialog.hasWindow() && applicationWindow.importExportFolder ? applicationWindow.importExportFolder : ""
        onAccepted: {
            if (dialog.hasWindow())
                applicationWindow.importExportFolder = folder
            dialog.exportTo(SystemService.getLocalFileFromUrl(String(fileUrl)))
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
            Q.TextField { id: titleField; objectName: "exportTitle"; Layout.fillWidth: true }
            C.DialogCaption { text: qsTr("Author:") }
            Q.TextField { id: authorField; Layout.fillWidth: true }
            C.DialogCaption { text: qsTr("Description:") }
            Q.TextField { id: descriptionField; Layout.fillWidth: true }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Q.Button {
                objectName: "exportOkButton"
                text: qsTr("OK")
                onClicked: {
                    Tutorial.report("onOkDialog", dialog)
                    fileDialog.open()
                }
            }
            Q.Button {
                objectName: "exportCancelButton"
                text: qsTr("Cancel")
                onClicked: {
                    Tutorial.report("onCancelDialog", dialog)
                    dialog.close()
                }
            }
        }
    }
}
