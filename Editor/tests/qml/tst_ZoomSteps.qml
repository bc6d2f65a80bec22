import QtQuick 2.15
import QtTest 1.2
import "../../qml/Js/ZoomSteps.js" as ZoomSteps

TestCase {
    name: "ZoomSteps"

    function test_nearestStep_data() {
        return [
            { tag: "below the first", value: 10, step: 25 },
            { tag: "first", value: 25, step: 25 },
            { tag: "below a midpoint", value: 74, step: 50 },
            { tag: "at a midpoint goes up", value: 150, step: 200 },
            { tag: "above a midpoint", value: 151, step: 200 },
            { tag: "between 400 and 800", value: 599, step: 400 },
            { tag: "last", value: 800, step: 800 },
            { tag: "above the last", value: 900, step: 800 }
        ]
    }

    function test_nearestStep(data) {
        compare(ZoomSteps.nearestStep(data.value), data.step)
    }

    function test_steppedValue_data() {
        return [
            { tag: "up from 100", previous: 100, value: 101, result: 200 },
            { tag: "down from 100", previous: 100, value: 99, result: 50 },
            { tag: "typed 150 stays", previous: 100, value: 150, result: 150 },
            { tag: "up from 150", previous: 150, value: 151, result: 400 },
            { tag: "down from 150", previous: 150, value: 149, result: 100 },
            { tag: "up at 800", previous: 800, value: 801, result: 800 },
            { tag: "down at 25", previous: 25, value: 24, result: 25 },
            { tag: "up from 26", previous: 26, value: 27, result: 50 }
        ]
    }

    function test_steppedValue(data) {
        compare(ZoomSteps.steppedValue(data.previous, data.value), data.result)
    }
}
