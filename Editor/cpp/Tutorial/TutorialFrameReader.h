#ifndef TUTORIALFRAMEREADER_H
#define TUTORIALFRAMEREADER_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// The frames of the link between the editor and the tutorial companion: a sender digit
// ('0' editor, '1' companion), 0x02, the UTF-8 message text and 0x00. A message's fields
// are separated by 0x01.
//
// The reader keeps the bytes of an unfinished frame until the rest arrives, so a frame
// split over two reads is handled once it is whole. A frame from another sender or a
// "bye" ends the read: the bytes behind it are dropped.
class TutorialFrameReader
{
public:
    static constexpr char kEditorDigit = '0';
    static constexpr char kCompanionDigit = '1';
    static constexpr char kFieldSeparator = '\x01';
    static constexpr char kRecordSeparator = '\x02';
    // The environment variable that hands the started companion the token it proves itself
    // with: its first message is "token" and that value.
    static constexpr const char *kTokenVariable = "TUTORFORGE_TOKEN";

    // peerDigit: the sender digit this side accepts.
    explicit TutorialFrameReader(char peerDigit);

    // One frame holding the fields joined by the field separator.
    static QByteArray frame(char senderDigit, const QStringList &fields);
    static QStringList fields(const QString &message);

    // The message texts of the frames the bytes complete, in order. *bye tells whether the
    // read ended at a "bye".
    QStringList read(const QByteArray &bytes, bool *bye = nullptr);

private:
    char mPeerDigit;
    QByteArray mPending;
};

#endif // TUTORIALFRAMEREADER_H
