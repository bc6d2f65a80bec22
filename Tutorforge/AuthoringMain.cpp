#include "CompanionProgram.h"

// The tutorial writers' companion: the same program with the authoring mode.
int main(int argc, char *argv[])
{
    return runCompanion(argc, argv, true);
}
