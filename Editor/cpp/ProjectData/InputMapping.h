#ifndef INPUTMAPPING_H
#define INPUTMAPPING_H

#include <QString>
#include <QVariant>

class JsonWrapper;

// Ties one operation key to one input of each device kind: Xbox 360 pad, PS4 pad,
// DirectInput device and keyboard plus mouse (-1: none).
class InputMapping
{
public:
    // The members by property index; names of both the settings pages and the edit command.
    enum Property { KeyId, Name, Custom1Input, Custom2Input, DiInput, PcInput, System };

    int id = -1;
    bool system = false;
    int keyId = -1;
    int custom1Input = -1;
    int custom2Input = -1;
    int diInput = -1;
    int pcInput = -1;

    bool operator==(const InputMapping &other) const;

    static int indexOf(const QString &name);
    // The int or bool member of a property index; invalid for "name" and unknown indexes.
    QVariant field(int index) const;
    bool setField(int index, const QVariant &value);

    // Null, with a warning, without "id", "system", "custom1Input", "custom2Input",
    // "diInput" or "pcInput". Older files are read by InputMappingData.
    static InputMapping *fromJson(const JsonWrapper &json);
    QString toJson() const;
};

#endif // INPUTMAPPING_H
