// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Texts held once each and named by their number: the bytes of all of them one after the other, and an
// open hash index that finds a text's number while the table is filled. A million names cost their bytes
// and a few words each, where a string per name and a node per entry of a hash map cost a hundred bytes
// and more.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quendal::core {

class NameTable {
  public:
    // The number of the name, given to it when it first came: 0, 1, 2, ...
    std::uint32_t intern(std::string_view name);
    std::string_view operator[](std::uint32_t number) const {
        const std::size_t begin = number == 0 ? 0 : ends_[number - 1];
        return {bytes_.data() + begin, ends_[number] - begin};
    }
    std::size_t size() const { return ends_.size(); }
    // Drops the index: the names stay, intern is not called again.
    void forgetIndex();

  private:
    void growIndex();

    std::string bytes_;
    std::vector<std::size_t> ends_;
    // Open addressing, linear probing: a name's hash and its number plus one, 0 for a free slot.
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t numberAfter = 0;
    };
    std::vector<Slot> slots_;
};

} // namespace quendal::core
