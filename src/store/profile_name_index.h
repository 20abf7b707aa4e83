// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Names found by their folded form, with no allocation per name: an open-addressing table of the
// names' positions (in a vector that the caller keeps) and the hashes of their folded forms. Whether a
// position's name folds to the name looked up is the caller's to tell, so the table holds no text.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace quendal::profile::detail {

class NameIndex {
  public:
    // The position whose name folds to folded; matches(position) tells whether a position's name does.
    template <typename Matches>
    std::optional<std::size_t> find(std::string_view folded, Matches&& matches) const {
        if (slots_.empty()) {
            return std::nullopt;
        }
        const std::uint64_t hash = hashOf(folded);
        for (std::size_t i = hash & mask(); slots_[i].position != kEmpty; i = (i + 1) & mask()) {
            if (slots_[i].hash == hash && matches(slots_[i].position)) {
                return slots_[i].position;
            }
        }
        return std::nullopt;
    }

    // Adds position under folded, unless a name of that fold is there already (then false).
    template <typename Matches>
    bool insert(std::string_view folded, std::size_t position, Matches&& matches) {
        if (2 * (size_ + 1) > slots_.size()) {
            grow();
        }
        const std::uint64_t hash = hashOf(folded);
        std::size_t i = hash & mask();
        for (; slots_[i].position != kEmpty; i = (i + 1) & mask()) {
            if (slots_[i].hash == hash && matches(slots_[i].position)) {
                return false;
            }
        }
        slots_[i] = {hash, static_cast<std::uint32_t>(position)};
        ++size_;
        return true;
    }

  private:
    static constexpr std::uint32_t kEmpty = UINT32_MAX;
    struct Slot {
        std::uint64_t hash = 0;
        std::uint32_t position = kEmpty;
    };

    static std::uint64_t hashOf(std::string_view folded) { return std::hash<std::string_view>{}(folded); }
    std::size_t mask() const { return slots_.size() - 1; }

    void grow() {
        std::vector<Slot> old(slots_.empty() ? 16 : 2 * slots_.size());
        old.swap(slots_);
        for (const Slot& slot : old) {
            if (slot.position != kEmpty) {
                std::size_t i = slot.hash & mask();
                while (slots_[i].position != kEmpty) {
                    i = (i + 1) & mask();
                }
                slots_[i] = slot;
            }
        }
    }

    std::vector<Slot> slots_; // a power of two in size, at most half full
    std::size_t size_ = 0;
};

} // namespace quendal::profile::detail
