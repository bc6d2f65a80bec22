/*
 * Describes one bullet an object fires as a table of named fields with their defaults. The
 * constructor hands that shared table to FieldRecord and fromJson reads a new record against it,
 * so a setting exists here once it has an entry in fields(). One entry is special: bulletLocus has
 * a reader of its own that turns a single older value into the two fields initialBulletLocus and
 * nextBulletLocus.
 */
#include "ObjFireBulletSetting.h"

namespace {

using Table = FieldTable<ObjFireBulletSetting>;

// Older files kept one locus: 1 to 3 are initial loci, 4 to 6 the three following ones.
void readBulletLocus(ObjFireBulletSetting &record, const QJsonObject &item)
{
    // Without the old key neither locus field is touched here, so the newer keys or the default 0
    // decide.
    if (!item.contains("bulletLocus"))
        return;
    const int locus = FieldValue::fromJson(item.value("bulletLocus"), FieldType::Int).toInt();
    // At most one of the two fields ends above 0. A locus of 2 gives initial 2 and next 0, 5 gives
    // initial 0 and next 5 - 3 = 2, and 0 or 9 clears both.
    record.setField("initialBulletLocus", locus >= 1 && locus <= 3 ? locus : 0);
    record.setField("nextBulletLocus", locus >= 4 && locus <= 6 ? locus - 3 : 0);
}

} // namespace

ObjFireBulletSetting::ObjFireBulletSetting()
    : FieldRecord(fields())
{
}

const FieldTable<ObjFireBulletSetting> &ObjFireBulletSetting::fields()
{
    // Built on the first call and then shared by reference by the records. The bulletLocus entry
    // stands ahead of the two fields its reader sets.
    static const Table table("ObjFireBulletSetting", {
        Table::integer("id", -1),
        Table::text("name"),
        Table::integer("bulletObjectId", -1),
        Table::boolean("bulletChild", false),
        Table::integer("fireBulletCount", 1),
        Table::integer("bulletInterval300", 300),
        Table::integer("dispBulletCount", 1),
        Table::boolean("dispBulletUnlimited", false),
        Table::legacy("bulletLocus", readBulletLocus),
        Table::integer("initialBulletLocus", 0).opt(),
        Table::integer("nextBulletLocus", 0).opt(),
        Table::boolean("setActionDirectionToFireObjectDirection", false),
        Table::boolean("towardPlayer", false).opt(),
        Table::boolean("towardEnemy", false).opt(),
        Table::integer("oneDirectionAngle", 0),
        Table::integer("oneDirectionSpreadRange", 0),
        Table::integer("oneDirectionSpreadType", 0),
        Table::integer("followLockedObjectPerformance", 0),
        Table::integer("followLockedObjectStartDelayStart300", 0).opt(),
        Table::integer("followLockedObjectStartDelayEnd300", 0).opt(),
        Table::integer("followObjectInsideCameraPerformance", 0),
        Table::integer("followObjectInsideCameraStartDelayStart300", 0).opt(),
        Table::integer("followObjectInsideCameraStartDelayEnd300", 0).opt(),
        Table::boolean("followObjectInsideCameraTargetPlayer", false),
        Table::boolean("followObjectInsideCameraTargetEnemy", false),
        Table::integer("boomerangTurnDuration300", 300).opt(),
        Table::boolean("boomerangDecelBeforeTurn", false).opt(),
        Table::integer("boomerangComebackPerformance", 0),
        Table::boolean("boomerangTurnWhenTouchingWall", false).opt(),
        Table::boolean("freeBulletGravityFlag", false),
        Table::integer("freeBulletGravity", 0),
        Table::boolean("freeBulletMoveSpeedFlag", false),
        Table::real("freeBulletMoveSpeed", 0.0),
    });
    return table;
}

ObjFireBulletSetting *ObjFireBulletSetting::fromJson(const JsonWrapper &json)
{
    return readNew(json, "ObjFireBulletSetting::fromJson", RecordJson::Report::Debug);
}
