// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "port/device_watch.h"

#include "port/port_holders.h"
#include "port/serial_driver_info.h"
#include "port/terminal_lines.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace quendal::port {
namespace {

// Without a watch on the device's opens and closes, the descriptors of all processes are looked through at
// most this often; while Quendal holds a descriptor (the holder's close must be seen soon) more often.
constexpr std::chrono::seconds kScanInterval{30};
constexpr std::chrono::seconds kScanIntervalWhileHolding{1};

} // namespace

int openForWatching(const char* path) {
    return ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

void closeAtOnce(int fd) {
    ::close(fd);
}

void closeOffThread(int fd) {
    try {
        std::thread([fd] { ::close(fd); }).detach();
    } catch (const std::system_error&) {
        ::close(fd); // no thread to be had: better late on this one than never
    }
}

PortView DeviceWatch::cycle(const std::filesystem::path& configured, SteadyTime now) {
    const std::optional<Device> device = locateDevice(configured);
    if (!device) {
        // Gone (a USB modem unplugged): lines down. A dialer that still holds its lock keeps the port in use.
        stop();
        PortView view;
        view.inUse = uucpLockHeld(paths_, {configured});
        return view;
    }
    const bool held = findHolder(*device, now);
    if (!held) {
        endHolding();
    }

    std::optional<LineReadings> readings =
        readSerialDriverInfo(paths_.proc, device->resolved.filename().string());
    const bool onDescriptor = !readings;
    if (readings) {
        releaseDescriptor(); // the driver's table needs no descriptor
    } else if (held) {
        readings = readThroughDescriptor(*device);
    }
    if (!readings || onDescriptor != composerOnDescriptor_) {
        composer_.reset();
        composerOnDescriptor_ = onDescriptor;
    }

    PortView view;
    if (readings) {
        view.registers = composer_.compose(*readings);
    }
    view.inUse = held || exclusive_;
    view.exclusive = exclusive_;
    return view;
}

void DeviceWatch::stop() {
    endHolding();
    openEvents_.stop();
    openElsewhere_ = false;
    scanStale_ = true;
    lastScan_.reset();
    composer_.reset();
}

std::optional<DeviceWatch::Device> DeviceWatch::locateDevice(const std::filesystem::path& configured) {
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::canonical(configured, error);
    struct stat status {};
    if (error || ::stat(resolved.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return Device{configured, resolved, status.st_dev, status.st_ino};
}

bool DeviceWatch::findHolder(const Device& device, SteadyTime now) {
    const bool openedOrClosed = openEvents_.takeEvents();
    // Watch first, look then: an open between the two is not missed.
    const bool newWatch = openEvents_.watch(device.resolved, device.fileSystem, device.inode);
    if (uucpLockHeld(paths_, {device.configured, device.resolved}) ||
        deviceLocked(paths_.proc, device.fileSystem, device.inode)) {
        scanStale_ = true; // not looked at meanwhile: look again once the lock is gone
        return true;
    }
    if (scanStale_ || newWatch || openedOrClosed || descriptorScanDue(now)) {
        openElsewhere_ = openByAnotherProgram(paths_.proc, device.resolved.native());
        scanStale_ = false;
        lastScan_ = now;
    }
    return openElsewhere_;
}

bool DeviceWatch::descriptorScanDue(SteadyTime now) const {
    if (!lastScan_) {
        return true;
    }
    const auto age = now - *lastScan_;
    return age >= kScanInterval || (!openEvents_.watching() && fd_ >= 0 && age >= kScanIntervalWhileHolding);
}

std::optional<LineReadings> DeviceWatch::readThroughDescriptor(const Device& device) {
    if (fd_ < 0 && !openTried_) {
        openDescriptor(device);
    }
    if (fd_ < 0) {
        return std::nullopt;
    }
    std::optional<LineReadings> readings = readTerminalLines(fd_);
    if (!readings) {
        releaseDescriptor(); // the device went away under the descriptor
    }
    return readings;
}

void DeviceWatch::openDescriptor(const Device& device) {
    openTried_ = true;
    const int fd = open_(device.resolved.c_str());
    if (fd < 0) {
        exclusive_ = errno == EBUSY; // TIOCEXCL of the holder: the port is in use, its lines unseen
        return;
    }
    if (::isatty(fd) == 0) {
        release_(fd);
        return;
    }
    fd_ = fd;
}

void DeviceWatch::releaseDescriptor() {
    if (fd_ >= 0) {
        release_(fd_);
        fd_ = -1;
    }
}

void DeviceWatch::endHolding() {
    releaseDescriptor();
    openTried_ = false;
    exclusive_ = false;
}

} // namespace quendal::port
