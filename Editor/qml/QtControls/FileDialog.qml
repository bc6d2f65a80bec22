import QtQuick 2.15

// A file dialog that exists only while it is open. A platform file dialog left alive keeps
// watching the last folder it showed, and its file-information thread works again at every
// change there (the project's folder changes all the time); it also costs the window's start.
// The item is visible while the dialog is.
Item {
    id: fileDialog
    visible: dialog !== null && dialog.visible

    property string title: ""
    // Empty: the user's home folder.
    property url folder
    property var nameFilters: []
    // The filter of every file, which most pickers offer after their own.
    readonly property string allFilesFilter: "All files (*)"
    property bool selectFolder: false
    property bool selectExisting: true
    property bool selectMultiple: false
    property int modality: Qt.WindowModal
    // The choice, set before accepted.
    property url fileUrl
    property var fileUrls: []
    property var dialog: null

    signal accepted()
    signal rejected()

    function open() {
        if (!dialog)
            dialog = Qt.createComponent("PlatformFileDialog.qml").createObject(fileDialog, { "owner": fileDialog })
        dialog.open()
    }

    function close() {
        if (dialog)
            dialog.close()
    }

    // After the closing dialog's accepted or rejected has been handled.
    function release() {
        if (!dialog || dialog.visible)
            return
        dialog.destroy()
        dialog = null
    }
}
