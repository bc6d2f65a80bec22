/*
 * Takes scenario string expressions apart by recursive descent. The opening characters of the text
 * choose one of three forms, translatable text is unescaped, translated and quoted again, and the
 * trailing .arg calls are folded in by reading each argument as an expression of its own. What
 * follows an expression is handed back through rest, so a caller can go on reading from there.
 * Problems don't throw: they are appended as messages to errors while some text is still returned,
 * so a caller has to look at errors to tell failure from success.
 */
#include "TutorialStringExpression.h"

#include <QCoreApplication>

namespace {

// The openings are matched character for character, so qsTr( "a") with a blank after the
// parenthesis matches none of them and ends in the last error of parse.
const QString kQsTrOpening = QStringLiteral("qsTr(\"");
const QString kNoopOpening = QStringLiteral("QT_TRANSLATE_NOOP(\"");
const QString kClosing = QStringLiteral("\")");
const QString kSeparatorWithBlank = QStringLiteral("\", \"");
const QString kSeparator = QStringLiteral("\",\"");
const QString kArgOpening = QStringLiteral(".arg(");

// The context must be the one named in the QT_TRANSLATE_NOOP marks below, or the lookup misses the
// messages collected under it.
QString errorText(const char *source)
{
    return QCoreApplication::translate("TutorialManager", source);
}

// The first double quote from position on that no backslash escapes; -1 when there is none.
int closingQuote(const QString &text, int position)
{
    // Looks back one character, so position must be at least 1; parse passes 1 to skip the opening
    // quote.
    for (int i = position; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('"') && text.at(i - 1) != QLatin1Char('\\'))
            return i;
    }
    return -1;
}

} // namespace

TutorialStringExpression::TutorialStringExpression()
    : TutorialStringExpression(&unescapeStringLiteral, &escapeStringLiteral, &applicationTranslation)
{
}

TutorialStringExpression::TutorialStringExpression(Transform unescape, Transform escape, Translate translate)
    : mUnescape(std::move(unescape))
    , mEscape(std::move(escape))
    , mTranslate(std::move(translate))
{
}

QString TutorialStringExpression::unwrapArray(const QString &script, const QString &opening)
{
    // With the opening "var list = [", the script var list = ["a"]; becomes ["a"]. A part that is
    // not found is left alone, so a bare array passes through unchanged.
    QString text = script;
    const int open = text.indexOf(opening);
    if (open >= 0)
        text.replace(open, opening.size(), QStringLiteral("["));
    // The array's own end is the last one: a text inside it may hold "];" too.
    const int close = text.lastIndexOf(QStringLiteral("];"));
    if (close >= 0)
        text.replace(close, 2, QStringLiteral("]"));
    return text;
}

QString TutorialStringExpression::escapeStringLiteral(const QString &text)
{
    QString escaped;
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            escaped.append(QLatin1Char('\\'));
        escaped.append(c);
    }
    // Done after the loop, because the loop would double the backslash of an "\n" put in earlier.
    return escaped.replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

QString TutorialStringExpression::unescapeStringLiteral(const QString &text)
{
    // Has to come before the loop, which would otherwise drop the backslash and leave a plain n.
    const QString lines = QString(text).replace(QLatin1String("\\n"), QLatin1String("\n"));
    QString plain;
    for (int i = 0; i < lines.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept.
        if (lines.at(i) == QLatin1Char('\\') && i + 1 < lines.size())
            ++i;
        plain.append(lines.at(i));
    }
    return plain;
}

QString TutorialStringExpression::applicationTranslation(const QString &context, const QString &source)
{
    // Both temporary byte arrays live until the call has returned, so the raw pointers stay valid
    // for it.
    return QCoreApplication::translate(context.toUtf8().constData(), source.toUtf8().constData());
}

QString TutorialStringExpression::translated(const QString &context, const QString &source) const
{
    // The lookup needs the plain text as its key: Say \"hi\" is looked up as Say "hi", and the
    // result is escaped again so that its own quotes cannot end the new literal.
    return QLatin1Char('"') + mEscape(mTranslate(context, mUnescape(source))) + QLatin1Char('"');
}

QString TutorialStringExpression::parse(const QString &text, const QString &context, QString &rest,
                                        QStringList &errors) const
{
    // Cleared first, so that every error return below leaves it empty.
    rest.clear();
    if (text.isEmpty())
        return QString();
    if (text.startsWith(QLatin1Char('"'))) {
        const int end = closingQuote(text, 1);
        if (end < 0) {
            errors.append(errorText(QT_TRANSLATE_NOOP("TutorialManager", "unterminated \"...\": ")) + text);
            return text;
        }
        rest = text.mid(end + 1);
        return text.left(end + 1);
    }
    if (text.startsWith(kQsTrOpening)) {
        const int end = text.indexOf(kClosing, kQsTrOpening.size());
        if (end < 0) {
            errors.append(errorText(QT_TRANSLATE_NOOP("TutorialManager", "not matched %1...%2: ")).arg(kQsTrOpening, kClosing) + text);
            return text;
        }
        // For qsTr("Open %1").arg("A") the opening takes 6 characters and end is 13, so the source
        // is Open %1 and .arg("A") remains for parseArguments.
        const QString source = text.mid(kQsTrOpening.size(), end - kQsTrOpening.size());
        return parseArguments(translated(context, source), text.mid(end + kClosing.size()), context, rest, errors);
    }
    if (text.startsWith(kNoopOpening)) {
        const int end = text.indexOf(kClosing, kNoopOpening.size());
        if (end < 0) {
            errors.append(errorText(QT_TRANSLATE_NOOP("TutorialManager", "not matched %1...%2: ")).arg(kNoopOpening, kClosing) + text);
            return text;
        }
        int separator = text.indexOf(kSeparatorWithBlank, kNoopOpening.size());
        int separatorSize = kSeparatorWithBlank.size();
        if (separator < 0) {
            separator = text.indexOf(kSeparator, kNoopOpening.size());
            separatorSize = kSeparator.size();
        }
        if (separator < 0) {
            errors.append(errorText(QT_TRANSLATE_NOOP("TutorialManager", "not found %1 or %2: ")).arg(kSeparatorWithBlank, kSeparator) + text);
            return text;
        }
        // This literal names its own context for the lookup; the caller's context is only passed
        // on for the arguments.
        const QString literalContext = text.mid(kNoopOpening.size(), separator - kNoopOpening.size());
        const QString source = text.mid(separator + separatorSize, end - separator - separatorSize);
        return parseArguments(translated(literalContext, source), text.mid(end + kClosing.size()), context, rest,
                              errors);
    }
    errors.append(errorText(QT_TRANSLATE_NOOP("TutorialManager", "unable to parse as string: ")) + text);
    return text;
}

QString TutorialStringExpression::parseArguments(QString result, const QString &remaining, const QString &context,
                                                 QString &rest, QStringList &errors) const
{
    QString text = remaining;
    while (text.startsWith(kArgOpening)) {
        QString argumentRest;
        const QString argument = parse(text.mid(kArgOpening.size()), context, argumentRest, errors);
        // The argument loses its quotes because result already has its own: "Open %1" with the
        // argument "A" becomes "Open A". Each pass fills the lowest numbered place marker still
        // left.
        result = result.arg(argument.mid(1, argument.size() - 2));
        // An argument that failed to parse leaves its rest empty and ends here too, so one bad
        // argument adds two messages.
        if (!argumentRest.startsWith(QLatin1Char(')'))) {
            errors.append(errorText(QT_TRANSLATE_NOOP("TutorialManager", "not closed %1: ")).arg(kArgOpening) + text);
            return result;
        }
        text = argumentRest.mid(1);
    }
    rest = text;
    return result;
}
