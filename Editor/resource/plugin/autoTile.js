// Auto-tiles for tilesets: each auto-tile is drawn as a block of 2 x 3 tiles (one preview
// tile, then the corner, edge and inside pieces); the tileset shows one front tile per block,
// and the block behind it is what the game puts together as neighbours touch.
(function () {
    var locale = "en";
    var texts = {
        en: {
            name: "AutoTile",
            description: "Treats blocks of 2 x 3 tiles of a tileset as auto-tiles.",
            help: "Choose the number of auto-tile blocks across and down the tileset image.",
            columns: "Blocks across",
            rows: "Blocks down"
        },
        ja: {
            name: "オートタイル",
            description: "タイルセットの2×3タイルのブロックをオートタイルとして扱います。",
            help: "タイルセット画像の横と縦のブロック数を指定します。",
            columns: "横のブロック数",
            rows: "縦のブロック数"
        }
    };
    var blockWidth = 2;
    var blockHeight = 3;
    var columnsId = 1;
    var rowsId = 2;

    function text(key) {
        var table = texts[locale] || texts.en;
        return table[key];
    }

    function paramValue(param, id, fallback) {
        var list = (param && param.valueList) || [];
        for (var i = 0; i < list.length; i++) {
            if (list[i] && list[i].id === id && typeof list[i].value === "number" && list[i].value > 0)
                return Math.floor(list[i].value);
        }
        return fallback;
    }

    function frontTiles(columns, rows) {
        var tiles = [];
        for (var y = 0; y < rows; y++) {
            for (var x = 0; x < columns; x++)
                tiles.push([x * blockWidth, y * blockHeight]);
        }
        return tiles;
    }

    function backTiles(columns, rows) {
        var blocks = [];
        for (var y = 0; y < rows; y++) {
            for (var x = 0; x < columns; x++)
                blocks.push([x * blockWidth, y * blockHeight, blockWidth, blockHeight]);
        }
        return blocks;
    }

    var info = {
        author: function () { return "Tessal"; },
        name: function () { return text("name"); },
        description: function () { return text("description"); },
        help: function () { return text("help"); },
        pluginType: function () { return "autoTile"; },
        parameter: function () {
            return [
                { id: columnsId, name: text("columns"), type: "number", defaultValue: 8, minimumValue: 1, maximumValue: 64 },
                { id: rowsId, name: text("rows"), type: "number", defaultValue: 4, minimumValue: 1, maximumValue: 64 }
            ];
        },
        actionCommand: function () { return []; },
        linkCondition: function () { return []; },
        autoTile: function () { return { blockWidth: blockWidth, blockHeight: blockHeight }; },
        internal: function () { return null; }
    };

    var calls = {
        getHorzCount: function (columns) { return columns; },
        getVertCount: function (columns, rows) { return rows; },
        getFrontTileList: frontTiles,
        getBackTileList: backTiles,
        onParamChanged: function () { return null; }
    };

    return {
        getInfo: function (name) {
            return name in info ? info[name]() : null;
        },
        initialize: function () {},
        finalize: function () {},
        setLocale: function (code) {
            locale = String(code || "en").substring(0, 2);
        },
        call: function (param, name) {
            if (!(name in calls))
                return null;
            return calls[name](paramValue(param, columnsId, 8), paramValue(param, rowsId, 4));
        }
    };
})()
