/*
 * Decides whether a condition holds, either by comparing two numbers under an operator code or by
 * testing a switch's value or latest change.
 */
#include "object/ValueComparison.h"

#include <cmath>

namespace vexa {

bool ValueComparison::compare(double x, double c, int op)
{
    const bool xNan = std::isnan(x), cNan = std::isnan(c);
    if (xNan || cNan) {
        // Unlike plain C++, two NaNs count as equal here, so 1, 2 and 3 pass; 5 passes when just
        // one side is NaN.
        switch (op) {
        case 1:
        case 2:
        case 3:
            return xNan && cNan;
        case 5:
            return xNan != cNan;
        default:
            return false;
        }
    }
    switch (op) {
    case 0:
        return x < c;
    case 1:
        return x <= c;
    case 2:
        return x == c;
    case 3:
        return x >= c;
    case 4:
        return x > c;
    case 5:
        return x != c;
    default:
        return false;
    }
}

bool ValueComparison::switchPasses(data::PlaySwitchData* entry, int condition)
{
    if (!entry)
        return false;
    switch (condition) {
    case 0:
        return entry->getValue();
    case 1:
        return !entry->getValue();
    case 2:
        return entry->isState() == data::PlaySwitchData::SwitchedOn;
    case 3:
        return entry->isState() == data::PlaySwitchData::SwitchedOff;
    // An unknown condition passes, whereas an unknown operator above fails.
    default:
        return true;
    }
}

} // namespace vexa
