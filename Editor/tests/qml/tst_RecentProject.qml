import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0
import "../../qml/ProjectSelect"

// The recent projects page, as the start screen shows it, over a list of its own.
Item {
    id: area
    width: 600
    height: 400

    property var projects: []

    // What the page asks the start screen for.
    Item {
        id: projectSelect
        function getProjectList() { return area.projects.slice() }
    }

    Component {
        id: pageComponent
        RecentProject { anchors.fill: parent }
    }

    TestCase {
        id: testCase
        name: "RecentProject"
        when: windowShown

        function entry(title, path, datetime, gameIcon) {
            return { "title": title, "projectPath": path, "gameIcon": gameIcon ? gameIcon : "", "datetime": datetime }
        }

        function pictures(item, type) {
            var found = []
            if (String(item).indexOf(type + "_QML") === 0 || String(item).indexOf(type + "(") === 0)
                found.push(item)
            for (var i = 0; i < item.children.length; i++)
                found = found.concat(pictures(item.children[i], type))
            return found
        }

        function shownTitles(list) {
            var titles = []
            for (var i = 0; i < list.count; i++)
                titles.push(list.model.get(i).title)
            return titles
        }

        function test_newestFirstAndTheSearchKeepsTheCase() {
            area.projects = [entry("Old Road", "/p/OldRoad", "2026/01/01 10:00:00"),
                        entry("Castle", "/p/Castle", "2026/03/01 10:00:00"),
                        entry("", "/p/ROADWORKS", "2026/02/01 10:00:00")]
            var page = createTemporaryObject(pageComponent, area)
            var list = findChild(page, "projectListView")
            tryCompare(list, "count", 3)
            compare(shownTitles(list), ["Castle", "", "Old Road"])
            tryVerify(function() { return list.itemAtIndex(1) !== null })
            compare(list.itemAtIndex(1).title, "Untitled")

            var field = findChild(page, "recentProjectSearchField")
            field.text = "Road"
            compare(shownTitles(list), ["Old Road"], "by title, as typed")
            field.text = "ROAD"
            compare(shownTitles(list), [""], "by folder, as typed")
            field.text = "road"
            compare(list.count, 0, "another case finds nothing")
            field.text = ""
            compare(list.count, 3)
        }

        // An entry's moving icon plays; an entry without an icon shows "Unspecified".
    function test_theIconShowsWhereTheEntryHasOne() {
        var gif = SystemService.getLocalFileFromUrl(Qt.resolvedUrl("data/walk.gif"))
        area.projects = [entry("Plain", "/p/Plain", "2026/01/01 10:00:00"),
                         entry("Moving", "/p/Moving", "2026/02/01 10:00:00", gif)]
        var page = createTemporaryObject(pageComponent, area)
        var list = findChild(page, "projectListView")
        tryCompare(list, "count", 2)
        tryVerify(function() { return list.itemAtIndex(0) !== null && list.itemAtIndex(1) !== null })
        var moving = pictures(list.itemAtIndex(0), "QQuickAnimatedImage")[0]
        tryCompare(moving, "status", Image.Ready)
        verify(moving.visible && moving.playing)
        var plain = pictures(list.itemAtIndex(1), "QQuickAnimatedImage")[0]
        verify(!plain.visible && !plain.playing)
        compare(String(plain.source), "")
    }

    function test_theScrollBarShowsOnlyWhenTheListOverflowsAndScrollsIt() {
            area.projects = [entry("One", "/p/One", "2026/01/01 10:00:00")]
            var page = createTemporaryObject(pageComponent, area)
            var list = findChild(page, "projectListView")
            var bar = findChild(page, "recentProjectScrollBar")
            tryCompare(list, "count", 1)
            verify(!bar.visible, "a scroll bar over a list that fits")

            var many = []
            for (var i = 0; i < 20; i++)
                many.push(entry("Game " + i, "/p/Game" + i, "2026/01/" + (10 + i) + " 10:00:00"))
            area.projects = many
            page.refreshAll()
            tryCompare(list, "count", 20)
            tryVerify(function() { return bar.visible })
            compare(list.contentY, list.originY)

            mousePress(bar, bar.width / 2, bar.height - bar.width / 2)
            mouseRelease(bar, bar.width / 2, bar.height - bar.width / 2)
            compare(list.contentY - list.originY, bar.step, "the down arrow")

            var handle = findChild(bar, "scrollBarHandle")
            mousePress(handle, handle.width / 2, handle.height / 2)
            mouseMove(handle, handle.width / 2, bar.height)
            mouseRelease(handle, handle.width / 2, bar.height)
            compare(list.contentY - list.originY, list.contentHeight - list.height, "the handle dragged to the end")
        }
    }
}
