// The names the Operation settings window shows for the inputs of each kind of device: the
// keyboard and mouse, the two known pad kinds and any other pad (by raw button and axis number).
#pragma once

#include <string>
#include <vector>

namespace vexa {

class DebugInputNames {
public:
    enum Kind { kCustom1 = 0, kCustom2 = 1, kDirectInput = 2, kPc = 3 };
    struct Entry {
        int id;
        std::string name;
    };

    // The kind's names in display order; translated on first use, except the Direct Input names.
    static const std::vector<Entry>& getList(int kind);
    // The name of an input id; empty for none or an id without an entry.
    static std::string getName(int kind, int id);
    // The position of an id in the kind's list; -1 when no entry has it.
    static int indexOf(int kind, int id);
    // The kind of a pad by its device name (kDirectInput for an unnamed pad).
    static Kind kindOfPad(const char* deviceName);
    // The key settings popup's title for the kind.
    static const char* popupName(int kind);
    // Raw stick axes that a reassignment passes over on pads of the kind.
    static bool isRawAxis(int kind, int code);
    // Empties every kind's list; the next question fills it again (translated anew).
    static void forget();
};

} // namespace vexa
