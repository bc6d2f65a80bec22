// Run as the game scene starts, before plugins/init.js.
var tessalPrepared = 2;
