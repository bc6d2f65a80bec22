#ifndef MODIFYMOVIEDATACOMMAND_H
#define MODIFYMOVIEDATACOMMAND_H

#include "ModifyResourceDataCommand.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

class MovieData;

// An undoable edit of a movie record: a property ("filename", "srcFilename", "volume",
// "width", "height"; only the volume merges) or the replacement of its file ("changeMovie").
class ModifyMovieDataCommand : public ModifyResourceDataCommand
{
public:
    static constexpr int kKind = 9;

    // Each pushes the edit, inside the open transaction or as a step of its own.
    static void Register(int movieId, const PropertyHash &target, const QVariant &value, const QString &jumpLink);
    // True, or the error text; nothing is pushed when a copy fails. An empty path clears the movie.
    static QVariant RegisterChangeMovie(int movieId, const QString &filename, const QString &jumpLink);
    static bool RegisterChangeMovie(int movieId, const QString &suffix, const QByteArray &bytes,
                                    const QString &jumpLink);

    static MovieData *getData(int movieId);

    int kind() const override { return kKind; }
    UndoMergeableCommand *clone() const override { return new ModifyMovieDataCommand(*this); }

protected:
    QVariant readProperty(const QString &name) const override;
    bool writeProperty(const QString &name, const QVariant &value) override;
    bool isMergeable(const QString &name) const override;

private:
    ModifyMovieDataCommand(int movieId, const PropertyHash &target, const QVariant &value, const QString &jumpLink);
    ModifyMovieDataCommand(const ModifyMovieDataCommand &other) = default;
};

#endif // MODIFYMOVIEDATACOMMAND_H
