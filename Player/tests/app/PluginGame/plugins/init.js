Vexa.log("Vexa ready:", Vexa.version, 1, 2.5, null, true);
