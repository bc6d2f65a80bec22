import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../../QtControls" as QC
import Brask.qel 1.0

// The object's physics page: how the object itself takes part in physics, and the parts
// added to it for the physical calculation.
QC.TabView {
    id: page
    objectName: "ObjectPhysicsBasicPhysicsParts"
    property int objectId: -1
    property var linkInfo: null
    readonly property var basic: basicTab.item ? basicTab.item.basicSetting : null
    readonly property var config: configTab.item

    // A link naming a part, or asking to add parts, shows the parts; "refresh" re-reads.
    onLinkInfoChanged: {
        var link = linkInfo
        if (!link)
            return
        if (link.addPhysicsPart || (link.scenePartId !== undefined && link.scenePartId >= 0))
            currentIndex = 1
        if (link.refresh && basic)
            basic.reload()
        if (config)
            config.linkInfo = link
    }

    Q.Tab {
        id: basicTab
        title: qsTr("Basic")
        active: true
        Q.ScrollView {
            property alias basicSetting: basicSetting
            ObjectPhysicsBasicSetting { id: basicSetting; objectId: page.objectId }
        }
    }
    Q.Tab {
        id: configTab
        title: qsTr("Add physics parts")
        active: true
        ObjectPhysicsConfig { objectId: page.objectId }
    }
}
