/*
 * Holds the game's descriptive texts and languages and moves them between memory, named properties
 * and JSON. Five texts share one array indexed by Property, while the supported languages are a
 * separate list, so getValue and setValue branch on Language. Named access goes through indexOf to
 * the index overloads, except that setValue by name pushes an undo command for the project's own
 * record. fromJson builds a new record that the caller owns.
 */
#include "GameInformationData.h"

#include "ModifyGameInformationDataCommand.h"
#include "ProjectData.h"
#include "UndoRedo.h"
#include "SystemService.h"
#include "tool/JsonWrapper.h"

#include <QDebug>
#include <QJsonDocument>

#include <memory>

namespace {

const char *const kSource = "cpp/ProjectData/GameInformationData";

const QStringList &propertyNames()
{
    // The order must match the Property enum, because a position here serves directly as an index
    // into mTexts: "description" is at 3, which is Description. fromJson and toJson also take
    // their text member names from it.
    static const QStringList names = QString("title/author/genre/description/mainLanguage/language").split('/');
    return names;
}

} // namespace

GameInformationData::GameInformationData(QObject *parent)
    : QObject(parent)
{
    clear();
}

GameInformationData &GameInformationData::operator=(const GameInformationData &other)
{
    for (int i = 0; i < Language; i++)
        mTexts[i] = other.mTexts[i];
    mLanguage = other.mLanguage;
    return *this;
}

QString GameInformationData::defaultLanguage()
{
    // Going from locale to language and back yields a code as the project's language table spells
    // it, not the raw locale text.
    return ProjectData::getLangCodeByLanguage(ProjectData::getLanguageByLangCode(SystemService::getDebugLocale()));
}

void GameInformationData::clear()
{
    for (int i = 0; i < MainLanguage; i++)
        mTexts[i].clear();
    mTexts[MainLanguage] = defaultLanguage();
    mLanguage = QStringList { mTexts[MainLanguage] };
}

int GameInformationData::indexOf(const QString &name)
{
    const int index = propertyNames().indexOf(name);
    if (index < 0)
        qWarning() << kSource << "GameInformationData::indexOf" << __LINE__ << "invalid property name: " + name;
    return index;
}

QVariant GameInformationData::getValue(const QString &name) const
{
    return getValue(indexOf(name));
}

QVariant GameInformationData::getValue(int index) const
{
    if (index >= 0 && index < Language)
        return mTexts[index];
    if (index == Language)
        return mLanguage;
    qWarning() << kSource << "GameInformationData::getValue" << __LINE__ << "invalid property value" << index;
    return QVariant();
}

void GameInformationData::setValue(const QString &name, const QVariant &value)
{
    qDebug() << kSource << "GameInformationData::setValue" << __LINE__ << name << value;
    ProjectData *project = ProjectData::instance();
    // A copy, or a record fresh from fromJson, fails the address test and is assigned at once, as
    // is the project's record while there is no UndoRedo.
    if (project && &project->gameInformationData() == this && UndoRedo::instance()) {
        ModifySettingCommand::push(new ModifyGameInformationDataCommand(PropertyHash("target", name), value));
        return;
    }
    setValue(indexOf(name), value);
}

void GameInformationData::setValue(int index, const QVariant &value)
{
    qDebug() << kSource << "GameInformationData::setValue" << __LINE__ << index << value;
    if (index >= 0 && index < Language)
        mTexts[index] = value.toString();
    else if (index == Language)
        setLanguage(value.toStringList());
    else
        qWarning() << kSource << "GameInformationData::setValue" << __LINE__ << "invalid property value" << index;
}

GameInformationData *GameInformationData::fromJson(const JsonWrapper &json)
{
    // The unique_ptr frees the half-filled record when a JsonWrapperException ends the reading;
    // release() hands a complete one to the caller.
    auto record = std::make_unique<GameInformationData>();
    try {
        for (int i = 0; i < MainLanguage; i++)
            record->mTexts[i] = json[propertyNames().at(i)].toString();
        const JsonWrapper languages = json["language"];
        if (!languages.isArray())
            throw JsonWrapperException("\"language\" is no array");
        QStringList codes;
        for (int i = 0; i < languages.length(); i++)
            codes.append(languages[i].toString());
        record->mLanguage = codes;
        // Without "mainLanguage", a list of "ja" and "en" makes "ja" the main language. If the
        // list is empty too, the default set by clear() in the constructor stays.
        if (json.containsKey("mainLanguage")) {
            // Older files kept the language's number in the table.
            const JsonWrapper main = json["mainLanguage"];
            record->mTexts[MainLanguage] = main.isDouble() ? ProjectData::getLangCodeByLanguage(main.toInt())
                                                           : main.toString();
        }
        else if (!codes.isEmpty())
            record->mTexts[MainLanguage] = codes.first();
    } catch (const JsonWrapperException &e) {
        qDebug() << kSource << "GameInformationData::fromJson" << __LINE__ << e.toString();
        return nullptr;
    }
    return record.release();
}

GameInformationData *GameInformationData::fromJson(const QString &text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    qDebug() << kSource << "GameInformationData::fromJson" << __LINE__ << text;
    qDebug() << kSource << "GameInformationData::fromJson" << __LINE__ << document.toJson(QJsonDocument::Compact)
             << document.isNull() << document.isEmpty();
    return fromJson(JsonWrapper(document));
}

QString GameInformationData::toJson(const QString &indent) const
{
    const QString inner = indent + "\t\t";
    QStringList lines;
    for (int i = 0; i < MainLanguage; i++) {
        // One arg() call with three texts substitutes in a single pass, so a "%1" typed into a
        // title stays as typed.
        lines.append(QString("%1\"%2\": \"%3\"").arg(inner, propertyNames().at(i),
                                                      JsonWrapper::escapeString(mTexts[i])));
    }
    lines.append(QString("%1\"mainLanguage\": %2").arg(inner, JsonWrapper::getJsonString(mTexts[MainLanguage])));
    // Codes are escaped like any text, so that a stray quote cannot break the file.
    QStringList codes;
    for (const QString &code : mLanguage)
        codes.append(JsonWrapper::getJsonString(code));
    lines.append(QString("%1\"language\": [ %2 ]").arg(inner, codes.join(", ")));
    // The braces are added before the join, so no comma follows the opening one or precedes the
    // closing one.
    lines.first().prepend(indent + "{\n");
    lines.last().append("\n" + indent + "\t}");
    return lines.join(",\n");
}
