import QtQuick 2.15
import Brask.qel 1.0
import "../QtControls" as C

// Adds the items of an archive file to the open project, as one undo step; callback(ids)
// runs after an import with the new items of the list's kind.
Item {
    id: dialog
    objectName: "ImportDialog"
    property int type: -1
    property var callback: null
    readonly property alias errorText: model.errorText

    ImportExportTreeListModel { id: model; type: dialog.type }

    function hasWindow() { return typeof applicationWindow !== "undefined" && applicationWindow !== null }

    function startSelectingExportedFile() { fileDialog.open() }

    // The new ids; a failure is told and changes nothing.
    function importFrom(path) {
        var ids = model.importAssets(path)
        if (model.errorText !== "") {
            if (hasWindow())
                applicationWindow.alert(model.errorText, null, dialog)
            return []
        }
        if (callback)
            callback(ids)
        return ids
    }

    C.FileDialog {
        id: fileDialog
        objectName: "ImportFileDialog"
        title: qsTr("Import file")
        nameFilters: [qsTr("Exported files (*.tslexport *.zuvexport)")]
        folder: dialog.hasWindow() && applicationWindow.importExportFolder ? applicationWindow.importExportFolder : ""
        onAccepted: {
            if (dialog.hasWindow())
                applicationWindow.importExportFolder = folder
            dialog.importFrom(SystemService.getLocalFileFromUrl(String(fileUrl)))
        }
    }
}
