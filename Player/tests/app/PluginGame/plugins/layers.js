// Reaches the running scene's front layer through Vexa.sceneInstances and the project's records
// through the nested collections, once, and writes what it found to variables 3004 to 3006.
({
    done: false,
    initialize: function (internal, parameters) {},
    update: function (dt) {
        var scene = Vexa.sceneInstances.getCurrent();
        if (this.done || scene === null)
            return;
        this.done = true;
        var front = scene.getLayerByIndex(Vexa.scenes.get(scene.sceneId).getLayerIndexById(1));
        if (front === scene.getLayerByIndex(0)) {
            front.setOpacity(200);
            Vexa.variables.get(3004).setValue(front.getOpacity());
        }
        Vexa.variables.get(3005).setValue(Vexa.objects.get(1).actions.getIdList().length);
        Vexa.variables.get(3006).setValue(Vexa.settings.playerCharacters.getCount());
    },
    internals: function () { return {}; }
})
