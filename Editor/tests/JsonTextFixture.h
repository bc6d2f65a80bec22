#ifndef JSONTEXTFIXTURE_H
#define JSONTEXTFIXTURE_H

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

// The object of a JSON text; a text that does not parse fails the test.
inline QJsonObject parsed(const QString &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << text.toStdString();
    return document.object();
}

#endif // JSONTEXTFIXTURE_H
