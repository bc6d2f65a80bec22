import QtQuick 2.15
import Brask.qel 1.0

// The list and the page of one kind of sound.
Item {
    id: pane
    property int soundType: ProjectData.SoundBgm
    readonly property string prefix: ["bgm", "se", "voice"][soundType]
    readonly property string vacantName: "getVacant" + soundPage.kindName + "Name"
    property alias list: soundList
    property alias page: soundPage

    FileResourceList {
        id: soundList
        objectName: pane.prefix + "List"
        width: 240
        height: parent.height
        dataType: [ProjectData.DataTypeBgm, ProjectData.DataTypeSe, ProjectData.DataTypeVoice][pane.soundType]
        title: [qsTr("BGM list"), qsTr("SE list"), qsTr("Voice list")][pane.soundType]
        newItemName: function() { return ProjectData[pane.vacantName](pane.prefix, 3) }
        pickFile: soundPage.pickFile
        nameFromFile: function(base) { return ProjectData[pane.vacantName](base, -1) }
        takeFile: function(id, path) { return ProjectData.updateSound(pane.soundType, id, path) }
        addSequence: "add" + soundPage.kindName
    }
    MaterialSound {
        id: soundPage
        objectName: "material" + kindName
        anchors.left: soundList.right
        anchors.right: parent.right
        height: parent.height
        soundType: pane.soundType
        itemId: soundList.itemId
    }
}
