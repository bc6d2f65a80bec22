import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Layouts 1.15
import Brask.qel 1.0
import "../../Js/Tutorial.js" as Tutorial

// The places that use one item. A right click on a row offers "Move", which jumps there.
// In a page's column it keeps the height the page gives it: a layout would fill by default and
// take the height of the list beside it.
ColumnLayout {
    id: pane
    Layout.fillHeight: false
    property alias objectId: referrers.objectId
    property alias itemId: referrers.itemId
    property alias dataType: referrers.dataType
    readonly property alias model: referrers

    function refresh() {
        referrers.refresh()
    }

    ReferrerListModel {
        id: referrers
        filterText: filterInput.text
    }

    Q.Label { text: qsTr("Used by:") }
    Q.TextField {
        id: filterInput
        objectName: "referrerFilter"
        Layout.fillWidth: true
        placeholderText: qsTr("Input filtering text")
    }
    ListView {
        objectName: "referrerList"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        model: referrers
        delegate: Q.Label {
            width: ListView.view.width
            text: model.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.RightButton
                onClicked: {
                    moveMenu.reference = model.reference
                    moveMenu.popup()
                }
            }
        }
    }
    Q.Menu {
        id: moveMenu
        property string reference: ""
        Q.MenuItem {
            text: qsTr("Move")
            onTriggered: {
                Tutorial.report("onActionTriggered", "Move")
                if (typeof applicationWindow !== "undefined" && applicationWindow !== null)
                    applicationWindow.jumpLinkJson(moveMenu.reference)
            }
        }
    }
}
