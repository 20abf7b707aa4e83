// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The watch of one serial device, run at each sampling of its port, off the user-interface thread. It sees
// whether another program holds the device (UUCP lock file, /proc/locks, /proc/<pid>/fd) and reads the
// lines the gentlest way there is: from the serial driver's table in /proc where it is readable (root),
// otherwise through a descriptor of its own. That descriptor is opened only while another program holds
// the device, kept while it holds it (every open raises DTR and RTS again, also after the holder dropped
// them to hang up), and released at the first cycle at which no holder is seen, so that the holder's last
// close drops the lines. A device that nobody else holds is never opened; its lines then read 0.

#include "port/device_open_events.h"
#include "port/linux_system_paths.h"
#include "port/uart_registers.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <sys/types.h>

namespace quendal::port {

using SteadyTime = std::chrono::steady_clock::time_point;

// Opens a device for watching: read-only, non-blocking, without becoming its controlling terminal, closed on
// exec; no termios change, no lock. Returns the descriptor, or -1 with errno set.
using DeviceOpener = std::function<int(const char* path)>;
int openForWatching(const char* path);

// Lets go of a watching descriptor. A close can wait for the port's closing_wait (up to 30 s by default
// while the holder's output drains), so the program closes on a thread of its own.
using DescriptorRelease = void (*)(int fd);
void closeOffThread(int fd);
void closeAtOnce(int fd);

// What a cycle found: the composed registers, whether another program holds the port, and whether it has it
// to itself (the open failed with EBUSY: the lines read 0).
struct PortView {
    UartRegisters registers;
    bool inUse = false;
    bool exclusive = false;
};

class DeviceWatch {
  public:
    DeviceWatch(LinuxSystemPaths paths, DeviceOpener open, DescriptorRelease release)
        : paths_(std::move(paths)), open_(std::move(open)), release_(release) {}
    ~DeviceWatch() { stop(); }
    DeviceWatch(const DeviceWatch&) = delete;
    DeviceWatch& operator=(const DeviceWatch&) = delete;

    // One sampling of the device configured as `configured` (followed through symbolic links).
    PortView cycle(const std::filesystem::path& configured, SteadyTime now);
    // Ends the watch: the descriptor is released and everything seen is forgotten.
    void stop();

  private:
    struct Device {
        std::filesystem::path configured;
        std::filesystem::path resolved;
        dev_t fileSystem = 0;
        ino_t inode = 0;
    };

    static std::optional<Device> locateDevice(const std::filesystem::path& configured);
    bool findHolder(const Device& device, SteadyTime now);
    bool descriptorScanDue(SteadyTime now) const;
    std::optional<LineReadings> readThroughDescriptor(const Device& device);
    void openDescriptor(const Device& device);
    void releaseDescriptor();
    void endHolding();

    LinuxSystemPaths paths_;
    DeviceOpener open_;
    DescriptorRelease release_;
    DeviceOpenEvents openEvents_;
    RegisterComposer composer_;
    bool composerOnDescriptor_ = false; // which source the composer's counters came from

    // The look through all descriptors of all processes is costly: its result is kept until the device is
    // opened or closed somewhere (openEvents_), or until it is old.
    bool openElsewhere_ = false;
    bool scanStale_ = true;
    std::optional<SteadyTime> lastScan_;

    int fd_ = -1;
    bool openTried_ = false; // one open per holding: a failed one is not repeated until the holder left
    bool exclusive_ = false;
};

} // namespace quendal::port
