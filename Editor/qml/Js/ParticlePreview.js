.pragma library

// Sends entries to the running particle preview ({"particle": entries}); a project stand-in
// without a link (the page tests' fakes) takes nothing.
function send(projectData, entries) {
    if (typeof projectData.sendMessageToPlayer === "function")
        projectData.sendMessageToPlayer(JSON.stringify({ "particle": entries }))
}

// The turns of the playing previews, in the order they started: the last one asks for the
// runtime's frames, and when it stops the one before takes over.
var playingTurns = []
var lastTurn = 0

function takeFrames() {
    playingTurns.push(++lastTurn)
    return lastTurn
}

function releaseFrames(turn) {
    playingTurns = playingTurns.filter(function(playing) { return playing !== turn })
}

function hasFrames(turn) {
    return playingTurns.length > 0 && playingTurns[playingTurns.length - 1] === turn
}
