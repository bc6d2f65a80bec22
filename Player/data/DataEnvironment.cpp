/*
 * Provides the environment that data records consult, falling back to built-in English answers
 * while none is installed.
 */
#include "data/DataEnvironment.h"

namespace vexa {
namespace data {
namespace {

class DefaultEnvironment : public DataEnvironment {
public:
    const char* mainLanguage() const override { return "en_US"; }
    const char* translate(const char* text) const override { return text; }
};

const DefaultEnvironment defaultEnvironment;
// Not owned: install keeps just the pointer, and null makes current return the default again.
const DataEnvironment* installed = nullptr;

} // namespace

void DataEnvironment::fileUnreadable(const std::string& /*file*/, const std::string& /*reason*/) const {}

const DataEnvironment& DataEnvironment::current()
{
    return installed ? *installed : defaultEnvironment;
}

void DataEnvironment::install(const DataEnvironment* environment)
{
    installed = environment;
}

} // namespace data
} // namespace vexa
