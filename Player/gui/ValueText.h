// How the displays write a variable's value. Fractions are cut to two digits, never rounded.
#pragma once

#include <string>

namespace vexa {

class ValueText {
public:
    // The message window's number settings.
    struct Format {
        bool digitFlag = false;
        int digits = 0;
        bool zeroPadding = false;
        bool comma = false;
        bool withoutDecimalPlaces = false;
    };

    // A parameter display: "12" for a whole value, else two cut decimals ("2.999" gives "2.99").
    static std::string parameter(double value);
    // A message window: the integer part limited to its last digits, zero padded and grouped by
    // commas as asked, then two cut decimals unless left out ("1234567.891" gives "1,234,567.89").
    static std::string message(double value, const Format& format);

private:
    // The "%f" text of the value split at its point; the fraction is empty without one.
    static void split(double value, std::string& integer, std::string& fraction);
};

} // namespace vexa
