/*
 * Packs messages into frames and takes them out of a byte stream again. What read cannot finish
 * stays in the buffer for the next call, so one reader must serve one connection and get its bytes
 * in order.
 */
#include "TutorialFrameReader.h"

TutorialFrameReader::TutorialFrameReader(char peerDigit)
    : mPeerDigit(peerDigit)
{
}

QByteArray TutorialFrameReader::frame(char senderDigit, const QStringList &fields)
{
    QByteArray bytes;
    bytes.append(senderDigit);
    bytes.append(kRecordSeparator);
    bytes.append(fields.join(QChar(kFieldSeparator)).toUtf8());
    bytes.append('\0');
    return bytes;
}

QStringList TutorialFrameReader::fields(const QString &message)
{
    return message.split(QChar(kFieldSeparator));
}

QStringList TutorialFrameReader::read(const QByteArray &bytes, bool *bye)
{
    if (bye)
        *bye = false;
    mPending.append(bytes);
    QStringList messages;
    int position = 0;
    // Three bytes make the shortest frame: digit, separator and terminator with no text.
    while (mPending.size() - position >= 3) {
        if (mPending.at(position) != mPeerDigit) {
            mPending.clear();
            return messages;
        }
        const int end = mPending.indexOf('\0', position + 2);
        if (end < 0)
            break;
        // Decoding waits for the terminator, so a multi-byte character split over two reads stays
        // whole.
        const QString text = QString::fromUtf8(mPending.constData() + position + 2, end - position - 2);
        position = end + 1;
        if (fields(text).value(0) == QLatin1String("bye")) {
            if (bye)
                *bye = true;
            mPending.clear();
            return messages;
        }
        messages.append(text);
    }
    mPending.remove(0, position);
    return messages;
}
