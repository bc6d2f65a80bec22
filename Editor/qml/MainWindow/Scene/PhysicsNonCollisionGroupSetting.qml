import QtQuick 2.15
import QtQuick.Controls 1.4 as Q

import "../../QtControls" as C
// The 26 non-collision groups "A" to "Z" of a body or rope as check boxes; the checked groups
// are written as one sorted list of their indices.
Grid {
    id: groupSetting
    property var view
    property string key: "nonCollisionGroup"
    property var groups: []
    columns: 12
    spacing: 4
    enabled: !view.locked

    function store(list) {
        var sorted = list.slice().sort(function(a, b) { return a - b })
        groups = sorted
        view.write(key, sorted, false)
    }

    function checkAll() {
        var all = []
        for (var i = 0; i < 26; i++)
            all.push(i)
        store(all)
    }

    function clear() {
        store([])
    }

    Connections {
        target: groupSetting.view
        function onLoaded() {
            var read = groupSetting.view.value(groupSetting.key)
            groupSetting.groups = read ? read : []
        }
    }

    Repeater {
        model: 26
        C.CheckBox {
            objectName: "group" + index
            text: String.fromCharCode(65 + index)
            checked: groupSetting.groups.indexOf(index) >= 0
            onClicked: {
                var list = groupSetting.groups.filter(function(g) { return g !== index })
                if (checked)
                    list.push(index)
                groupSetting.store(list)
            }
        }
    }
}
