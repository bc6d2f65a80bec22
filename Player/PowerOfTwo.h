#pragma once

namespace vexa {

/**
 * The smallest power of two at least the value, for texture sides. A power of two stays; so do 0,
 * negative values and values past the largest power of two an int holds, which have none above.
 */
int nextPowerOfTwo(int value);

} // namespace vexa
