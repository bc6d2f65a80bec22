import QtQuick 2.15
import "../QtControls"
import "../Js/Tutorial.js" as Tutorial
import "../Js/ShellLogic.js" as ShellLogic

// Picks a project file, current or legacy; the caller reads fileUrl and folder.
// 1 accepted, -1 cancelled.
FileDialog {
    id: projectSelectDialog
    property var callback: null

    objectName: "ProjectSelectDialog"
    title: qsTr("Open project")
    selectExisting: true
    nameFilters: [qsTr("%1 (*.%2 *.zuvproject)").arg(qsTr("Tessal files")).arg(qsTr("tslproject"))]

    function answer(result) {
        if (!callback)
            return
        callback(result)
        close()
    }

    onAccepted: {
        Tutorial.report("onButtonClicked", "Accept")
        folder = ShellLogic.parentFolder(fileUrl.toString())
        answer(1)
    }
    onRejected: {
        Tutorial.report("onButtonClicked", "Reject")
        answer(-1)
    }
}
