// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/name_table.h"

#include <cstring>
#include <utility>

namespace quendal::core {
namespace {

// Numbers texts in order of arrival and finds them again by hash, probing slot by slot from the
// hash's low bits. The slot count starts here and doubles, so it must be a power of two for the
// mask to work as a remainder.
constexpr std::size_t kFirstSlots = 64;

// FNV-1a over eight bytes at a time, its 64 bits folded to 32.
std::uint32_t hashOf(std::string_view text) {
    constexpr std::uint64_t kPrime = 0x100000001B3ULL;
    std::uint64_t hash = 0xCBF29CE484222325ULL ^ text.size();
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t word = 0;
        // Copied, since the text may lie at any alignment. The word depends on the machine's byte
        // order, so hashes are not for storing.
        std::memcpy(&word, text.data() + at, sizeof word);
        hash = (hash ^ word) * kPrime;
    }
    for (; at < text.size(); ++at) {
        hash = (hash ^ static_cast<unsigned char>(text[at])) * kPrime;
    }
    // Multiplying carries upwards only; this brings high bits down to where the mask looks.
    hash ^= hash >> 29;
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

} // namespace

std::uint32_t NameTable::intern(std::string_view name) {
    // At most half of the slots in use, so that a probe ends soon.
    if ((ends_.size() + 1) * 2 > slots_.size()) {
        growIndex();
    }
    const std::uint32_t hash = hashOf(name);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        Slot& slot = slots_[at];
        if (slot.numberAfter == 0) {
            const auto number = static_cast<std::uint32_t>(ends_.size());
            bytes_ += name;
            ends_.push_back(bytes_.size());
            slot = {hash, number + 1};
            return number;
        }
        if (slot.hash == hash && (*this)[slot.numberAfter - 1] == name) {
            return slot.numberAfter - 1;
        }
    }
}

void NameTable::growIndex() {
    std::vector<Slot> slots(slots_.empty() ? kFirstSlots : slots_.size() * 2);
    const std::size_t mask = slots.size() - 1;
    for (const Slot& slot : slots_) {
        if (slot.numberAfter == 0) {
            continue;
        }
        std::size_t at = slot.hash & mask;
        // No texts are compared: those in the index already differ.
        while (slots[at].numberAfter != 0) {
            at = (at + 1) & mask;
        }
        slots[at] = slot;
    }
    slots_ = std::move(slots);
}

void NameTable::forgetIndex() {
    slots_ = {};
}

} // namespace quendal::core
