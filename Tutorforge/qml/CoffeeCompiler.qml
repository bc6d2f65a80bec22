import QtQuick 2.15
import QtWebEngine 1.10

// The hidden page that runs the CoffeeScript compiler.
WebEngineView {
    id: view
    signal readyToCompile()

    url: "../html/index.html"

    // source: the CoffeeScript text as a JSON string literal. It is parsed here and written
    // again as a literal, so that nothing of it is run as script; done gets the answer text.
    function compile(source, done) {
        var text
        try {
            text = JSON.parse(source)
        } catch (e) {
            text = null
        }
        if (typeof text !== "string") {
            done(JSON.stringify({ "javascript": "", "error": "The source is not a JSON string.", "line": -1 }))
            return
        }
        runJavaScript("convertCoffee(" + JSON.stringify(text) + ")", function(result) {
            done(JSON.stringify({ "javascript": result.javascript, "error": result.error, "line": result.line }))
        })
    }

    onLoadingChanged: {
        if (loadRequest.status === WebEngineView.LoadSucceededStatus)
            readyTimer.start()
    }

    Timer {
        id: readyTimer
        interval: 1000
        onTriggered: view.readyToCompile()
    }
}
