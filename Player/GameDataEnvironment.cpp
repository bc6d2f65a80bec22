#include "GameDataEnvironment.h"

#include "FileReadReport.h"

namespace vexa {

void GameDataEnvironment::install()
{
    static const GameDataEnvironment game(data::DataEnvironment::current());
    data::DataEnvironment::install(&game);
}

void GameDataEnvironment::fileUnreadable(const std::string& file, const std::string& reason) const
{
    FileReadReport::report(file, reason);
}

} // namespace vexa
