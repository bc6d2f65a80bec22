// Reaches the running scene's front layer through Vexa.sceneInstances and the project's records
// through the nested collections, once, and writes what it found to variables 3004 to 3006.
// It also draws into that layer: a red rectangle and the game's picture "img/mark.png"; ten ticks
// later it writes 1 to variable 3007 when the layer still holds both where they were put, then
// takes the picture away again. The picture's width goes to 3008; 3009 is 1 when a picture
// outside the game folder was refused.
({
    done: false,
    ticks: 0,
    initialize: function (internal, parameters) {},
    update: function (dt) {
        var scene = Vexa.sceneInstances.getCurrent();
        if (scene === null)
            return;
        if (this.done) {
            this.ticks++;
            if (this.ticks === 10)
                this.checkOwnNodes();
            return;
        }
        this.done = true;
        var front = scene.getLayerByIndex(Vexa.scenes.get(scene.sceneId).getLayerIndexById(1));
        if (front === scene.getLayerByIndex(0)) {
            front.setOpacity(200);
            Vexa.variables.get(3004).setValue(front.getOpacity());
        }
        Vexa.variables.get(3005).setValue(Vexa.objects.get(1).actions.getIdList().length);
        Vexa.variables.get(3006).setValue(Vexa.settings.playerCharacters.getCount());
        this.drawInto(front);
    },
    drawInto: function (layer) {
        this.layer = layer;
        this.rectangle = cc.LayerColor.create(cc.color(255, 0, 0), 32, 16);
        this.rectangle.setPosition(10, 20);
        layer.addChild(this.rectangle, 5);
        this.picture = cc.Sprite.create("img/mark.png");
        this.picture.setPosition(60, 30);
        layer.addChild(this.picture);
        Vexa.variables.get(3008).setValue(this.picture.getContentSize().width);
        Vexa.variables.get(3009).setValue(cc.Sprite.create("../PluginGame/img/mark.png") === null ? 1 : 0);
    },
    checkOwnNodes: function () {
        var count = this.layer.getChildrenCount();
        var kept = this.rectangle.getParent() === this.layer && this.picture.getParent() === this.layer &&
                   this.rectangle.getPosition().x === 10 && this.rectangle.getContentSize().height === 16;
        this.layer.removeChild(this.picture);
        kept = kept && this.layer.getChildrenCount() === count - 1;
        Vexa.variables.get(3007).setValue(kept ? 1 : 0);
    },
    internals: function () { return {}; }
})
