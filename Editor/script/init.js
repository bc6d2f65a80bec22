// The plug-in registry Vexa.plugins and the checks of the plug-in contract.
(function (Vexa) {
    console.log("init.js: start");
    var plugins = [];

    // The old instance's private data, then its end. An exception ends the step and is only
    // logged: one of getInfo leaves the private data unread and skips finalize.
    function retire(plugin) {
        var old = { ok: false };
        try {
            old.value = plugin.getInfo("internal");
            old.ok = true;
            plugin.finalize();
        } catch (e) {
            console.log("init.js: retiring plugin " + plugin.id + " failed: " + e);
        }
        return old;
    }

    plugins.getIndexById = function (pluginId) {
        for (var i = 0; i < plugins.length; i++) {
            if (plugins[i].id == pluginId)
                return i;
        }
        return -1;
    };

    plugins.getById = function (pluginId) {
        var index = plugins.getIndexById(pluginId);
        return index < 0 ? null : plugins[index];
    };

    plugins.isValid = function (plugin, pluginId, locale) {
        console.log("init.js: isValid " + pluginId);
        var result = { success: false, error: null, line: null };
        if (plugin === null || typeof plugin !== "object") {
            result.error = "The plugin is not a JavaScript object." + JSON.stringify(plugin);
            return result;
        }
        var members = ["getInfo", "initialize", "finalize", "setLocale", "call"];
        for (var i = 0; i < members.length; i++) {
            if (!(members[i] in plugin)) {
                result.missing = members[i];
                result.error = "The plugin does not have \"" + members[i] + "\".";
                return result;
            }
        }
        plugin.setLocale(locale);
        var infoNames = ["name", "description", "author", "help", "pluginType"];
        for (var j = 0; j < infoNames.length; j++) {
            try {
                plugin.getInfo(infoNames[j]);
            } catch (e) {
                result.error = "Error at calling \"" + infoNames[j] + "\": " + e;
                return result;
            }
        }
        result.success = true;
        return result;
    };

    plugins.reload = function (plugin, pluginId, locale, internal) {
        plugin.id = pluginId;
        plugin.setLocale(locale);
        var index = plugins.getIndexById(pluginId);
        console.log("init.js: reload " + index + " " + plugins.length + " " + pluginId + " " + JSON.stringify(internal));
        if (index >= 0) {
            var old = retire(plugins[index]);
            if (old.ok)
                internal = old.value;
            plugins[index] = plugin;
        } else {
            plugins.push(plugin);
        }
        plugin.initialize(internal);
    };

    plugins.unload = function (pluginId) {
        var index = plugins.getIndexById(pluginId);
        if (index < 0)
            return undefined;
        var old = retire(plugins[index]);
        plugins.splice(index, 1);
        return old.ok ? old.value : undefined;
    };

    plugins.get = function (pluginId, propertyName, extra) {
        var plugin = plugins.getById(pluginId);
        if (plugin === null || propertyName !== "actionCommandName")
            return undefined;
        var list = plugin.getInfo("actionCommand");
        if (list === null || typeof list !== "object")
            return undefined;
        for (var i = 0; i < list.length; i++) {
            if (list[i] !== null && typeof list[i] === "object" && list[i].id == extra)
                return list[i].name;
        }
        return undefined;
    };

    Vexa.plugins = plugins;
    console.log("init.js: Vexa " + JSON.stringify(Vexa));
})(Vexa)
