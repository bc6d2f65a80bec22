#pragma once

#include <optional>

namespace vexa {

/**
 * Whole numbers read from doubles that outside input sets (game variables, plug-in values): a
 * plain cast of NaN, an infinity or a value past the int range is undefined.
 */
class IntConversion {
public:
    /** The value truncated toward zero; none when no int can hold it. */
    static std::optional<int> truncate(double value);
};

} // namespace vexa
