// The names of the NICs that have a device node.
#include <fcntl.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string_view>

#include "common/ManagedResourceInterfaces/EthernetMRI/EthernetMRI.h"
#include "platform/hardware/HostDescription.h"
#include "platform/util/File.h"
#include "platform/util/Text.h"

namespace {

// Reads NIC names from a text file and matches them with the entries of a driver directory.
// `getNetworkNicList` fills `ifdevnameNicList` from the file, and `_get_interface_list` then
// returns the directory entries that are also in that vector. The list must therefore be loaded
// first, with `NicListread` true, or the second step returns 1. Both paths go through
// `TVQ::hostPath`.
constexpr std::string_view kNicListFile = "/opt/tvq/niclist.txt";
constexpr std::size_t kMostBytes = 1 << 20;  // far more than a line for each NIC of the largest host
constexpr std::size_t kLongestPiece = 1023;
constexpr std::string_view kDriverDirectory = "/vmfs/devices/char/vmkdriver/";
constexpr std::string_view kNicMark = "vmnic";

using Texts = std::vector<std::string>;

/// As the C library's line reading gave them: a line longer than 1023 characters comes in pieces, and a NUL ends it.
std::optional<Texts> linesOf(const std::string& path) {
    const auto file = TVQ::readSmallFile(AT_FDCWD, path, kMostBytes, TVQ::LinkAtName::Followed);
    if (!file.read()) {
        return std::nullopt;
    }
    Texts lines;
    // Each round takes at most 1023 characters, newline included: a line of 1500 and its newline
    // give pieces of 1023 and 478. A piece has at least one character, so the loop ends.
    for (std::string_view rest = file.text; !rest.empty();) {
        const auto newline = rest.find('\n');
        const auto line = newline == std::string_view::npos ? rest.size() : newline + 1;
        const auto piece = rest.substr(0, std::min(line, kLongestPiece));
        lines.emplace_back(piece.substr(0, piece.find('\0')));
        // Removes the whole piece and not just the part before a NUL, so what follows the NUL is
        // skipped up to the piece's end.
        rest.remove_prefix(piece.size());
    }
    return lines;
}

// Trims first, since a leading blank would otherwise give an empty token: "  vmnic0 up" gives
// "vmnic0". A blank line gives an empty text, which the caller's mark test drops.
std::string firstToken(std::string_view line) {
    const auto text = TVQ::trim(line);
    return std::string(text.substr(0, text.find_first_of(TVQ::kWhiteSpace)));
}

std::optional<Texts> sortedEntriesOf(const std::string& directory) {
    Texts entries;
    std::error_code error;
    // A failure to open or to advance makes `entry` the end iterator, so the loop stops with
    // `error` set and the partial list is dropped below.
    for (std::filesystem::directory_iterator entry(directory, error), end; entry != end; entry.increment(error)) {
        entries.push_back(entry->path().filename());
    }
    // The directory's own order is unspecified. This is plain text order, so "vmnic10" comes
    // before "vmnic2".
    std::ranges::sort(entries);
    return error ? std::nullopt : std::optional(std::move(entries));
}

void logNicList(const Logger& logger, const Texts& names) {
    logger.info("Interfaces in the NetworkNIC list are:");
    for (const auto& name : names) {
        logger.info(" %s ", name.c_str());
    }
}

}  // namespace

bool EthernetMRI::getNetworkNicList() {
    // Cleared before the file is opened, so a failed read leaves no names of an earlier one.
    ifdevnameNicList.clear();
    const auto path = TVQ::hostPath(kNicListFile);
    const auto lines = linesOf(path);
    if (!lines) {
        logger.info(" Unable to open file %s\n", path.c_str());
        return false;
    }
    for (const auto& line : *lines) {
        logger.info("data line :%s\n", line.c_str());
        if (auto name = firstToken(line); TVQ::contains(name, kNicMark)) {
            logger.info(" devNameStr is %s\n", name.c_str());
            ifdevnameNicList.push_back(std::move(name));
        }
    }
    logger.info("Size of the ifdevnameNicList vector is %zu\n", ifdevnameNicList.size());
    logNicList(logger, ifdevnameNicList);
    // True even if no line held a NIC name; `_get_interface_list` tests for the empty vector
    // itself.
    return true;
}

int EthernetMRI::_get_interface_list(std::vector<std::string>& names) {
    names.clear();
    logger.info("_get_interface_list() function ");
    if (!NicListread) {
        logger.info("NetworkList file IS NOT read successfully");
        return 1;
    }
    if (ifdevnameNicList.empty()) {
        logger.info("ifdevnameNicList.size is 0");
        return 1;
    }
    logNicList(logger, ifdevnameNicList);

    const auto directory = TVQ::hostPath(kDriverDirectory);
    const auto entries = sortedEntriesOf(directory);
    if (!entries) {
        logger.info("No file entries in %s found ", directory.c_str());
        return 1;
    }
    for (const auto& name : *entries) {
        if (name.starts_with('.') || !TVQ::contains(name, kNicMark)) {
            continue;
        }
        logger.info("Interface name in the vmkdriver path is: %s  ", name.c_str());
        // The whole name must match here, while the mark above may stand anywhere in it.
        if (std::ranges::find(ifdevnameNicList, name) != ifdevnameNicList.end()) {
            logger.info("Interface name %s is found in the ifdevnameNicList vector \n", name.c_str());
            names.push_back(name);
        } else {
            logger.info("Interface name %s is NOT found in the ifdevnameNicList vector \n", name.c_str());
        }
    }
    if (names.empty()) {
        logger.info("No valid interface names found! ");
        return 1;
    }
    logger.info("Total valid Interface names found is %zu", names.size());
    return 0;
}
