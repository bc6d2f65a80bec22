.pragma library
.import Brask.qel 1.0 as Brask

// Controls and menus tell the tutorial player what the user does. A report the player does
// not know is logged and skipped, so that the control's own action still runs.
function report(name) {
    var manager = Brask.TutorialManager
    if (typeof manager[name] === "function")
        return manager[name].apply(manager, Array.prototype.slice.call(arguments, 1))
    console.warn("Tutorial.report: unknown report " + name)
    return undefined
}

function property(name, defaultValue) {
    var value = Brask.TutorialManager[name]
    return value === undefined ? defaultValue : value
}
