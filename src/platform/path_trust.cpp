// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/path_trust.h"

#include "platform/system_error_text.h"

#include <cerrno>
#include <cstdio>
#include <deque>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace quendal::platform {
namespace {

namespace fs = std::filesystem;

// Walks a path one name at a time with lstat and reports the first place where another user could
// interfere, then words that finding in German. trustOfPath drives the walk: passedThrough judges
// each directory in which a name is looked up, atTheEnd judges what the path finally names, and
// links are expanded into the names still to be walked. Both answer with a PathTrust, which
// converts to true when there is a problem. pathTrustText later builds its message from that
// record and asks the system again for names and for the file's type.
constexpr int kMaxSymbolicLinks = 40; // as the kernel follows them

// The effective user ID counts, not the real one, so the answer fits the rights the process acts
// with.
bool ownedByUserOrRoot(const struct stat& status) {
    return status.st_uid == ::geteuid() || status.st_uid == 0;
}

bool writableByOthers(const struct stat& status) {
    return (status.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

// The mask 07777 drops the file type and keeps the permission, set-ID and sticky bits: 0100664
// becomes 0664.
PathTrust problemAt(PathTrust::Problem problem, const fs::path& where, const struct stat& status) {
    return {problem, where, static_cast<mode_t>(status.st_mode & 07777), status.st_uid, 0};
}

// ENOENT alone becomes Missing; any other errno value is Unexaminable. The number is kept in both
// cases.
PathTrust unexaminable(const fs::path& where, int error) {
    return {error == ENOENT ? PathTrust::Problem::Missing : PathTrust::Problem::Unexaminable, where, 0, 0,
            error};
}

// A directory that the walk looks up a name in: nobody but this user and root may rename or remove what
// stands in it.
PathTrust passedThrough(const fs::path& directory, const struct stat& status) {
    // The owner is checked before the sticky exception, because a directory's owner may rename and
    // remove entries even when the sticky bit is set.
    if (!ownedByUserOrRoot(status)) {
        return problemAt(PathTrust::Problem::DirectoryOnTheWayOwnedByOther, directory, status);
    }
    // Mode 1777 passes thanks to the sticky bit, while 0775 is refused for its group write bit.
    if (writableByOthers(status) && (status.st_mode & S_ISVTX) == 0) {
        return problemAt(PathTrust::Problem::DirectoryOnTheWayWritableByOthers, directory, status);
    }
    return {};
}

// Judges the last element by stricter rules than the directories before it: the sticky bit excuses
// nothing here, so a directory with mode 1777 passes on the way but not at the end.
PathTrust atTheEnd(const fs::path& path, const struct stat& status, PathEnd end) {
    if (end == PathEnd::PrivateDirectory) {
        if (!S_ISDIR(status.st_mode)) {
            return problemAt(PathTrust::Problem::NotPrivate, path, status);
        }
        // Root is not accepted as the owner of a private directory, unlike in the Trusted case
        // below.
        if (status.st_uid != ::geteuid()) {
            return problemAt(PathTrust::Problem::OwnedByOther, path, status);
        }
        // Any bit for group or others counts, not just writing: 0700 passes, but 0750 leaves 0050
        // and is refused.
        if ((status.st_mode & 0077) != 0) {
            return problemAt(PathTrust::Problem::OpenToOthers, path, status);
        }
        return {};
    }
    if (!ownedByUserOrRoot(status)) {
        return problemAt(PathTrust::Problem::OwnedByOther, path, status);
    }
    if (writableByOthers(status)) {
        return problemAt(PathTrust::Problem::WritableByOthers, path, status);
    }
    return {};
}

// Splits off the root and keeps "." and ".." as names. They must not be resolved lexically, since
// ".." after a symbolic link means the parent of the link's target.
std::deque<fs::path> componentsOf(const fs::path& path) {
    std::deque<fs::path> components;
    for (const fs::path& component : path.relative_path()) {
        if (!component.empty()) { // the empty last element of a path that ends in "/"
            components.push_back(component);
        }
    }
    return components;
}

std::string modeText(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode));
    return text;
}

// getpwuid_r also returns 0 when there is no such user, with a null result, so both are tested.
// The name lies in the local buffer and is copied into the returned string.
std::string userName(uid_t uid) {
    std::vector<char> buffer(16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr) {
        return "dem Benutzer " + std::string(found->pw_name) + " (UID " + std::to_string(uid) + ")";
    }
    return "dem Benutzer mit der UID " + std::to_string(uid);
}

std::string groupName(gid_t gid) {
    std::vector<char> buffer(16384);
    struct group entry {};
    struct group* found = nullptr;
    if (::getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr) {
        return found->gr_name;
    }
    return std::to_string(gid);
}

// "für alle" or "für die Gruppe staff": who else may write.
std::string writersText(const fs::path& where, mode_t mode) {
    if ((mode & S_IWOTH) != 0) {
        return "für alle";
    }
    // PathTrust carries no group, so it is looked up again; if the file has vanished meanwhile,
    // the text does without the name.
    struct stat status {};
    return ::lstat(where.c_str(), &status) == 0 ? "für die Gruppe " + groupName(status.st_gid)
                                                : "für die Gruppe";
}

bool isDirectory(const fs::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The path as the walk names what it reaches when no link is on the way: absolute, without "." and "..",
// and without a "/" at its end.
fs::path normalPath(const fs::path& path) {
    std::error_code error;
    fs::path normal = fs::absolute(path, error).lexically_normal();
    // Normalising "/opt/app/." leaves "/opt/app/", whose file name is empty; its parent path is
    // the same directory without the slash.
    if (!normal.has_filename() && normal != normal.root_path()) {
        normal = normal.parent_path();
    }
    return normal;
}

} // namespace

// Between rounds, `current` is an absolute path without links and `rest` holds the names still to
// be looked up from it. Each outer round examines `current`, and the inner loop then moves it one
// step on.
PathTrust trustOfPath(const fs::path& path, PathEnd end) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    if (error) {
        return unexaminable(path, error.value());
    }
    std::deque<fs::path> rest = componentsOf(absolute);
    fs::path current = "/";
    int links = 0;
    for (;;) {
        struct stat status {};
        if (::lstat(current.c_str(), &status) != 0) {
            return unexaminable(current, errno);
        }
        // This must come before the directory checks: the end may be a plain file, and atTheEnd
        // has rules of its own for it.
        if (rest.empty()) {
            return atTheEnd(current, status, end);
        }
        // The lstat succeeded, so errno says nothing here and the code is supplied by hand.
        if (!S_ISDIR(status.st_mode)) {
            return unexaminable(current, ENOTDIR);
        }
        if (PathTrust trust = passedThrough(current, status)) {
            return trust;
        }
        // The next name, following symbolic links until it names no link.
        for (;;) {
            const fs::path name = rest.front();
            rest.pop_front();
            if (name == ".") {
                // A final "." leaves `current` as the end. Going round again would take the front
                // of an empty queue.
                if (rest.empty()) {
                    break;
                }
                continue;
            }
            if (name == "..") {
                // At "/" the parent path is "/" again, so surplus ".." names stay at the root.
                current = current.parent_path(); // `current` holds no link: ".." is its parent
                break;
            }
            const fs::path next = current / name;
            struct stat link {};
            if (::lstat(next.c_str(), &link) != 0) {
                return unexaminable(next, errno);
            }
            // Whatever is not a link becomes `current`, and the next outer round examines it.
            if (!S_ISLNK(link.st_mode)) {
                current = next;
                break;
            }
            // Only a link in last position is refused; links earlier on the way are still
            // followed. A slash after the last name makes no difference, because componentsOf
            // drops it.
            if (end == PathEnd::PrivateDirectory && rest.empty()) {
                return problemAt(PathTrust::Problem::NotPrivate, next, link);
            }
            if (!ownedByUserOrRoot(link)) {
                return problemAt(PathTrust::Problem::LinkOwnedByOther, next, link);
            }
            // The count covers the whole walk, so a link that points to itself ends with ELOOP at
            // the 41st step instead of looping forever.
            if (++links > kMaxSymbolicLinks) {
                return unexaminable(next, ELOOP);
            }
            const fs::path target = fs::read_symlink(next, error);
            if (error) {
                return unexaminable(next, error.value());
            }
            // The target's names go in front of the remaining ones. With `current` at "/opt", a
            // link "app" to "v2/bin" and "tool" still to come, `rest` becomes "v2", "bin", "tool".
            // A relative target continues from `current`, which is still the directory holding the
            // link.
            std::deque<fs::path> followed = componentsOf(target);
            rest.insert(rest.begin(), followed.begin(), followed.end());
            if (target.is_absolute()) {
                current = "/";
                break; // "/" is examined as a directory passed through
            }
            if (rest.empty()) {
                break; // a link to "." or to an empty path: its directory is the end
            }
        }
    }
}

std::string pathTrustText(std::string_view role, const fs::path& path, const PathTrust& trust) {
    // `where` may differ from `path`: it can be a directory on the way or the target of a link, so
    // the messages name both where needed.
    const std::string where = trust.where.string();
    const std::string subject = std::string(role) + " " + path.string();
    // The path, and where it leads when that is elsewhere (through a symbolic link).
    const std::string named = trust.where == normalPath(path) ? subject : subject + " (" + where + ")";
    const std::string mode = " (Modus " + modeText(trust.mode) + ")";
    const std::string refused = " Quendal arbeitet darum nicht damit.";
    // What someone who may write there could do.
    const std::string planted = isDirectory(trust.where)
                                    ? "dort unterschieben, was Quendal liest, lädt oder ausführt."
                                    : "darin ändern, was Quendal liest und ausführt.";
    const std::string swapped =
        "umbenennen und durch Eigenes ersetzen, was Quendal dort liest, lädt oder ausführt.";
    switch (trust.problem) {
    case PathTrust::Problem::None:
        break;
    case PathTrust::Problem::Missing:
        // The missing piece may be a parent of the path, hence the second name.
        return subject + " gibt es nicht: " + where + " fehlt.";
    case PathTrust::Problem::Unexaminable:
        return subject + " kann nicht geprüft werden: " + where + ": " + systemErrorText(trust.error) + ".";
    case PathTrust::Problem::OwnedByOther:
        return named + " gehört nicht Ihnen, sondern " + userName(trust.owner) + ", und der kann " + planted +
               refused + " Als Eigentümer kommen nur Sie und root in Frage.";
    case PathTrust::Problem::WritableByOthers:
        return named + " ist " + writersText(trust.where, trust.mode) + " beschreibbar" + mode +
               ": andere Benutzer könnten " + planted + refused + " Abhilfe: chmod go-w " + where;
    case PathTrust::Problem::DirectoryOnTheWayOwnedByOther:
        return subject + " liegt in " + where + ", das nicht Ihnen oder root gehört, sondern " +
               userName(trust.owner) + ", und der kann darin " + swapped + refused;
    case PathTrust::Problem::DirectoryOnTheWayWritableByOthers:
        // Two remedies are offered because passedThrough accepts either one: no write permission
        // for others, or the sticky bit.
        return subject + " liegt in " + where + ", das " + writersText(trust.where, trust.mode) +
               " beschreibbar ist" + mode + ": andere Benutzer könnten darin " + swapped + refused +
               " Abhilfe: chmod go-w " + where + " (oder chmod +t " + where + ")";
    case PathTrust::Problem::LinkOwnedByOther:
        return subject + " führt über die symbolische Verknüpfung " + where + ", die nicht Ihnen oder root " +
               "gehört, sondern " + userName(trust.owner) + ", und der kann sie jederzeit auf anderes " +
               "richten." + refused;
    case PathTrust::Problem::OpenToOthers:
        return named + " ist für andere zugänglich" + mode + ".";
    case PathTrust::Problem::NotPrivate:
        return named + " ist eine symbolische Verknüpfung oder kein Verzeichnis.";
    }
    return {};
}

} // namespace quendal::platform
