/*
 * Turns a filesystem error code into an interface text that gives its cause; an unknown cause
 * shows the system's own message in place of "%s".
 */
#include "platform/ui/motivoerrore.h"

#include "platform/ui/formattext.h"
#include "platform/ui/testointerfaccia.h"

#include <QFileInfo>

namespace {

// As the writers see it: rights that allow writing to nobody count, though the administrator
// could write.
bool SolaLettura(const std::filesystem::path& file)
{
    const QFileInfo info(file);
    const auto scrittura = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return info.isFile() && (!info.isWritable() || !(info.permissions() & scrittura));
}

}  // namespace

QString MotivoErrore(const std::error_code& errore, const std::filesystem::path& file)
{
    if (!errore)
        return {};
    // A refused access reads as a read-only file (2154) when no one has write rights or the
    // process cannot write the file, and as a plain denial (2151) otherwise.
    if (errore == std::errc::permission_denied || errore == std::errc::operation_not_permitted)
        return TestoInterfaccia(SolaLettura(file) ? 2154 : 2151);
    if (errore == std::errc::no_space_on_device || errore.value() == EDQUOT)
        return TestoInterfaccia(2152);
    if (errore == std::errc::read_only_file_system)
        return TestoInterfaccia(2153);
    return platform::formatText(TestoInterfaccia(2155), QString::fromLocal8Bit(errore.message()));
}
