#pragma once

// Reading the program's own files. Only a regular file is ever opened: opening a serial device of that
// name would raise its lines, and a FIFO would block. The open does not block either, should a FIFO take
// the file's place between the check and the open.

#include <cstddef>
#include <filesystem>
#include <limits>
#include <string>

namespace quendal::store {

// An open descriptor, closed when the object goes.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

// Opens a file for reading, close-on-exec, without becoming its controlling terminal and without
// blocking; -1 with errno set when it cannot be opened.
int openForReading(const std::filesystem::path& file);

// Reads the rest of a descriptor into content (which is replaced), reserving sizeHint bytes first. False
// on a read error, or when the file holds more than limit bytes.
bool readAll(int fd, std::string& content, std::size_t sizeHint = 0,
             std::size_t limit = std::numeric_limits<std::size_t>::max());

enum class FileRead {
    Read,       // content holds the file's bytes
    Missing,    // nothing of that name (or a directory on the way is missing)
    Unreadable, // something of that name that is no regular file, cannot be read, or is larger than the limit
};

// The error of a failed stat or open as a FileRead.
FileRead fileReadOfError(int error);

// The bytes of a regular file of at most limit bytes.
FileRead readRegularFile(const std::filesystem::path& file, std::string& content,
                         std::size_t limit = std::numeric_limits<std::size_t>::max());

} // namespace quendal::store
