/*
 * Converts the editor's keyboard inputs to runtime inputs by scanning a table of code pairs from
 * its start. Several editor codes occur in more than one row, so the order of the rows decides the
 * result.
 */
#include "data/KeyCodeTable.h"

namespace vexa {
namespace data {
namespace keyCodes {
namespace {

// Both numberings put their key codes above this offset, so it is taken off before the search and
// added again to the result.
const int KeyInputBase = 32;

// One row pairs a runtime code with the editor's code, both without the offset.
struct KeyPair {
    int runtimeCode;
    int qtCode; // -1: the editor has no such key
};

// In ascending runtime code; where a Qt key appears twice the first row wins (left-hand
// modifiers, main-block navigation keys, keypad operators and digit 5, keypad Enter).
// Lower-case letter rows hold the capital codes so that a letter always converts to its capital.
const KeyPair keyTable[] = {
    { 1, 0x1000008 }, { 2, 0x1000026 }, { 3, 0x1000009 }, { 4, 0x100000a },
    { 5, 0x1020001 }, { 6, 0x1000000 }, { 6, 0x1000061 }, { 7, 0x1000003 },
    { 8, 0x1000001 }, { 9, 0x1000002 }, { 10, 0x1000004 }, { 11, 0x1000024 },
    { 12, 0x1000020 }, { 13, 0x1000020 }, { 14, 0x1000021 }, { 15, 0x1000021 },
    { 16, 0x1000023 }, { 17, 0x1000023 }, { 18, 0x1000055 }, { 19, 0x1000056 },
    { 20, 0x1000006 }, { 21, 0x1000010 }, { 22, 0x1000016 }, { 23, 0x1000007 },
    { 24, 0x1000011 }, { 25, 0x1000017 }, { 26, 0x1000012 }, { 27, 0x1000014 },
    { 28, 0x1000013 }, { 29, 0x1000015 }, { 30, 0x1000025 }, { 31, 0x2b },
    { 32, 0x2d }, { 33, 0x2a }, { 34, 0x2f }, { 35, 0x1000005 },
    { 36, 0x1000010 }, { 37, 0x1000013 }, { 38, 0x1000016 }, { 39, 0x1000012 },
    { 40, 0x35 }, { 41, 0x1000014 }, { 42, 0x1000011 }, { 43, 0x1000015 },
    { 44, 0x1000017 }, { 45, 0x1000006 }, { 46, 0x1000007 }, { 47, 0x1000030 },
    { 48, 0x1000031 }, { 49, 0x1000032 }, { 50, 0x1000033 }, { 51, 0x1000034 },
    { 52, 0x1000035 }, { 53, 0x1000036 }, { 54, 0x1000037 }, { 55, 0x1000038 },
    { 56, 0x1000039 }, { 57, 0x100003a }, { 58, 0x100003b }, { 59, 0x20 },
    { 60, 0x21 }, { 61, 0x22 }, { 62, 0x23 }, { 63, 0x24 },
    { 64, 0x25 }, { 65, 0x5e }, { 66, 0x26 }, { 67, 0x27 },
    { 68, 0x28 }, { 69, 0x29 }, { 70, 0x2a }, { 71, 0x2b },
    { 72, 0x2c }, { 73, 0x2d }, { 74, 0x2e }, { 75, 0x2f },
    { 76, 0x30 }, { 77, 0x31 }, { 78, 0x32 }, { 79, 0x33 },
    { 80, 0x34 }, { 81, 0x35 }, { 82, 0x36 }, { 83, 0x37 },
    { 84, 0x38 }, { 85, 0x39 }, { 86, 0x3a }, { 87, 0x3b },
    { 88, 0x3c }, { 89, 0x3d }, { 90, 0x3e }, { 91, 0x3f },
    { 92, 0x40 }, { 93, 0x41 }, { 94, 0x42 }, { 95, 0x43 },
    { 96, 0x44 }, { 97, 0x45 }, { 98, 0x46 }, { 99, 0x47 },
    { 100, 0x48 }, { 101, 0x49 }, { 102, 0x4a }, { 103, 0x4b },
    { 104, 0x4c }, { 105, 0x4d }, { 106, 0x4e }, { 107, 0x4f },
    { 108, 0x50 }, { 109, 0x51 }, { 110, 0x52 }, { 111, 0x53 },
    { 112, 0x54 }, { 113, 0x55 }, { 114, 0x56 }, { 115, 0x57 },
    { 116, 0x58 }, { 117, 0x59 }, { 118, 0x5a }, { 119, 0x5b },
    { 120, 0x5c }, { 121, 0x5d }, { 122, 0x5f }, { 123, 0x60 },
    { 93, 0x41 }, { 94, 0x42 }, { 95, 0x43 }, { 96, 0x44 },
    { 97, 0x45 }, { 98, 0x46 }, { 99, 0x47 }, { 100, 0x48 },
    { 101, 0x49 }, { 102, 0x4a }, { 103, 0x4b }, { 104, 0x4c },
    { 105, 0x4d }, { 106, 0x4e }, { 107, 0x4f }, { 108, 0x50 },
    { 109, 0x51 }, { 110, 0x52 }, { 111, 0x53 }, { 112, 0x54 },
    { 113, 0x55 }, { 114, 0x56 }, { 115, 0x57 }, { 116, 0x58 },
    { 117, 0x59 }, { 118, 0x5a }, { 150, 0x7b }, { 151, 0x7c },
    { 152, 0x7d }, { 153, 0x7e }, { 154, -1 }, { 155, -1 },
    { 156, 0xa5 }, { 157, -1 }, { 158, 0x1000092 }, { 159, -1 },
    { 160, -1 }, { 161, -1 }, { 162, -1 }, { 163, -1 },
    { 164, 0x1000005 }, { 165, 0x1020005 },
};

} // namespace

// Editor input 97 is key code 65 (0x41), whose first row has runtime code 93, so the result is
// 125. The result is in the other numbering and must not be passed in again.
int runtimeInput(int editorInput)
{
    // Also keeps the code searched for from being negative, so the rows with -1 can never match. A
    // value of 0, as read from a missing setting, passes through here.
    if (editorInput < KeyInputBase)
        return editorInput;
    const int qtCode = editorInput - KeyInputBase;
    // Stops at the first match: input 85 is code 0x35, found in the row of 40 before that of 81,
    // and gives 72. A new row for a code already listed has no effect on this search unless it
    // stands before the existing one.
    for (const KeyPair& pair : keyTable) {
        if (pair.qtCode == qtCode)
            return KeyInputBase + pair.runtimeCode;
    }
    // Input 159 is code 0x7f, which no row holds, so it comes back as 159.
    return editorInput;
}

} // namespace keyCodes
} // namespace data
} // namespace vexa
