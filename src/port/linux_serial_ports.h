// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The real serial ports. Quendal never changes a line of the watched port and never keeps a modem from
// hanging up.
//
// COM n (1 to 4) is the device that the settings file names in section "Devices", key "COM1" to "COM4"
// (read only, never written), by default ttyS0 to ttyS3 in /dev. The kernel's view in sysfs stands in for
// the BIOS table: a port is present when its device is a character device with a tty entry in sysfs (of
// the same device number), its UART type is not 0 and it is not the system console; its base address is
// the one sysfs shows. USB modems (ttyUSB, ttyACM) and ports without an I/O address get a stand-in. The
// table is read once, at port detection, and holds for the run. Finding the ports opens no device.
//
// The three registers are composed from the kernel's view of the lines by the port's watch (device_watch.h),
// which runs on a worker thread: a sampling takes the state that the previous one asked for and never
// waits. Until the first cycle of a watch is done, the port counts as in use with its lines down: a wrong
// "free" would hide the cost window and end a running call, a wrong "in use" only delays the hiding. A
// sampling that finds no new view keeps the registers last read.

#include "port/linux_system_paths.h"
#include "port/port_hardware.h"
#include "port/watch_worker.h"
#include "store/profile.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace quendal::port {

struct LinuxPortOptions {
    LinuxSystemPaths paths;
    WatchWorker::Mode mode = WatchWorker::Mode::Background;
    SteadyClock now = [] {
        return std::chrono::steady_clock::now();
    };
    DeviceOpener openDevice = openForWatching;
};

class LinuxSerialPorts final : public PortHardware {
  public:
    // The settings file is read through `files`, the program's profile store, which must outlive the ports.
    LinuxSerialPorts(profile::Store& files, std::filesystem::path settingsFile,
                     const LinuxPortOptions& options = {});

    std::uint16_t biosWord(int port) const override;
    std::uint8_t readPort(std::uint16_t address) override;
    int openComm(std::string_view name, int inQueueSize, int outQueueSize) override;
    int closeComm(int handle) override;
    bool exclusivelyHeld(int port) const override;

    // The device of COM port (1 to 4).
    std::filesystem::path devicePath(int port) const;
    // The worker of the watches (tests of its manual mode take its turns).
    WatchWorker& worker() { return worker_; }

  private:
    // What the BIOS table said of a port when it was read, and the view of its latest sampling.
    struct Port {
        std::optional<std::uint16_t> address;
        std::filesystem::path device;
        std::optional<SteadyTime> sampled;
        PortView view;
    };

    std::uint16_t presentAddress(int port, const std::filesystem::path& configured) const;
    const PortView& sample(int port);

    profile::Store& files_;
    std::filesystem::path settingsFile_;
    LinuxSystemPaths paths_;
    SteadyClock now_;
    mutable std::array<Port, 4> ports_;
    int sampledPort_ = 0; // the port sampled last: the chosen one
    WatchWorker worker_;
};

// The address that stands in for a present port without an I/O address: nonzero and distinct per port.
std::uint16_t standInAddress(int port);

// The device of COM port (1 to 4) when the settings file names none: ttyS0 to ttyS3 in paths.dev.
std::filesystem::path standardDevice(const LinuxSystemPaths& paths, int port);

} // namespace quendal::port
