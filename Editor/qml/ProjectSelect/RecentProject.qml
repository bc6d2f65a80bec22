import QtQuick 2.15
import Brask.qel 1.0
import "../Controls"
import "../QtControls"
import "../Singletons"
import "../Js/JsTool.js" as JsTool
import "../Js/Tutorial.js" as Tutorial

// The recently used projects, newest first, filtered by the search text; a click opens one.
// Made of Qt Quick items alone: a returning user's first window shows it.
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
            list = list.filter(function(entry) {
                return entry.title.indexOf(filter) >= 0 || entry.projectPath.indexOf(filter) >= 0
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

    PlainTextField {
        id: searchField
        objectName: "recentProjectSearchField"
        anchors.top: parent.top
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 4
        placeholderText: qsTr("Search projects...")
        font.family: Theme.normalFont
        font.pixelSize: Theme.fontSize
        textColor: Theme.normalText
        placeholderTextColor: Theme.disabledText
        face.gradient: null
        face.radius: 4
        face.color: Theme.controlBack
        face.border.color: Theme.controlFrame
        onTextChanged: recentProject.refreshListView(text)
    }

    ListView {
        id: projectListView
        objectName: "projectListView"
        anchors.top: searchField.bottom
        anchors.topMargin: 4
        anchors.left: parent.left
        anchors.right: scrollBar.visible ? scrollBar.left : parent.right
        anchors.bottom: parent.bottom
        clip: true
        // A single blank, so that the first refresh with an empty filter runs.
        property string lastFilter: " "
        model: projectModel
        spacing: 4

        delegate: GroupBoxPanel {
            width: projectListView.width
            height: dateText.height + folderText.height + 32 + paddingTop
            title: model.title !== "" ? model.title : qsTr("Untitled")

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
                // From the entry alone: read while the box is still being made, the items'
                // own visibility would ask for a picture of an empty path.
                readonly property bool animated: model.gameIcon.endsWith(".gif")
                readonly property string iconUrl: model.gameIcon === "" ? ""
                    : SystemService.getUrlFromLocalFile(model.gameIcon)
                Image {
                    anchors.fill: parent
                    visible: !iconBox.animated
                    source: iconBox.animated ? "" : iconBox.iconUrl
                    fillMode: Image.PreserveAspectFit
                    cache: false
                }
                AnimatedImage {
                    anchors.centerIn: parent
                    visible: iconBox.animated
                    source: iconBox.animated ? iconBox.iconUrl : ""
                    playing: iconBox.animated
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

    PlainScrollBar {
        id: scrollBar
        objectName: "recentProjectScrollBar"
        flickable: projectListView
        anchors.top: projectListView.top
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
