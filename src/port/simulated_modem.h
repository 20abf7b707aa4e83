// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Simulated modems on COM1 to COM4 (--simulate). Port n reads its state from the file COM<n>.SIM in the
// program directory at each sampling of its lines: whitespace-separated fields present=0|1 (default 1; read
// once, at port detection, and the port keeps the presence found then), msr=HH, mcr=HH, lsr=HH (hexadecimal
// bytes, default 00) and open=0|1 (a communication program holds the port, default 0). A missing file or
// field takes the default, and so does a field whose value cannot be read; unknown fields are ignored. So
// `echo "msr=B0 mcr=03 lsr=60 open=1" > COM2.SIM` is an established call on COM2, and
// `echo "open=1" > COM2.SIM` its end. The reads of one sampling (see kSamplingSpan) read the file once, and
// a sampling reads it only when its stat shows a change. Once watchChanges() was called, a sampling does not
// even stat a file whose every change the kernel reports (port/directory_changes.h): it keeps the state it
// read until takeChanges() takes a report of the file.

#include "port/directory_changes.h"
#include "port/port_hardware.h"
#include "store/file_identity.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace quendal::port {

struct SimulatedPortState {
    bool present = true;
    std::uint8_t msr = 0;
    std::uint8_t mcr = 0;
    std::uint8_t lsr = 0;
    bool open = false;
};

SimulatedPortState parseSimulatedPort(std::string_view content);

class SimulatedModems final : public PortHardware {
  public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    explicit SimulatedModems(
        const std::filesystem::path& programDirectory,
        Clock now = [] { return std::chrono::steady_clock::now(); })
        : directory_(programDirectory), files_(filesIn(programDirectory)), now_(std::move(now)) {}

    // 0x3F8, 0x2F8, 0x3E8 and 0x2E8 for COM1 to COM4, 0 for a port whose file said present=0 at detection.
    std::uint16_t biosWord(int port) const override;
    // msr, mcr and lsr of the port at base+6, base+4 and base+5 of its address; 0 for a port absent at
    // detection and for every other address.
    std::uint8_t readPort(std::uint16_t address) override;
    // The file's open field: kCommAlreadyOpen when it is 1, else kCommNotOpened (queue sizes 0).
    int openComm(std::string_view name, int inQueueSize, int outQueueSize) override;
    int closeComm(int handle) override;
    // A simulated holder never has the port to itself.
    bool exclusivelyHeld(int port) const override;
    // The reports of changes to the program directory (-1 when it cannot be watched: every sampling stats
    // the files then, as before the call).
    int watchChanges() override;
    void takeChanges() override;

    // The port's file as it reads now.
    SimulatedPortState state(int port) const;

  private:
    // The state a sampling's first read found, and when.
    struct Sampling {
        std::chrono::steady_clock::time_point read;
        SimulatedPortState state;
    };
    // The state the file held when it was last read, and its identity then: while a stat shows the same
    // identity the file is not read again, unless the read could have missed a change (racy).
    struct FileRead {
        store::FileIdentity identity;
        SimulatedPortState state;
        bool racy = true;
    };

    bool presentAtDetection(int port) const;
    const SimulatedPortState& known(int port);
    const SimulatedPortState& sampled(int port);
    SimulatedPortState currentState(int port);
    SimulatedPortState checkedState(int port);

    static std::array<std::filesystem::path, 4> filesIn(const std::filesystem::path& directory);

    std::filesystem::path directory_;
    std::array<std::filesystem::path, 4> files_; // COM1.SIM to COM4.SIM
    Clock now_;
    mutable std::array<std::optional<bool>, 4> present_; // as the first access of each port found it
    std::array<std::optional<Sampling>, 4> samplings_;
    std::array<std::optional<FileRead>, 4> reads_;
    std::unique_ptr<DirectoryChanges> changes_; // from watchChanges() on
    // While the directory is watched: the state last read of a file whose every change is reported, as long
    // as no report of it came.
    std::array<std::optional<SimulatedPortState>, 4> unchanged_;
};

} // namespace quendal::port
