import QtQuick 2.15
import QtQuick.Dialogs 1.3 as D
import "../Js/Tutorial.js" as Tutorial

D.FileDialog {
    id: fileDialog

    onVisibleChanged: Tutorial.report(visible ? "onOpenDialog" : "onCloseDialog", objectName, fileDialog)
}
