#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/logger/Logger.h"

namespace TVQ {

/// A process as the kernel tells it apart: a pid that is used again has another start.
struct ProcessStart {
    pid_t pid = 0;
    std::uint64_t started = 0;  // in clock ticks after the boot, field 22 of /proc/PID/stat

    /// Nothing once the process has ended, though its parent may not have waited for it yet.
    static std::optional<ProcessStart> of(pid_t pid);

    bool operator==(const ProcessStart&) const = default;
};

/// The name of the library that holds this code, without "lib" and ".so": its location, as the registration gives it.
/// Each provider library has its own copy of this code, and so its own files.
std::string libraryName();

/// The id of this boot, or nothing where /proc does not tell it.
std::optional<std::string> thisBoot();

/// The directory of the providers' notes, under `TVQ_ROOT`.
constexpr const char* kNoteDirectory = "/var/run/tvq";

/// A process of the provider's that died with indications on, and which this one takes the place of.
struct Predecessor {
    pid_t pid;
    bool takenOver;  // its indications, which are so on again in this process
};

/// The note that a provider process keeps while its indications are on, in $TVQ_ROOT/var/run/tvq/ under the name of its
/// library: this process, its parent (the object manager's process that started it), its process group and the boot.
///
/// An object manager may run each provider in a process of its own, and load the provider again in a new one when that
/// process dies, without switching on the indications of the new one, though it still holds the subscriptions. The new
/// process, of the same parent and group, finds the note of the old one, which died with indications on, and switches
/// them on itself. A note of another parent or group is not taken: that object manager has ended, or it starts each
/// process in a group of its own and switches on what it holds itself, and so does the one now running; nor is any
/// note taken by a process that leads its own group, which shares its group with a dead one only by having its pid. A
/// note of another process that still runs, such as the object manager's provider while a broker works beside it on
/// the same root, is neither taken, written over nor removed.
///
/// An object manager that starts each provider process in a session of its own, of the same parent, mostly switches
/// on the indications of a new one itself, but not always, and delivers nothing of a process that switched them on by
/// itself. So a process that leads its own session takes over nothing, but tells of the note of a dead one that led a
/// session of its own too, of the same parent and boot, which it would have taken over. A job that a shell starts leads
/// its group but not its session, and finds nothing.
///
/// The providers run as root, so whatever lies at the note's path is read or written safely: the directory is used only
/// where the user that runs this process owns it and nobody else may write in it, a link at the note's name is not
/// followed, nothing there is waited for, nor read beyond a few kB, and the draft written before the note is always a
/// file of its own, never a link's target.
///
/// A failure to read, write or remove the file is logged, once until the file is written or removed, and never thrown.
/// Not for concurrent use: its owner orders the calls.
class IndicationRecord {
public:
    explicit IndicationRecord(Logger logger);

    /// The process that this one takes the place of, which died with indications on: one of the same parent and boot,
    /// neither this process nor running, and of the same group, or else, where this process leads its own session, one
    /// that led its own too. Only where it is of the same group does this process take them over: then the note is
    /// this process's.
    std::optional<Predecessor> takeOver();

    /// Indications are on. Writes the note, unless it is written already.
    void keep();
    /// Indications are off, or the provider is released.
    void remove();

private:
    bool write();
    /// The errno of the failure, or 0.
    int replaceNote(int directory, pid_t pid, const std::string& text);
    void report(const std::string& error);

    Logger _logger;
    std::string _directory;
    std::string _name;  // of the note; empty, as `_path`, where the library cannot be named
    std::string _path;
    bool _kept = false;
    std::string _reported;
};

}  // namespace TVQ
