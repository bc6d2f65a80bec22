import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../QtControls" as C
import QtQuick.Layouts 1.15
import Brask.qel 1.0
import "../Dialog"
import "../Singletons"

// The project's general settings: game type, tile and screen size, window options, screen
// effects, loading scene, magnification, number of players and the game icon. The dialog's OK
// writes what changed; a new tile size is asked about first when tilesets or scenes use it.
Item {
    id: page
    objectName: "generalSettingsPage"

    readonly property var plainKeys: ["gameType", "tileWidth", "tileHeight", "screenWidth", "screenHeight",
                                      "screenSettings", "displayMenuBar", "displayMousePointer", "loadingSceneId",
                                      "magnifyWindow", "windowMagnification", "playerCount"]
    readonly property var effectNames: [qsTr("Analog TV"), qsTr("Defocus"), qsTr("Retro game machine")]
    property var values: ({})
    property var effectFlags: [false, false, false]
    property var effectValues: [0, 0, 0]
    property var scenes: []
    property string gameIcon: ""
    // A picture picked for the icon, written on OK; empty for none.
    property string pickedIcon: ""

    function read(key) {
        switch (key) {
        case "displayMenuBar": return ProjectData.displayMenuBar ? true : false
        case "displayMousePointer": return ProjectData.displayMousePointer ? true : false
        case "loadingSceneId": return ProjectData.getLoadingSceneId()
        case "magnifyWindow": return ProjectData.getMagnifyWindow()
        case "windowMagnification": return ProjectData.getWindowMagnification()
        case "playerCount": return ProjectData.getPlayerCount()
        default: return ProjectData[key]
        }
    }

    function load() {
        var read = {}
        plainKeys.forEach(function(key) { read[key] = page.read(key) })
        values = read
        effectFlags = [0, 1, 2].map(function(i) { return ProjectData.getScreenEffectFlag(i) })
        effectValues = [0, 1, 2].map(function(i) { return ProjectData.getScreenEffectValue(i) })
        scenes = [[qsTr("(none)"), -1]].concat(ProjectData.getSceneIdList().filter(function(id) {
            return ProjectData.getSceneDataValue(id, "folder") !== true
        }).map(function(id) { return [String(ProjectData.getSceneDataValue(id, "name")), id] }))
        gameIcon = ProjectData.gameIcon
        pickedIcon = ""
    }

    function setValue(key, value) {
        if (values[key] === value)
            return
        var changed = Object.assign({}, values)
        changed[key] = value
        values = changed
    }

    function setEffect(index, flag, value) {
        var flags = effectFlags.slice()
        var amounts = effectValues.slice()
        flags[index] = flag
        amounts[index] = value
        effectFlags = flags
        effectValues = amounts
    }

    readonly property bool tileSizeChanged: values.tileWidth !== ProjectData.tileWidth
                                            || values.tileHeight !== ProjectData.tileHeight

    // Asks before a tile size change that tilesets or scenes feel; proceed(true) goes on.
    function confirmApply(proceed) {
        if (!tileSizeChanged || !ProjectData.isTileSizeRefer() || typeof applicationWindow === "undefined"
                || applicationWindow === null) {
            proceed(true)
            return
        }
        applicationWindow.confirm(qsTr("Tile size"),
                                  qsTr("Tilesets and scenes use the tile size.\nChange it anyway?"),
                                  function(answer) { proceed(answer === 1) }, page)
    }

    // Called inside the dialog's transaction; unchanged settings write nothing.
    function apply() {
        ProjectData.gameType = values.gameType
        ProjectData.tileWidth = values.tileWidth
        ProjectData.tileHeight = values.tileHeight
        ProjectData.setScreenWidthHeight(values.screenWidth, values.screenHeight)
        ProjectData.screenSettings = values.screenSettings
        ProjectData.displayMenuBar = values.displayMenuBar
        ProjectData.displayMousePointer = values.displayMousePointer
        for (var i = 0; i < 3; i++)
            ProjectData.setScreenEffectFlag(i, effectFlags[i])
        ProjectData.screenEffectAnalogTv = effectValues[0]
        ProjectData.screenEffectDefocus = effectValues[1]
        ProjectData.screenEffectRetroGameMachine = effectValues[2]
        ProjectData.setLoadingSceneId(values.loadingSceneId)
        ProjectData.setMagnifyWindow(values.magnifyWindow)
        ProjectData.setWindowMagnification(values.windowMagnification)
        ProjectData.setPlayerCount(values.playerCount)
        if (pickedIcon !== "") {
            // A picture that could not be taken in is not named as the icon's source either.
            var taken = SystemService.fileExists(pickedIcon) ? ProjectData.updateGameIcon(pickedIcon) : true
            if (taken === true)
                ProjectData.setGameIconSrcFilename(pickedIcon)
            else if (typeof applicationWindow !== "undefined" && applicationWindow !== null)
                applicationWindow.alert(taken, null, page)
        }
    }

    FileSelectDialog { id: iconFiles }

    Q.ScrollView {
        anchors.fill: parent
        anchors.margins: Theme.margin
        GridLayout {
            columns: 2
            columnSpacing: 12

            Q.Label { text: qsTr("Game type:") }
            C.ComboBox {
                objectName: "gameTypeInput"
                Layout.preferredWidth: 200
                model: [ProjectData.getGameTypeName(0), ProjectData.getGameTypeName(1)]
                currentIndex: page.values.gameType || 0
                onActivated: page.setValue("gameType", index)
            }
            Q.Label { text: qsTr("Tile size:") }
            RowLayout {
                C.SpinBox {
                    objectName: "tileWidthInput"
                    width: 100
                    minimumValue: 1
                    maximumValue: 1024
                    value: page.values.tileWidth || 16
                    onEditingFinished: page.setValue("tileWidth", value)
                }
                Q.Label { text: "×" }
                C.SpinBox {
                    objectName: "tileHeightInput"
                    width: 100
                    minimumValue: 1
                    maximumValue: 1024
                    value: page.values.tileHeight || 16
                    onEditingFinished: page.setValue("tileHeight", value)
                }
            }
            Q.Label { text: qsTr("Screen size:") }
            RowLayout {
                C.SpinBox {
                    objectName: "screenWidthInput"
                    width: 100
                    minimumValue: 16
                    maximumValue: 8192
                    value: page.values.screenWidth || 640
                    onEditingFinished: page.setValue("screenWidth", value)
                }
                Q.Label { text: "×" }
                C.SpinBox {
                    objectName: "screenHeightInput"
                    width: 100
                    minimumValue: 16
                    maximumValue: 8192
                    value: page.values.screenHeight || 480
                    onEditingFinished: page.setValue("screenHeight", value)
                }
            }
            Q.Label { text: qsTr("Screen:") }
            // A click sets a box or button itself; each follows the page's values again, so that
            // the dialog opened again shows what the project holds.
            RowLayout {
                Q.ExclusiveGroup { id: screenMode }
                C.RadioButton {
                    objectName: "windowModeInput"
                    text: qsTr("Window")
                    exclusiveGroup: screenMode
                    readonly property bool shown: page.values.screenSettings === ProjectData.ScreenSettingsWindow
                    checked: shown
                    onClicked: {
                        page.setValue("screenSettings", ProjectData.ScreenSettingsWindow)
                        checked = Qt.binding(function() { return shown })
                    }
                }
                C.RadioButton {
                    objectName: "fullScreenModeInput"
                    text: qsTr("Full screen")
                    exclusiveGroup: screenMode
                    readonly property bool shown: page.values.screenSettings === ProjectData.ScreenSettingsFullScreen
                    checked: shown
                    onClicked: {
                        page.setValue("screenSettings", ProjectData.ScreenSettingsFullScreen)
                        checked = Qt.binding(function() { return shown })
                    }
                }
            }
            Q.Label { text: qsTr("Window:") }
            ColumnLayout {
                C.CheckBox {
                    objectName: "displayMenuBarInput"
                    text: qsTr("Show the menu bar")
                    readonly property bool shown: page.values.displayMenuBar === true
                    checked: shown
                    onClicked: {
                        page.setValue("displayMenuBar", checked)
                        checked = Qt.binding(function() { return shown })
                    }
                }
                C.CheckBox {
                    objectName: "displayMousePointerInput"
                    text: qsTr("Show the mouse pointer")
                    readonly property bool shown: page.values.displayMousePointer === true
                    checked: shown
                    onClicked: {
                        page.setValue("displayMousePointer", checked)
                        checked = Qt.binding(function() { return shown })
                    }
                }
                RowLayout {
                    C.CheckBox {
                        objectName: "magnifyWindowInput"
                        text: qsTr("Magnify the window:")
                        readonly property bool shown: page.values.magnifyWindow === true
                        checked: shown
                        onClicked: {
                            page.setValue("magnifyWindow", checked)
                            checked = Qt.binding(function() { return shown })
                        }
                    }
                    C.SpinBox {
                        objectName: "windowMagnificationInput"
                        enabled: page.values.magnifyWindow === true
                        minimumValue: 1
                        maximumValue: 8
                        value: page.values.windowMagnification || 1
                        onEditingFinished: page.setValue("windowMagnification", value)
                    }
                }
            }
            Q.Label { text: qsTr("Screen effects:"); Layout.alignment: Qt.AlignTop }
            ColumnLayout {
                Repeater {
                    model: 3
                    delegate: RowLayout {
                        C.CheckBox {
                            objectName: "screenEffectFlagInput" + index
                            Layout.preferredWidth: 180
                            text: page.effectNames[index]
                            readonly property bool shown: page.effectFlags[index] === true
                            checked: shown
                            onClicked: {
                                page.setEffect(index, checked, page.effectValues[index])
                                checked = Qt.binding(function() { return shown })
                            }
                        }
                        Q.Slider {
                            objectName: "screenEffectValueInput" + index
                            Layout.preferredWidth: 160
                            enabled: page.effectFlags[index] === true
                            minimumValue: 0
                            maximumValue: 1
                            stepSize: 0.01
                            value: page.effectValues[index]
                            onPressedChanged: if (!pressed) page.setEffect(index, page.effectFlags[index], value)
                        }
                    }
                }
            }
            Q.Label { text: qsTr("Loading scene:") }
            C.ComboBox {
                objectName: "loadingSceneInput"
                Layout.preferredWidth: 200
                model: page.scenes.map(function(scene) { return scene[0] })
                currentIndex: Math.max(0, page.scenes.findIndex(function(scene) { return scene[1] === page.values.loadingSceneId }))
                onActivated: page.setValue("loadingSceneId", page.scenes[index][1])
            }
            Q.Label { text: qsTr("Number of players:") }
            C.ComboBox {
                objectName: "playerCountInput"
                model: ["1", "2", "3", "4"]
                currentIndex: Math.max(0, (page.values.playerCount || 1) - 1)
                onActivated: page.setValue("playerCount", index + 1)
            }
            Q.Label { text: qsTr("Game icon:"); Layout.alignment: Qt.AlignTop }
            RowLayout {
                Rectangle {
                    width: 66
                    height: 66
                    border.color: "gray"
                    color: "transparent"
                    Image {
                        objectName: "gameIconImage"
                        anchors.centerIn: parent
                        width: 64
                        height: 64
                        fillMode: Image.PreserveAspectFit
                        cache: false
                        property string shown: page.pickedIcon !== "" ? page.pickedIcon : page.gameIcon
                        source: shown !== "" ? SystemService.getUrlFromLocalFile(shown) : ""
                    }
                }
                C.Button {
                    objectName: "gameIconButton"
                    text: qsTr("Select...")
                    onClicked: iconFiles.selectGameIcon(ProjectData.getGameIconSrcFilename(),
                                                        function(path) { page.pickedIcon = path })
                }
            }
        }
    }
}
