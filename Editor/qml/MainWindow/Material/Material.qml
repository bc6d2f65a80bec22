import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Layouts 1.15
import Brask.qel 1.0
import "../../Controls"
import "../../Singletons"
import "../../Js/JsTool.js" as JsTool

// The material page: the kinds of material in a column, and for the chosen kind its list and
// the page of the chosen item. Jump links choose the kind by their sub-region and select the
// item they name.
Item {
    id: page
    readonly property int region: Gui.RegionMaterial
    property var focusOption: ({ "id": -1 })
    property var linkInfo: JsTool.gLinkInfo
    // The kind shown, numbered as the sub-regions.
    property alias subRegion: kindList.currentIndex

    readonly property var kinds: [
        { "name": qsTr("Image"), "idKey": "imageId" }, { "name": qsTr("Font"), "idKey": "fontId" },
        { "name": qsTr("Text"), "idKey": "textId" }, { "name": qsTr("Movie"), "idKey": "movieId" },
        { "name": qsTr("BGM"), "idKey": "bgmId" }, { "name": qsTr("SE"), "idKey": "seId" },
        { "name": qsTr("Voice"), "idKey": "voiceId" }, { "name": qsTr("Variable"), "idKey": "variableId" },
        { "name": qsTr("Switch"), "idKey": "switchId" }, { "name": qsTr("Animation only"), "idKey": "animOnlyId" }
    ]
    readonly property var lists: [imageList, fontList, textList, movieList, bgmPane.list, sePane.list, voicePane.list,
                                  variablePage.variableList, switchPage.switchList, animOnlyList]

    function unload() {
    }

    function updateSettings() {
    }

    // A link names a kind and maybe one of its items.
    function focusTab(option) {
        if (!option || option.subRegion === undefined || option.subRegion < 0 || option.subRegion >= kinds.length)
            return
        subRegion = option.subRegion
        var list = lists[option.subRegion]
        if (option.subRegion === Gui.SubRegionVariable && option.objectId !== undefined)
            variablePage.ownerId = option.objectId
        if (option.subRegion === Gui.SubRegionSwitch && option.objectId !== undefined)
            switchPage.ownerId = option.objectId
        if (option.refresh)
            list.refreshPartial()
        var id = option[kinds[option.subRegion].idKey]
        if (id !== undefined && id >= 0)
            list.setSelectedIdList([id])
    }

    onLinkInfoChanged: focusTab(linkInfo)
    onVisibleChanged: if (visible) focusTab(linkInfo)

    ListView {
        id: kindList
        objectName: "materialKindList"
        width: 120
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        model: page.kinds
        currentIndex: Gui.SubRegionImage
        onCurrentIndexChanged: {
            if (typeof applicationWindow !== "undefined" && applicationWindow && applicationWindow.setLastSubRegion)
                applicationWindow.setLastSubRegion(currentIndex)
        }
        delegate: Rectangle {
            width: kindList.width
            height: 24
            objectName: "materialKind_" + index
            color: ListView.isCurrentItem ? Theme.selectedBack : "transparent"
            Q.Label {
                anchors.verticalCenter: parent.verticalCenter
                x: 6
                text: modelData.name
                color: parent.ListView.isCurrentItem ? Theme.selectedText : Theme.normalText
            }
            MouseArea {
                anchors.fill: parent
                onClicked: kindList.currentIndex = index
            }
        }
    }

    StackLayout {
        anchors.left: kindList.right
        anchors.leftMargin: 4
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        currentIndex: kindList.currentIndex

        Item {
            FileResourceList {
                id: imageList
                objectName: "imageList"
                width: 240
                height: parent.height
                dataType: ProjectData.DataTypeImage
                title: qsTr("Image list")
                newItemName: function() { return ProjectData.getVacantImageName("image", 3) }
                pickFile: imagePage.pickFile
                nameFromFile: function(base) { return ProjectData.getVacantImageName(base, -1) }
                takeFile: function(id, path) { return ProjectData.changeImage(id, path) }
                addSequence: "addImage"
                onNameChanged: imagePage.refresh()
            }
            MaterialImage {
                id: imagePage
                objectName: "materialImage"
                anchors.left: imageList.right
                anchors.right: parent.right
                height: parent.height
                itemId: imageList.itemId
                onImageChosen: imageList.setSelectedIdList([id])
            }
        }
        Item {
            TreeListPane {
                id: fontList
                objectName: "fontList"
                width: 240
                height: parent.height
                dataType: ProjectData.DataTypeFont
                title: qsTr("Font list")
                newItemName: function() { return ProjectData.getVacantFontName("font", 3) }
                readonly property int itemId: selectedIdList.length === 1 && !treeListView.selectedIsFolder ? selectedIdList[0] : -1
            }
            MaterialFont {
                objectName: "materialFont"
                anchors.left: fontList.right
                anchors.right: parent.right
                height: parent.height
                itemId: fontList.itemId
            }
        }
        Item {
            TreeListPane {
                id: textList
                objectName: "textList"
                width: 240
                height: parent.height
                dataType: ProjectData.DataTypeText
                title: qsTr("Text list")
                newItemName: function() { return ProjectData.getVacantTextName("text", 3) }
                createHandler: function() { textPage.createText(textList.addItem) }
                readonly property int itemId: selectedIdList.length === 1 && !treeListView.selectedIsFolder ? selectedIdList[0] : -1
            }
            MaterialText {
                id: textPage
                objectName: "materialText"
                anchors.left: textList.right
                anchors.right: parent.right
                height: parent.height
                itemId: textList.itemId
            }
        }
        Item {
            FileResourceList {
                id: movieList
                objectName: "movieList"
                width: 240
                height: parent.height
                dataType: ProjectData.DataTypeMovie
                title: qsTr("Movie list")
                newItemName: function() { return ProjectData.getVacantMovieName("movie", 3) }
                pickFile: moviePage.pickFile
                nameFromFile: function(base) { return ProjectData.getVacantMovieName(base, -1) }
                takeFile: moviePage.takeFile
                addSequence: "addMovie"
            }
            MaterialMovie {
                id: moviePage
                objectName: "materialMovie"
                anchors.left: movieList.right
                anchors.right: parent.right
                height: parent.height
                itemId: movieList.itemId
            }
        }
        SoundMaterialPane { id: bgmPane; objectName: "bgmPane"; soundType: ProjectData.SoundBgm }
        SoundMaterialPane { id: sePane; objectName: "sePane"; soundType: ProjectData.SoundSe }
        SoundMaterialPane { id: voicePane; objectName: "voicePane"; soundType: ProjectData.SoundVoice }
        MaterialVariable {
            id: variablePage
            objectName: "materialVariable"
        }
        MaterialSwitch {
            id: switchPage
            objectName: "materialSwitch"
        }
        Item {
            AnimOnlyList {
                id: animOnlyList
                width: 240
                height: parent.height
            }
            MaterialAnimOnly {
                id: animOnlyPage
                objectName: "materialAnimOnly"
                anchors.left: animOnlyList.right
                anchors.right: parent.right
                height: parent.height
                animOnlyId: animOnlyList.itemId
            }
        }
    }
}
