import QtQuick 2.15
import "PluginDeclarations.js" as Declarations

// The settings of one plug-in action command or link condition: its description and the rows of
// its parameters. The kind names the plug-in and the entry of its list, whose declaration gives
// the rows.
PluginCustomSetting {
    property int type: -1
    // Where the loaded plug-ins declare the kind: see PluginDeclarations.js.
    property string category: ""
    property int kindHead: 0
    property int kindMax: 1
    // The plug-in's entry for the kind; null while the plug-in is not loaded or no longer declares it.
    property var info: declaration()
    property int selfObjectId: -1

    function declaration() {
        return Declarations.declaration(category, kindHead, kindMax, type)
    }

    descriptors: info ? info.parameter : null
    customId: info ? info.id : -1
    title: info ? info.name : ""
    description: info && info.description ? info.description : ""
}
