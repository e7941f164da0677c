/*
 * Switches number and time formats to Finnish and back to "C"; LOCPATH is set just for the lookup,
 * and a missing locale throws.
 */
#include "tests/support/CommaLocale.h"

#include <clocale>
#include <cstdlib>
#include <stdexcept>

TCommaLocale::TCommaLocale()
{
    setenv("LOCPATH", LOCALES_DIRECTORY, 1);
    const bool found =
        std::setlocale(LC_NUMERIC, "fi_FI.UTF-8") && std::setlocale(LC_TIME, "fi_FI.UTF-8");
    unsetenv("LOCPATH");
    if (!found)
        throw std::runtime_error("no Finnish locale in " LOCALES_DIRECTORY);
}

TCommaLocale::~TCommaLocale()
{
    std::setlocale(LC_NUMERIC, "C");
    std::setlocale(LC_TIME, "C");
}
