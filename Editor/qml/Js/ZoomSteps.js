.pragma library

// The zoom percentages the zoom controls step through.
var validValueList = [25, 50, 100, 200, 400, 800]
var minimumValue = 25
var maximumValue = 800

// Index of the step nearest to the value; a value exactly between two steps goes up.
function getValueIndex(value) {
    var last = validValueList.length - 1
    if (value <= validValueList[0])
        return 0
    if (value >= validValueList[last])
        return last
    for (var i = 0; i < last; i++) {
        if (value < validValueList[i + 1]) {
            var midpoint = (validValueList[i] + validValueList[i + 1]) / 2
            return value < midpoint ? i : i + 1
        }
    }
    return last
}

function nextStep(value) {
    return validValueList[Math.min(getValueIndex(value) + 1, validValueList.length - 1)]
}

function previousStep(value) {
    return validValueList[Math.max(getValueIndex(value) - 1, 0)]
}

function nearestStep(value) {
    return validValueList[getValueIndex(value)]
}

// The value a finished spin-box edit settles on: a change by exactly one (an arrow or the
// wheel) jumps to the neighbouring step of the previous value; a typed value stays.
function steppedValue(previous, value) {
    if (value === previous + 1)
        return nextStep(previous)
    if (value === previous - 1)
        return previousStep(previous)
    return value
}
