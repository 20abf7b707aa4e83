// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether another user could change what stands under a path: the path followed component by component,
// its directories, its symbolic links and its end. "Another user" is an owner other than this user and
// root (made with chown, so those cases need root), or a mode that lets group or others write.

#include "platform/path_trust.h"
#include "platform/user_directories.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace quendal::platform {
namespace {

namespace fs = std::filesystem;
using Problem = PathTrust::Problem;

// The number only has to differ from root's 0, because it is used solely where the tests run as
// root. chown takes a bare number, so no such account needs to exist.
constexpr uid_t kOtherUser = 4242;

// Each test builds its own tree below dir_ with directory() and link(), then compares verdicts on
// paths in it. Both helpers return the path as built, not resolved, so the same value serves as
// input and as the expected place of a problem. GoogleTest constructs a new fixture for each test,
// which lets names such as "own" and "open" recur.
class PathTrustTest : public ::testing::Test {
  protected:
    // A directory below the test's own, with its mode and, as root, its owner.
    fs::path directory(const std::string& name, mode_t mode, std::optional<uid_t> owner = std::nullopt) {
        fs::path path = dir_ / name;
        fs::create_directories(path);
        // Set separately because the mode of a newly made directory is cut by the umask: under 022
        // a wanted 0777 would become 0755 and the writable cases would test nothing. Only the last
        // component of name gets this mode.
        EXPECT_EQ(::chmod(path.c_str(), mode), 0);
        if (owner) {
            // A group of -1 leaves the group as it is, so the owner is the only thing that
            // changes.
            EXPECT_EQ(::chown(path.c_str(), *owner, static_cast<gid_t>(-1)), 0);
        }
        return path;
    }
    fs::path link(const std::string& name, const fs::path& target,
                  std::optional<uid_t> owner = std::nullopt) {
        fs::path path = dir_ / name;
        // The target is stored as given and need not exist, which the dangling link and the loop
        // rely on. A relative target is resolved from the link's own directory, here dir_.
        fs::create_symlink(target, path);
        if (owner) {
            // lchown changes the link itself. chown would follow it and give away the target, so
            // the case would no longer be about the link's owner.
            EXPECT_EQ(::lchown(path.c_str(), *owner, static_cast<gid_t>(-1)), 0);
        }
        return path;
    }
    static bool root() { return ::geteuid() == 0; }

    struct Case {
        const char* name;
        fs::path path;
        Problem problem;
        fs::path where; // of the problem
    };
    static void expectTrust(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const PathTrust trust = trustOfPath(c.path);
            EXPECT_EQ(trust.problem, c.problem);
            // Without a problem there is no place to compare, so those rows leave it empty.
            if (c.problem != Problem::None) {
                EXPECT_EQ(trust.where, c.where);
            }
        }
    }

    // Rows expecting no problem also depend on the directories above this one, since they are part
    // of the way too.
    testing::TempDir dir_;
};

TEST_F(PathTrustTest, DirectoriesAndTheirWay) {
    const fs::path own = directory("own", 0700);
    const fs::path readable = directory("readable", 0755);
    // The leading 01000 is the sticky bit: entries may be renamed or removed only by their owner,
    // the directory's owner or root. Anyone may still add entries, so the directory is refused as
    // the end of a path but accepted on the way.
    const fs::path sticky = directory("sticky", 01777);
    const fs::path open = directory("open", 0777);
    const fs::path group = directory("group", 0775);
    // The three "mine" directories share mode 0700, so their verdicts differ only through their
    // parents.
    directory("sticky/mine", 0700);
    directory("open/mine", 0700);
    directory("group/mine", 0700);
    directory("own/a/b", 0755);
    std::vector<Case> cases = {
        {"the user's, mode 0700", own, Problem::None, {}},
        {"the user's, mode 0755", readable, Problem::None, {}},
        {"with a slash and dots", own.string() + "/a/./b/../", Problem::None, {}},
        {"writable by all", open, Problem::WritableByOthers, open},
        {"writable by the group", group, Problem::WritableByOthers, group},
        {"sticky and writable by all, at the end", sticky, Problem::WritableByOthers, sticky},
        {"in a sticky directory that all may write", sticky / "mine", Problem::None, {}},
        {"in a directory that all may write", open / "mine", Problem::DirectoryOnTheWayWritableByOthers,
         open},
        {"in a directory that the group may write", group / "mine",
         Problem::DirectoryOnTheWayWritableByOthers, group},
        {"missing", own / "missing", Problem::Missing, own / "missing"},
        {"below a file", dir_ / "file" / "x", Problem::Unexaminable, dir_ / "file"},
    };
    // Written after the table is filled, which is early enough: the rows only hold paths, and
    // nothing is examined before expectTrust. A regular file has no entries, so the walk stops at
    // "file" and names it, not "x".
    testing::writeFile(dir_ / "file", "");
    if (root()) {
        const fs::path foreign = directory("foreign", 0755, kOtherUser);
        // Made after the parent was given away, so it belongs to the running user and only the
        // parent's owner is at fault.
        directory("foreign/mine", 0700);
        cases.push_back({"another user's", foreign, Problem::OwnedByOther, foreign});
        cases.push_back(
            {"in another user's", foreign / "mine", Problem::DirectoryOnTheWayOwnedByOther, foreign});
        // A sticky directory protects only from those who do not own it.
        const fs::path foreignSticky = directory("foreign-sticky", 01777, kOtherUser);
        directory("foreign-sticky/mine", 0700);
        cases.push_back({"in another user's sticky directory", foreignSticky / "mine",
                         Problem::DirectoryOnTheWayOwnedByOther, foreignSticky});
    }
    expectTrust(cases);
}

// A symbolic link is followed as the kernel follows it, and only when it is the user's or root's: another
// user could point it elsewhere at any moment.
TEST_F(PathTrustTest, SymbolicLinksOnTheWay) {
    const fs::path own = directory("own", 0700);
    const fs::path open = directory("open", 0777);
    directory("own/sub", 0700);
    // The links are created while the list is built, so all exist before the first check. "chain"
    // leads to "to-own" and on to "own", mode 0700, hence no problem. For "dangling" the expected
    // place is the absent target, while for "loop" it is the link itself.
    std::vector<Case> cases = {
        {"to the user's directory", link("to-own", own), Problem::None, {}},
        {"relative, with ..", link("up", "own/sub/.."), Problem::None, {}},
        {"a link in the way", link("to-sub", "own") / "sub", Problem::None, {}},
        {"a chain", link("chain", dir_ / "to-own"), Problem::None, {}},
        {"to a directory all may write", link("to-open", open), Problem::WritableByOthers, open},
        {"dangling", link("dangling", own / "missing"), Problem::Missing, own / "missing"},
        {"a loop", link("loop", "loop"), Problem::Unexaminable, dir_ / "loop"},
    };
    if (root()) {
        // The target "own" passes by itself, so the link's owner alone decides.
        const fs::path foreign = link("foreign", own, kOtherUser);
        cases.push_back({"another user's link", foreign, Problem::LinkOwnedByOther, foreign});
        cases.push_back(
            {"another user's link on the way", foreign / "sub", Problem::LinkOwnedByOther, foreign});
    }
    expectTrust(cases);
}

// A private directory (a runtime directory, the page of --show): the user's own, not a link, closed to
// others, on a way nobody else can change.
TEST_F(PathTrustTest, PrivateDirectories) {
    const fs::path own = directory("own", 0700);
    const fs::path sticky = directory("sticky", 01777);
    directory("open", 0777);
    struct PrivateCase {
        const char* name;
        fs::path path;
        bool isPrivate;
    };
    // This is stricter than trustOfPath: mode 0750 lets nobody else write, and a link to "own" is
    // accepted there, yet neither counts as private.
    std::vector<PrivateCase> cases = {
        {"the user's, mode 0700", own, true},
        {"in a sticky directory", directory("sticky/run", 0700), true},
        {"readable by the group", directory("group-readable", 0750), false},
        {"shared, mode 1777", sticky, false},
        {"a link to a private directory", link("link", own), false},
        {"in a directory all may write", directory("open/run", 0700), false},
        {"missing", own / "missing", false},
    };
    if (root()) {
        cases.push_back({"another user's, mode 0700", directory("foreign", 0700, kOtherUser), false});
    }
    for (const PrivateCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isPrivateDirectory(c.path), c.isPrivate);
    }
}

TEST_F(PathTrustTest, TextNamesThePathWhatIsWrongAndTheMend) {
    const fs::path open = directory("open", 0777);
    // Taking the write bits from group and others turns 0777 into 0755, a mode that passes.
    EXPECT_EQ(
        pathTrustText("Das Programmverzeichnis", open, trustOfPath(open)),
        "Das Programmverzeichnis " + open.string() +
            " ist für alle beschreibbar (Modus 0777): andere Benutzer könnten dort unterschieben, was "
            "Quendal liest, lädt oder ausführt. Quendal arbeitet darum nicht damit. Abhilfe: chmod go-w " +
            open.string());
    const fs::path inOpen = directory("open/q", 0700);
    const fs::path linked = link("q", inOpen);
    // The text opens with the link as it was given, but the fault and the remedy name the
    // directory on the way. chmod +t is offered only here: 01777 is enough for a directory passed
    // through, not for one at the end.
    EXPECT_EQ(
        pathTrustText("Das Programmverzeichnis", linked, trustOfPath(linked)),
        "Das Programmverzeichnis " + linked.string() + " liegt in " + open.string() +
            ", das für alle beschreibbar ist (Modus 0777): andere Benutzer könnten darin umbenennen und "
            "durch Eigenes ersetzen, was Quendal dort liest, lädt oder ausführt. Quendal arbeitet darum "
            "nicht damit. Abhilfe: chmod go-w " +
            open.string() + " (oder chmod +t " + open.string() + ")");
    const fs::path settings = dir_ / "quendal.INI";
    // The mode is set explicitly afterwards, since the expected text quotes it.
    testing::writeFile(settings, "");
    ::chmod(settings.c_str(), 0666);
    EXPECT_EQ(
        pathTrustText("Die Einstellungsdatei", settings, trustOfPath(settings)),
        "Die Einstellungsdatei " + settings.string() +
            " ist für alle beschreibbar (Modus 0666): andere Benutzer könnten darin ändern, was Quendal "
            "liest und ausführt. Quendal arbeitet darum nicht damit. Abhilfe: chmod go-w " +
            settings.string());
    // The file still has mode 0666, yet the text is empty: it follows the verdict passed in, not a
    // new look at the path.
    EXPECT_EQ(pathTrustText("Die Einstellungsdatei", settings, {}), "");
}

} // namespace
} // namespace quendal::platform
