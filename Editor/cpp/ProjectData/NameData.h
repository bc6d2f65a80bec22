#ifndef NAMEDATA_H
#define NAMEDATA_H

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class JsonWrapper;

// The part every resource record shares: its kind code, id and name.
// Records are QObjects with this as their second base.
class NameData
{
public:
    // Kind code of a record whose class sets none.
    static constexpr int kNoDataType = 20;

    NameData();
    NameData(int dataType, int id, const QString &name);
    virtual ~NameData();

    virtual void setId(int id);
    virtual void setName(const QString &name);

    int getId() const { return id; }
    QString getName() const { return name; }

    int dataType;
    int id;
    QString name;

protected:
    // Reads the members every record carries; throws JsonWrapperException on bad shapes.
    void readIdName(const JsonWrapper &json);
    // The "id" and "name" members, each as one member text.
    QStringList idNameMembers() const;
    // The values every record answers: "id" and "name"; invalid for other names.
    QVariant getIdNameValue(const QString &property) const;

    // A record's JSON object over several lines: the members TAB-indented below indent,
    // the closing brace at indent plus closeTabs; extra (node members) goes last.
    static QString jsonObject(const QString &indent, int memberTabs, int closeTabs,
                              const QStringList &members, const QString &extra);

    // The text jsonObject gives, put together member by member in one buffer: for records
    // written by the thousand, without a string per member.
    class ObjectText
    {
    public:
        ObjectText(const QString &indent, int memberTabs);

        // A member text as jsonMember gives it.
        void add(const QString &memberText);
        // '"key": value'; keys are plain names, written without escaping.
        void add(const char *key, int value);
        void add(const char *key, bool value);
        void add(const char *key, const QString &value);
        // '"key":"value"' at the start of its line, without indentation or a blank.
        void addFlush(const char *key, const QString &value);
        void addIdName(const NameData &record);
        QString finish(int closeTabs, const QString &extra);

    private:
        void startMember();
        void startMember(const char *key);

        const QString &mIndent;
        int mMemberTabs;
        bool mFirst = true;
        QString mText;
    };
    // A record's JSON object on one line.
    static QString jsonLine(QStringList members, const QString &extra);
    // The compact form of jsonLine: no blank after each member's key, members joined by ",".
    // The extra text is added as it stands.
    static QString compactJsonLine(QStringList members, const QString &extra);
    // One member; keys given as literals are plain names, written without escaping.
    static QString jsonMember(const char *key, int value);
    static QString jsonMember(const char *key, bool value);
    static QString jsonMember(const char *key, double value);
    static QString jsonMember(const char *key, const QString &value);
    static QString jsonMember(const QString &key, const QVariant &value);
};

#define NameData_iid "NameData"
Q_DECLARE_INTERFACE(NameData, NameData_iid)

#endif // NAMEDATA_H
