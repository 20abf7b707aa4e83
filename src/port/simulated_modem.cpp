#include "port/simulated_modem.h"

#include <array>
#include <charconv>
#include <fstream>
#include <iterator>
#include <string>

namespace quendal::port {
namespace {

constexpr std::array<std::uint16_t, 4> kBaseAddresses = {0x3F8, 0x2F8, 0x3E8, 0x2E8};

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

SimulatedPortState SimulatedModems::state(int port) const {
    std::ifstream in(directory_ / ("COM" + std::to_string(port) + ".SIM"), std::ios::binary);
    if (!in) {
        return {};
    }
    const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return parseSimulatedPort(content);
}

std::uint16_t SimulatedModems::biosWord(int port) const {
    if (port < 1 || port > 4 || !state(port).present) {
        return 0;
    }
    return kBaseAddresses[static_cast<std::size_t>(port - 1)];
}

} // namespace quendal::port
