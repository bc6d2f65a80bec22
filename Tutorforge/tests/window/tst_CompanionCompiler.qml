import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0

// The shipped window compiles the editor's CoffeeScript in the web view it holds. Requests that
// come before the page is ready wait in the queue; each is answered once, in arrival order, with
// its own key, as the editor reads the answer on the link.
TestCase {
    id: testCase
    name: "CompanionCompiler"
    when: windowShown

    property var window: null

    // key, the source field as the editor sends it, and the answer's result object.
    readonly property var requests: [
        { key: "11", source: JSON.stringify("square = (x) -> x * x"),
          result: { javascript: "var square;\n\nsquare = function(x) {\n  return x * x;\n};\n", error: "", line: -1 } },
        { key: "12", source: JSON.stringify("a = 1\nb = 2\nc = (\n"),
          result: { javascript: "", error: "Error at line 3: missing )", line: 3 } },
        { key: "13", source: "square = (x) ->",
          result: { javascript: "", error: "The source is not a JSON string.", line: -1 } },
    ]

    function initTestCase() {
        companionSetup.setMakingSupported(false)
        var component = Qt.createComponent("qrc:/qml/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null)
        companionSetup.setMakingSupported(true)
        verify(window !== null)
        verify(!window.making)
        companionSetup.setMainWindow(window)
    }

    function cleanupTestCase() {
        companionSetup.setMainWindow(null)
        window.destroy()
    }

    // The answers on the link so far: [key, result text].
    function answers() {
        var list = []
        for (var i = 0; i < editorPeer.received.length; i++) {
            var fields = editorPeer.received[i].split("|")
            if (fields[0] === "callbackCoffeeJs")
                list.push([fields[1], fields.slice(2).join("|")])
        }
        return list
    }

    function expectedAnswer(request) {
        return [request.key, JSON.stringify(request.result)]
    }

    function test_0_compiler_theShippedWindowHoldsTheCompilersWebView() {
        var loader = findChild(window.contentItem, "compilerLoader")
        verify(loader !== null)
        verify(loader.active)
        verify(loader.item !== null)
        compare(String(loader.item.url), "qrc:/html/index.html")
    }

    // The shipped window is one pixel above the top of the screen, where nobody sees it (the
    // platform may shift it by its frame).
    function test_0_compiler_theShippedWindowIsOnePixelAboveTheScreen() {
        compare(Qt.size(window.width, window.height), Qt.size(1, 1))
        verify(window.y < 0, "the window is at " + window.y)
    }

    // The editor starts the companion beside its own window: the shipped window must not take the
    // keyboard from it, or no shortcut works until the user clicks into the editor.
    function test_0_compiler_theShippedWindowTakesNoKeyboardFocus() {
        verify(window.flags & Qt.Tool)
        verify(window.flags & Qt.WindowDoesNotAcceptFocus)
    }

    function test_1_compiler_requestsBeforeThePageIsReadyAreAnsweredInOrder() {
        editorPeer.clear()
        for (var i = 0; i < requests.length; i++)
            editorPeer.send(["coffeeJs", requests[i].key, requests[i].source])
        tryVerify(function() { return window.queue.length === requests.length || window.ready }, 5000,
                  "the requests did not reach the window")
        verify(!window.ready, "the page was ready before the requests came")
        tryVerify(function() { return answers().length >= requests.length }, 60000, "the compiler did not answer")
        compare(answers(), requests.map(expectedAnswer))
        compare(window.queue.length, 0)

        // Once ready, a request goes to the compiler at once.
        editorPeer.send(["coffeeJs", "14", requests[0].source])
        tryVerify(function() { return answers().length > requests.length }, 10000, "the ready compiler did not answer")
        compare(answers(), requests.map(expectedAnswer).concat([["14", JSON.stringify(requests[0].result)]]))
    }
}
