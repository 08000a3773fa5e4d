#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "platform/logger/Logger.h"

namespace TVQ {

/// The last status of each class that a provider reports to the base server.
using PostedStatuses = std::map<std::string, std::uint16_t>;

/// The statuses that a provider posts to the base server, kept in a file of the posting process's own in the notes'
/// directory, `$TVQ_ROOT/var/run/tvq/LIBRARY-status.PID.json`, which the base server reads whenever it shows the
/// computer system. They do not go through the object manager: an up-call to a base server whose process hangs, or died
/// during the call, gets no answer, and an object manager that makes one up-call of a process at a time, as SFCB does,
/// would hold up every later alert of the poster's process behind it.
///
/// Only this process writes the file, and removes it when the provider is released. A process that dies leaves it, so
/// that its last status is shown until a process in its place posts: each post removes the files of the library that it
/// takes the place of, those of another boot and those of ended processes that started before this one, and never the
/// file of a process that runs, such as the object manager's beside a broker on the same root.
///
/// The file is written in one step, only in a directory of the provider's own user that nobody else may write, and
/// never through a link; a failure is logged as an error once until a post succeeds, and never thrown. Not for
/// concurrent use: its owner orders the calls.
class StatusFile {
public:
    explicit StatusFile(Logger logger);
    StatusFile(const StatusFile&) = delete;
    StatusFile& operator=(const StatusFile&) = delete;
    /// Removes the file that this process wrote: a released provider posts nothing, also where the process loads it
    /// again.
    ~StatusFile();

    /// Keeps `status` as that of `className`, beside the others that this provider has posted.
    void post(const std::string& className, std::uint16_t status);

private:
    void removeOwn() const;
    void report(const std::string& error);

    Logger _logger;
    std::string _directory;
    std::string _library;  // empty where the library cannot be named, and then nothing is posted
    PostedStatuses _posted;
    std::string _written;  // the name of the file that this process wrote, if any
    std::string _reported;
};

/// The statuses in the files of every provider library: per library, those of the processes that run, and the last
/// status of the one among those that have ended whose last post is the latest, until a process that takes its place
/// posts; those of another boot are none. Of a class that several hold, the worst is shown. Any thread may use it.
class PostedStatusFiles {
public:
    explicit PostedStatusFiles(Logger logger);

    /// A file that cannot be read, or holds no statuses, is left out, and logged once until it is read again.
    PostedStatuses read();

private:
    Logger _logger;
    std::string _directory;
    std::mutex _mutex;
    std::set<std::string> _reported;
};

}  // namespace TVQ
