/*
 * Defines the stored fields of a particle layer in one table, from which the record gets its
 * defaults, its JSON and the names an edit may use. Many values come in pairs of a base and a
 * "Dispersion" field, built by two helpers so that their names agree. The table is made at first
 * use and shared by all layers.
 */
#include "AnimParticle.h"

namespace {

using Table = FieldTable<AnimParticle>;
using Fields = QVector<Table::Field>;

// A value and the random spread that follows it.
Fields spread(const QString &key, double value, double dispersion, bool optional = false)
{
    // The second name is derived from the first: "speed" with 5.0 and 1.0 makes the fields speed
    // and speedDispersion. With optional set, both fields of the pair are marked together.
    Table::Field first = Table::real(key, value);
    Table::Field second = Table::real(key + "Dispersion", dispersion);
    return optional ? Fields { first.opt(), second.opt() } : Fields { first, second };
}

Fields colorSpread(const QString &key)
{
    // A colour channel starts at 255 with no spread.
    return { Table::integer(key, 255), Table::integer(key + "Dispersion", 0) };
}

} // namespace

AnimParticle::AnimParticle()
    : FieldRecord(fields())
{
}

const FieldTable<AnimParticle> &AnimParticle::fields()
{
    // Both sound ids count as unused while their play flag is off, which matters when toJson is
    // called with excludeUnused.
    static const Table table("AnimParticle", Fields {
        Table::integer("id", -1),
        Table::text("name").opt(),
        Table::text("description"),
        Table::boolean("playSe", false),
        Table::integer("playSeId", -1).unusedWhen([](const AnimParticle &r) { return !r.boolField("playSe"); }),
        Table::boolean("playVoice", false),
        Table::integer("playVoiceId", -1).unusedWhen([](const AnimParticle &r) { return !r.boolField("playVoice"); }),
        Table::integer("duration300", 300),
        Table::boolean("loop", true),
        Table::integer("emitVolume", 128).truncating(),
        Table::boolean("instantEmit", false).opt(),
        Table::boolean("previousEmit", false),
        Table::integer("lifetime300", 1500),
        Table::real("lifetimeDispersion", 300.0),
    } + spread("direction", 0.0, 15.0) + spread("speed", 5.0, 1.0) + spread("startSize", 1.0, 0.2)
      + spread("endSize", 10.0, 4.0) + spread("startRotation", 0.0, 0.0, true) + spread("endRotation", 0.0, 0.0, true)
      + Fields { Table::boolean("addMode", false).opt(), Table::integer("emitterMode", 0) }
      + spread("rotations", 0.0, 0.0, true) + spread("startRotationWidth", 0.0, 15.0, true)
      + spread("endRotationWidth", 360.0, 15.0, true) + spread("normalAccel", 5.0, 1.0)
      + spread("tangentAccel", 0.0, 1.0)
      + Fields { Table::real("gravityDirection", 180.0), Table::real("gravity", 9.8) }
      + spread("x", 0.0, 20.0) + spread("y", 0.0, 20.0)
      + colorSpread("startAlpha") + colorSpread("startR") + colorSpread("startG") + colorSpread("startB")
      + colorSpread("endAlpha") + colorSpread("endR") + colorSpread("endG") + colorSpread("endB")
      + Fields {
        Table::integer("templateId", -1),
        Table::boolean("check", false),
        Table::boolean("touchDisappear", false),
        Table::integer("disappearCount", 1),
        Table::boolean("touchBound", false),
        Table::real("repulsion", 1.0),
    });
    return table;
}

AnimParticle *AnimParticle::fromJson(const JsonWrapper &json)
{
    // The result can be null, so it is tested before a name is set. A layer with id 4 and no name
    // key becomes "4"; one stored with an empty name keeps it.
    AnimParticle *particle = readNew(json, "AnimParticle::fromJson");
    if (particle && !json.containsKey("name"))
        particle->setField("name", QString::number(particle->id()));
    return particle;
}
