import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../../QtControls" as C
import "../../Js/Tutorial.js" as Tutorial

// What plays on one side of a move: the screen effect, its duration, the music and a sound.
// The view holds the values (value, write) and the trees of music and sounds. The texts are the
// link panel's, whichever view shows them.
Column {
    id: effects
    property var view
    property string prefix
    property var effectNameList: []
    // Tutorial names of the music and timing buttons, in their order.
    property var tutorialNames: ["Continue", "Stop", "Play", "BeforeMoveEffect", "AfterMoveEffect"]
    // Whether the effect and its duration can be chosen.
    property bool effectEnabled: true
    spacing: 6

    function key(member) { return prefix + member }

    Row {
        spacing: 4
        enabled: effects.effectEnabled
        C.Label { text: qsTranslate("TransitionFlowLinkSetting", "Screen effect:"); anchors.verticalCenter: parent.verticalCenter }
        C.ComboBox {
            objectName: effects.key("Effect")
            width: 160
            model: effects.effectNameList
            currentIndex: effects.view.value(effects.key("Effect")) || 0
            onActivated: effects.view.write(effects.key("Effect"), index)
        }
    }
    Row {
        spacing: 4
        enabled: effects.effectEnabled
        C.Label { text: qsTranslate("TransitionFlowLinkSetting", "* Duration"); anchors.verticalCenter: parent.verticalCenter }
        SecondsSpinBox { view: effects.view; name: effects.key("Duration300") }
    }
    Row {
        spacing: 8
        C.Label { text: qsTranslate("TransitionFlowLinkSetting", "BGM:"); anchors.verticalCenter: parent.verticalCenter }
        Q.ExclusiveGroup { id: bgm }
        Repeater {
            model: [qsTranslate("TransitionFlowLinkSetting", "Continue"), qsTranslate("TransitionFlowLinkSetting", "Stop"),
                    qsTranslate("TransitionFlowLinkSetting", "Play")]
            SettingChoice {
                view: effects.view
                name: effects.key("BgmChangeType")
                choice: index
                text: modelData
                exclusiveGroup: bgm
                onClicked: Tutorial.report("onButtonClicked", effects.tutorialNames[index])
            }
        }
        SettingFlag {
            view: effects.view
            name: effects.key("BgmFadeout")
            text: qsTranslate("TransitionFlowLinkSetting", "Fade out")
            enabled: effects.view.value(effects.key("BgmChangeType")) === 1
        }
        SettingPicker {
            view: effects.view
            name: effects.key("BgmId")
            itemTreeJson: effects.view.bgmTreeJson
            enabled: buttonEnabled && effects.view.value(effects.key("BgmChangeType")) === 2
        }
        SettingFlag {
            view: effects.view
            name: effects.key("BgmLoop")
            text: qsTranslate("TransitionFlowLinkSetting", "Loop")
            enabled: effects.view.value(effects.key("BgmChangeType")) === 2 && effects.view.value(effects.key("BgmId")) >= 0
        }
    }
    Row {
        spacing: 8
        C.Label { text: qsTranslate("TransitionFlowLinkSetting", "Bgm change timing:"); anchors.verticalCenter: parent.verticalCenter }
        Q.ExclusiveGroup { id: timing }
        Repeater {
            model: [qsTranslate("TransitionFlowLinkSetting", "Before move effect"),
                    qsTranslate("TransitionFlowLinkSetting", "After move effect")]
            SettingChoice {
                view: effects.view
                name: effects.key("BgmChangeTiming")
                choice: index
                text: modelData
                exclusiveGroup: timing
                onClicked: Tutorial.report("onButtonClicked", effects.tutorialNames[3 + index])
            }
        }
    }
    Row {
        spacing: 8
        SettingFlag { view: effects.view; id: playSe; name: effects.key("PlaySe"); text: qsTranslate("TransitionFlowLinkSetting", "Play SE") }
        SettingPicker {
            view: effects.view
            name: effects.key("SeId")
            itemTreeJson: effects.view.seTreeJson
            enabled: buttonEnabled && playSe.checked
        }
    }
}
