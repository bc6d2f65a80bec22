/*
 * Writes particle layers out as JSON text built by hand. sampleJson() loads a built-in sample and
 * passes it to animationJson(), which calls layerMembers() for the members of each layer.
 */
#include "ParticlePreviewParameters.h"

#include "ProjectData.h"
#include "ProjectData/AnimationData.h"
#include "SystemService.h"
#include "tool/JsonWrapper.h"

#include <QDebug>
#include <QStringList>

namespace {

const char *const kSource = "cpp/quick/ParticlePreviewParameters";

// Gives a bare JSON literal, so the caller must not quote it. Types other than Bool and Int are
// read as a double and keep up to 15 significant digits.
QString valueText(FieldType type, const QVariant &value)
{
    switch (type) {
    case FieldType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case FieldType::Int:
        return QString::number(value.toInt());
    default:
        return QString::number(value.toDouble(), 'g', 15);
    }
}

} // namespace

QString ParticlePreviewParameters::layerMembers(const ProjectData &project, const AnimParticle &layer)
{
    QStringList members;
    for (const auto &field : AnimParticle::fields().fields()) {
        QString text;
        if (field.key == "id" || field.key == "name" || field.key == "description")
            continue;
        if (field.key == "templateId") {
            const QString file = project.getAnimParticleImageFilename(layer.intField("templateId"));
            text = JsonWrapper::getJsonString(SystemService::getBase64FromFile(file));
        } else if (field.key == "x" || field.key == "y") {
            // Layer positions count from the screen's centre, the output from its corner. On a
            // screen 1280 wide, x = -100 becomes -100 + 640 = 540; an odd size loses its half dot
            // in the integer division.
            const int half = (field.key == "x" ? project.getScreenWidth() : project.getScreenHeight()) / 2;
            text = valueText(field.type, layer.doubleField(field.key) + half);
        } else {
            text = valueText(field.type, layer.field(field.key));
        }
        members.append(JsonWrapper::getJsonString(field.key) + ":" + text);
    }
    return members.join(",");
}

QString ParticlePreviewParameters::sampleJson(const ProjectData &project, const QString &sampleName)
{
    qDebug() << kSource << "ParticlePreviewParameters::sampleJson" << sampleName;
    const std::unique_ptr<AnimationData> animation = AnimationData::readParticleSample(sampleName);
    return animation ? animationJson(project, *animation) : QString();
}

QString ParticlePreviewParameters::animationJson(const ProjectData &project, const AnimationData &animation)
{
    QStringList ids;
    QStringList entries;
    for (const AnimParticle &layer : animation.particleList) {
        // The ids are also listed by themselves because the order of keys in a JSON object carries
        // no meaning, while this array keeps the layers' order.
        ids.append(QString::number(layer.id()));
        entries.append(JsonWrapper::getJsonString(QString::number(layer.id())) + ":{" + layerMembers(project, layer)
                       + "}");
    }
    return "{\"layerIdList\":[" + ids.join(",") + "],\"paramObj\":{" + entries.join(",") + "}}";
}
