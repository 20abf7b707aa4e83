// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The asynchronous sound service: it never holds up the caller, stays silent without a sound server, opens
// the connection again at the next sound, and hands the outcomes back to the user-interface thread.

#include "qt/async_sound.h"
#include "qt/canberra_backend.h"
#include "support/child_process.h"
#include "support/scoped_environment.h"
#include "support/temp_dir.h"

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <mutex>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <QCoreApplication>
#include <QTest>
#include <QThread>

namespace quendal::qt {
namespace {

using namespace std::chrono_literals;

// What the backend on the sound thread does and what it was asked, shared with the test.
struct Probe {
    // Held by the backend, by the helpers below and while a waitFor() condition runs, so a
    // condition must not lock it again.
    std::mutex mutex;
    // Signals in both directions: the test waits on it for the backend's progress, and a blocked
    // open() waits on it for release(). That is why every change uses notify_all.
    std::condition_variable changed;
    bool openBlocks = false; // open() waits until released
    bool released = false;
    // Taken from the front, one for each open: {false, false, true} fails twice, then succeeds,
    // and later opens succeed as well.
    std::deque<bool> openResults; // the results of the next opens; true when empty
    int opens = 0;
    int closes = 0;
    std::vector<std::string> started;
    // start() adds to this and to started under one lock, so finishers[i] ends the sound in
    // started[i].
    std::vector<SoundBackend::Finished> finishers;
    bool destroyed = false;

    // Gives up after 10 s and returns what the condition then says, so a missing event fails the
    // test instead of hanging it. The condition is tested before the first wait, so a change that
    // came earlier is not missed.
    template <typename Condition> bool waitFor(Condition condition) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, 10s, [&] { return condition(); });
    }
    void release() {
        const std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }
    // Ends a started sound from another thread, as the sound library does.
    void finish(std::size_t index, SoundOutcome outcome) {
        // Copied under the lock but called without it: the callback runs code of the service, and
        // a backend method reached from there would need the same mutex.
        SoundBackend::Finished finished;
        {
            const std::lock_guard lock(mutex);
            finished = finishers.at(index);
        }
        std::thread([finished, outcome] { finished(outcome); }).join();
    }
};

// Keeps all its state in the shared probe, so a test can still read what happened after the
// service and this backend are gone.
class FakeBackend final : public SoundBackend {
  public:
    explicit FakeBackend(std::shared_ptr<Probe> probe) : probe_(std::move(probe)) {}
    ~FakeBackend() override {
        const std::lock_guard lock(probe_->mutex);
        probe_->destroyed = true;
        probe_->changed.notify_all();
    }
    FakeBackend(const FakeBackend&) = delete;
    FakeBackend& operator=(const FakeBackend&) = delete;

    bool open() override {
        std::unique_lock lock(probe_->mutex);
        // Counted and announced before the possible wait, so a test that sees opens == 1 knows
        // that the sound thread has reached open().
        ++probe_->opens;
        probe_->changed.notify_all();
        if (probe_->openBlocks) {
            // The wait gives up the mutex, which lets the test look at the probe and call
            // release() in the meantime.
            probe_->changed.wait(lock, [this] { return probe_->released; });
        }
        if (probe_->openResults.empty()) {
            return true;
        }
        const bool result = probe_->openResults.front();
        probe_->openResults.pop_front();
        return result;
    }
    void close() override {
        const std::lock_guard lock(probe_->mutex);
        ++probe_->closes;
        probe_->changed.notify_all();
    }
    // Only records the sound and returns; it counts as playing until the test passes its index to
    // Probe::finish().
    void start(const std::string& file, Finished finished) override {
        const std::lock_guard lock(probe_->mutex);
        probe_->started.push_back(file);
        probe_->finishers.push_back(std::move(finished));
        probe_->changed.notify_all();
    }

  private:
    std::shared_ptr<Probe> probe_;
};

// The service with the fake backend, and the outcomes it hands back with the thread they arrived on.
struct Service {
    explicit Service(std::chrono::milliseconds shutdownWait = 1000ms)
        : sound(std::make_unique<AsyncSound>(std::make_unique<FakeBackend>(probe), shutdownWait)) {
        sound->setFinishedHandler([this](SoundOutcome outcome) {
            outcomes.push_back(outcome);
            // Stays false once a single outcome has arrived on another thread, so one check at the
            // end of a test covers all outcomes before it.
            onUiThread = onUiThread && QThread::currentThread() == QCoreApplication::instance()->thread();
        });
    }
    bool waitForOutcomes(std::size_t count) {
        // Runs the event loop while it waits, which outcomes handed to this thread need in order
        // to arrive. Probe::waitFor() blocks the thread instead and suits only what the sound
        // thread does by itself.
        return QTest::qWaitFor([&] { return outcomes.size() >= count; }, 10000);
    }

    // Declared before sound, whose initializer already passes it to the backend.
    std::shared_ptr<Probe> probe = std::make_shared<Probe>();
    std::unique_ptr<AsyncSound> sound;
    std::vector<SoundOutcome> outcomes;
    bool onUiThread = true;
};

TEST(ServicesSound, PlayReturnsAtOnceAndOnlyTheNewestWaitingSoundPlays) {
    Service s;
    s.probe->openBlocks = true; // a server that takes its time to answer
    s.sound->play("a.wav");
    // Makes sure that a.wav is held up in open() before the next two sounds come, so that they
    // really have to wait.
    ASSERT_TRUE(s.probe->waitFor([&] { return s.probe->opens == 1; }));
    s.sound->play("b.wav");
    s.sound->play("c.wav");
    s.probe->release();
    ASSERT_TRUE(s.probe->waitFor([&] { return !s.probe->started.empty(); }));
    s.probe->finish(0, SoundOutcome::Played);
    ASSERT_TRUE(s.waitForOutcomes(1));
    // c.wav has replaced both a.wav, still waiting for the connection, and b.wav. The replaced
    // sounds report no outcome, so a single Played is expected, and one open served all three
    // calls.
    EXPECT_EQ(s.probe->started, (std::vector<std::string>{"c.wav"}));
    EXPECT_EQ(s.outcomes, (std::vector<SoundOutcome>{SoundOutcome::Played}));
    EXPECT_TRUE(s.onUiThread);
    EXPECT_EQ(s.probe->opens, 1);
}

TEST(ServicesSound, WithoutAServerItStaysSilentAndTriesAgainAtTheNextSound) {
    Service s;
    // One result for each of the three plays below. A failed open ends its sound as Disconnected
    // without a start(), and the third play gets through.
    s.probe->openResults = {false, false, true};
    s.sound->play("unit.wav");
    ASSERT_TRUE(s.waitForOutcomes(1));
    s.sound->play("unit.wav");
    ASSERT_TRUE(s.waitForOutcomes(2));
    EXPECT_TRUE(s.probe->started.empty());
    s.sound->play("unit.wav"); // the server has started meanwhile
    ASSERT_TRUE(s.probe->waitFor([&] { return s.probe->started.size() == 1; }));
    EXPECT_EQ(s.probe->opens, 3);
    EXPECT_EQ(s.outcomes,
              (std::vector<SoundOutcome>{SoundOutcome::Disconnected, SoundOutcome::Disconnected}));
    EXPECT_TRUE(s.onUiThread);
}

TEST(ServicesSound, AConnectionThatBrokeIsOpenedAgainAtTheNextSound) {
    Service s;
    s.sound->play("1.wav");
    ASSERT_TRUE(s.probe->waitFor([&] { return s.probe->started.size() == 1; }));
    s.probe->finish(0, SoundOutcome::Failed); // a file that cannot be played keeps the connection
    ASSERT_TRUE(s.waitForOutcomes(1));
    s.sound->play("2.wav");
    ASSERT_TRUE(s.probe->waitFor([&] { return s.probe->started.size() == 2; }));
    s.probe->finish(1, SoundOutcome::Disconnected);
    ASSERT_TRUE(s.waitForOutcomes(2));
    s.sound->play("3.wav");
    ASSERT_TRUE(s.probe->waitFor([&] { return s.probe->started.size() == 3; }));
    // The first open serves 1.wav and, as Failed leaves the connection alone, 2.wav too.
    // Disconnected leads to the one close, and 3.wav needs the second open.
    EXPECT_EQ(s.probe->opens, 2);
    EXPECT_EQ(s.probe->closes, 1);
    EXPECT_EQ(s.probe->started, (std::vector<std::string>{"1.wav", "2.wav", "3.wav"}));
}

TEST(ServicesSound, TheEndDoesNotWaitLongForAHangingServer) {
    auto s = std::make_unique<Service>(10ms);
    // The test's own share of the probe, since the one in the service goes with s.reset().
    const std::shared_ptr<Probe> probe = s->probe;
    probe->openBlocks = true;
    s->sound->play("unit.wav");
    ASSERT_TRUE(probe->waitFor([&] { return probe->opens == 1; }));
    s.reset(); // returns although the backend still hangs in open()
    // The sound thread still sits in open() and uses the backend, so the backend has to outlive
    // the service here.
    EXPECT_FALSE(probe->destroyed);
    probe->release();
    ASSERT_TRUE(probe->waitFor([&] { return probe->destroyed; })); // the thread ended on its own
    // open() reports success once released, yet the sound that was waiting for it is no longer
    // started.
    EXPECT_TRUE(probe->started.empty());
    QCoreApplication::processEvents(); // nothing arrives for the service that is gone
}

TEST(ServicesSound, OutcomesAfterTheEndAreDropped) {
    auto s = std::make_unique<Service>();
    const std::shared_ptr<Probe> probe = s->probe;
    s->sound->play("unit.wav");
    ASSERT_TRUE(probe->waitFor([&] { return probe->started.size() == 1; }));
    // A copy of the callback that stays callable when the backend and its probe entries are no
    // longer in use.
    const SoundBackend::Finished late = probe->finishers.front();
    s.reset();
    // Nothing blocks this backend, so the thread ends within the default wait of 1000 ms and the
    // backend is already gone when reset() returns.
    EXPECT_TRUE(probe->destroyed);
    late(SoundOutcome::Played); // as a library callback that comes after the end
    QCoreApplication::processEvents();
}

// Standard error sent to a file for the life of the object.
class CapturedStandardError {
  public:
    explicit CapturedStandardError(const std::filesystem::path& file) : file_(file) {
        // Text buffered earlier still belongs to the old standard error and must leave before the
        // descriptor is switched.
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ::dup2(fd, STDERR_FILENO);
        ::close(fd);
    }
    ~CapturedStandardError() { restore(); }
    CapturedStandardError(const CapturedStandardError&) = delete;
    CapturedStandardError& operator=(const CapturedStandardError&) = delete;

    // Ends the capture before reading, so that buffered text is in the file. Whatever is printed
    // afterwards goes to the real standard error again.
    std::string text() {
        restore();
        return testing::readFile(file_);
    }

  private:
    void restore() {
        // After text() has restored the descriptor, saved_ is -1 and the destructor's second call
        // does nothing.
        if (saved_ >= 0) {
            std::fflush(stderr);
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
            saved_ = -1;
        }
    }
    std::filesystem::path file_;
    int saved_ = -1;
};

// libcanberra through PulseAudio at the socket `socket` of a directory of its own, whatever runs on the
// machine, with standard error captured and the outcomes recorded.
struct CanberraSound {
    explicit CanberraSound(const char* socket) : server("PULSE_SERVER", "unix:" + (dir / socket).string()) {
        sound->setFinishedHandler([this](SoundOutcome outcome) { outcomes.push_back(outcome); });
    }
    // Plays the file and waits for its outcome.
    bool playAndWait(const std::filesystem::path& file) {
        const std::size_t before = outcomes.size();
        sound->play(file);
        return QTest::qWaitFor([&] { return outcomes.size() == before + 1; }, 10000);
    }

    testing::TempDir dir;
    const testing::ScopedEnvironment driver{"CANBERRA_DRIVER", "pulse"};
    const testing::ScopedEnvironment server;
    CapturedStandardError standardError{dir / "stderr"};
    std::vector<SoundOutcome> outcomes;
    // Last member on purpose: it is built after the environment and the capture are in place, and
    // destroyed before them and before the outcomes its handler writes to.
    std::unique_ptr<AsyncSound> sound = std::make_unique<AsyncSound>(std::make_unique<CanberraBackend>());
};

const std::filesystem::path kUnitSound = std::filesystem::path(QUENDAL_SOURCE_DIR) / "data" / "quendal.WAV";

TEST(ServicesSound, LibcanberraWithoutASoundServerStaysSilentAndPrintsNothing) {
    CanberraSound canberra("no-server"); // no server at this address
    ASSERT_TRUE(canberra.playAndWait(kUnitSound));
    ASSERT_TRUE(canberra.playAndWait(kUnitSound));
    // Ends the service before standard error is read, so messages printed while closing would be
    // seen too.
    canberra.sound.reset();
    EXPECT_EQ(canberra.outcomes,
              (std::vector<SoundOutcome>{SoundOutcome::Disconnected, SoundOutcome::Disconnected}));
    EXPECT_EQ(canberra.standardError.text(), "");
}

// A PulseAudio server of its own with a null sink, listening on dir/native, for the life of the object.
class PrivateSoundServer {
  public:
    explicit PrivateSoundServer(const std::filesystem::path& dir) : socket_(dir / "native") {
        std::filesystem::create_directories(dir / "run");
        // With -n the server loads no default script, only the two modules named here. Without
        // daemonizing it remains the child whose pid the destructor signals and reaps.
        const std::vector<std::string> arguments = {"pulseaudio",
                                                    "-n",
                                                    "--daemonize=no",
                                                    "--exit-idle-time=-1",
                                                    "--use-pid-file=no",
                                                    "--disable-shm=yes",
                                                    "-L",
                                                    "module-null-sink",
                                                    "-L",
                                                    "module-native-protocol-unix socket=" + socket_.string() +
                                                        " auth-anonymous=1",
                                                    "--log-target=file:" + (dir / "server.log").string()};
        pid_ = testing::startProcess(
            arguments,
            {{"HOME", dir.string()}, {"XDG_RUNTIME_DIR", (dir / "run").string()}, {"PATH", "/usr/bin:/bin"}},
            {testing::streamToFile(STDOUT_FILENO, "/dev/null"),
             testing::streamToFile(STDERR_FILENO, "/dev/null")});
    }
    ~PrivateSoundServer() {
        // pid_ is -1 when no server started or when waitUntilReady() has already reaped it; kill()
        // with -1 would signal every process the user may signal.
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    PrivateSoundServer(const PrivateSoundServer&) = delete;
    PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

    bool started() const { return pid_ > 0; }
    // Waits until the server takes connections.
    bool waitUntilReady() const {
        // 1000 attempts with pauses of 10 ms make about 10 s at most.
        for (int attempt = 0; attempt < 1000; ++attempt) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socket_.c_str());
            const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
            ::close(fd);
            if (connected) {
                return true;
            }
            // WNOHANG returns 0 while the server runs and its pid once it has ended. That call
            // also reaps it, so the pid must not be used again.
            if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1; // it ended: pulseaudio that cannot run here
                return false;
            }
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

  private:
    std::filesystem::path socket_;
    // Mutable because the const waitUntilReady() has to forget a server that has ended.
    mutable pid_t pid_ = -1;
};

TEST(ServicesSound, LibcanberraPlaysOnceTheSoundServerHasStartedAfterIt) {
    // The same socket name as PrivateSoundServer uses, so the server started later appears at the
    // address that failed at first.
    CanberraSound canberra("native");
    ASSERT_TRUE(canberra.playAndWait(kUnitSound));

    const PrivateSoundServer running(canberra.dir.path());
    if (!running.started()) {
        GTEST_SKIP() << "no pulseaudio to start";
    }
    ASSERT_TRUE(running.waitUntilReady());
    ASSERT_TRUE(canberra.playAndWait(kUnitSound));
    // A missing file gives Failed, not Disconnected, although the server is there.
    ASSERT_TRUE(canberra.playAndWait(canberra.dir / "missing.WAV"));
    EXPECT_EQ(canberra.outcomes, (std::vector<SoundOutcome>{SoundOutcome::Disconnected, SoundOutcome::Played,
                                                            SoundOutcome::Failed}));
    EXPECT_EQ(canberra.standardError.text(), "");
}

} // namespace
} // namespace quendal::qt
