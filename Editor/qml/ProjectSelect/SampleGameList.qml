import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "../QtControls"
import "../Singletons"
import "../Js/JsTool.js" as JsTool

// The sample games beside the editor; choosing one makes a new project from it and opens it.
Rectangle {
    id: sampleGameList
    color: Theme.recentProjectBack

    property bool listed: false

    function refresh() {
        listed = false
        AsyncProcessing.getSampleGameListJsonAsync()
    }

    function fill(jsonStr) {
        sampleModel.clear()
        try {
            JSON.parse(jsonStr).forEach(function(entry) { sampleModel.append(entry) })
        } catch (e) {
            console.log("SampleGameList: " + e)
        }
        listed = true
    }

    function createFrom(index) {
        var entry = sampleModel.get(index)
        var name = nameField.text
        var basePath = SystemService.getDefaultProjectBasePath()
        var folder = basePath + "/" + name
        applicationWindow.checkValidProjectName(sampleGameList, qsTr("Project name"), name, false, function() {
            if (name === "" || SystemService.fileExists(folder)) {
                applicationWindow.alert(folder + "\n" + qsTr("The project folder already exists."), null, sampleGameList)
                return
            }
            // A project made from a sample starts with an empty title: the game is the user's now.
            applicationWindow.runJob(qsTr("Creating the project..."), AsyncProcessing, false,
                function() { AsyncProcessing.createProjectByZipFilenameAsync(name, basePath, entry.zipFilename, "") },
                function(created) {
                    if (!created) {
                        ProjectData.removeDir(folder)
                        return
                    }
                    if (!ProjectData.loadProject(folder + "/" + ProjectData.getProjectIdName())) {
                        ProjectData.removeDir(folder)
                        applicationWindow.alert(qsTr("Failed to create new project"), null, sampleGameList)
                        return
                    }
                    applicationWindow.setRegion(Gui.RegionScene,
                                                new JsTool.LinkInfo({ "region": Gui.RegionScene, "id": -1 }))
                }, sampleGameList)
        })
    }

    function show() {
        nameField.text = ProjectData.getCandidateName(SystemService.getDefaultProjectBasePath())
        refresh()
    }

    // Each time the page is shown, and when it is made while shown.
    onVisibleChanged: {
        if (visible)
            show()
    }

    Component.onCompleted: {
        if (visible)
            show()
    }

    Connections {
        target: SystemService
        function onSampleGameListJsonGotten(jsonStr) { sampleGameList.fill(jsonStr) }
    }

    ListModel { id: sampleModel }

    Row {
        id: nameRow
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.margins: 8
        spacing: 8
        Label { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Project name") }
        Q.TextField {
            id: nameField
            objectName: "sampleProjectNameField"
            width: 320
            font.family: Theme.fixedFont
            font.pixelSize: Theme.fontSize
        }
    }

    Text {
        anchors.centerIn: parent
        visible: sampleGameList.listed && sampleModel.count === 0
        text: qsTr("No sample games are installed.")
        color: Theme.normalText
        font.family: Theme.normalFont
        font.pixelSize: Theme.fontSize
    }

    ScrollView {
        anchors.top: nameRow.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        ListView {
            id: sampleListView
            objectName: "sampleListView"
            model: sampleModel
            spacing: 4
            delegate: GroupBox {
                width: sampleListView.width
                height: 96
                title: model.title !== "" ? model.title : qsTr("Untitled")
                Image {
                    width: 120
                    height: 64
                    visible: model.gameIcon !== ""
                    source: visible ? SystemService.getUrlFromLocalFile(model.gameIcon) : ""
                    fillMode: Image.PreserveAspectFit
                    cache: false
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: sampleGameList.createFrom(index)
                }
            }
        }
    }
}
