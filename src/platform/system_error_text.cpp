// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/system_error_text.h"

#include <cerrno>

namespace quendal::platform {

// Maps errno values of file operations to short German phrases without a full stop, so that they
// can end a longer message; a value with no phrase of its own is shown by number, so 5 gives
// "Fehler 5".
std::string systemErrorText(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return "keine Berechtigung";
    case EROFS:
        return "das Dateisystem ist schreibgeschützt";
    case ENOSPC:
    case EDQUOT:
        return "kein Platz auf dem Datenträger";
    case ENOTDIR:
        return "ein Teil des Pfades ist kein Verzeichnis";
    case EISDIR:
        return "dort steht ein Verzeichnis";
    case ELOOP:
        return "zu viele symbolische Verknüpfungen";
    case ENAMETOOLONG:
        return "der Pfad ist zu lang";
    default:
        return "Fehler " + std::to_string(error);
    }
}

} // namespace quendal::platform
