#include "CompanionProgram.h"

// The shipped companion, which the editor starts: it serves the editor and compiles its
// CoffeeScript.
int main(int argc, char *argv[])
{
    return runCompanion(argc, argv, false);
}
