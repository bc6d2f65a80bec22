/*
 * Loads a text resource and looks up its text by language. For a leaf, init builds a dictionary
 * from language name to text, driven by the project's language list and not by the JSON members.
 * Both getText methods end in that dictionary, the one without an argument by way of the main
 * language.
 */
#include "data/TextData.h"

#include "data/DataEnvironment.h"
#include "data/FieldReaders.h"
#include "data/ListReading.h"

namespace vexa {
namespace data {

template <class Fields>
void TextData::readFields(Fields& in)
{
    in.field("fontId", mFontId);
    in.field("letterSpacing", mLetterSpacing);
    in.field("lineSpacing", mLineSpacing);
}

TextData* TextData::create(const rapidjson::Value& json, cocos2d::__Array* languages)
{
    return createRecord<TextData>(json, languages);
}

bool TextData::init(const rapidjson::Value& json, cocos2d::__Array* languages)
{
    if (!json.IsObject())
        return false;
    if (readFolderHead(*this, json, languages))
        return true;
    JsonFields in(json);
    readFields(in);
    auto* texts = cocos2d::__Dictionary::create();
    const rapidjson::Value* translations = checked::findObject(json, "text");
    for (int i = 0; i < elementCount(languages); ++i) {
        auto* language = elementAs<cocos2d::__String>(languages, i);
        std::string text;
        // A language without a usable translation gets no entry, and a translation for an unlisted
        // language is ignored. With the languages "ja" and "en" and the translations {"en": "Hi",
        // "fr": "Salut"}, the list holds "en" alone.
        if (language && translations && checked::convert(checked::find(*translations, language->getCString()), text))
            texts->setObject(cocos2d::__String::create(text), language->getCString());
    }
    setTextList(texts);
    return in.complete();
}

TextData* TextData::create()
{
    return createRecord<TextData>();
}

bool TextData::init()
{
    return true;
}

const char* TextData::getText() const
{
    return getText(DataEnvironment::current().mainLanguage());
}

const char* TextData::getText(const char* language) const
{
    cocos2d::__Dictionary* texts = getTextList();
    // Folders and records from the parameterless create have no text list, so this test is what
    // lets them answer with an empty text.
    if (!texts || !language)
        return "";
    return textOf(dynamic_cast<cocos2d::__String*>(texts->objectForKey(language)));
}

} // namespace data
} // namespace vexa
