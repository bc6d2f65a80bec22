// Evaluated once the game scene starts: the shooter waits for it.
var tessalShoot = true;
