.pragma library

// Numbers for the pages' media probes. The shell's own audio request counts from 1; the pages
// count apart from it, so that no answer reaches the wrong asker.
var last = 1000000

function next() {
    last += 1
    return last
}
