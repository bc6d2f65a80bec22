import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Controls.Styles 1.4
import Brask.qel 1.0
import "../QtControls"
import "../Singletons"
import "../Js/JsTool.js" as JsTool
import "../Js/Tutorial.js" as Tutorial

// The recently used projects, newest first, filtered by the search text; a click opens one.
Rectangle {
    id: recentProject
    color: Theme.recentProjectBack

    function refreshListView(filter) {
        if (filter === projectListView.lastFilter)
            return
        projectListView.lastFilter = filter
        var list = projectSelect.getProjectList()
        list.sort(function(a, b) { return a.datetime < b.datetime ? 1 : a.datetime > b.datetime ? -1 : 0 })
        if (filter !== "") {
            var wanted = filter.toLowerCase()
            list = list.filter(function(entry) {
                return entry.title.toLowerCase().indexOf(wanted) >= 0
                        || entry.projectPath.toLowerCase().indexOf(wanted) >= 0
            })
        }
        projectModel.clear()
        list.forEach(function(entry) { projectModel.append(entry) })
    }

    function refreshAll() {
        projectListView.lastFilter = " "
        refreshListView("")
    }

    function projectFileOf(folder) {
        var current = folder + "/Game.tslproject"
        return SystemService.fileExists(current) ? current : folder + "/Game.zuvproject"
    }

    function openEntry(index) {
        Tutorial.report("onListSelected", index)
        var file = projectFileOf(projectModel.get(index).projectPath)
        applicationWindow.runJob(qsTr("Loading the project..."), AsyncProcessing, false,
            function() { AsyncProcessing.loadProjectAsync(file) },
            function(success) {
                if (success)
                    applicationWindow.setRegion(Gui.RegionScene, new JsTool.LinkInfo({ "region": Gui.RegionScene, "id": -1 }))
            },
            recentProject)
    }

    onVisibleChanged: {
        if (visible)
            refreshAll()
    }

    Component.onCompleted: {
        if (visible)
            refreshAll()
    }

    ListModel { id: projectModel }

    Q.TextField {
        id: searchField
        anchors.top: parent.top
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 4
        placeholderText: qsTr("Search projects...")
        font.family: Theme.normalFont
        font.pixelSize: Theme.fontSize
        style: TextFieldStyle {
            textColor: Theme.normalText
            placeholderTextColor: Theme.disabledText
            background: Rectangle {
                radius: 4
                color: Theme.controlBack
                border.color: Theme.controlFrame
            }
        }
        onTextChanged: recentProject.refreshListView(text)
    }

    ScrollView {
        anchors.top: searchField.bottom
        anchors.topMargin: 4
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        ListView {
            id: projectListView
            objectName: "projectListView"
            // A single blank, so that the first refresh with an empty filter runs.
            property string lastFilter: " "
            model: projectModel
            spacing: 4

            delegate: GroupBox {
                width: projectListView.width
                title: model.title !== "" ? model.title : qsTr("Untitled")
                height: dateText.height + folderText.height + 32 + stylePaddingTop

                Text {
                    id: dateText
                    text: qsTr("Update date") + " " + model.datetime
                }
                Text {
                    id: folderText
                    anchors.top: dateText.bottom
                    width: parent.width - iconBox.width - 8
                    text: model.projectPath
                    wrapMode: Text.WrapAnywhere
                }
                Rectangle {
                    id: iconBox
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    width: 120
                    height: 64
                    color: Theme.normalBack1
                    border.color: Theme.controlFrame
                    Text {
                        anchors.centerIn: parent
                        visible: model.gameIcon === ""
                        text: qsTr("Unspecified")
                        // 14 points at the editor's 96 dots per inch
                        font.pixelSize: 19
                    }
                    Image {
                        anchors.fill: parent
                        visible: model.gameIcon !== "" && !model.gameIcon.endsWith(".gif")
                        source: visible ? SystemService.getUrlFromLocalFile(model.gameIcon) : ""
                        fillMode: Image.PreserveAspectFit
                        cache: false
                    }
                    AnimatedImage {
                        id: gifIcon
                        anchors.centerIn: parent
                        visible: model.gameIcon.endsWith(".gif")
                        source: visible ? SystemService.getUrlFromLocalFile(model.gameIcon) : ""
                        playing: visible
                        scale: sourceSize.width > 0 && sourceSize.height > 0
                               ? Math.min(120 / sourceSize.width, 64 / sourceSize.height) : 1
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: recentProject.openEntry(index)
                }
            }
        }
    }
}
