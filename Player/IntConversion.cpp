#include "IntConversion.h"

namespace vexa {

std::optional<int> IntConversion::truncate(double value)
{
    // The bounds are exact doubles: every value strictly between them truncates into an int.
    if (!(value > -2147483649.0 && value < 2147483648.0))
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace vexa
