#include "FilterEffect.h"

#include "ProjectData.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

using Table = FieldTable<FilterEffect>;

const char *const kSource = "cpp/ProjectData/FilterEffect";

const int kImageDisplay = 8;
const int kFillColor = 9;

} // namespace

FilterEffect::FilterEffect(QObject *parent)
    : QObject(parent)
    , FieldRecord(fields())
{
}

FilterEffect::FilterEffect(const FilterEffect &other)
    : QObject(other.parent())
    , FieldRecord(other)
{
}

FilterEffect &FilterEffect::operator=(const FilterEffect &other)
{
    mValues = other.mValues;
    return *this;
}

const FieldTable<FilterEffect> &FilterEffect::fields()
{
    static const Table table("FilterEffect", {
        Table::integer("effectType", 1),
        Table::integer("noise", 100),
        Table::integer("mosaic", 100),
        Table::integer("monochrome", 100),
        Table::integer("sepia", 100),
        Table::integer("negaPosiReverse", 100),
        Table::integer("defocus", 100),
        Table::integer("chromaticAberration", 100),
        Table::integer("darkness", 100),
        Table::integer("imageId", -1).unusedWhen([](const FilterEffect &r) {
            return r.intField("effectType") != kImageDisplay;
        }),
        Table::integer("imageTransparency", 0),
        Table::integer("imagePlacement", 0).opt(),
        Table::integer("fillA", 255),
        Table::integer("fillR", 255),
        Table::integer("fillG", 255),
        Table::integer("fillB", 255),
        Table::integer("duration300", 300),
    });
    return table;
}

void FilterEffect::setValue(const QString &name, const QVariant &value)
{
    if (!hasField(name)) {
        qWarning() << kSource << "FilterEffect::setValue" << __LINE__ << "unknown propertyName" << name << value;
        return;
    }
    setField(name, value.toInt());
}

FilterEffect *FilterEffect::fromJson(const JsonWrapper &json)
{
    return readNew(json, "FilterEffect::fromJson", RecordJson::Report::Debug);
}

QString FilterEffect::getEffectTypeName(int effectType)
{
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("FilterEffect", "Noise"), QT_TRANSLATE_NOOP("FilterEffect", "Mosaic"),
        QT_TRANSLATE_NOOP("FilterEffect", "Monochrome"), QT_TRANSLATE_NOOP("FilterEffect", "Sepia"),
        QT_TRANSLATE_NOOP("FilterEffect", "Negative reverse"), QT_TRANSLATE_NOOP("FilterEffect", "Defocus"),
        QT_TRANSLATE_NOOP("FilterEffect", "Chromatic aberration"), QT_TRANSLATE_NOOP("FilterEffect", "Darkness"),
        QT_TRANSLATE_NOOP("FilterEffect", "Display image"), QT_TRANSLATE_NOOP("FilterEffect", "Fill color"),
    };
    if (effectType < 0 || effectType > kFillColor)
        return QString();
    return QCoreApplication::translate("FilterEffect", names[effectType]);
}

QString FilterEffect::getLabel() const
{
    static const char *const levelKeys[] = { "noise", "mosaic", "monochrome", "sepia", "negaPosiReverse",
                                             "defocus", "chromaticAberration", "darkness" };
    // Filled in one pass, so that an image name holding "%1" stays as it is.
    auto number = [this](const char *key) { return QString::number(intField(key)); };
    const int type = intField("effectType");
    const QString seconds = QString::number(intField("duration300") / 300.0, 'g', 6);
    if (type >= 0 && type < kImageDisplay) {
        return getEffectTypeName(type)
                + QString(" %1%2 %3%4").arg(number(levelKeys[type]), tr("%"), seconds, tr("sec."));
    }
    if (type == kImageDisplay) {
        static const char *const placements[] = { QT_TRANSLATE_NOOP("FilterEffect", "Center"),
                                                  QT_TRANSLATE_NOOP("FilterEffect", "Magnify"),
                                                  QT_TRANSLATE_NOOP("FilterEffect", "Tiling"),
                                                  QT_TRANSLATE_NOOP("FilterEffect", "Keep ratio") };
        const int placement = intField("imagePlacement");
        const QString placementText = placement >= 0 && placement < 4 ? tr(placements[placement]) : QString();
        ProjectData *project = ProjectData::instance();
        const QString image = project ? project->getImageDataValue(intField("imageId"), "name").toString() : QString();
        return getEffectTypeName(type) + QString(" %1 %2%3%4 %5 %6%7")
                                           .arg(image, tr("Transparency"), number("imageTransparency"), tr("%"),
                                                placementText, seconds, tr("sec."));
    }
    if (type == kFillColor) {
        return getEffectTypeName(type) + QString(" %1:%2 RGB(%3, %4, %5) %6%7")
                                           .arg(tr("Opacity"), number("fillA"), number("fillR"), number("fillG"),
                                                number("fillB"), seconds, tr("sec."));
    }
    return QString();
}
