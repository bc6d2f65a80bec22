#ifndef INPUTMAPPINGDATA_H
#define INPUTMAPPINGDATA_H

#include "InputMapping.h"
#include "OperationKey.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariant>

class JsonWrapper;

// The project's operation keys and the mappings that tie each key to the inputs of the four
// device kinds, with the display names of every input. The 27 default keys are rebuilt on
// every read and never stored.
class InputMappingData : public QObject
{
    Q_OBJECT
public:
    enum Controller { Xbox360, Ps4, DirectInput, Pc, ControllerCount };
    static constexpr int kInputKeyCodeOffset = 32;
    static constexpr int kNamedInputs = 32;

    explicit InputMappingData(QObject *parent = nullptr);
    InputMappingData(const InputMappingData &other);
    InputMappingData &operator=(const InputMappingData &other);

    QList<OperationKey> operationKeyList;
    QList<InputMapping> inputMappingList;

    // Null, with a warning, when the member cannot be read.
    static InputMappingData *fromJson(const JsonWrapper &json);
    static InputMappingData *fromJson(const QString &text);
    QString toJson(const QString &indent, const QString &extra) const;
    void setDefaultInputMappingList();
    // The 27 default keys, ids 1 to 27.
    void appendDefaultOperationKeys();

    // Undoable on the project's own record, assigned directly otherwise.
    void appendInputMapping(const InputMapping &mapping);
    void removeInputMapping(int mappingId);
    void clearInputMappingList();
    void appendOperationKey(const OperationKey &key);
    void setOperationKey(int index, const OperationKey &key);
    void removeOperationKey(int keyId);
    void clearOperationKeyList();
    void setValue(int mappingId, const QString &propertyName, const QVariant &value);
    void setValue(int mappingId, int index, const QVariant &value);

    const OperationKey *getOperationKey(int keyId) const;
    InputMapping *getInputMapping(int mappingId);
    QVariant getValue(int mappingId, const QString &propertyName) const;
    QVariant getValue(int mappingId, int index) const;
    static int indexOf(const QString &propertyName);

    static QString getInputMappingInputName(int controller, int inputId);
    static int getInputMappingInputIdByName(int controller, const QString &name);
    static QStringList getInputMappingTemplateNameList();
    static QStringList getInputMappingControllerTemplateNameList(int controller);
    static QList<int> getInputMappingControllerTemplateInputIdList(int controller);
    static int getMappedPcKeyCode(int inputId);
    // Named keyboard keys by Qt key code.
    static const QHash<int, QString> &keyInputNameHash();

private:
    bool isProjectRecord() const;
    void push(const QString &target, int index, const QVariant &value);
    // A list edit: an undoable command for the project's record, a plain change otherwise.
    template<class T> void appendItem(QList<T> &list, const T &item, const char *target);
    template<class T> void removeItem(QList<T> &list, int id, const char *target);
    template<class T> void clearItems(QList<T> &list, const char *target);
};

#endif // INPUTMAPPINGDATA_H
