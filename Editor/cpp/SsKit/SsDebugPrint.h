// The kit's debug printer: a printf-style line for whoever watches the program's messages.
#ifndef SSDEBUGPRINT_H
#define SSDEBUGPRINT_H

// Formats into 1024 bytes at most and writes the text, with a line end, to the standard error stream.
void ssDebugPrint(const char *format, ...) __attribute__((format(printf, 1, 2)));

#endif // SSDEBUGPRINT_H
