/*
 * Defines the members of a display that shows either a text or a variable's value, with their
 * defaults and the rules for when a member does not count. The showText member is the switch
 * between the two uses, and both the table and the reader rest on the shared record base.
 */
#include "ObjAdditionalDisplay.h"

namespace {

using Table = FieldTable<ObjAdditionalDisplay>;

// The variable members take this as their unused rule, while textId uses the opposite, so exactly
// one of the two sides counts at a time.
bool showsText(const ObjAdditionalDisplay &record)
{
    return record.boolField("showText");
}

} // namespace

ObjAdditionalDisplay::ObjAdditionalDisplay()
    : FieldRecord(fields())
{
}

const FieldTable<ObjAdditionalDisplay> &ObjAdditionalDisplay::fields()
{
    // In a new record showText is false: the variable ids count and textId does not. The colour,
    // position and scale members have no rule and count in both uses.
    static const Table table("ObjAdditionalDisplay", {
        Table::integer("id", -1),
        Table::boolean("showText", false),
        Table::integer("textId", -1).unusedWhen([](const ObjAdditionalDisplay &r) { return !r.boolField("showText"); }),
        Table::integer("textColorR", 255),
        Table::integer("textColorG", 255),
        Table::integer("textColorB", 255),
        Table::integer("textColorA", 255),
        Table::integer("paramDisplayType", 1),
        Table::integer("variableObjectId", -1).unusedWhen(showsText),
        Table::integer("variableId", -1).unusedWhen(showsText),
        Table::boolean("useParentVariable", false),
        Table::integer("paramTextColorR", 255),
        Table::integer("paramTextColorG", 255),
        Table::integer("paramTextColorB", 255),
        Table::integer("paramTextColorA", 255),
        Table::integer("paramTextFontId", -1).unusedWhen([](const ObjAdditionalDisplay &r) {
            // The font counts only for a variable shown with paramDisplayType 0. The default is 1,
            // so a new record does not use it.
            return r.boolField("showText") || r.intField("paramDisplayType") != 0;
        }),
        Table::integer("paramGaugeColorR", 255),
        Table::integer("paramGaugeColorG", 255),
        Table::integer("paramGaugeColorB", 255),
        Table::integer("paramGaugeColorA", 255),
        Table::integer("paramGaugeBgColorR", 0),
        Table::integer("paramGaugeBgColorG", 0),
        Table::integer("paramGaugeBgColorB", 0),
        Table::integer("paramGaugeBgColorA", 255),
        Table::integer("adjustX", 0),
        Table::integer("adjustY", 0),
        Table::integer("scaleX", 0),
        Table::integer("scaleY", 0),
        Table::real("rotation", 0.0),
        Table::boolean("hide", false),
    });
    return table;
}

ObjAdditionalDisplay *ObjAdditionalDisplay::fromJson(const JsonWrapper &json, RecordJson::Report report)
{
    // The report level is passed on unchanged, so the caller decides how loudly an unreadable item
    // is noted.
    return readNew(json, "ObjAdditionalDisplay::fromJson", report);
}
