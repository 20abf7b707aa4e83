// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "port/simulated_modem.h"

#include "port/comm_probe.h"
#include "port/small_file.h"

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace quendal::port {
namespace {

constexpr std::array<std::uint16_t, 4> kBaseAddresses = {0x3F8, 0x2F8, 0x3E8, 0x2E8};
constexpr std::size_t kLongestFile = 4096; // a state is one line: of a longer file only the start counts

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

void readByte(std::string_view value, std::uint8_t& field) {
    unsigned parsed = 0;
    const auto [last, error] = std::from_chars(value.data(), value.data() + value.size(), parsed, 16);
    if (error == std::errc() && last == value.data() + value.size() && parsed <= 0xFF) {
        field = static_cast<std::uint8_t>(parsed);
    }
}

void readFlag(std::string_view value, bool& field) {
    if (value == "0" || value == "1") {
        field = value == "1";
    }
}

void readField(std::string_view field, SimulatedPortState& state) {
    const std::size_t equals = field.find('=');
    if (equals == std::string_view::npos) {
        return;
    }
    const std::string_view name = field.substr(0, equals);
    const std::string_view value = field.substr(equals + 1);
    if (name == "present") {
        readFlag(value, state.present);
    } else if (name == "open") {
        readFlag(value, state.open);
    } else if (name == "msr") {
        readByte(value, state.msr);
    } else if (name == "mcr") {
        readByte(value, state.mcr);
    } else if (name == "lsr") {
        readByte(value, state.lsr);
    }
}

} // namespace

SimulatedPortState parseSimulatedPort(std::string_view content) {
    SimulatedPortState state;
    std::size_t i = 0;
    while (i < content.size()) {
        while (i < content.size() && isBlank(content[i])) {
            ++i;
        }
        const std::size_t start = i;
        while (i < content.size() && !isBlank(content[i])) {
            ++i;
        }
        if (i > start) {
            readField(content.substr(start, i - start), state);
        }
    }
    return state;
}

std::array<std::filesystem::path, 4> SimulatedModems::filesIn(const std::filesystem::path& directory) {
    std::array<std::filesystem::path, 4> files;
    for (std::size_t i = 0; i < files.size(); ++i) {
        files[i] = directory / ("COM" + std::to_string(i + 1) + ".SIM");
    }
    return files;
}

SimulatedPortState SimulatedModems::state(int port) const {
    const std::optional<std::string> content =
        readSmallFile(files_[static_cast<std::size_t>(port - 1)], kLongestFile);
    return content ? parseSimulatedPort(*content) : SimulatedPortState{};
}

// A file kept unchanged is the same in every sampling: no clock is read for it.
const SimulatedPortState& SimulatedModems::known(int port) {
    const std::optional<SimulatedPortState>& unchanged = unchanged_[static_cast<std::size_t>(port - 1)];
    return unchanged ? *unchanged : sampled(port);
}

// The file is read at the first access of a sampling, and again at the first access after it.
const SimulatedPortState& SimulatedModems::sampled(int port) {
    std::optional<Sampling>& sampling = samplings_[static_cast<std::size_t>(port - 1)];
    const std::chrono::steady_clock::time_point now = now_();
    if (!sampling || now - sampling->read >= kSamplingSpan) {
        sampling = Sampling{now, currentState(port)};
    }
    return sampling->state;
}

// Nothing while the directory is watched and no change of the file was reported (the idle meter's every
// tick), else one stat while the file stays as it was; a missing file, or something other than a regular
// file, is the defaults, as state() reads it.
SimulatedPortState SimulatedModems::currentState(int port) {
    const auto index = static_cast<std::size_t>(port - 1);
    if (unchanged_[index]) {
        return *unchanged_[index];
    }
    // Watched before the read: a change from the read on is reported, and takeChanges() forgets the state.
    const bool reported = changes_ && changes_->watchEntry(index);
    const SimulatedPortState state = checkedState(port);
    if (reported) {
        unchanged_[index] = state;
    }
    return state;
}

SimulatedPortState SimulatedModems::checkedState(int port) {
    const auto index = static_cast<std::size_t>(port - 1);
    std::optional<FileRead>& read = reads_[index];
    struct stat status {};
    if (::stat(files_[index].c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        read.reset();
        return {};
    }
    const store::FileIdentity identity = store::identityOf(status);
    if (read && !read->racy && read->identity == identity) {
        return read->state;
    }
    const timespec readStart = store::fileClockNow();
    read = FileRead{identity, state(port), store::isRacy(identity, readStart)};
    return read->state;
}

// The field is read at the first access of a port, which is port detection.
bool SimulatedModems::presentAtDetection(int port) const {
    std::optional<bool>& present = present_[static_cast<std::size_t>(port - 1)];
    if (!present) {
        present = state(port).present;
    }
    return *present;
}

std::uint16_t SimulatedModems::biosWord(int port) const {
    if (port < 1 || port > 4 || !presentAtDetection(port)) {
        return 0;
    }
    return kBaseAddresses[static_cast<std::size_t>(port - 1)];
}

std::uint8_t SimulatedModems::readPort(std::uint16_t address) {
    for (int port = 1; port <= 4; ++port) {
        const int offset = address - kBaseAddresses[static_cast<std::size_t>(port - 1)];
        if (offset < kModemControlOffset || offset > kModemStatusOffset) {
            continue;
        }
        if (!presentAtDetection(port)) {
            return 0;
        }
        const SimulatedPortState& modem = known(port);
        return offset == kModemControlOffset ? modem.mcr
               : offset == kLineStatusOffset ? modem.lsr
                                             : modem.msr;
    }
    return 0;
}

int SimulatedModems::openComm(std::string_view name, int inQueueSize, int outQueueSize) {
    const int port = commPortNumber(name);
    if (port == 0) {
        return kCommBadName;
    }
    if (!presentAtDetection(port)) {
        return kCommNoHardware;
    }
    return probeResult(known(port).open, inQueueSize, outQueueSize);
}

int SimulatedModems::closeComm(int /*handle*/) {
    return kCommBadName; // openComm hands out no handles
}

bool SimulatedModems::exclusivelyHeld(int /*port*/) const {
    return false;
}

int SimulatedModems::watchChanges() {
    if (!changes_) {
        std::vector<std::string> names;
        for (const std::filesystem::path& file : files_) {
            names.push_back(file.filename().string());
        }
        changes_ = std::make_unique<DirectoryChanges>(directory_, std::move(names));
    }
    return changes_->start();
}

void SimulatedModems::takeChanges() {
    if (!changes_) {
        return;
    }
    const std::uint32_t changed = changes_->take();
    for (std::size_t i = 0; i < unchanged_.size(); ++i) {
        if ((changed & (std::uint32_t{1} << i)) != 0 || !changes_->watching()) {
            unchanged_[i].reset();
        }
    }
}

} // namespace quendal::port
