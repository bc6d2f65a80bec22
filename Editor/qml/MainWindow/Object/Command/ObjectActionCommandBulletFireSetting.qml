import QtQuick 2.15
import Brask.qel 1.0

// The settings of the command kind "bulletFire": which of the object's bullets is fired, and
// from which connection point.
CommandSettingPage {
    id: page
    // The object that fires: the picker's object, else the page's own.
    readonly property int bulletOwner: objectId >= 0 ? objectId : selfObjectId

    type: ProjectData.ActionCommandBulletFire
    options: ({ "bulletId": { "label": qsTr("Bullet"), "choices": function() { return page.bulletChoices() } } })

    function bulletChoices() {
        var choices = [[-1, qsTr("None")]]
        for (var row = 0; bulletOwner >= 0 && row < bulletRows.count; row++)
            choices.push([bulletRows.objectAt(row).bulletId, bulletRows.objectAt(row).name])
        return choices
    }

    // Bullets added since the page was made are listed as soon as it takes values again.
    onRevisionChanged: if (bulletOwner >= 0 && bullets.itemId === bulletOwner) bullets.refresh()

    ObjectBulletListModel { id: bullets }
    Binding { target: bullets; property: "itemId"; value: page.bulletOwner; when: page.bulletOwner >= 0 }
    Instantiator {
        id: bulletRows
        model: bullets
        delegate: QtObject {
            readonly property int bulletId: model.id
            readonly property string name: model.name
        }
    }
}
