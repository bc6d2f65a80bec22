/*
 * Maps the input ids of each device kind to display names and back to list positions. getList()
 * fills a kind's cached list on first request, from a fixed table or by numbering buttons and
 * axes, and getName() and indexOf() search that list. forget() empties the cache so that the names
 * are translated anew.
 */
#include "debug/DebugInputNames.h"

#include "GameManager.h"

#include <cstring>

namespace vexa {

namespace {

struct RawEntry {
    int id;
    const char* name;
};

// Ids leave gaps, so an id is not a list position: id 22, Middle click, stands at index 10. Use
// indexOf() to go from one to the other.
const RawEntry kPcNames[] = {
    {0, "W"}, {1, "A"}, {2, "S"}, {3, "D"}, {4, "Left click"}, {5, "Right click"}, {10, "Up"}, {11, "Right"},
    {12, "Down"}, {13, "Left"}, {22, "Middle click"}, {24, "Wheel(Up)"}, {26, "Wheel(Down)"}, {28, "Mouse"},
};

const RawEntry kCustom1Names[] = {
    {0, "A"}, {1, "B"}, {2, "X"}, {3, "Y"}, {4, "LB"}, {5, "RB"}, {6, "SELECT"}, {7, "START"},
    {8, "Left stick(Press)"}, {9, "Right stick(Press)"}, {10, "Up"}, {11, "Right"}, {12, "Down"}, {13, "Left"},
    {18, "Left stick(X)"}, {19, "Left stick(Y)"}, {20, "Right stick(X)"}, {21, "Right stick(Y)"}, {22, "LT"},
    {23, "RT"}, {24, "Left stick(Up)"}, {25, "Left stick(Right)"}, {26, "Left stick(Down)"},
    {27, "Left stick(Left)"}, {28, "Right stick(Up)"}, {29, "Right stick(Right)"}, {30, "Right stick(Down)"},
    {31, "Right stick(Left)"},
};

const RawEntry kCustom2Names[] = {
    {0, "Square"}, {1, "Cross"}, {2, "Circle"}, {3, "Triangle"}, {4, "L1"}, {5, "R1"}, {6, "L2"}, {7, "R2"},
    {8, "SHARE"}, {9, "OPTIONS"}, {10, "Left stick(Press)"}, {11, "Right stick(Press)"},
    {13, "Touch pad(Press)"}, {14, "Up"}, {15, "Right"}, {16, "Down"}, {17, "Left"}, {18, "Left stick(X)"},
    {19, "Left stick(Y)"}, {20, "Right stick(X)"}, {23, "Right stick(Y)"}, {24, "Left stick(Up)"},
    {25, "Left stick(Right)"}, {26, "Left stick(Down)"}, {27, "Left stick(Left)"}, {28, "Right stick(Up)"},
    {29, "Right stick(Right)"}, {30, "Right stick(Down)"}, {31, "Right stick(Left)"},
};

constexpr int kButtonCount = 18;
constexpr int kAxisCount = 7;

// The kind indexes the array unchecked; getList() tests the range first, and forget() loops over
// valid kinds.
std::vector<DebugInputNames::Entry>& cache(int kind)
{
    static std::vector<DebugInputNames::Entry> lists[4];
    return lists[kind];
}

template <size_t N>
void translate(std::vector<DebugInputNames::Entry>& out, const RawEntry (&names)[N])
{
    for (const RawEntry& entry : names)
        out.push_back({entry.id, GameManager::tr(entry.name, "")});
}

void buildDirectInput(std::vector<DebugInputNames::Entry>& out)
{
    for (int i = 0; i < kButtonCount; ++i)
        out.push_back({i, "Button" + std::to_string(i + 1)});
    // Each axis takes two ids after the 18 buttons: axis 3 (index 2) gets 18 + 4 = 22 for (-) and
    // 23 for (+), and the last id is 31.
    for (int axis = 0; axis < kAxisCount; ++axis) {
        out.push_back({kButtonCount + axis * 2, "Axis" + std::to_string(axis + 1) + "(-)"});
        out.push_back({kButtonCount + axis * 2 + 1, "Axis" + std::to_string(axis + 1) + "(+)"});
    }
}

} // namespace

// The reference leads into the cache, so entries reached through it are gone after forget(). A
// kind outside 0 to 3, such as the -1 for no device, gives an empty list.
const std::vector<DebugInputNames::Entry>& DebugInputNames::getList(int kind)
{
    static const std::vector<Entry> none;
    if (kind < kCustom1 || kind > kPc)
        return none;
    std::vector<Entry>& list = cache(kind);
    if (list.empty()) {
        switch (kind) {
        case kCustom1: translate(list, kCustom1Names); break;
        case kCustom2: translate(list, kCustom2Names); break;
        case kDirectInput: buildDirectInput(list); break;
        case kPc: translate(list, kPcNames); break;
        }
    }
    return list;
}

void DebugInputNames::forget()
{
    for (int kind = kCustom1; kind <= kPc; ++kind)
        cache(kind).clear();
}

std::string DebugInputNames::getName(int kind, int id)
{
    const int index = indexOf(kind, id);
    return index >= 0 ? getList(kind)[static_cast<size_t>(index)].name : std::string();
}

int DebugInputNames::indexOf(int kind, int id)
{
    const std::vector<Entry>& list = getList(kind);
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].id == id)
            return static_cast<int>(i);
    }
    return -1;
}

DebugInputNames::Kind DebugInputNames::kindOfPad(const char* deviceName)
{
    // Matches a part of the name, so text around it does not matter; a null name is never
    // searched.
    if (deviceName && std::strstr(deviceName, "Xbox 360 Controller"))
        return kCustom1;
    if (deviceName && std::strstr(deviceName, "Wireless Controller"))
        return kCustom2;
    return kDirectInput;
}

const char* DebugInputNames::popupName(int kind)
{
    switch (kind) {
    case kCustom1: return "Custom1 Controller";
    case kCustom2: return "Custom2 Controller";
    case kDirectInput: return "Direct Input";
    default: return "Keyboard & Mouse";
    }
}

// On Custom2 the fourth axis is 23, not 21, following its name table. A Direct Input pad has no
// codes to pass over, since its ids from 18 on are the axes' own directions.
bool DebugInputNames::isRawAxis(int kind, int code)
{
    if (kind == kCustom1)
        return code >= 18 && code <= 21;
    if (kind == kCustom2)
        return code == 18 || code == 19 || code == 20 || code == 23;
    return false;
}

} // namespace vexa
