import QtQuick 2.15
import QtTest 1.2
import "../../qml/Controls"
import "../../qml/QtControls" as C
import QtQuick.Controls 1.4 as Q
import "../../qml/Singletons"

// Mouse events reach items only below a plain root item.
Item {
    id: area
    width: 600
    height: 400

    TestCase {
        id: testCase
        name: "Controls"
        when: windowShown

        Component { id: directionsComponent; EightDirectionSelection {} }
        Component { id: dialComponent; DirectionInput {} }
        Component { id: checkerComponent; TransparentChecker {} }
        Component { id: disableInputComponent; Item { width: 100; height: 100; property alias mask: mask; DisableInput { id: mask } } }
        Component { id: popupComponent; PopupMenuButton {} }
        Component { id: nameIdComponent; NameIdComboBox {} }
        Component { id: zoomComponent; ZoomSpinBox {} }
        Component { id: buttonComponent; C.Button {} }
        Component { id: miniButtonComponent; MiniIconButton { checkable: true; checked: true } }
        Component {
            id: listComponent
            C.ListView {
                width: 100
                height: 60
                clip: true
                model: 20
                delegate: Text { width: 100; height: 20; text: index }
            }
        }
        Component { id: comboComponent; C.ComboBox { x: 10; y: 10; width: 120; model: ["one", "two"] } }
        // A style looks up the control it styles.
        Component { id: dropDownStyleComponent; Item { property Item __control: null; property alias style: style; C.DropDownListStyle { id: style } } }
        // One entry of a drop-down list, as the list shows it.
        Component {
            id: dropDownItemComponent
            Loader {
                width: 120
                property QtObject styleData: QtObject {
                    property int index: 0
                    property int type: Q.MenuItemType.Item
                    property bool selected: false
                    property bool pressed: false
                    property string text: "Walk"
                    property bool underlineMnemonic: false
                    property string shortcut: ""
                    property bool enabled: true
                    property bool checkable: false
                    property bool checked: false
                    property bool exclusive: false
                }
            }
        }
        Component {
            id: sliderComponent
            MouseArea {
                width: 300
                height: 40
                property alias slider: slider
                property int wheels: 0
                onWheel: wheels++
                C.Slider { id: slider; width: 200; maximumValue: 100; value: 50 }
                property alias elsewhere: elsewhere
                Item { id: elsewhere; y: 30; width: 10; height: 10 }
            }
        }
        Component {
            id: nestedMenuComponent
            C.Menu {
                property alias sub: subMenu
                C.Menu { id: subMenu; title: "Display locale"; Q.MenuItem { text: "English(US)" } }
            }
        }
        Component {
            id: middleFlickComponent
            Item {
                id: view
                width: 200
                height: 200
                property alias viewport: viewportItem
                property alias flickableItem: flickable
                property alias middleArea: middle
                Flickable { id: flickable; anchors.fill: parent; contentWidth: 1000; contentHeight: 1000; interactive: false }
                Item { id: viewportItem; anchors.fill: parent }
                MouseMiddleFlickMouseArea { id: middle; scrollView: view }
            }
        }

        function cell(selection, direction) {
            for (var i = 0; i < selection.children.length; i++) {
                if (selection.children[i].direction === direction)
                    return selection.children[i]
            }
            return null
        }

        function labelOf(item) {
            if (item instanceof Text)
                return item
            for (var i = 0; i < item.children.length; i++) {
                var found = labelOf(item.children[i])
                if (found)
                    return found
            }
            return null
        }

        // The text fills a width the button was given and keeps its own width otherwise.
        function test_buttonLabelWidth_data() {
            return [
                { tag: "own width", properties: { text: "Open the project" }, given: false },
                { tag: "given width", properties: { text: "Open", width: 300 }, given: true },
                { tag: "too narrow", properties: { text: "Open the project", width: 40 }, given: true },
                { tag: "no text", properties: { text: "", width: 120 }, given: true },
            ]
        }

        function test_buttonLabelWidth(data) {
            var button = createTemporaryObject(buttonComponent, area, data.properties)
            var label = labelOf(button)
            verify(label)
            var expected = data.properties.text === "" ? 0 : data.given ? data.properties.width : label.implicitWidth + 4
            tryCompare(label, "width", expected)
            if (!data.given)
                verify(button.width >= expected, "the button holds its text")
        }

        function test_middleClickAfterAFlickStaysPut() {
            var view = createTemporaryObject(middleFlickComponent, area)
            var flick = view.flickableItem
            mousePress(view.middleArea, 100, 100, Qt.MiddleButton)
            mouseMove(view.middleArea, 80, 70, -1, Qt.MiddleButton)
            mouseRelease(view.middleArea, 80, 70, Qt.MiddleButton)
            // The release carries the flick on by its last movement.
            tryCompare(flick, "contentX", 40)
            tryCompare(flick, "contentY", 60)
            mousePress(view.middleArea, 100, 100, Qt.MiddleButton)
            mouseRelease(view.middleArea, 100, 100, Qt.MiddleButton)
            compare(view.middleArea.goalX, 40, "a plain click replayed the flick")
            compare(view.middleArea.goalY, 60)
            compare(flick.contentX, 40)
        }

        // The wheel over an unfocused slider is the page's, so scrolling a page moves no slider.
        function test_sliderTakesTheWheelOnlyWithTheFocus() {
            var page = createTemporaryObject(sliderComponent, area)
            var slider = page.slider
            page.elsewhere.forceActiveFocus()
            mouseWheel(slider, 100, 10, 0, 120)
            compare(slider.value, 50, "the wheel moved an unfocused slider")
            compare(page.wheels, 1, "the wheel did not reach the page")
            mouseClick(slider, 100, 10)
            verify(slider.activeFocus, "a press gave the slider no focus")
            var pressed = slider.value
            mouseWheel(slider, 100, 10, 0, 120)
            verify(slider.value > pressed, "the wheel did not move the focused slider")
            compare(page.wheels, 1, "the focused slider let the wheel through")
        }

        function test_eightDirectionClickTogglesItsBit() {
            var selection = createTemporaryObject(directionsComponent, area, { "directionBit": 0x104 })
            // The cells in keypad order from the top left: 7 8 9 / 4 5 6 / 1 2 3.
            mouseClick(selection.children[1])
            compare(selection.directionBit, 0x004)
            mouseClick(selection.children[4])
            compare(selection.directionBit, 0x004, "the centre changed a bit")
        }

        // Walks the pointer around the dial clockwise, starting and ending at the top.
        function turn(dial, turns) {
            for (var step = 0; step <= 36 * turns; step++) {
                var a = step * 10 * Math.PI / 180
                dial.follow(dial.width / 2 + 20 * Math.sin(a), dial.height / 2 - 20 * Math.cos(a))
            }
        }

        function test_dialTurns_data() {
            return [
                { tag: "plain", cyclic: false, angle: 0, turns: 2 },
                { tag: "plain, half a turn", cyclic: false, angle: 180, turns: 0.5 },
                { tag: "cyclic", cyclic: true, angle: 720, turns: 2 }
            ]
        }

        function test_dialTurns(data) {
            var dial = createTemporaryObject(dialComponent, area, { "cyclic": data.cyclic })
            turn(dial, data.turns)
            verify(data.cyclic || (dial.angle >= 0 && dial.angle < 360), "plain angle out of range: " + dial.angle)
            // Plain angles wrap: 359.9999 is 0.
            var difference = data.cyclic ? dial.angle - data.angle : (dial.angle - data.angle + 540) % 360 - 180
            fuzzyCompare(difference, 0, 0.001)
        }

        function test_checkerColours() {
            var checker = createTemporaryObject(checkerComponent, area,
                { "transparentR": 128, "transparentG": 128, "transparentB": 128, "transparentC": 0.25 })
            fuzzyCompare(checker.lightChannel(255), 1, 1e-9)
            fuzzyCompare(checker.darkChannel(0), 0, 1e-9)
            fuzzyCompare(checker.lightChannel(102), 0.4 + 0.6 * 0.25, 1e-9)
            fuzzyCompare(checker.darkChannel(102), 0.4 - 0.4 * 0.25, 1e-9)
        }

        function test_disableInputNeedsAnEnableForEveryDisable() {
            var area = createTemporaryObject(disableInputComponent, area).mask
            var calls = []
            area.disableInput()
            area.disableInput()
            area.addInputEnabledCallback(function() { calls.push(1) })
            area.addInputEnabledCallback(function() { calls.push(2) })
            area.enableInput()
            verify(area.enabled, "one enable unblocked two disables")
            compare(calls, [])
            area.enableInput()
            verify(!area.enabled)
            compare(calls, [1, 2])
        }

        readonly property string tree: '{"id":-1,"name":"root","folder":true,"children":[' +
            '{"id":3,"name":"Disabled","folder":false,"enabled":false},' +
            '{"id":4,"name":"Folder","folder":true,"children":[{"id":5,"name":"Inner","folder":false}]},' +
            '{"id":6,"name":"Last \\"one\\"","folder":false}]}'

        // A quick click on a submenu's row opens it on the release, and the end of the row's
        // opening delay pops it up a second time: it stays open.
        function test_aClickedSubmenuStaysOpen() {
            var menu = createTemporaryObject(nestedMenuComponent, area)
            menu.__popup(Qt.rect(10, 10, 0, 0), -1)
            tryVerify(function() { return menu.__popupVisible && menu.sub.__visualItem !== null })
            var row = menu.sub.__visualItem
            menu.__currentIndex = row.__menuItemIndex
            row.__showSubMenu(true)
            tryVerify(function() { return menu.sub.__popupVisible }, 5000, "the release did not open the submenu")
            row.__showSubMenu(true)
            tryVerify(function() { return menu.sub.__popupVisible }, 5000, "the delayed second opening closed the submenu")
            menu.__dismissAndDestroy()
            tryVerify(function() { return !menu.__popupVisible && !menu.sub.__popupVisible })
        }

        // A tutorial step points into a menu from where the menu shows on the screen.
        function test_aMenuIsReportedWhereItShows() {
            var menu = createTemporaryObject(nestedMenuComponent, area, { "objectName": "probeMenu" })
            menu.__popup(Qt.rect(40, 30, 0, 0), -1)
            tryVerify(function() { return menu.__popupVisible && menu.__popupGeometry.width > 0 })
            var shown = menu.__popupGeometry
            verify(shown.x !== 0 || shown.y !== 0)
            var reported = function() { return testFiles.tutorialWindowPosition("probeMenu") }
            tryVerify(function() { return reported().x === shown.x && reported().y === shown.y }, 5000,
                      "reported at " + reported() + ", shown at " + shown)
            menu.__dismissAndDestroy()
            tryVerify(function() { return !menu.__popupVisible })
        }

        // Only a named menu is reported: its title changes with the language.
        function test_aMenuWithoutAnObjectNameReportsNothing() {
            var menu = createTemporaryObject(nestedMenuComponent, area, { "title": "Unnamed probe" })
            menu.__popup(Qt.rect(40, 30, 0, 0), -1)
            tryVerify(function() { return menu.__popupVisible && menu.__popupGeometry.width > 0 })
            menu.__dismissAndDestroy()
            tryVerify(function() { return !menu.__popupVisible })
            compare(testFiles.tutorialWindowPosition("Unnamed probe"), Qt.point(0, 0))
        }

        function test_popupChoosesTheFirstEnabledItem() {
            var button = createTemporaryObject(popupComponent, area)
            button.itemTreeJson = tree
            verify(button.buttonEnabled)
            button.setFirstItemId()
            compare(button.itemId, 5)
            compare(button.text, "Inner")
            compare(button.getName(6), "Last \"one\"")
            verify(button.exists(3))
            verify(!button.exists(4), "a folder counts as an item")
        }

        function test_popupWithoutItems_data() {
            return [
                { tag: "empty text", json: "" },
                { tag: "not json", json: "{" },
                { tag: "only disabled", json: '{"id":-1,"folder":true,"children":[{"id":1,"name":"a","enabled":false}]}' }
            ]
        }

        function test_popupWithoutItems(data) {
            var button = createTemporaryObject(popupComponent, area)
            button.itemTreeJson = data.json
            verify(!button.buttonEnabled)
            compare(button.text, "")
        }

        function test_popupFirstChoiceWaitsForAnEnabledItem() {
            var button = createTemporaryObject(popupComponent, area)
            button.itemTreeJson = ""
            button.setFirstItemId()
            compare(button.itemId, -1)
            button.itemTreeJson = tree
            compare(button.itemId, 5, "the pending first choice was not taken from the next tree")
            compare(button.text, "Inner")
            button.itemId = 6
            button.itemTreeJson = tree.replace("Inner", "Inner renamed")
            compare(button.itemId, 6, "a first choice already made was taken again")
        }

        function test_popupUnreadableTreeIsLoggedForTheMapsAndTheMenu() {
            var button = createTemporaryObject(popupComponent, area)
            button.itemTreeJson = tree
            var menu = button.popup
            testFiles.startLogCapture()
            button.itemTreeJson = "{"
            var log = testFiles.takeLog()
            compare(log.filter(function(line) { return line.indexOf("PopupMenuButton: 32: ") === 0 }).length, 1)
            compare(log.filter(function(line) { return line.indexOf("PopupMenuButton: 87: ") === 0 }).length, 1)
            compare(button.popup, menu, "the previous menu did not stay")
            verify(!button.buttonEnabled)
        }

        function test_popupSelectionFollowsRenameAndDeletion() {
            var button = createTemporaryObject(popupComponent, area)
            button.itemTreeJson = tree
            button.itemId = 6
            button.itemTreeJson = tree.replace("Last \\\"one\\\"", "Renamed")
            button.setFirstIfNotSelected()
            compare(button.itemId, 6)
            compare(button.text, "Renamed")
            button.itemTreeJson = tree.replace(',{"id":6,"name":"Last \\"one\\"","folder":false}', "")
            button.setFirstIfNotSelected()
            compare(button.itemId, 5)
        }

        function descendant(item, found) {
            if (found(item))
                return item
            for (var i = 0; i < item.children.length; i++) {
                var inner = descendant(item.children[i], found)
                if (inner)
                    return inner
            }
            return null
        }

        // A mini button has no pressed mark: its check mark stays while it is pressed.
        function test_aMiniButtonKeepsItsCheckMarkWhilePressed() {
            var button = createTemporaryObject(miniButtonComponent, area)
            var mark = descendant(button, function(item) { return item instanceof Image && String(item.source).indexOf("minibutton_checked.png") >= 0 })
            verify(mark, "no check mark")
            verify(mark.visible)
            mousePress(button, 15, 15)
            verify(button.pressed)
            verify(mark.visible, "the check mark went while pressed")
            mouseRelease(button, 15, 15)
        }

        // The shadow lies behind the box, one pixel lower, so that it shows below it.
        function test_comboBoxShadowShowsBelowTheBox() {
            var box = createTemporaryObject(comboComponent, area)
            var shadow = descendant(box, function(item) { return item instanceof Rectangle && Qt.colorEqual(item.color, "#10000000") })
            verify(shadow, "no shadow")
            var bottom = shadow.mapToItem(box, 0, shadow.height).y
            var top = shadow.mapToItem(box, 0, 0).y
            compare(top, 1)
            compare(bottom, shadow.parent.height + 1, "the shadow does not show below the box")
        }

        // Hovering an unfocused box changes nothing on it.
        function test_comboBoxHoversOnlyWithTheFocus() {
            var box = createTemporaryObject(comboComponent, area)
            var overlay = descendant(box, function(item) { return item instanceof Rectangle && Qt.colorEqual(item.color, "white") })
            verify(overlay, "no overlay")
            mouseMove(area, 0, 0)
            mouseMove(box, 20, 10)
            box.forceActiveFocus()
            tryCompare(overlay, "opacity", 0.1)
            area.forceActiveFocus()
            verify(box.hovered, "the pointer left the box")
            tryCompare(overlay, "opacity", 0, 5000, "the hover shows on an unfocused box")
        }

        function test_dropDownListLook() {
            var style = createTemporaryObject(dropDownStyleComponent, area).style
            var frame = createTemporaryObject(style.frame, area)
            verify(Qt.colorEqual(frame.color, "white"))
            compare(frame.border.width, 2)
            compare(frame.radius, 5)
            var entry = createTemporaryObject(dropDownItemComponent, area, { "sourceComponent": style.menuItemPanel })
            var label = descendant(entry.item, function(item) { return item instanceof Text })
            verify(label, "no label")
            compare(label.font.capitalization, Font.SmallCaps)
            var free = label.width - label.contentWidth
            var inset = label.horizontalAlignment === Text.AlignHCenter ? free / 2 : label.horizontalAlignment === Text.AlignRight ? free : 0
            var centre = label.mapToItem(entry, inset + label.contentWidth / 2, 0).x
            verify(Math.abs(centre - entry.width / 2) <= 1, "the text is not centred: " + centre)
            var back = descendant(entry.item, function(item) { return item instanceof Rectangle && item.visible })
            verify(back, "an entry has no background")
            verify(Qt.colorEqual(back.color, Theme.normalBack1), "an entry is not on normalBack1")
            entry.styleData.selected = true
            verify(Qt.colorEqual(back.color, Theme.selectedBack), "the selected entry is not on selectedBack")
        }

        // A press never scrolls the list; the keys move it.
        function test_listsMoveByTheKeys() {
            var list = createTemporaryObject(listComponent, area)
            verify(!list.interactive)
            list.forceActiveFocus()
            list.currentIndex = 0
            keyClick(Qt.Key_Down)
            compare(list.currentIndex, 1, "Down did not move the list")
            for (var i = 0; i < 5; i++)
                keyClick(Qt.Key_Down)
            compare(list.currentIndex, 6)
            tryVerify(function() { return list.contentY >= 6 * 20 + 20 - list.height }, 5000, "the list did not follow the keys")
            keyClick(Qt.Key_Up)
            compare(list.currentIndex, 5)
        }

        function test_nameIdComboBox() {
            var box = createTemporaryObject(nameIdComponent, area,
                                            { "nameList": ["a", "b", "c"], "idList": [10, 20, 30] })
            box.itemId = 20
            compare(box.currentIndex, 1)
            box.itemId = 99
            compare(box.currentIndex, -1)
            box.idList = []
            verify(!box.enabled)
        }

        function test_zoomStepsStopAtTheEnds() {
            var zoom = createTemporaryObject(zoomComponent, area)
            for (var i = 0; i < 10; i++)
                zoom.zoomIn()
            tryCompare(zoom, "scaling", 8, 2000)
            for (var j = 0; j < 10; j++)
                zoom.zoomOut()
            tryCompare(zoom, "scaling", 0.25, 2000)
            zoom.zoomIn()
            tryCompare(zoom, "scaling", 0.5, 2000)
        }
    }
}
