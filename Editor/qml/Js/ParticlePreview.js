.pragma library

// Sends entries to the running particle preview ({"particle": entries}); a project stand-in
// without a link (the page tests' fakes) takes nothing.
function send(projectData, entries) {
    if (typeof projectData.sendMessageToPlayer === "function")
        projectData.sendMessageToPlayer(JSON.stringify({ "particle": entries }))
}
