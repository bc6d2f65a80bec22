// Runs the scripts stored in the project for objects. Values from the data reach a script only
// as arguments of the function it is wrapped in, never as part of its text.
#pragma once

#include <functional>
#include <string>

namespace vexa {

class ScriptRunner {
public:
    struct Result {
        bool ran = false;    // the evaluation ran to its end
        bool isBool = false; // the value was a boolean
        bool isNumber = false;
        bool isInt = false;
        bool truthy = false; // a boolean true, or an integer other than 0
        int intValue = 0;
        double number = 0.0;
    };

    // The expression of a link condition script, with objectId and instanceId in scope.
    static Result evaluateCondition(const std::string& script, int objectId, int instanceId);
    // A plug-in link condition: the plug-in's execLinkCondition with its parameters parsed
    // from the JSON text.
    static Result callPluginLinkCondition(int pluginId, int index, const std::string& valueJson, int objectId,
                                          int instanceId, int linkId);
    // The expression of a variable assignment, with its context ids in scope.
    static Result evaluateValue(const std::string& script, int objectId, int instanceId, int actionId, int commandId);
    // The expression of a tile gimmick's variable assignment, with the tile's tileset cell in scope.
    static Result evaluateTileValue(const std::string& script, int tileX, int tileY);
    // The statements of a script command, with its context ids in scope.
    static Result runCommand(const std::string& script, int objectId, int instanceId, int actionId, int commandId);
    // A plug-in command: the registry's execActionCommand with the parameters as JSON text.
    static Result callPluginCommand(int pluginId, int index, const std::string& valueJson, int objectId,
                                    int instanceId, int actionId, int commandId);

    // Where error lines go; the debug execution log when none is set.
    static void setErrorSink(std::function<void(const std::string&)> sink);
    static void logError(const std::string& line);
};

} // namespace vexa
