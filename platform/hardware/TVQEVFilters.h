// The event-interval configuration: a file that holds a number of days. A result of type int is 0 or an errno value.
#pragma once

#include <cstdint>

namespace TVQ::TVQEVFilters {

inline constexpr const char* kConfigurationFile = "/tmp/TVQ.EVConf";

int init();
/// Forgets which version of the file was seen.
void close();

/// True once for each new version of the file, whatever it holds.
bool takeNewVersion();

/// Fails, and leaves `days` alone, unless the file holds one number from 0 to 255, with or without blanks around it.
int getTimeIntervalEV(std::uint8_t& days);

}  // namespace TVQ::TVQEVFilters
