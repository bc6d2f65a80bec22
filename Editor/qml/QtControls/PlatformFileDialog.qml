import QtQuick 2.15
import QtQuick.Dialogs 1.3 as D
import "../Js/Tutorial.js" as Tutorial

// The platform's file dialog behind one opening of a FileDialog (its owner), which it mirrors
// and answers. In a file of its own, the dialogs' module loads when a file dialog first opens
// rather than with every page that has one.
D.FileDialog {
    property Item owner
    // The state last told, as the dialog may tell a change more than once.
    property bool mShown: false

    title: owner.title
    folder: owner.folder.toString() !== "" ? owner.folder : shortcuts.home
    nameFilters: owner.nameFilters
    selectFolder: owner.selectFolder
    selectExisting: owner.selectExisting
    selectMultiple: owner.selectMultiple
    modality: owner.modality

    onAccepted: {
        owner.fileUrl = fileUrl
        owner.fileUrls = fileUrls
        owner.folder = folder
        owner.accepted()
    }
    onRejected: owner.rejected()
    onVisibleChanged: {
        if (visible !== mShown) {
            mShown = visible
            if (owner.objectName !== "")
                Tutorial.report(visible ? "onOpenDialog" : "onCloseDialog", owner.objectName, owner)
        }
        if (!visible)
            Qt.callLater(owner.release)
    }
    // x and y change together with the size.
    onGeometryChanged: {
        if (owner.objectName !== "")
            Tutorial.report("onXyChanged", owner, x, y)
    }
}
