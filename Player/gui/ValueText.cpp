/*
 * Turns a variable's value into text by cutting up the string of std::to_string, so decimals past
 * the second are dropped, not rounded. Both formats build on split().
 */
#include "gui/ValueText.h"

#include <string>

namespace vexa {

void ValueText::split(double value, std::string& integer, std::string& fraction)
{
    // std::to_string writes six decimals: 1.5 becomes "1.500000" and splits into "1" and "500000".
    const std::string text = std::to_string(value);
    const size_t point = text.find('.');
    integer = text.substr(0, point);
    fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
}

std::string ValueText::parameter(double value)
{
    std::string integer;
    std::string fraction;
    split(value, integer, fraction);
    // 2.0 becomes "2", while 1.5 becomes "1.50".
    if (fraction.find_first_not_of('0') == std::string::npos)
        return integer;
    return integer + "." + fraction.substr(0, 2);
}

std::string ValueText::message(double value, const Format& format)
{
    std::string integer;
    std::string fraction;
    split(value, integer, fraction);
    bool negative = value < 0.0;
    // The sign is taken off so that the digit limit, padding and commas count digits only; it
    // returns after them.
    if (negative && !integer.empty())
        integer.erase(0, 1);
    if (format.digitFlag) {
        if (format.digits <= 0) {
            integer.clear();
            negative = false;
        } else {
            const size_t digits = static_cast<size_t>(format.digits);
            // Keeps the lowest digits: with three digits 12345 becomes 345, and 7 with zero
            // padding becomes 007.
            if (integer.size() > digits)
                integer = integer.substr(integer.size() - digits);
            if (format.zeroPadding && integer.size() < digits)
                integer.insert(0, digits - integer.size(), '0');
        }
    }
    if (format.comma) {
        // Works from the right, so an inserted comma does not shift the places still to come:
        // 1234567, 1234,567, 1,234,567. The signed type lets short numbers end the loop at once.
        for (long position = static_cast<long>(integer.size()) - 3; position > 0; position -= 3)
            integer.insert(static_cast<size_t>(position), ",");
    }
    if (negative)
        integer.insert(0, "-");
    if (format.withoutDecimalPlaces)
        return integer;
    std::string decimals = fraction.empty() ? std::string("00") : fraction.substr(0, 2);
    decimals.append(2 - decimals.size(), '0');
    // With a digit limit of 0 the decimals stand alone, without a point.
    return integer.empty() ? decimals : integer + "." + decimals;
}

} // namespace vexa
