/*
 * Formats printf-style into a 1024-byte buffer, cutting longer text, and writes it to stderr as a
 * line.
 */
#include "SsDebugPrint.h"

#include <cstdarg>
#include <cstdio>

void ssDebugPrint(const char *format, ...)
{
    char text[1024];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    std::fprintf(stderr, "%s\n", text);
}
