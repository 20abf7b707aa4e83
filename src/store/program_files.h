#pragma once

// The files of the program directory, named exactly so (names are case-sensitive here).

#include "platform/program_paths.h"

#include <filesystem>

namespace quendal::store {

inline std::filesystem::path settingsPath(const platform::ProgramPaths& paths) {
    return paths.withExtension(".INI");
}
inline std::filesystem::path defaultLogPath(const platform::ProgramPaths& paths) {
    return paths.withExtension(".LOG");
}
inline std::filesystem::path defaultSoundPath(const platform::ProgramPaths& paths) {
    return paths.withExtension(".WAV");
}
inline std::filesystem::path helpPath(const platform::ProgramPaths& paths) {
    return paths.withExtension(".HLP");
}
inline std::filesystem::path tariffLibraryPath(const platform::ProgramPaths& paths) {
    return paths.inDirectory("TARIF.DLL");
}
inline std::filesystem::path holidayListPath(const platform::ProgramPaths& paths) {
    return paths.inDirectory("FEIERTAG.LST");
}

} // namespace quendal::store
