// Physics part records for tests, from the JSON the editor writes: the part header with one
// kind's settings, and the visual settings every kind reads.
#pragma once

#include "data/PhysicsPartData.h"

#include <rapidjson/document.h>

#include <string>

namespace test_support {

// The visual and non-collision settings, with extra members (",\"key\": value" text) after them.
inline std::string physicsVisualJson(const std::string& extra = "")
{
    // The result is a bare member list without braces, so callers can append their own members and
    // the kind's object closes around it. Text passed as extra therefore has to begin with its own
    // comma.
    return R"("coloring": true, "a": 255, "r": 200, "g": 100, "b": 50, "imageId": -1, "placementType": 0,
              "placementX": 0, "placementY": 0, "scaling": 1, "invisible": false)" +
           extra;
}

// Wraps one kind's member list in the part header. The type is both written as a number and used
// as the index that picks the key of the settings object, so it must lie from 0 to 7: type 1 gives
// "rectangle": {...}.
inline std::string physicsPartJson(int id, int type, const std::string& kind, int layerIndex = 0, int priority = 0)
{
    static const char* const keys[] = {"disk", "rectangle", "pin", "rope", "spring", "axis", "explosion", "force"};
    return R"({"id": )" + std::to_string(id) + R"(, "layerIndex": )" + std::to_string(layerIndex) +
           R"(, "name": "part", "priority": )" + std::to_string(priority) + R"(, "type": )" + std::to_string(type) +
           R"(, "partType": 1, ")" + keys[type] + R"(": {)" + kind + "}}";
}

// A disk or rectangle of the size at the scene position.
inline std::string physicsBodyJson(double x, double y, double width, double height, double mass,
                                   const std::string& extra = "")
{
    // std::to_string writes six decimals, so a mass of 0.5 reads 0.500000 and anything finer is
    // lost.
    return physicsVisualJson(extra) + R"(, "x": )" + std::to_string(x) + R"(, "y": )" + std::to_string(y) +
           R"(, "width": )" + std::to_string(width) + R"(, "height": )" + std::to_string(height) +
           R"(, "rotation": 0, "density": 1, "mass": )" + std::to_string(mass) +
           R"(, "friction": 0.5, "repulsion": 0)";
}

inline std::string physicsRopeJson(double width, double length, int points, const std::string& extra = "")
{
    std::string list;
    for (int i = 0; i < points; ++i)
        list += std::string(i ? ", " : "") + "[0, " + std::to_string(i * 10) + "]";
    return physicsVisualJson(extra) + R"(, "length": )" + std::to_string(length) + R"(, "width": )" +
           std::to_string(width) + R"(, "pointList": [)" + list +
           R"(], "connectId1": 0, "connectX1": 0, "connectY1": 0, "connectId2": 0, "connectX2": 0, "connectY2": 0)";
}

// Only the torque and the two direction flags vary; the brake is on, and the switch, key and
// connection ids are all 0.
inline std::string physicsAxisJson(double torque, bool rotates, bool reversed, const std::string& extra = "")
{
    return physicsVisualJson(extra) + R"(, "width": 10, "height": 10, "addRightRotation": )" +
           (rotates ? "true" : "false") + R"(, "reverseDirection": )" + (reversed ? "true" : "false") +
           R"(, "addBrakeFunction": true, "enableBySwitch": false, "rpm": 60, "torque": )" + std::to_string(torque) +
           R"(, "dampingRatio": 50, "rightRotationSwitchId": 0, "rightRotationSwitchObjectId": 0,
              "rightRotationSwitchQualifierId": 0, "leftRotationSwitchId": 0, "leftRotationSwitchObjectId": 0,
              "leftRotationSwitchQualifierId": 0, "brakeSwitchId": 0, "brakeSwitchObjectId": 0,
              "brakeSwitchQualifierId": 0, "upperId": 0, "upperX": 0, "upperY": 0, "lowerId": 0, "lowerX": 0,
              "lowerY": 0, "useVerificationKey": false, "rightRotationKeyId": 0, "leftRotationKeyId": 0,
              "brakeKeyId": 0)";
}

// The record of the part JSON; null when it does not read.
inline vexa::data::PhysicsPartData* physicsPart(const std::string& json)
{
    // The document lives only for this call. The parse error is checked first, so create is handed
    // nothing but a complete JSON tree.
    rapidjson::Document document;
    document.Parse(json.c_str());
    return document.HasParseError() ? nullptr : vexa::data::PhysicsPartData::create(document);
}

} // namespace test_support
