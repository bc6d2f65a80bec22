// The game's plug-in registry: every plug-in is an object with initialize(internal, parameters),
// update(dt) and internals().
var Vexa = {
    plugins: {
        list: {},
        reload: function (plugin, id, locale, internal, parameters) {
            this.list[id] = plugin;
            plugin.parameters = parameters;
            plugin.initialize(internal, parameters);
        },
        unloadPlugins: function () { this.list = {}; },
        updatePlugins: function (dt) {
            for (var id in this.list)
                this.list[id].update(dt);
        },
        setLocalePlugins: function (locale) {},
        getPluginInternals: function () {
            var all = {};
            for (var id in this.list)
                all[id] = this.list[id].internals();
            return JSON.stringify(all);
        },
        setPluginInternals: function (text) {
            var all = JSON.parse(text);
            for (var id in this.list)
                this.list[id].initialize(all[id] || null, this.list[id].parameters);
        }
    }
};
// Runs only if data from a save ever became code.
function x() { Vexa.variables.get(3002).setValue(666); }
