import QtQuick 2.15
import QtTest 1.2

// Every control and dialog of the library builds without errors.
TestCase {
    id: testCase
    name: "Components"
    when: windowShown

    function test_builds_data() {
        var files = [
            "QtControls/Button", "QtControls/CheckBox", "QtControls/ComboBox", "QtControls/FileDialog",
            "QtControls/GroupBox", "QtControls/Label", "QtControls/ListView", "QtControls/Menu",
            "QtControls/MessageDialog", "QtControls/MouseArea", "QtControls/RadioButton", "QtControls/Row",
            "QtControls/ScrollView", "QtControls/Slider", "QtControls/SpinBox", "QtControls/SplitView",
            "QtControls/TabView", "QtControls/Text", "QtControls/TextEdit", "QtControls/TextInput",
            "QtControls/Window",
            "Controls/IconButton", "Controls/BgTransIconButton", "Controls/MiniIconButton",
            "Controls/TextClearButton", "Controls/BorderLine", "Controls/GradationRectangle",
            "Controls/OpenCloseHeader", "Controls/RectangleLabel", "Controls/RectangleText",
            "Controls/RectangleTextInput", "Controls/RectangleTextEdit", "Controls/RectangleTextEditScrollView",
            "Controls/DirectionInput", "Controls/EightDirectionSelection", "Controls/TransparentChecker",
            "Controls/DisableInput", "Controls/NameComboBox", "Controls/NameIdComboBox", "Controls/ResizeLimitter",
            "Controls/ValueInput", "Controls/ValueInputSpinBox", "Controls/SliderValueInputSpinBox",
            "Controls/ColorSlider", "Controls/ColorSliderValueInputSpinBox", "Controls/CheckBoxValueInput0",
            "Controls/CheckBoxValueInput", "Controls/CheckBoxValueInputRow",
            "Controls/ZoomSpinBox", "Controls/ZoomSlider", "Controls/MiniZoomSlider",
            "Controls/ZoomAnchorScrollView", "Controls/ControlZoomMouseArea", "Controls/MouseMiddleFlickMouseArea",
            "Controls/DraggableListView", "Controls/PopupMenuButton",
            "Controls/ProgressBarDialog", "Controls/ProcessingDialog", "Controls/ColorPickerDialog",
            "Dialog/AlertDialog", "Dialog/ConfirmDialog", "Dialog/NameChangeDialog", "Dialog/SaveChangeDialog",
            "Dialog/PathSelectDialog", "Dialog/ProjectSelectDialog", "Dialog/FileSelectDialog", "Dialog/ColorDialog",
            "Settings/OptionDialog", "Settings/ProjectSettingsDialog"
        ]
        return files.map(function(file) { return { tag: file, file: file } })
    }

    function test_builds(data) {
        var component = Qt.createComponent("../../qml/" + data.file + ".qml")
        compare(component.status, Component.Ready, component.errorString())
        var object = component.createObject(testCase)
        verify(object !== null, data.file)
        object.destroy()
    }

    // The system picker answers "#aarrggbb" once its opacity is lowered; the colour is read
    // from the last six digits and the dialog's own opacity is kept.
    function test_colorDialogTakesThePickersColor_data() {
        return [
            { tag: "opaque", color: Qt.rgba(1, 0x80 / 255, 0, 1), r: 255, g: 128, b: 0 },
            { tag: "half transparent", color: Qt.rgba(0x12 / 255, 0x34 / 255, 0x56 / 255, 0.5), r: 0x12, g: 0x34, b: 0x56 },
            { tag: "text with opacity", color: "#80ff0010", r: 255, g: 0, b: 16 }
        ]
    }

    function test_colorDialogTakesThePickersColor(data) {
        var dialog = Qt.createComponent("../../qml/Dialog/ColorDialog.qml").createObject(testCase, { a: 200 })
        dialog.takeColor(data.color)
        compare([dialog.r, dialog.g, dialog.b, dialog.a], [data.r, data.g, data.b, 200])
        dialog.destroy()
    }
}
