// CoffeeScript for the dialogs that take scripts: compiled by the window's compiler (the tutorial
// companion behind getJavaScriptFromCoffeeScript), errors shown in the window's script error
// dialog. Imported without .pragma library so that it sees the window of the importing item.

// The given compiler, else the window; null outside the window.
function compilerOr(given) {
    if (given)
        return given
    try {
        return applicationWindow
    } catch (e) {
        return null
    }
}

// The JavaScript with every trailing semicolon and line feed removed.
function trimmed(text) {
    return String(text || "").replace(/[;\n\r]+$/, "")
}

// Answers done({ "javascript": trimmed text }) or done({ "error": text, "line": n }). The source
// goes to the compiler as a value; nothing here runs what comes back.
function compile(given, source, done) {
    var target = compilerOr(given)
    if (!target) {
        done({ "error": qsTr("The CoffeeScript compiler is not available."), "line": 0 })
        return
    }
    target.getJavaScriptFromCoffeeScript(source, function(result) {
        if (!result || (result.error || "") !== "")
            done({ "error": result ? result.error : qsTr("Failed to get JavaScript."), "line": result && result.line ? result.line : 0 })
        else
            done({ "javascript": trimmed(result.javascript) })
    })
}

// The script error dialog of the window, else the message dialog given.
function showError(messageDialog, error, script, line) {
    try {
        applicationWindow.showPluginScriptError(error, script, line)
        return
    } catch (e) {
    }
    messageDialog.text = line > 0 ? qsTr("%1 (line %2)").arg(error).arg(line) : error
    messageDialog.open()
}
