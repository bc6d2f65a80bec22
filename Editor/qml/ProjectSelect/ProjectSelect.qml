import QtQuick 2.15
import Brask.qel 1.0
import "../Controls"
import "../QtControls"
import "../Singletons"
import "../Js/JsTool.js" as JsTool
import "../Js/Tutorial.js" as Tutorial

// Shown while no project is open: the recent projects, the creation page and the samples.
// Made of Qt Quick items alone, like the pages a new user meets first, so that the window
// draws before Quick Controls have loaded.
Item {
    id: projectSelect
    readonly property int region: tabView.currentIndex
    readonly property alias recentProject: recentPage.item
    readonly property alias createProject: createPage.item
    readonly property alias sample: samplePage.item
    property var tutorial: null

    // Whether a link chose the tab while the screen was hidden, for the showing it precedes.
    property bool mLinkChoseTab: false

    function jumpLink(linkInfo) {
        tabView.linkInfo = linkInfo
        if (linkInfo.has("region")) {
            tabView.currentIndex = linkInfo.region - Gui.RegionProjectSelect
            mLinkChoseTab = !visible
        }
    }

    // Shown: the recent projects when there are any, else the creation page, unless the link
    // that brings the screen chose its tab (the window hands the link over first, so that only
    // that tab is built).
    onVisibleChanged: {
        if (!visible)
            return
        if (!mLinkChoseTab)
            tabView.currentIndex = getProjectList().length > 0 ? 0 : 1
        mLinkChoseTab = false
    }

    function getProjectList() {
        try {
            return JSON.parse(SystemService.getRecentProjectListJson())
        } catch (e) {
            console.log("error: " + e)
            return []
        }
    }

    // The tab bar above the pages, in the look of the editor's tab views.
    Rectangle {
        id: tabView
        objectName: "ProjectSelect"
        anchors.fill: parent
        color: Theme.window2
        property int currentIndex: 0
        property var linkInfo: JsTool.gLinkInfo
        property var focusOption: ({ "region": -1, "subRegion": -1 })

        onCurrentIndexChanged: {
            if (currentIndex === 0)
                applicationWindow.setLastRegion(Gui.RegionProjectSelect)
            else if (currentIndex === 1)
                applicationWindow.setLastRegion(Gui.RegionProjectCreate)
            Tutorial.report("onTabViewCurrentIndexChanged", tabView, currentIndex)
            applicationWindow.raiseHand(tabRow.children[currentIndex])
        }

        Row {
            id: tabRow
            // Neighbouring tabs share a border line.
            spacing: -1
            Repeater {
                model: [
                    { "title": qsTr("Recent Projects"), "name": "RecentProjectsTab" },
                    { "title": qsTr("Create a project"), "name": "CreateProjectTab" },
                    { "title": qsTr("Sample"), "name": "SampleTab" }
                ]
                Rectangle {
                    id: tabItem
                    readonly property bool selected: tabView.currentIndex === index
                    objectName: modelData.name
                    width: tabTitle.implicitWidth + 18
                    height: 30
                    color: selected ? Theme.tabSelectedBack2 : Theme.tabBack
                    border.width: 2
                    border.color: Theme.window2
                    Text {
                        id: tabTitle
                        x: 6
                        width: parent.width - 6
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.title
                        wrapMode: Text.Wrap
                        font.family: Theme.mediumFont
                        font.pixelSize: Theme.labelFontSize
                        color: tabItem.enabled ? Theme.selectedText : Theme.normalText
                    }
                    MouseArea {
                        anchors.fill: parent
                        onPressed: tabView.currentIndex = index
                    }
                    TrackingHook { control: tabItem }
                }
            }
        }

        // Each page, its types too, loads when its tab is first shown.
        component Page: Loader {
            property int tabIndex
            // False: the page draws with the start screen's first fonts alone (see Theme).
            property bool allFonts: true
            property bool mShown: false
            anchors.top: tabRow.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            visible: tabView.currentIndex === tabIndex
            active: mShown
            onVisibleChanged: {
                if (!visible)
                    return
                if (allFonts)
                    Theme.allFontsWanted = true
                mShown = true
            }
        }
        Page { id: recentPage; tabIndex: 0; source: "RecentProject.qml" }
        Page { id: createPage; tabIndex: 1; allFonts: false; source: "CreateProject.qml" }
        Page { id: samplePage; tabIndex: 2; source: "SampleGameList.qml" }
    }

    PlainButton {
        objectName: "OfficialWebsiteButton"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 1
        anchors.rightMargin: 4
        width: implicitWidth
        text: qsTr("Official website")
        onClicked: SystemService.openDesktopBrowser(SystemService.displayLocale === "ja_JP"
                                                    ? "https://tessal.ondrelco.com/ja/"
                                                    : "https://tessal.ondrelco.com/en/")
    }
}
