#pragma once

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>

namespace TVQ {

/// Appends the whole file to `text`: 0, or the errno of the failure.
inline int readWholeFile(const std::string& path, std::string& text) {
    const auto close = [](std::FILE* opened) { std::fclose(opened); };
    const std::unique_ptr<std::FILE, decltype(close)> file(std::fopen(path.c_str(), "re"), close);
    if (!file) {
        return errno;
    }
    char block[8192];
    while (std::feof(file.get()) == 0 && std::ferror(file.get()) == 0) {
        text.append(block, std::fread(block, 1, sizeof block, file.get()));
    }
    if (std::ferror(file.get()) != 0) {
        return errno != 0 ? errno : EIO;
    }
    return 0;
}

}  // namespace TVQ
