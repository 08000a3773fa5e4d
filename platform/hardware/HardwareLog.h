#pragma once

#include <nlohmann/json.hpp>

namespace TVQ {

/// Appends what was sent to the hardware, as one line, to a file in /var/log/tvq. False when it cannot be written.
[[nodiscard]] bool appendToHardwareLog(const nlohmann::ordered_json& entry, const char* fileName = "hardware.jsonl");

}  // namespace TVQ
