#pragma once

#include <nlohmann/json.hpp>

namespace TVQ {

/// Where all that the management processor is told goes, but for traps.
inline constexpr const char* kManagementProcessorLog = "management-processor.jsonl";

/// Appends what was sent to the hardware, as one line, to a file in /var/log/tvq. False when it cannot be written.
[[nodiscard]] bool appendToHardwareLog(const nlohmann::ordered_json& entry, const char* fileName = "hardware.jsonl");

}  // namespace TVQ
