/*
 * Keeps the sound volumes as plain integers and reaches them by property name. An edit to the
 * project's own record goes out as an undo command, while an edit to a detached record is written
 * straight through assign. Loading builds a detached record that the caller then owns, and toJson
 * writes the same members back as text.
 */
#include "SoundSettingData.h"

#include "ModifySoundSettingDataCommand.h"
#include "ProjectData.h"
#include "UndoRedo.h"
#include "tool/JsonWrapper.h"

#include <QDebug>

#include <memory>

SoundSettingData::SoundSettingData(QObject *parent)
    : QObject(parent)
{
}

SoundSettingData &SoundSettingData::operator=(const SoundSettingData &other)
{
    bgmVolume = other.bgmVolume;
    seVolume = other.seVolume;
    voiceVolume = other.voiceVolume;
    return *this;
}

void SoundSettingData::clear()
{
    bgmVolume = seVolume = voiceVolume = 100;
}

// The one place where a name is matched to its field; getValue and assign both depend on it, so a
// volume missing here can be neither read nor set by name.
int *SoundSettingData::volume(const QString &name)
{
    if (name == "bgmVolume")
        return &bgmVolume;
    if (name == "seVolume")
        return &seVolume;
    return name == "voiceVolume" ? &voiceVolume : nullptr;
}

QVariant SoundSettingData::getValue(const QString &name) const
{
    const int *value = const_cast<SoundSettingData *>(this)->volume(name);
    return value ? QVariant(*value) : QVariant();
}

void SoundSettingData::setValue(const QString &name, const QVariant &value)
{
    ProjectData *project = ProjectData::instance();
    // Identity is tested, not equality: a copy holding the same volumes is still written directly
    // and leaves no undo step.
    if (project && &project->soundSettingData() == this && UndoRedo::instance()) {
        ModifySettingCommand::push(new ModifySoundSettingDataCommand(PropertyHash("target", name), value));
        return;
    }
    assign(name, value.toInt());
}

bool SoundSettingData::assign(const QString &name, int value)
{
    int *member = volume(name);
    if (member)
        *member = value;
    return member != nullptr;
}

SoundSettingData *SoundSettingData::fromJson(const JsonWrapper &json)
{
    auto record = std::make_unique<SoundSettingData>();
    try {
        record->bgmVolume = json["bgmVolume"].toInt();
        record->seVolume = json["seVolume"].toInt();
        record->voiceVolume = json["voiceVolume"].toInt();
    } catch (const JsonWrapperException &e) {
        // The unique_ptr frees the half-read record on this early return.
        qWarning() << "cpp/ProjectData/SoundSettingData" << "SoundSettingData::fromJson" << __LINE__ << e.toString();
        return nullptr;
    }
    return record.release();
}

QString SoundSettingData::toJson(const QString &indent) const
{
    // Members sit two tabs deeper than indent, the closing brace one tab deeper.
    const QString inner = indent + "\t\t";
    const QStringList lines {
        QString("%1{\n%2\"bgmVolume\": %3").arg(indent, inner).arg(bgmVolume),
        QString("%1\"seVolume\": %2").arg(inner).arg(seVolume),
        QString("%1\"voiceVolume\": %2\n%3}").arg(inner).arg(voiceVolume).arg(indent + "\t"),
    };
    return lines.join(",\n");
}
