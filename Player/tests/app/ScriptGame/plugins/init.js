// Evaluated once the game scene starts.
var tessalInit = 100;
