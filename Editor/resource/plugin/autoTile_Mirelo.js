// Auto tiles for tilesets in the Mirelo format, whose auto tiles are blocks of 2 x 3 tiles: the
// first tile of a block is the one the user draws with, the rest hold the corner, edge and inner
// quarters.
// After tiles are drawn, each drawn tile gets the four quarters that its neighbours call for,
// so that borders between different terrains are drawn.
(function () {
    var texts = {
        en: {
            name: "AutoTile(Mirelo)",
            description: "AutoTile plugin for Mirelo tileset format",
            help: "You can draw autotiles using a tileset in Mirelo Tileset format, \n"
                + "* Only when the tile size of the project setting is 48 x 48, you can use the tile material of Mirelo as it is.\n"
                + "  If the tile size of the project is different, please adjust the tile material of Mirelo.",
            type: "Tileset type"
        },
        ja: {
            name: "オートタイル(Mirelo)",
            description: "Mireloフォーマット用オートタイルプラグイン",
            help: "Mireloフォーマットのタイルセットを使ってオートタイルを描くことができます。\n"
                + "※プロジェクト設定のタイルサイズが48x48の場合のみ、Mireloのタイル素材をそのまま使用できます。\n"
                + "　プロジェクトのタイルサイズが違う場合は、Mireloのタイル素材を調整してください。",
            type: "タイルセットタイプ"
        }
    };
    var typeParamId = 1;
    var soil = "soil";

    function repeat(value, count) {
        var list = [];
        for (var i = 0; i < count; i++)
            list.push(value);
        return list;
    }

    // Type 2: 32 auto tiles in 8 columns of 2 x 3 tiles.
    function gridFront(count) {
        var list = [];
        for (var i = 0; i < count; i++)
            list.push([2 * (i % 8), 3 * Math.floor(i / 8)]);
        return list;
    }
    function gridBack(count) {
        return gridFront(count).map(function (front) { return [front[0], front[1], 2, 3]; });
    }

    var typeParams = [
        {
            horzCount: 8, vertCount: 2,
            frontTileList: [[0, 0], [0, 3], [6, 0], [6, 3], [8, 0], [14, 0], [8, 3], [14, 3],
                            [0, 6], [6, 6], [0, 9], [6, 9], [8, 6], [14, 6], [8, 9], [14, 9]],
            backTileList: [[0, 0, 6, 3], [0, 3, 6, 3], [6, 0, 2, 3], [6, 3, 2, 3], [8, 0, 6, 3], [14, 0, 2, 3],
                           [8, 3, 6, 3], [14, 3, 2, 3], [0, 6, 6, 3], [6, 6, 2, 3], [0, 9, 6, 3], [6, 9, 2, 3],
                           [8, 6, 6, 3], [14, 6, 2, 3], [8, 9, 6, 3], [14, 9, 2, 3]],
            attributeList: ['sea', 'sea', 'sea', 'sea', 'swamp', 'any', 'lava', 'any',
                            'lake', 'any', 'snow', 'any', 'hole', 'any', 'snow_hole', 'any'],
            borderTypeList: repeat(soil, 16),
            animInfoList: [
                [0, 0, 2, 3, [[2, 0], [4, 0], [2, 0]]], [0, 3, 2, 3, [[2, 3], [4, 3], [2, 3]]],
                [8, 0, 2, 3, [[10, 0], [12, 0], [10, 0]]], [14, 0, 2, 1, [[14, 1], [14, 2]]],
                [8, 3, 2, 3, [[10, 3], [12, 3], [10, 3]]], [14, 3, 2, 1, [[14, 4], [14, 5]]],
                [0, 6, 2, 3, [[2, 6], [4, 6], [2, 6]]], [6, 6, 2, 1, [[6, 7], [6, 8]]],
                [0, 9, 2, 3, [[2, 9], [4, 9], [2, 9]]], [6, 9, 2, 1, [[6, 10], [6, 11]]],
                [8, 6, 2, 3, [[10, 6], [12, 6], [10, 6]]], [14, 6, 2, 1, [[14, 7], [14, 8]]],
                [8, 9, 2, 3, [[10, 9], [12, 9], [10, 9]]], [14, 9, 2, 1, [[14, 10], [14, 11]]]
            ]
        },
        {
            horzCount: 8, vertCount: 4,
            frontTileList: gridFront(32),
            backTileList: gridBack(32),
            attributeList: ['grass', 'grass', 'forest', 'forest', 'tree1', 'tree2', 'mountain1', 'mountain2',
                            'wasteland', 'wasteland', 'depression', 'depression', 'dead_tree', 'sand', 'mountain3',
                            'mountain4', 'sand_hill', 'sand_hill', 'rocky', 'rocky', 'palm_tree', 'round_tile',
                            'mountain5', 'mountain6', 'chilly', 'snow_mountain', 'snow_forest', 'snow_forest',
                            'snow_tree', 'hole', 'mountain7', 'mountain8'],
            borderTypeList: repeat(soil, 32),
            animInfoList: []
        }
    ];

    // The source quarter (dx, dy) within the front tile per quarter, by what matches around it:
    // both sides and the corner, both sides only, the vertical side only, the horizontal side only, none.
    var quarterTable = [
        [[1, 3], [2, 0], [0, 4], [2, 2], [0, 2]],
        [[2, 3], [3, 0], [3, 4], [1, 2], [3, 2]],
        [[1, 4], [2, 1], [0, 3], [2, 5], [0, 5]],
        [[2, 4], [3, 1], [3, 3], [1, 5], [3, 5]]
    ];

    var plugin = {
        locale: null,

        text: function (key) {
            var code = String(this.locale || "").substring(0, 2);
            return (texts[code] || texts.en)[key];
        },

        getInfo: function (category) {
            switch (category) {
            case 'name': return this.text("name");
            case 'description': return this.text("description");
            case 'author': return "Ondrelco Corporation";
            case 'help': return this.text("help");
            case 'parameter': return [];
            case 'internal': return null;
            case 'autoTile':
                return [{ id: typeParamId, name: this.text("type"), type: "CustomId", defaultValue: 1,
                          customParam: [{ id: 1, name: "Sheet_P1" }, { id: 2, name: "Sheet_P2" },
                                        { id: 3, name: "Sheet_Q" }, { id: 4, name: "Sheet_R" }] }];
            default: return null;
            }
        },
        initialize: function () {},
        finalize: function () {},
        setLocale: function (locale) {
            this.locale = locale;
            console.log("autoTile_Mirelo.setLocale: " + locale);
        },

        getParamValue: function (param, id) {
            if (param === null || typeof param !== "object")
                return null;
            if (id in param)
                return param[id];
            var list = param.valueList || [];
            for (var i = 0; i < list.length; i++) {
                if (list[i] && list[i].id == id)
                    return list[i].value;
            }
            return null;
        },
        getTypeParam: function (type) {
            var params = typeParams[type - 1];
            if (typeof type !== "number" || !params) {
                console.log("Unknown type: " + JSON.stringify(type) + ", " + typeParams.length);
                return null;
            }
            return params;
        },
        getFrontIndex: function (typeParam, x, y) {
            var areas = typeParam.backTileList;
            for (var i = 0; i < areas.length; i++) {
                var a = areas[i];
                if (x >= a[0] && x < a[0] + a[2] && y >= a[1] && y < a[1] + a[3])
                    return i;
            }
            return -1;
        },
        getAttributeLocal: function (typeParam, index) {
            return index >= 0 && index < typeParam.attributeList.length ? typeParam.attributeList[index] : 'none';
        },
        getBorderTypeLocal: function (typeParam, index) {
            return index >= 0 && index < typeParam.borderTypeList.length ? typeParam.borderTypeList[index] : 'none';
        },
        getAttribute: function (param, x, y) {
            var typeParam = this.getTypeParam(this.getParamValue(param, typeParamId));
            return typeParam ? this.getAttributeLocal(typeParam, this.getFrontIndex(typeParam, x, y)) : 'none';
        },
        getBorderType: function (param, x, y) {
            var typeParam = this.getTypeParam(this.getParamValue(param, typeParamId));
            return typeParam ? this.getBorderTypeLocal(typeParam, this.getFrontIndex(typeParam, x, y)) : 'none';
        },
        callExternal: function (tilesetId, name, x, y) {
            var tileset = Vexa.tilesets.getById(tilesetId);
            if (!tileset || tileset.getPluginId() < 0)
                return null;
            var other = Vexa.plugins.getById(tileset.getPluginId());
            var param = tileset.getPluginParam();
            if (!other || !param)
                return null;
            return other.call(param, name, x, y);
        },

        // What one neighbour of a tile is: its front index in this tileset and its attribute.
        neighbour: function (param, typeParam, layer, x, y, columns, rows) {
            if (x < 0 || y < 0 || x >= columns || y >= rows)
                return { index: -1, attribute: 'any' };
            var tile = layer.getTileInfo(x, y);
            if (!tile || tile.tilesetId < 0)
                return { index: -1, attribute: null };
            if (tile.tilesetId == param.tilesetId) {
                var index = this.getFrontIndex(typeParam, tile.tileX, tile.tileY);
                return { index: index, attribute: this.getAttributeLocal(typeParam, index) };
            }
            return { index: -1, attribute: this.callExternal(tile.tilesetId, 'getAttribute', tile.tileX, tile.tileY) };
        },

        updateTile: function (param, typeParam, layer, x, y, columns, rows) {
            var around = [];
            for (var dy = -1; dy <= 1; dy++) {
                for (var dx = -1; dx <= 1; dx++)
                    around.push(this.neighbour(param, typeParam, layer, x + dx, y + dy, columns, rows));
            }
            var centre = around[4];
            if (centre.index < 0)
                return;
            var front = typeParam.frontTileList[centre.index];
            if (centre.attribute === 'any') {
                var s = (x + y) % 2;
                for (var sy = 0; sy < 2; sy++) {
                    for (var sx = 0; sx < 2; sx++)
                        layer.setSubtileInfo(2 * x + sx, 2 * y + sy, 2 * (front[0] + s) + sx, 2 * front[1] + sy);
                }
                return;
            }
            function matches(n) { return n.attribute === 'any' || n.attribute === centre.attribute; }
            // Per quarter: its vertical side, its horizontal side and its corner in the 3 x 3 list.
            var sides = [[1, 3, 0], [1, 5, 2], [7, 3, 6], [7, 5, 8]];
            for (var q = 0; q < 4; q++) {
                var vertical = matches(around[sides[q][0]]);
                var horizontal = matches(around[sides[q][1]]);
                var column = vertical && horizontal ? (matches(around[sides[q][2]]) ? 0 : 1)
                                                    : vertical ? 2 : horizontal ? 3 : 4;
                var d = quarterTable[q][column];
                layer.setSubtileInfo(2 * x + q % 2, 2 * y + Math.floor(q / 2), 2 * front[0] + d[0], 2 * front[1] + d[1]);
            }
        },

        updateArea: function (param, typeParam, area) {
            var settings = Vexa.settings;
            var columns = Math.ceil(settings.screenWidth / settings.tileWidth);
            var rows = Math.ceil(settings.screenHeight / settings.tileHeight);
            var scene = Vexa.scenes.getById(Vexa.ui.editSceneId);
            var layers = scene ? scene.layers : null;
            var layer = layers ? layers.getById(layers.getIdByIndex(Vexa.ui.editLayerIndex)) : null;
            if (!layer)
                return;
            for (var y = area[1]; y < area[1] + area[3]; y++) {
                for (var x = area[0]; x < area[0] + area[2]; x++) {
                    if (x >= 0 && y >= 0 && x < columns && y < rows)
                        this.updateTile(param, typeParam, layer, x, y, columns, rows);
                }
            }
        },

        onParamChanged: function (param, typeParam, previous) {
            if (this.getParamValue(previous, typeParamId) === this.getParamValue(param, typeParamId))
                return null;
            var tileset = Vexa.tilesets.getById(param.tilesetId);
            if (!tileset)
                return null;
            typeParam.animInfoList.forEach(function (anim) {
                tileset.clearAnimation(anim[0], anim[1], anim[2], anim[3]);
                tileset.appendAnimation(anim[0], anim[1], anim[2], anim[3], anim[0], anim[1], 150);
                anim[4].forEach(function (key) {
                    tileset.appendAnimation(anim[0], anim[1], anim[2], anim[3], key[0], key[1], 150);
                });
            });
            return null;
        },

        call: function (param, name, first, second) {
            var typeParam = this.getTypeParam(this.getParamValue(param, typeParamId));
            switch (name) {
            case 'getHorzCount': return typeParam ? typeParam.horzCount : 0;
            case 'getVertCount': return typeParam ? typeParam.vertCount : 0;
            case 'getFrontTileList': return typeParam ? typeParam.frontTileList : [];
            case 'getBackTileList': return typeParam ? typeParam.backTileList : [];
            case 'getAttributeList': return typeParam ? typeParam.attributeList : [];
            case 'getAttribute': return this.getAttribute(param, first, second);
            case 'getBorderType': return this.getBorderType(param, first, second);
            case 'updateArea':
                if (typeParam)
                    this.updateArea(param, typeParam, first);
                return undefined;
            case 'onParamChanged': return typeParam ? this.onParamChanged(param, typeParam, first) : null;
            default: return null;
            }
        }
    };
    return plugin;
})()
