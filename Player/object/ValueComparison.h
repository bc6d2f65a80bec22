// The comparisons that conditions and commands make of switches and variables.
#pragma once

#include "data/PlaySwitchData.h"

namespace vexa {

class ValueComparison {
public:
    // x against c by operator 0 <, 1 <=, 2 ==, 3 >=, 4 >, 5 !=; a not-a-number side passes only
    // the operators that tolerate it.
    static bool compare(double x, double c, int op);
    // Condition 0 on, 1 off, 2 just turned on, 3 just turned off, others always; false without a switch.
    static bool switchPasses(data::PlaySwitchData* entry, int condition);
};

} // namespace vexa
