// Run as the game scene starts, before plugins/init.js.
var tessalShoot = false;
