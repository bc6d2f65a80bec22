import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Controls.Styles 1.4
import Brask.qel 1.0
import "../QtControls"
import "../Singletons"
import "../Js/JsTool.js" as JsTool

// Shown while no project is open: the recent projects, the creation page and the samples.
Item {
    id: projectSelect
    readonly property int region: tabView.currentIndex
    readonly property alias recentProject: recentProjectTab.item
    readonly property alias createProject: createProjectTab.item
    readonly property alias sample: sampleTab.item
    property var tutorial: null

    function jumpLink(linkInfo) {
        tabView.linkInfo = linkInfo
        if (linkInfo.has("region"))
            tabView.currentIndex = linkInfo.region - Gui.RegionProjectSelect
    }

    function getProjectList() {
        try {
            return JSON.parse(SystemService.getRecentProjectListJson())
        } catch (e) {
            console.log("error: " + e)
            return []
        }
    }

    TabView {
        id: tabView
        objectName: "ProjectSelect"
        anchors.fill: parent
        property var linkInfo: JsTool.gLinkInfo
        property var focusOption: ({ "region": -1, "subRegion": -1 })

        onCurrentIndexChanged: {
            if (currentIndex === 0)
                applicationWindow.setLastRegion(Gui.RegionProjectSelect)
            else if (currentIndex === 1)
                applicationWindow.setLastRegion(Gui.RegionProjectCreate)
        }

        style: TabViewStyle {
            frameOverlap: 0
            tabBar: Rectangle { color: Theme.window2 }
            frame: Rectangle { color: Theme.window2 }
            tab: Rectangle {
                id: tabItem
                objectName: control.getTab(styleData.index) ? control.getTab(styleData.index).objectName : ""
                implicitWidth: styleData.title === "" ? 24 : tabTitle.implicitWidth + 18
                implicitHeight: 30
                color: styleData.selected ? Theme.tabSelectedBack2 : Theme.tabBack
                border.width: 2
                border.color: Theme.window2
                Text {
                    id: tabTitle
                    x: 6
                    width: parent.width - 6
                    anchors.verticalCenter: parent.verticalCenter
                    text: styleData.title
                    wrapMode: Text.Wrap
                    font.family: Theme.mediumFont
                    font.pixelSize: Theme.labelFontSize
                    color: styleData.selected ? Theme.selectedText : Theme.normalText
                }
                TrackingHook { control: tabItem }
            }
        }

        Q.Tab {
            id: recentProjectTab
            title: qsTr("Recent Projects")
            objectName: "RecentProjectsTab"
            // Each page, its types too, loads when its tab is first shown.
            source: "RecentProject.qml"
        }
        Q.Tab {
            id: createProjectTab
            title: qsTr("Create a project")
            objectName: "CreateProjectTab"
            source: "CreateProject.qml"
        }
        Q.Tab {
            id: sampleTab
            title: qsTr("Sample")
            objectName: "SampleTab"
            source: "SampleGameList.qml"
        }
    }

    Button {
        objectName: "OfficialWebsiteButton"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 1
        anchors.rightMargin: 4
        text: qsTr("Official website")
        onClicked: SystemService.openDesktopBrowser(SystemService.displayLocale === "ja_JP"
                                                    ? "https://tessal.ondrelco.com/ja/"
                                                    : "https://tessal.ondrelco.com/en/")
    }
}
