// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// quendal --status against a running instance (docs/performance.md, "Status"): the real program on the
// simulated modem with a call being charged, asked through the single-instance socket from this process
// (the round trip) and by the command as a panel runs it; the instance's processor time per request, and
// that of a panel asking once a second against the same time without one.

#include "bench_files.h"
#include "platform/single_instance.h"
#include "qt/qt_single_instance.h"
#include "support/child_process.h"
#include "support/wait_until.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <QCoreApplication>

namespace {

namespace fs = std::filesystem;
using namespace quendal;
using Format = platform::SingleInstance::StatusFormat;
using Clock = std::chrono::steady_clock;

// Processor time of a process, all its threads, in nanoseconds (the scheduler's own count).
std::int64_t cpuNanoseconds(pid_t pid) {
    std::int64_t total = 0;
    std::error_code error;
    for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        std::int64_t running = 0;
        if (schedstat >> running) {
            total += running;
        }
    }
    return total;
}

// The program in a directory of its own, charging a call on the simulated COM1 for as long as it runs.
class RunningInstance {
  public:
    RunningInstance() {
        ::chmod(runtime().c_str(), 0700);
        fs::copy_file(fs::path(QUENDAL_PROGRAM_DIR) / "TARIF.DLL", home_ / "TARIF.DLL");
        fs::copy_file(fs::path(QUENDAL_PROGRAM_DIR) / "FEIERTAG.LST", home_ / "FEIERTAG.LST");
        testing::writeFile(home_ / "quendal.INI",
                           "[Options]\r\nCOM-Port=1\r\nCD-AutoDetect=1\r\nCD-Delay=0\r\nWaitForTime=1\r\n");
        testing::writeFile(home_ / "COM1.SIM", "msr=B0 mcr=03 lsr=60 open=1\n");
        environment_ = testing::currentEnvironment();
        std::erase_if(environment_,
                      [](const auto& variable) { return variable.first.starts_with("QUENDAL_"); });
        environment_["QT_QPA_PLATFORM"] = "offscreen";
        environment_["XDG_RUNTIME_DIR"] = runtime();
        environment_["QUENDAL_DIALOGS"] = (home_ / "dialogs.log").string();
        pid_ = spawn({"--simulate"}, "/dev/null");
        asker_ = std::make_unique<qt::QtSingleInstance>(home(), QString::fromStdString(runtime()));
        testing::waitUntil([this] { return charging(); }, std::chrono::seconds(20),
                           std::chrono::milliseconds(50));
    }
    ~RunningInstance() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    RunningInstance(const RunningInstance&) = delete;
    RunningInstance& operator=(const RunningInstance&) = delete;

    bool charging() const {
        const auto answer = asker_->askPrimaryForStatus(Format::Line);
        return answer.outcome == qt::QtSingleInstance::StatusAnswer::Outcome::Answered &&
               answer.text.starts_with("Online");
    }
    const qt::QtSingleInstance& asker() const { return *asker_; }
    pid_t pid() const { return pid_; }
    fs::path home() const { return home_ / ""; }
    std::string runtime() const { return (runtime_ / "").parent_path().string(); }

    // Starts the program with --home and the arguments, its standard output to `output`.
    pid_t spawn(const std::vector<std::string>& arguments, const char* output) {
        std::vector<std::string> argv = {QUENDAL_EXECUTABLE, "--home", home().string()};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        return testing::startProcess(argv, environment_, {testing::streamToFile(STDOUT_FILENO, output)});
    }

    // quendal --status as a panel runs it; true when it ended with 0. `cpu` grows by the processor time the
    // process took, in user and kernel mode.
    bool runStatusCommand(std::chrono::nanoseconds* cpu = nullptr) {
        return endsWell(spawn({"--status"}, "/dev/null"), cpu);
    }

    // The minimal C client, asking the same socket; true when it ended with 0.
    bool runMinimalClient(std::chrono::nanoseconds* cpu = nullptr) {
        return endsWell(
            testing::startProcess({QUENDAL_MINIMAL_STATUS_CLIENT, asker_->serverPath().toStdString()},
                                  environment_, {testing::streamToFile(STDOUT_FILENO, "/dev/null")}),
            cpu);
    }

  private:
    static bool endsWell(pid_t pid, std::chrono::nanoseconds* cpu) {
        int status = 0;
        rusage usage{};
        if (pid <= 0 || ::wait4(pid, &status, 0, &usage) != pid) {
            return false;
        }
        if (cpu != nullptr) {
            for (const timeval& time : {usage.ru_utime, usage.ru_stime}) {
                *cpu += std::chrono::seconds(time.tv_sec) + std::chrono::microseconds(time.tv_usec);
            }
        }
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    testing::TempDir home_;
    testing::TempDir runtime_;
    testing::Environment environment_;
    pid_t pid_ = -1;
    std::unique_ptr<qt::QtSingleInstance> asker_;
};

RunningInstance& instance() {
    static RunningInstance running;
    return running;
}

// The instance's processor time while the program only ticks, in nanoseconds per second.
double idleCpuPerSecond(RunningInstance& running, std::chrono::milliseconds span) {
    const std::int64_t before = cpuNanoseconds(running.pid());
    const auto start = Clock::now();
    std::this_thread::sleep_for(span);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return static_cast<double>(cpuNanoseconds(running.pid()) - before) / seconds;
}

// range(0): 0 the line, 1 the JSON object. Asked from this process, one request after the other; the
// counter is the instance's processor time per request, less what its ticks cost meanwhile.
void BM_StatusRoundTrip(benchmark::State& state) {
    RunningInstance& running = instance();
    if (!running.charging()) {
        state.SkipWithError("the instance does not charge a call");
        return;
    }
    const Format format = state.range(0) == 0 ? Format::Line : Format::Json;
    const double idle = idleCpuPerSecond(running, std::chrono::milliseconds(2000));
    const std::int64_t before = cpuNanoseconds(running.pid());
    const auto start = Clock::now();
    for ([[maybe_unused]] auto _ : state) {
        const auto answer = running.asker().askPrimaryForStatus(format);
        if (answer.outcome != qt::QtSingleInstance::StatusAnswer::Outcome::Answered) {
            state.SkipWithError("no answer");
            break;
        }
        benchmark::DoNotOptimize(answer.text.data());
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double requestCpu =
        (static_cast<double>(cpuNanoseconds(running.pid()) - before) - idle * seconds) / state.iterations();
    state.counters["instance_us_per_request"] = requestCpu / 1000.0;
    state.counters["instance_idle_us_per_s"] = idle / 1000.0;
}
BENCHMARK(BM_StatusRoundTrip)->Arg(0)->Arg(1)->ArgName("json")->Unit(benchmark::kMicrosecond)->UseRealTime();

// The command a panel runs: quendal --status, a process of its own each time.
void BM_StatusCommand(benchmark::State& state) {
    RunningInstance& running = instance();
    for ([[maybe_unused]] auto _ : state) {
        if (!running.runStatusCommand()) {
            state.SkipWithError("quendal --status failed");
            break;
        }
    }
}
BENCHMARK(BM_StatusCommand)->Unit(benchmark::kMillisecond)->UseRealTime();

// Side by side with its floor: each iteration runs the smallest client in C that asks the same socket and
// then quendal --status, each a process of its own, so that both meet the same load of the machine. The
// counters are the mean wall time and processor time of each, and their ratios.
void BM_StatusCommandAgainstMinimalClient(benchmark::State& state) {
    RunningInstance& running = instance();
    Clock::duration minimal{};
    Clock::duration command{};
    std::chrono::nanoseconds minimalCpu{};
    std::chrono::nanoseconds commandCpu{};
    for ([[maybe_unused]] auto _ : state) {
        const auto start = Clock::now();
        const bool minimalAnswered = running.runMinimalClient(&minimalCpu);
        const auto between = Clock::now();
        const bool commandAnswered = running.runStatusCommand(&commandCpu);
        command += Clock::now() - between;
        minimal += between - start;
        if (!minimalAnswered || !commandAnswered) {
            state.SkipWithError(minimalAnswered ? "quendal --status failed" : "the minimal client failed");
            break;
        }
    }
    const auto milliseconds = [&state](auto total) {
        return std::chrono::duration<double, std::milli>(total).count() /
               static_cast<double>(state.iterations());
    };
    state.counters["minimal_client_ms"] = milliseconds(minimal);
    state.counters["status_command_ms"] = milliseconds(command);
    state.counters["ratio"] = milliseconds(command) / milliseconds(minimal);
    state.counters["minimal_client_cpu_ms"] = milliseconds(minimalCpu);
    state.counters["status_command_cpu_ms"] = milliseconds(commandCpu);
    state.counters["cpu_ratio"] = milliseconds(commandCpu) / milliseconds(minimalCpu);
}
BENCHMARK(BM_StatusCommandAgainstMinimalClient)->Unit(benchmark::kMillisecond)->UseRealTime();

// A panel asking once a second for 30 s, against the same 30 s without it: the instance's processor time
// in per cent of one core, and the difference.
void BM_PanelAskingEverySecond(benchmark::State& state) {
    RunningInstance& running = instance();
    constexpr int kSeconds = 30;
    for ([[maybe_unused]] auto _ : state) {
        const double idle = idleCpuPerSecond(running, std::chrono::seconds(kSeconds));
        const std::int64_t before = cpuNanoseconds(running.pid());
        const auto start = Clock::now();
        for (int i = 1; i <= kSeconds; ++i) {
            if (!running.runStatusCommand()) {
                state.SkipWithError("quendal --status failed");
                return;
            }
            std::this_thread::sleep_until(start + std::chrono::seconds(i));
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        const double asked = static_cast<double>(cpuNanoseconds(running.pid()) - before) / seconds;
        state.counters["idle_percent_of_a_core"] = idle / 1e7;
        state.counters["asked_percent_of_a_core"] = asked / 1e7;
        state.counters["extra_percent_of_a_core"] = (asked - idle) / 1e7;
    }
}
BENCHMARK(BM_PanelAskingEverySecond)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// A panel that follows: quendal --status --follow connected for 30 s of the call (a line each second),
// against 30 s without it: the instance's processor time in per cent of one core, and the follower's own.
void BM_PanelFollowing(benchmark::State& state) {
    RunningInstance& running = instance();
    constexpr int kSeconds = 30;
    for ([[maybe_unused]] auto _ : state) {
        const double idle = idleCpuPerSecond(running, std::chrono::seconds(kSeconds));
        const pid_t follower = running.spawn({"--status", "--follow"}, "/dev/null");
        std::this_thread::sleep_for(std::chrono::seconds(1)); // connected, its start left out
        const std::int64_t before = cpuNanoseconds(running.pid());
        const std::int64_t followerBefore = cpuNanoseconds(follower);
        const auto start = Clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(kSeconds));
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        const double followed = static_cast<double>(cpuNanoseconds(running.pid()) - before) / seconds;
        const double followerCpu = static_cast<double>(cpuNanoseconds(follower) - followerBefore) / seconds;
        ::kill(follower, SIGTERM);
        ::waitpid(follower, nullptr, 0);
        state.counters["idle_percent_of_a_core"] = idle / 1e7;
        state.counters["followed_percent_of_a_core"] = followed / 1e7;
        state.counters["extra_percent_of_a_core"] = (followed - idle) / 1e7;
        state.counters["follower_percent_of_a_core"] = followerCpu / 1e7;
    }
}
BENCHMARK(BM_PanelFollowing)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
