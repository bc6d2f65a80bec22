import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Controls.Styles 1.4
import "../Singletons"
import "../Js/Tutorial.js" as Tutorial

Q.TabView {
    id: tabView

    style: TabViewStyle {
        frameOverlap: 0
        // The pages lie on the window's ground, as the other panels do, so that their labels in
        // the theme's text colour read.
        frame: Rectangle { color: Theme.window2 }
        tab: Rectangle {
            implicitWidth: Math.max(80, tabText.implicitWidth + 20)
            implicitHeight: tabText.implicitHeight + 10
            border.color: Theme.controlFrame
            color: styleData.selected ? Theme.tabSelectedBack : Theme.tabBack
            gradient: styleData.enabled ? null : disabledGradient
            Gradient {
                id: disabledGradient
                GradientStop { position: 0; color: Theme.inactiveTab1 }
                GradientStop { position: 1; color: Theme.inactiveTab2 }
            }
            Text {
                id: tabText
                anchors.centerIn: parent
                text: styleData.title
                font.family: Theme.mediumFont
                font.pixelSize: Theme.labelFontSize
                color: !styleData.enabled ? Theme.disabledText
                     : styleData.selected ? Theme.selectedText : Theme.normalText
            }
        }
    }

    onCurrentIndexChanged: {
        if (objectName !== "")
            Tutorial.report("onTabViewCurrentIndexChanged", tabView, currentIndex)
        var tab = getTab(currentIndex)
        if (tab && tab.objectName !== "" && typeof applicationWindow !== "undefined")
            applicationWindow.raiseHand(tab)
    }

    TrackingHook { control: tabView }
}
