// The model follows the hardware: after every "PerformWork" that succeeds, the provider serves what a fresh load on
// the same hardware serves, each instance once.
#include <array>
#include <cstdlib>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/Hardware.h"
#include "tests/velora/ModelTest.h"

namespace TVQ::Testing {
namespace {

using Path = Broker::Path;

// A path counts as a target when its class is one of these two. Their keys carry an index that can
// differ between a followed model and a fresh one, so the comparison gives them names of its own.
constexpr const char* kTargetPort = "TVQ_VXTSASPort";
constexpr const char* kTargetEndpoint = "TVQ_VXTSASSCSIProtocolEndpoint";
// The controller ports that random paths are drawn from. "1I" doubles as the fallback in
// `somePaths()`.
const std::vector<std::string> kPortNames = {"1I", "2I", "3E"};

bool isTarget(const Path& path) {
    return path.getClassName() == kTargetPort || path.getClassName() == kTargetEndpoint;
}

/// The plain text of the end of `association` that is of `className`; empty when there is none.
std::string endOf(const Path& association, const char* className) {
    // The class must match exactly, and the first reference that matches wins. Callers use the
    // result as a map key, so an association without such an end lands under the empty text
    // instead of failing.
    for (const auto& key : association.getKeys()) {
        if (key.value.getType() == CMPI_ref && key.value.getReference().getClassName() == className) {
            return key.value.getReference().str();
        }
    }
    return {};
}

/// Every class that the provider serves.
std::vector<std::string> servedClasses() {
    std::vector<std::string> classes;
    for (const char* list : {"elements", "associations"}) {
        const auto described = testData(list);
        for (const auto& [className, about] : described.items()) {
            classes.push_back(className);
        }
    }
    return classes;
}

/// The paths that a broker serves of each class that the provider serves.
std::vector<Path> servedPaths(Broker& broker) {
    // Worked out once for the process. A forked child that starts after the first call inherits
    // the finished list.
    static const auto kClasses = servedClasses();
    std::vector<Path> paths;
    for (const auto& className : kClasses) {
        // Cuts off a prefix that ends in a colon. Without a colon `find` gives `npos`, and `npos +
        // 1` is 0, so the whole name stays.
        const auto own = className.substr(className.find(':') + 1);
        // Enumerating a class can also give instances of its subclasses. Keeping just the paths of
        // exactly this class stops an instance from being listed again under a parent, which would
        // look like a duplicate in the multiset of names.
        std::ranges::copy_if(broker.names(className), std::back_inserter(paths),
                             [&own](const Path& path) { return path.getClassName() == own.c_str(); });
    }
    return paths;
}

/// The objects of each class that live, counted from the log: each logs "cxtor()" when it is made and "dxtor()" when
/// it ends, under a source that ends in its class name.
class LiveObjects {
public:
    // Adds to what earlier calls counted, so a line must be passed in once over the life of the
    // object. Lines with neither ending are skipped.
    void count(const std::vector<std::string>& lines) {
        for (const auto& line : lines) {
            for (const auto& [ending, change] : kEndings) {
                if (line.ends_with(ending)) {
                    const auto end = line.size() - ending.size();
                    // The search starts just before the ending, so the colon in ": cxtor()" itself
                    // is not found. For "a:b:TVQ_VXDiskDrive: cxtor()" it stops at the colon after
                    // "b" and the name is "TVQ_VXDiskDrive". With no earlier colon the name starts
                    // at 0.
                    const auto start = line.rfind(':', end - 1) + 1;
                    _counts[line.substr(start, end - start)] += change;
                }
            }
        }
    }

    long of(const std::string& className) const {
        // A class that never logged has no entry and counts as 0; `find` keeps this from adding
        // one.
        const auto found = _counts.find(className);
        return found != _counts.end() ? found->second : 0;
    }

private:
    static constexpr std::pair<std::string_view, int> kEndings[] = {{": cxtor()", 1}, {": dxtor()", -1}};
    std::map<std::string, long, std::less<>> _counts;
};

/// What a broker serves, in a form in which two models compare. A followed drive keeps the ports of the paths it
/// lost and numbers those it gains from the lowest free index, so a target port or endpoint is known here by its
/// drive and the controller port that its path runs through, not by its index. Both sides come from the same code,
/// which writes a path alike each time, so its plain text serves as its name.
struct ServedModel {
    // A multiset, so that an instance served twice is still there twice when `differences()`
    // compares.
    std::multiset<std::string> names;
    std::map<std::string, std::string> targets;  // the drive of each
    std::set<std::string> drives;
    std::map<std::string, Json> properties;  // by name; but for the target ports and endpoints and their associations

    /// By name alone, which is much quicker.
    static ServedModel namesOf(const std::vector<Path>& paths) { return {paths, {}}; }

    // Fills two vectors in step: the properties at a position belong to the path at the same
    // position, which the constructor relies on.
    static ServedModel instancesOf(Broker& broker) {
        std::vector<Path> paths;
        std::vector<Json> properties;
        for (const auto& instance : broker.dump()) {
            paths.push_back(instance.getPath());
            properties.push_back(propertiesOf(instance));
        }
        return {paths, properties};
    }

    // Together with `fromJson()` this carries the model of the child process through the pipe. A
    // new field has to be added to both, or it is lost on the fresh side.
    Json toJson() const {
        return {{"names", names}, {"targets", targets}, {"drives", drives}, {"properties", properties}};
    }

    static ServedModel fromJson(const Json& json) {
        ServedModel model;
        json.at("names").get_to(model.names);
        json.at("targets").get_to(model.targets);
        json.at("drives").get_to(model.drives);
        json.at("properties").get_to(model.properties);
        return model;
    }

private:
    ServedModel() = default;

    // Works in two passes. The first reads from the associations which drive, controller port and
    // endpoint belong together; the second names the paths. One pass would not do, because a
    // target port may come before the associations that say whose it is. `propertiesOfPaths` is
    // either empty or as long as `paths`.
    ServedModel(const std::vector<Path>& paths, const std::vector<Json>& propertiesOfPaths) {
        std::map<std::string, std::string> driveOf;  // of a target endpoint
        std::map<std::string, std::string> portOf;   // of a target endpoint
        std::map<std::string, std::string> endpointOf;
        for (const auto& path : paths) {
            if (path.getClassName() == "TVQ_VXSCSIInitiatorTargetLogicalUnitPath") {
                // The controller port is what follows the last colon of the initiator's name, so a
                // name that ends in ":1I" gives "1I".
                const auto initiator = path.getKeys().at("Initiator").getReference().getKeys().at("Name").str();
                portOf[endOf(path, kTargetEndpoint)] = initiator.substr(initiator.rfind(':') + 1);
            } else if (path.getClassName() == "TVQ_VXDiskDriveTSASSCSIProtocolEndpoint") {
                driveOf[endOf(path, kTargetEndpoint)] = endOf(path, "TVQ_VXDiskDrive");
            } else if (path.getClassName() == "TVQ_VXTSASPortTSASSCSIProtocolEndpoint") {
                endpointOf[endOf(path, kTargetPort)] = endOf(path, kTargetEndpoint);
            } else if (path.getClassName() == "TVQ_VXDiskDrive") {
                drives.insert(path.str());
            }
        }
        // A target port reaches its drive and controller port by way of its endpoint; an endpoint
        // is its own. A port without that association gets the empty text, and its name then shows
        // no drive.
        const auto endpointOfTarget = [&](const Path& target) {
            return target.getClassName() == kTargetPort ? endpointOf[target.str()] : target.str();
        };
        // Gives a target a name without its index, such as "<TVQ_VXTSASPort of (drive path)
        // through 1I>". The closing bracket matters to `differences()`, which searches for these
        // names inside longer ones: it keeps one name from matching the start of another.
        const auto nameOf = [&](const Path& path) {
            if (!isTarget(path)) {
                return path.str();
            }
            const auto endpoint = endpointOfTarget(path);
            return concat('<', path.getClassName().str(), " of ", driveOf[endpoint], " through ", portOf[endpoint],
                          '>');
        };
        for (std::size_t position = 0; position < paths.size(); ++position) {
            const auto& path = paths[position];
            auto name = nameOf(path);
            bool ofTarget = isTarget(path);
            if (ofTarget) {
                targets[name] = driveOf[endpointOfTarget(path)];
            }
            // A first key that is a reference marks an association, and then all its keys are read
            // as references. Its name is put together from its class and the names of its ends, so
            // the index of a target does not come back in through a key. The size is tested first
            // because a path may have no keys.
            if (path.getKeys().size() > 0 && path.getKeys()[0].value.getType() == CMPI_ref) {
                name = path.getClassName().str();
                for (const auto& key : path.getKeys()) {
                    const auto& end = key.value.getReference();
                    name += concat(' ', key.name.str(), '=', nameOf(end));
                    // An association with a target at either end counts as one of a target too,
                    // which leaves its properties out below.
                    ofTarget = ofTarget || isTarget(end);
                }
            }
            // With names alone there are no properties to index. `emplace` keeps the first entry
            // when a name comes twice; the repeat itself still shows in `names`.
            if (!propertiesOfPaths.empty() && !ofTarget) {
                properties.emplace(name, propertiesOfPaths[position]);
            }
            names.insert(std::move(name));
        }
    }
};

// Counts matter here: a name that is m times on the left and n times on the right is given m - n
// times, or not at all when n is as large. {a, a, b} less {a} gives {a, b}. Both sides must be
// sorted, as a multiset is.
std::vector<std::string> difference(const std::multiset<std::string>& left, const std::multiset<std::string>& right) {
    std::vector<std::string> only;
    std::ranges::set_difference(left, right, std::back_inserter(only));
    return only;
}

/// Empty when `followed` serves what `fresh` does, each once, but for the ports of lost paths of drives that are
/// still there; otherwise what differs.
std::string differences(const ServedModel& followed, const ServedModel& fresh) {
    // Targets that a fresh load lacks although it has their drive: the ports that a followed drive
    // keeps for paths it lost. When the drive is gone too, its targets are not excused and get
    // reported.
    std::set<std::string> lostTargets;
    for (const auto& [target, drive] : followed.targets) {
        if (!fresh.targets.contains(target) && fresh.drives.contains(drive)) {
            lostTargets.insert(target);
        }
    }
    // Searches for the target anywhere in the name, because an association carries the names of
    // its ends. So the associations of a kept port are excused along with the port.
    const auto ofLostPath = [&lostTargets](const std::string& name) {
        return std::ranges::any_of(lostTargets, [&name](const auto& target) { return name.find(target) != name.npos; });
    };
    std::ostringstream report;
    for (const auto& name : difference(followed.names, fresh.names)) {
        // Being left over from a lost path excuses a name once. If it is served twice it is
        // reported all the same.
        if (!ofLostPath(name) || followed.names.count(name) > 1) {
            report << "  only followed: " << name << '\n';
        }
    }
    // Nothing is excused in this direction: whatever a fresh load serves, the followed model must
    // serve too.
    for (const auto& name : difference(fresh.names, followed.names)) {
        report << "  only fresh:    " << name << '\n';
    }
    // Compares just the names that both sides have, since a missing one is reported above. When
    // both models hold names alone the maps are empty and this loop does nothing.
    for (const auto& [name, properties] : fresh.properties) {
        if (const auto other = followed.properties.find(name);
            other != followed.properties.end() && other->second != properties) {
            report << "  properties of " << name << ":\n    followed " << other->second.dump() << "\n    fresh    "
                   << properties.dump() << '\n';
        }
    }
    return report.str();
}

/// Two controllers whose drives, bays, boxes and ports are alike, and whose second drives have no serial number.
Json twinControllers(int drives) {
    // Needs at least two drives per controller. With the serial numbers gone and the places alike,
    // the second drives differ by their controller alone, so a model that mixes up the two
    // controllers shows it here.
    auto host = hostOf(2, drives);
    for (auto& controller : host["Controllers"]) {
        controller["PhysicalDisks"][1]["SerialNumber"] = "";
    }
    return host;
}

// Holds one provider that follows the hardware and compares it with a fresh load. A test changes
// `host.description`, saves it, calls `run()`, and then asks for the differences. The counts of
// live objects run through the whole test.
class Follow : public ProviderTest {
protected:
    // The log level has to be set before the provider makes its first object, or the count would
    // miss that object and stay off from then on. It is part of the description, so a test that
    // assigns a new description must call `countObjects()` again.
    Follow() {
        options.libraries = std::vector<std::string>{"TVQVelora"};
        host.description = twinControllers(8);
        countObjects();
    }
    // The body of this destructor runs before `_log` and `_liveObjects` are destroyed; a restart
    // in the base class would come after them.
    ~Follow() override { restart(); }  // while the lines of the objects that end are still counted

    /// Objects are counted from their log lines.
    void countObjects() { host.description["Settings"]["LogLevel"] = "info"; }

    // Controllers are numbered from one here, so 1 is the element at 0.
    Json& controller(std::size_t number) { return host.description["Controllers"][number - 1]; }
    // Searches by Id, because the position in the list changes when drives are pulled or added.
    // The reference holds until the list of drives changes.
    Json& drive(std::size_t number, int id) {
        for (auto& each : controller(number)["PhysicalDisks"]) {
            if (each["Id"] == id) {
                return each;
            }
        }
        throw std::out_of_range(concat("no drive ", id));
    }

    /// Has the provider work; gives false when that failed. Faults stand for this run only.
    bool run() {
        // A throw from the work comes back as a status, so a test can expect a failure and go on.
        const auto status = statusOf([this] { broker().work(); });
        // The indications are taken and dropped; nothing in these tests looks at them.
        broker().takeIndications();
        // Faults can stand in two places: on the host as a whole and on a controller. Both are
        // cleared, whether or not the run failed because of them.
        bool hadFaults = host.description.erase("Faults") > 0;
        for (auto& each : host.description["Controllers"]) {
            // The erase stands on the left of the "or" on purpose. The other way round, it would
            // be skipped for the remaining controllers once one fault had been found, and their
            // faults would last into the next run.
            hadFaults = each.erase("Faults") > 0 || hadFaults;
        }
        // Saved again so that neither the next run nor the fresh load that follows meets the
        // fault.
        if (hadFaults) {
            host.save();
        }
        return status == CMPI_RC_OK;
    }

    /// What the provider serves, less what a fresh load on the same hardware would, and objects that live unserved;
    /// empty when they agree. Names alone are quick; a thorough comparison also fetches every instance and compares
    /// the properties.
    std::string differencesFromAFreshLoad(bool thorough = true) {
        // Started first, so that the child loads while this process gathers its own side. The
        // child is forked from the state as it is here, so the changes to the hardware must have
        // been saved before.
        const auto fresh = startFreshLoad(thorough);
        const auto served = servedPaths(broker());
        std::ostringstream report;
        report << unservedObjects(served);
        auto followed = ServedModel::namesOf(served);
        if (thorough) {
            // Compares canonical paths, so an instance that is enumerated twice is named by its
            // own path in the report, before the models are compared.
            std::set<std::string> seen;
            for (const auto& instance : broker().dump()) {
                const auto& path = instance.getPath();
                if (!seen.insert(path.canonical()).second) {
                    report << "  served twice: " << path.str() << '\n';
                }
                // What is enumerated must also be found by its path, which is a different request
                // to the provider.
                if (const auto status = statusOf([&] { broker().get(path); }); status != CMPI_RC_OK) {
                    report << "  enumerated, cannot be fetched (" << status << "): " << path.str() << '\n';
                }
            }
            // Replaces the names gathered above with a model that has properties, to match what
            // the child builds when `thorough` is set.
            followed = ServedModel::instancesOf(broker());
        }
        // Waits for the child here. Each start needs its one finish, which closes the pipe and
        // collects the process.
        return report.str() + differences(followed, finishFreshLoad(fresh));
    }

    /// The keys of the target ports of a drive, in order.
    std::vector<std::string> targetPortKeys(const std::string& serial) {
        std::vector<std::string> keys;
        for (const auto& path : names(kTargetPort)) {
            // The colon after the serial number matters: "M-D1.1:" does not match the key
            // "M-D1.10:0" of another drive.
            if (const auto key = path.getKeys().at("DeviceID").str(); key.starts_with("M-" + serial + ":")) {
                keys.push_back(key);
            }
        }
        // The order is that of text, so index 10 would come before index 2. With up to ten ports
        // to a drive it is also the order of the indexes.
        std::ranges::sort(keys);
        return keys;
    }

private:
    /// A line for each class of which not as many objects live as are served. With shared paths only the first object
    /// is served, so a second object for one device shows only here.
    std::string unservedObjects(const std::vector<Path>& served) {
        // Adds the lines logged since the last call to counts that run on. This relies on `take()`
        // handing over each line once.
        _liveObjects.count(_log.take());
        std::map<std::string, long> servedCounts;
        for (const auto& path : served) {
            ++servedCounts[path.getClassName().str()];
        }
        std::ostringstream report;
        // Takes each name by value, since the prefix is cut from it. Walking through the served
        // classes rather than the served paths matters: a class with nothing served still gets
        // compared, with 0, and so shows objects that outlived their instance.
        for (auto className : servedClasses()) {
            className.erase(0, className.find(':') + 1);
            if (const auto live = _liveObjects.of(className); live != servedCounts[className]) {
                report << "  " << live << " live objects, " << servedCounts[className] << " served: " << className
                       << '\n';
            }
        }
        return report.str();
    }

    // The process and the end of the pipe to read from. `finishFreshLoad()` closes the one and
    // waits for the other.
    struct Child {
        pid_t process;
        int output;
    };

    /// A provider library holds one provider at a time, so a fresh load runs in a child process, which leaves the
    /// provider here as it is, and meanwhile this one can go on.
    Child startFreshLoad(bool thorough) {
        // Made before the fork, so that both processes have it; each then closes the end that it
        // does not use.
        std::array<int, 2> pipe{};
        if (::pipe(pipe.data()) != 0) {
            throw std::system_error(errno, std::generic_category(), "pipe");
        }
        const pid_t process = ::fork();
        if (process < 0) {
            throw std::system_error(errno, std::generic_category(), "fork");
        }
        // The child must not return from here, or it would run on through the rest of the tests as
        // a second copy. It catches everything and leaves by `_exit`, which runs no destructors or
        // exit handlers and flushes none of the buffers copied from the parent.
        if (process == 0) {
            ::close(pipe[0]);
            ::dup2(::open("/dev/null", O_WRONLY), STDERR_FILENO);  // its objects are not ours to count
            // Stays 1 until the whole text is written, so a throw anywhere below is seen by the
            // parent as a failure.
            int status = 1;
            try {
                // Drops the provider that came along with the fork and starts one that knows
                // nothing of the history.
                restart();
                broker().work();  // so that the statuses are worked out on both sides
                const auto model =
                    thorough ? ServedModel::instancesOf(broker()) : ServedModel::namesOf(servedPaths(broker()));
                const auto text = model.toJson().dump();
                // The text can be larger than the pipe holds. The write then waits until the
                // parent reads, and a write that falls short counts as a failure.
                status = ::write(pipe[1], text.data(), text.size()) == static_cast<ssize_t>(text.size()) ? 0 : 1;
            } catch (...) {
            }
            ::_exit(status);
        }
        ::close(pipe[1]);
        // The writing end was closed on this side just before. While it stayed open here, the
        // reader would never see the end of the text.
        return {process, pipe[0]};
    }

    static ServedModel finishFreshLoad(const Child& child) {
        std::string text;
        std::array<char, 65536> buffer{};
        // Reads to the end before waiting for the process. The other way round, a child with more
        // text than the pipe holds would wait for a reader while the parent waits for the child.
        for (ssize_t count = 0; (count = ::read(child.output, buffer.data(), buffer.size())) > 0;) {
            text.append(buffer.data(), static_cast<std::size_t>(count));
        }
        ::close(child.output);
        int status = 0;
        ::waitpid(child.process, &status, 0);
        // Checked before parsing, so that a child that failed or was killed is reported as such
        // and not as broken JSON.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            throw std::runtime_error("the fresh load failed");
        }
        return ServedModel::fromJson(Json::parse(text));
    }

    // As members, these two exist before the constructor body of `Follow` runs and until after its
    // destructor body, so they span the objects that either one makes or ends.
    LogCapture _log;
    LiveObjects _liveObjects;
};

// ---------------------------------------------------------------------------------------------------------------
// Random histories.

/// Changes the hardware at random, as people and failures do.
class History {
public:
    // Holds the description by reference and edits it in place; saving it is left to the caller.
    // The host must have two controllers, since the operations choose between the first and the
    // second.
    History(unsigned seed, Json& host) : _random(seed), _host(host) {}

    /// One to three changes, some on both controllers; what they were.
    std::string change() {
        // An operation gives an empty text when it could not do anything, and then another is
        // drawn without counting it. So an operation that gives an empty text must leave the
        // hardware as it was. The loop comes to an end because `warm` is possible in every state.
        std::string done;
        for (int count = number(1, 3); count > 0;) {
            const auto& [name, operation] = kOperations[number(0, std::size(kOperations) - 1)];
            const auto controller = static_cast<std::size_t>(number(0, 1));
            // The controller is drawn anew for each attempt, which is how one step can touch both.
            if (auto what = (this->*operation)(_host["Controllers"][controller]); !what.empty()) {
                done += concat(done.empty() ? "" : "; ", name, " on ", controller + 1, ": ", what);
                --count;
            }
        }
        return done;
    }

    /// A call that throws in the next run, or nothing.
    std::string fault() {
        static const char* const kCalls[] = {
            "getDiskVectorCount",      "getAllEnclosures",
            "getAllPhysicalDisks",     "getAllLogicalDisks",
            "getControllerDataCount",  "getVXData",
            "sentSnmpTrapPassThrough", "getPossibleSignificantDiskVectorChangeCount",
        };
        // A fault comes in about 20 of 100 steps: draws from 20 to 99 give none.
        if (number(0, 99) >= 20) {
            return {};
        }
        std::string call = kCalls[number(0, std::size(kCalls) - 1)];
        // This call is set to throw on the host as a whole, the others on one controller. `run()`
        // clears both places.
        if (call == "sentSnmpTrapPassThrough") {
            _host["Faults"][call] = "throw";
            return call;
        }
        const auto controller = static_cast<std::size_t>(number(0, 1));
        _host["Controllers"][controller]["Faults"][call] = "throw";
        return concat(call, " on ", controller + 1);
    }

private:
    using Operation = std::string (History::*)(Json&);

    // Both ends are included. The callers pass `size() - 1`, which wraps to a huge number for an
    // empty list, so they must make sure beforehand that the list has something in it.
    int number(std::size_t low, std::size_t high) {
        return static_cast<int>(std::uniform_int_distribution<std::size_t>(low, high)(_random));
    }
    bool chance(int percent) { return number(0, 99) < percent; }

    // Needs a list that is not empty. The result refers into the list, so it ends when the list is
    // changed; callers that go on to erase copy the value first.
    template <class Items>
    auto& pick(Items& items) {
        return items[static_cast<std::size_t>(number(0, items.size() - 1))];
    }

    static Json& disks(Json& controller) { return controller["PhysicalDisks"]; }
    static Json& volumes(Json& controller) { return controller["LogicalDisks"]; }

    // Gives null when no drive has the id. That happens in ordinary histories: `pull()` takes a
    // drive away and leaves its id in the logical drives.
    static Json* driveOf(Json& controller, int id) {
        for (auto& drive : disks(controller)) {
            if (drive["Id"] == id) {
                return &drive;
            }
        }
        return nullptr;
    }

    // Both lists must be there in the volume, since a constant JSON object cannot add a missing
    // key.
    static bool lists(const Json& volume, const char* list, int id) {
        return std::ranges::find(volume[list], Json(id)) != volume[list].end();
    }

    static bool inAnyVolume(Json& controller, int id) {
        return std::ranges::any_of(volumes(controller), [id](const Json& volume) {
            return lists(volume, "DataDisks", id) || lists(volume, "SpareDisks", id);
        });
    }

    // The second test is needed because a logical drive may still list the id of a drive that was
    // pulled, and a new drive can be given that id. Such a drive is not free, whatever its own
    // configuration says. The pointers hold until drives are added or removed.
    static std::vector<Json*> unassigned(Json& controller) {
        std::vector<Json*> found;
        for (auto& drive : disks(controller)) {
            if (drive["Configuration"] == kUnassigned && !inAnyVolume(controller, drive["Id"])) {
                found.push_back(&drive);
            }
        }
        return found;
    }

    // One more than the highest id in use, and 1 when there are no drives. An id can come back: if
    // drive 10 of ten is pulled, the next one inserted is 10 again.
    static int nextId(Json& controller) {
        int id = 0;
        for (const auto& drive : disks(controller)) {
            id = std::max(id, drive["Id"].get<int>());
        }
        return id + 1;
    }

    /// A bay in `box` that no drive takes; 0 when the box is full.
    int freeBay(Json& controller, int box) {
        // A box has bays 1 to 12. If drives take all but 3 and 7, one of those two is drawn. 0 is
        // free to mean "none" because bays start at 1.
        std::vector<int> bays;
        for (int bay = 1; bay <= 12; ++bay) {
            if (std::ranges::none_of(disks(controller), [&](const Json& drive) {
                    return drive["EnclosureBoxNumber"] == box && drive["Bay"] == bay;
                })) {
                bays.push_back(bay);
            }
        }
        return bays.empty() ? 0 : pick(bays);
    }

    Json somePaths() {
        std::vector<std::string> ports;
        for (const auto& port : kPortNames) {
            if (chance(50)) {
                ports.push_back(port);
            }
        }
        // When the three draws give no port at all, the drive gets a path through "1I", so an
        // inserted drive starts with at least one path.
        return pathsOver(ports.empty() ? std::vector<std::string>{"1I"} : ports);
    }

    // The box stands under two keys, which have to be kept equal.
    static void place(Json& drive, int box, int bay) {
        drive.update({{"EnclosureBoxNumber", box}, {"Box", box}, {"Bay", bay}});
    }

    // For the story in a failure message, such as "N4@2:7" for serial number N4 in box 2, bay 7. A
    // drive without a serial number gives "@2:7".
    static std::string nameOf(const Json& drive) {
        return concat(drive["SerialNumber"].get<std::string>(), '@', drive["EnclosureBoxNumber"].get<int>(), ':',
                      drive["Bay"].get<int>());
    }

    /// The drive leaves the controller's logical drives, as it does when it joins another controller.
    static void forget(Json& controller, int id) {
        for (auto& volume : volumes(controller)) {
            for (const char* list : {"DataDisks", "SpareDisks"}) {
                std::erase(volume[list].get_ref<Json::array_t&>(), Json(id));
            }
        }
    }

    std::string fail(Json& controller) {
        if (disks(controller).empty()) {
            return {};
        }
        static const int kStatuses[] = {1, 2, 3, 4, 32771, 32773};
        auto& drive = pick(disks(controller));
        // The drawn status may be the one that the drive has already; it still counts as a change.
        drive["Status"] = kStatuses[number(0, std::size(kStatuses) - 1)];
        return concat(nameOf(drive), " status ", drive["Status"].get<int>());
    }

    std::string pull(Json& controller) {
        if (disks(controller).empty()) {
            return {};
        }
        const auto position = static_cast<std::size_t>(number(0, disks(controller).size() - 1));
        // The name is taken before the erase, which ends the drive that it is read from.
        auto what = nameOf(disks(controller)[position]);
        // Just the drive goes. The logical drives keep its id, so the provider meets ids without a
        // drive.
        disks(controller).erase(position);
        return what;
    }

    std::string insert(Json& controller) {
        // Any of three boxes, whether or not an enclosure with that number is there, so a drive
        // can come before its enclosure.
        const int box = number(1, 3);
        const int bay = freeBay(controller, box);
        if (bay == 0) {
            return {};
        }
        auto drive = driveIn(box, bay, nextId(controller), chance(25) ? "" : concat('N', ++_serials));
        drive["Paths"] = somePaths();
        disks(controller).push_back(drive);
        return nameOf(drive);
    }

    std::string replace(Json& controller) {
        if (disks(controller).empty()) {
            return {};
        }
        auto& drive = pick(disks(controller));
        auto what = nameOf(drive);
        // The Id, the place and the paths stay, so the logical drives that list the Id now have
        // the new drive in the old one's stead.
        drive.update({{"SerialNumber", concat('R', ++_serials)}, {"Status", 1}, {"IsActiveSpare", false}});
        return what + " by " + nameOf(drive);
    }

    std::string move(Json& controller) {
        std::vector<Json*> movable;
        for (auto& drive : disks(controller)) {
            // Drives without a serial number are passed over, as nothing would tell a moved one
            // from a pulled one and a new one.
            if (!drive["SerialNumber"].get_ref<const std::string&>().empty()) {
                movable.push_back(&drive);
            }
        }
        if (movable.empty()) {
            return {};
        }
        auto& drive = *pick(movable);
        // The controllers are told apart by address, so `controller` must be an element of `_host`
        // and not a copy.
        auto& other = &controller == &_host["Controllers"][0] ? _host["Controllers"][1] : _host["Controllers"][0];
        auto& target = chance(70) ? controller : other;
        const int box = number(1, 3);
        // The drive still takes its present bay at this point, so on its own controller the bay
        // drawn is a different one.
        const int bay = freeBay(target, box);
        if (bay == 0) {
            return {};
        }
        auto what = nameOf(drive) + " to ";
        // Within a controller the Id stays, and with it the place in the logical drives.
        if (&target == &controller) {
            place(drive, box, bay);
            return what + nameOf(drive);
        }
        // A copy, because the erase below ends `drive`. The erase finds the drive by comparing
        // whole values, so the copy must not be changed before it: the new place and Id come
        // after.
        auto moved = drive;
        forget(controller, moved["Id"]);
        std::erase(disks(controller).get_ref<Json::array_t&>(), moved);
        place(moved, box, bay);
        // The Id is drawn anew, since the old one may be taken on the other controller. The drive
        // belongs to no logical drive there, hence unassigned.
        moved.update({{"Id", nextId(target)}, {"Configuration", kUnassigned}, {"IsActiveSpare", false}});
        disks(target).push_back(moved);
        return what + "the other controller at " + nameOf(moved);
    }

    /// A logical drive and its drives go to the other controller.
    std::string moveArray(Json& controller) {
        if (volumes(controller).empty()) {
            return {};
        }
        auto& other = &controller == &_host["Controllers"][0] ? _host["Controllers"][1] : _host["Controllers"][0];
        const auto position = static_cast<std::size_t>(number(0, volumes(controller).size() - 1));
        auto volume = volumes(controller)[position];
        // Drives move one by one, and a missing drive or a full box can turn up after some have
        // moved. The copy then brings everything back, as an operation without a result must
        // change nothing. Assigning it ends the references into `_host`, so the function returns
        // at once.
        const auto before = _host;
        std::map<int, int> newIds;
        for (const char* list : {"DataDisks", "SpareDisks"}) {
            // Walks through the lists of the copied volume, so that `forget()`, which erases ids
            // from the lists on the controller, does not disturb the loop.
            for (auto& id : volume[list]) {
                auto* drive = driveOf(controller, id);
                const int box = number(1, 3);
                const int bay = freeBay(other, box);
                if (drive == nullptr || bay == 0) {
                    _host = before;
                    return {};
                }
                // As in `move()`, the drive is copied first and erased by value before it is
                // changed.
                auto moved = *drive;
                const int oldId = id;
                forget(controller, oldId);
                std::erase(disks(controller).get_ref<Json::array_t&>(), moved);
                place(moved, box, bay);
                // Worked out before the drive joins the other controller, and kept so that the ids
                // in the volume can be translated. With ids up to 10 over there, the first drive
                // becomes 11 and the next 12.
                moved["Id"] = newIds[oldId] = nextId(other);
                disks(other).push_back(moved);
                id = newIds[oldId];
            }
        }
        Json replaced = Json::object();
        // Kept in a variable because `items()` refers to the object it is called on; a temporary
        // would be gone before the loop body runs.
        const auto replacing = volume.value("ReplacedDiskID", Json::object());
        for (const auto& [spare, replacedId] : replacing.items()) {
            const int old = replacedId.get<int>();
            // Both the key, a spare, and the value, the drive it replaced, are ids of the old
            // controller. If 3 became 13 and 8 became 18, {"8": 3} turns into {"18": 13}. A
            // replaced drive that did not come along gives -1.
            replaced[concat(newIds[std::stoi(spare)])] = newIds.contains(old) ? newIds[old] : -1;
        }
        volume["ReplacedDiskID"] = replaced;
        // Counted before the volume is added, so on a controller with two volumes it gets 102.
        volume["LogicalVolumeNumber"] = static_cast<int>(volumes(other).size()) + 100;
        volumes(controller).erase(position);
        volumes(other).push_back(volume);
        return volume["SerialNumber"];
    }

    std::string gainPath(Json& controller) {
        if (disks(controller).empty()) {
            return {};
        }
        auto& drive = pick(disks(controller));
        const auto& port = kPortNames[static_cast<std::size_t>(number(0, kPortNames.size() - 1))];
        // A drive has at most one path through a port, so a port that it already has makes this
        // attempt void.
        if (std::ranges::any_of(drive["Paths"], [&](const Json& path) { return path["Port"] == port; })) {
            return {};
        }
        drive["Paths"].push_back({{"Port", port}, {"Status", 2}});
        return nameOf(drive) + " through " + port;
    }

    std::string losePath(Json& controller) {
        if (disks(controller).empty()) {
            return {};
        }
        auto& drive = pick(disks(controller));
        // The last path may go as well, which leaves a drive without any; from then on there is
        // nothing more to lose here.
        if (drive["Paths"].empty()) {
            return {};
        }
        const auto position = static_cast<std::size_t>(number(0, drive["Paths"].size() - 1));
        auto what = nameOf(drive) + " through " + drive["Paths"][position]["Port"].get<std::string>();
        drive["Paths"].erase(position);
        return what;
    }

    std::string addEnclosure(Json& controller) {
        const int box = number(1, 3);
        auto& enclosures = controller["Enclosures"];
        // At most one enclosure for each box number.
        if (std::ranges::any_of(enclosures, [box](const Json& each) { return each["EnclosureBoxNumber"] == box; })) {
            return {};
        }
        enclosures.push_back(enclosureIn(box));
        return concat("box ", box);
    }

    std::string pullEnclosure(Json& controller) {
        auto& enclosures = controller["Enclosures"];
        if (enclosures.empty()) {
            return {};
        }
        const auto position = static_cast<std::size_t>(number(0, enclosures.size() - 1));
        // Copied as a number before the enclosure that holds it is erased.
        const int box = enclosures[position]["EnclosureBoxNumber"];
        enclosures.erase(position);
        // Half the time the drives stay behind, in a box without an enclosure.
        if (chance(50)) {
            std::erase_if(disks(controller).get_ref<Json::array_t&>(),
                          [box](const Json& drive) { return drive["EnclosureBoxNumber"] == box; });
            return concat("box ", box, " with its drives");
        }
        return concat("box ", box);
    }

    std::string createVolume(Json& controller) {
        auto free = unassigned(controller);
        std::vector<int> ids;
        for (int count = number(1, 3); count > 0 && !free.empty(); --count) {
            auto* drive = free[static_cast<std::size_t>(number(0, free.size() - 1))];
            // Taken out of the choice, so that one volume does not list a drive twice.
            std::erase(free, drive);
            (*drive)["Configuration"] = kData;
            ids.push_back((*drive)["Id"].get<int>());
        }
        if (chance(30) && !volumes(controller).empty()) {
            // The list may be empty, as `forget()` can take the last drive from a volume. The id
            // added here cannot be among those chosen above, because those were in no volume.
            if (const auto& others = pick(volumes(controller))["DataDisks"]; !others.empty()) {
                ids.push_back(pick(others).get<int>());  // drives shared with another volume
            }
        }
        if (ids.empty()) {
            return {};
        }
        const auto serial = concat('L', ++_serials);
        volumes(controller).push_back(volumeOn(serial, 10 + _serials, ids));
        return concat(serial, " on ", Json(ids).dump());
    }

    std::string expand(Json& controller) {
        auto free = unassigned(controller);
        if (volumes(controller).empty() || free.empty()) {
            return {};
        }
        auto& volume = pick(volumes(controller));
        auto& drive = *pick(free);
        drive["Configuration"] = kData;
        volume["DataDisks"].push_back(drive["Id"]);
        return concat(volume["SerialNumber"].get<std::string>(), " by ", nameOf(drive));
    }

    std::string deleteVolume(Json& controller) {
        if (volumes(controller).empty()) {
            return {};
        }
        const auto position = static_cast<std::size_t>(number(0, volumes(controller).size() - 1));
        // A copy, since the lists are still needed after the erase. The volume has to go first:
        // `inAnyVolume()` would otherwise find its drives in it and free none of them. Drives
        // shared with another volume keep their configuration.
        const auto volume = volumes(controller)[position];
        volumes(controller).erase(position);
        for (const char* list : {"DataDisks", "SpareDisks"}) {
            for (const int id : volume[list]) {
                if (auto* drive = driveOf(controller, id); drive != nullptr && !inAnyVolume(controller, id)) {
                    drive->update({{"Configuration", kUnassigned}, {"IsActiveSpare", false}});
                }
            }
        }
        return volume["SerialNumber"];
    }

    std::string assignSpare(Json& controller) {
        if (volumes(controller).empty()) {
            return {};
        }
        auto& volume = pick(volumes(controller));
        Json* spare = nullptr;
        if (auto free = unassigned(controller); !free.empty()) {
            spare = pick(free);
        }
        // A spare from another volume is used when no drive is free, and otherwise one time in
        // five for each volume that has spares. The drive may have been pulled, in which case
        // `driveOf()` gives null and the test below ends the attempt. The loop also passes
        // `volume` itself, whose spare is then refused as already listed.
        for (auto& other : volumes(controller)) {
            if (!other["SpareDisks"].empty() && (spare == nullptr || chance(20))) {
                spare = driveOf(controller, pick(other["SpareDisks"]));  // one spare for two logical drives
            }
        }
        if (spare == nullptr || lists(volume, "SpareDisks", (*spare)["Id"])) {
            return {};
        }
        (*spare)["Configuration"] = kSpare;
        volume["SpareDisks"].push_back((*spare)["Id"]);
        volume["AtLeastOneSpareAvailable"] = true;
        return concat(nameOf(*spare), " to ", volume["SerialNumber"].get<std::string>());
    }

    std::string activateSpare(Json& controller) {
        if (volumes(controller).empty()) {
            return {};
        }
        auto& volume = pick(volumes(controller));
        if (volume["SpareDisks"].empty() || volume["DataDisks"].empty()) {
            return {};
        }
        auto* spare = driveOf(controller, pick(volume["SpareDisks"]));
        auto* failed = driveOf(controller, pick(volume["DataDisks"]));
        // Both drives must still be there, and a spare that already stands in for one drive is not
        // used for a second.
        if (spare == nullptr || failed == nullptr || (*spare)["IsActiveSpare"] == true) {
            return {};
        }
        (*failed)["Status"] = 3;
        (*spare)["IsActiveSpare"] = true;
        // The key is the spare's id as text, since JSON keys are text: spare 8 for drive 3 gives
        // {"8": 3}.
        volume["ReplacedDiskID"][concat((*spare)["Id"].get<int>())] = (*failed)["Id"];
        return concat(nameOf(*spare), " for ", nameOf(*failed));
    }

    std::string releaseSpare(Json& controller) {
        if (volumes(controller).empty()) {
            return {};
        }
        auto& volume = pick(volumes(controller));
        if (volume["SpareDisks"].empty()) {
            return {};
        }
        // Copied as a number, because the next line erases the element that it was read from.
        const int id = pick(volume["SpareDisks"]).get<int>();
        std::erase(volume["SpareDisks"].get_ref<Json::array_t&>(), Json(id));
        // Asked first, because reading a missing key would add a null, and a key cannot be erased
        // from a null.
        if (volume.contains("ReplacedDiskID")) {
            volume["ReplacedDiskID"].erase(concat(id));
        }
        volume["AtLeastOneSpareAvailable"] = !volume["SpareDisks"].empty();
        auto* spare = driveOf(controller, id);
        // A spare shared with another volume stays a spare. A drive that was pulled has nothing to
        // update, though its id still leaves the list.
        if (spare != nullptr && !inAnyVolume(controller, id)) {
            spare->update({{"Configuration", kUnassigned}, {"IsActiveSpare", false}});
        }
        return concat(spare != nullptr ? nameOf(*spare) : concat("id ", id), " from ",
                      volume["SerialNumber"].get<std::string>());
    }

    /// A drive that is in no logical drive changes between unassigned and data.
    std::string reconfigure(Json& controller) {
        std::vector<Json*> loose;
        for (auto& drive : disks(controller)) {
            if (!inAnyVolume(controller, drive["Id"])) {
                loose.push_back(&drive);
            }
        }
        if (loose.empty()) {
            return {};
        }
        auto& drive = *pick(loose);
        // Whatever is not data becomes data. This makes data drives that no logical drive lists,
        // and such a drive is not in `unassigned()` until it changes back.
        drive["Configuration"] = drive["Configuration"] == kData ? kUnassigned : kData;
        return concat(nameOf(drive), " configuration ", drive["Configuration"].get<int>());
    }

    std::string reorder(Json& controller) {
        auto& list = disks(controller).get_ref<Json::array_t&>();
        // Changes nothing but the order of the list, so the served model must come out the same.
        std::ranges::shuffle(list, _random);
        return "drives";
    }

    std::string warm(Json& controller) {
        // Possible in every state, even with no drives left, which is what lets `change()` finish.
        controller["ControllerTemperature"] = number(30, 60);
        return concat(controller["ControllerTemperature"].get<int>(), " degrees");
    }

    // One entry is drawn with equal chance for each attempt. Adding, removing or moving an entry
    // changes the history that a seed plays, so a seed noted from an earlier failure no longer
    // leads to it.
    static constexpr std::pair<const char*, Operation> kOperations[] = {
        {"fail", &History::fail},
        {"pull", &History::pull},
        {"insert", &History::insert},
        {"replace", &History::replace},
        {"move", &History::move},
        {"move array", &History::moveArray},
        {"gain path", &History::gainPath},
        {"lose path", &History::losePath},
        {"add enclosure", &History::addEnclosure},
        {"pull enclosure", &History::pullEnclosure},
        {"create", &History::createVolume},
        {"expand", &History::expand},
        {"delete", &History::deleteVolume},
        {"assign spare", &History::assignSpare},
        {"activate spare", &History::activateSpare},
        {"release spare", &History::releaseSpare},
        {"reconfigure", &History::reconfigure},
        {"reorder", &History::reorder},
        {"warm", &History::warm},
    };

    // The engine gives the same numbers everywhere, but the distributions and the shuffle are left
    // to the standard library. A seed repeats its history just with the same library and the same
    // sequence of draws.
    std::mt19937 _random;
    Json& _host;
    // One counter for drives and logical drives, raised before each use, so no number is given out
    // twice in a history, whatever letter stands before it.
    int _serials = 0;
};

/// One history for each seed. TVQ_HISTORY_SEEDS="7 8" and TVQ_HISTORY_STEPS=40 play others, or longer ones.
class RandomHistory : public Follow, public ::testing::WithParamInterface<unsigned> {
protected:
    /// Two twin controllers with a logical drive each and two unassigned drives.
    void start() {
        // Ends the provider of the seed before, as one test may play several.
        restart();
        host.description = twinControllers(10);
        // The new description does not have the log level that the constructor set.
        countObjects();
        for (auto& each : host.description["Controllers"]) {
            for (const int id : {9, 10}) {
                // Drives 9 and 10 are at positions 8 and 9, outside the logical drive, so the
                // first step already has drives to build on.
                each["PhysicalDisks"][id - 1]["Configuration"] = kUnassigned;
            }
        }
        broker().subscribe();
        // Loads the model before the first change, so that there is something to follow.
        run();
    }

    void play(unsigned seed, int steps) {
        start();
        History history(seed, host.description);
        std::string story;
        // Adds a failure with the seed and the whole story so far, which is what it takes to play
        // it again. It does not stop the test; the caller decides by the result.
        const auto holds = [&](int step, bool thorough) {
            const auto found = differencesFromAFreshLoad(thorough);
            if (!found.empty()) {
                ADD_FAILURE() << "seed " << seed << ", after step " << step << ":\n" << story << found;
            }
            return found.empty();
        };
        for (int step = 1; step <= steps; ++step) {
            const auto changes = history.change();
            const auto fault = history.fault();
            story += concat("  step ", step, ": ", changes, fault.empty() ? "" : "; throwing in " + fault, '\n');
            host.save();
            // After a run that succeeds, the names must agree with a fresh load, even if a fault
            // was set. A run that fails is accepted just when a fault was set, and then nothing is
            // compared: the next successful run has to catch up on both steps.
            if (run() ? !holds(step, false) : fault.empty()) {
                ADD_FAILURE_AT(__FILE__, __LINE__) << "seed " << seed << " stopped at step " << step << ":\n" << story;
                // Stops at the first failure, since later steps would build on a model that is
                // already off.
                return;
            }
        }
        // The last step may have failed by its fault. This run has none, so it must succeed and
        // bring the model up to date before the thorough comparison.
        ASSERT_TRUE(run());
        holds(steps, true);
    }
};

TEST_P(RandomHistory, KeepsTheModelAsAFreshLoadWouldHaveIt) {
    std::vector<unsigned> seeds = {GetParam()};
    // The list takes the place of the test's own seed, so each instance of the test plays all of
    // it; a filter on one instance avoids the repeats. Reading stops at the first word that is not
    // a number.
    if (const char* chosen = std::getenv("TVQ_HISTORY_SEEDS")) {
        std::istringstream words(chosen);
        seeds.assign(std::istream_iterator<unsigned>(words), {});
    }
    const char* steps = std::getenv("TVQ_HISTORY_STEPS");
    for (const unsigned seed : seeds) {
        play(seed, steps != nullptr ? std::stoi(steps) : 16);
    }
}

// The upper end is left out, so the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomHistory, ::testing::Range(1U, 5U));

// ---------------------------------------------------------------------------------------------------------------
// Known ways to get it wrong, each on two controllers with the same ports, boxes and bays.

using Step = std::function<void(Json& controllers)>;

// Changes to the hardware, played in order with a run after each. A change that has to be seen by
// the provider on its own needs its own step.
struct Story {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    const char* about;
    std::vector<Step> steps;
};

// GoogleTest finds this by the type of the parameter, so it must stay in the namespace of `Story`.
// Without it the parameter would be printed as raw bytes.
void PrintTo(const Story& story, std::ostream* stream) {
    *stream << story.about;
}

// Throws where `History::driveOf()` gives null: in a story a missing drive is a mistake in the
// story itself.
Json& driveOf(Json& controller, int id) {
    for (auto& each : controller["PhysicalDisks"]) {
        if (each["Id"] == id) {
            return each;
        }
    }
    throw std::out_of_range(concat("no drive ", id));
}

// The logical drive goes on listing the id, so a drive put back later with the same id is in its
// place again.
void pullDrive(Json& controller, int id) {
    std::erase_if(controller["PhysicalDisks"].get_ref<Json::array_t&>(),
                  [id](const Json& drive) { return drive["Id"] == id; });
}

Json& firstVolume(Json& controller) {
    return controller["LogicalDisks"][0];
}

void moveDrive(Json& drive, int box, int bay) {
    drive.update({{"EnclosureBoxNumber", box}, {"Box", box}, {"Bay", bay}});
}

// The controller's serial number is part of the drive's, so the same id on both controllers gives
// two different drives.
void addUnassigned(Json& controller, int id, int bay) {
    controller["PhysicalDisks"].push_back(
        driveIn(1, bay, id, concat('U', controller["ControllerSerialNumber"].get<std::string>(), '.', id)));
}

// Spare 8 is the one that the stories count on in the first volume; drives 1 to 7 hold its data.
void activateSpareFor(Json& controller, int failed) {
    driveOf(controller, failed)["Status"] = 3;
    driveOf(controller, 8)["IsActiveSpare"] = true;
    firstVolume(controller)["ReplacedDiskID"] = {{"8", failed}};
}

// Works for an active and an idle spare alike, since erasing a key that is not there does nothing.
void releaseSpare(Json& controller) {
    firstVolume(controller).update({{"SpareDisks", Json::array()}, {"AtLeastOneSpareAvailable", false}});
    firstVolume(controller).erase("ReplacedDiskID");
    driveOf(controller, 8).update({{"Configuration", kUnassigned}, {"IsActiveSpare", false}});
}

const Story kStories[] = {
    {"PullADriveWithoutSerialNumber",
     "pulling a drive without a serial number leaves its twin on the other controller",
     {[](Json& controllers) { pullDrive(controllers[0], 2); }}},
    {"PullAnEnclosure", "pulling an enclosure leaves its twin on the other controller", {[](Json& controllers) {
         // Just the enclosure goes; the drives stay on the controller.
         controllers[0]["Enclosures"] = Json::array();
     }}},
    {"MoveAnArray", "an array moves to the other controller", {[](Json& controllers) {
         auto& from = controllers[0];
         auto& to = controllers[1];
         for (auto& drive : from["PhysicalDisks"]) {
             // Box 2 and ids raised by 10 keep the drives clear of those already there, which have
             // the same bays and ids: drive 3 in bay 3 of box 1 becomes 13 in bay 3 of box 2.
             moveDrive(drive, 2, drive["Bay"]);
             drive["Id"] = drive["Id"].get<int>() + 10;
             to["PhysicalDisks"].push_back(drive);
         }
         auto volume = firstVolume(from);
         // The volume's lists follow the raised ids: 1 to 7 become 11 to 17, and spare 8 becomes
         // 18.
         volume.update({{"LogicalVolumeNumber", 1}, {"DataDisks", {11, 12, 13, 14, 15, 16, 17}}, {"SpareDisks", {18}}});
         to["LogicalDisks"].push_back(volume);
         // Emptied last, as the loop and the copy above still read from it.
         from["PhysicalDisks"] = from["LogicalDisks"] = Json::array();
     }}},
    {"ReplaceADataDrive", "a replacement drive joins the volume and the redundancy set", {[](Json& controllers) {
         // Id and place stay the same, so the new serial number is the sole sign of the
         // replacement.
         driveOf(controllers[0], 3)["SerialNumber"] = "R1.3";
     }}},
    {"ReplaceADriveThatASpareStandsIn",
     "a replacement of a drive that a spare stands in for is joined to the spare",
     {[](Json& controllers) { activateSpareFor(controllers[0], 3); },
      [](Json& controllers) {
          // The spare stays active and the volume still says that it stands in for 3, now that a
          // good drive is back in that place.
          driveOf(controllers[0], 3).update({{"SerialNumber", "R1.3"}, {"Status", 1}});
      }}},
    {"ReplaceASpare", "a replacement spare joins the redundancy set", {[](Json& controllers) {
         driveOf(controllers[0], 8)["SerialNumber"] = "R1.8";
     }}},
    {"GainAndRegainPaths",
     "a gained path gets its port, and a path that comes back keeps the one it had",
     {[](Json& controllers) { driveOf(controllers[0], 1)["Paths"] = pathsOver({"2I"}); },
      [](Json& controllers) {
          driveOf(controllers[0], 1)["Paths"] = pathsOver({"1I", "2I", "3E"});
      }}},
    {"CreateOnUnassignedDrives",
     "a logical drive is created on unassigned drives",
     {[](Json& controllers) {
          // The drives are followed as unassigned ones first; the next step changes drives that
          // the model already has. The story after this one brings drive and volume in a single
          // step.
          addUnassigned(controllers[0], 9, 9);
          addUnassigned(controllers[0], 10, 10);
      },
      [](Json& controllers) {
          driveOf(controllers[0], 9)["Configuration"] = driveOf(controllers[0], 10)["Configuration"] = kData;
          controllers[0]["LogicalDisks"].push_back(volumeOn("L1", 1, {9, 10}));
      }}},
    {"CreateWithItsDrives", "a logical drive is created at once with its drives", {[](Json& controllers) {
         addUnassigned(controllers[0], 9, 9);
         driveOf(controllers[0], 9)["Configuration"] = kData;
         controllers[0]["LogicalDisks"].push_back(volumeOn("L1", 1, {9}));
     }}},
    {"ShareDrives", "two logical drives share drives", {[](Json& controllers) {
         // Drives 1 and 3 and spare 8 already belong to the first volume and stay in it.
         controllers[0]["LogicalDisks"].push_back(volumeOn("L1", 1, {1, 3}, {8}));
     }}},
    {"DeleteTheLastLogicalDrive", "the last logical drive is deleted", {[](Json& controllers) {
         controllers[0]["LogicalDisks"] = Json::array();
         for (auto& drive : controllers[0]["PhysicalDisks"]) {
             drive["Configuration"] = kUnassigned;
         }
     }}},
    {"ReleaseAndAssignASpare",
     "a spare is released, and assigned again later",
     {[](Json& controllers) { releaseSpare(controllers[0]); },
      [](Json& controllers) {
          driveOf(controllers[0], 8)["Configuration"] = kSpare;
          firstVolume(controllers[0]).update({{"SpareDisks", {8}}, {"AtLeastOneSpareAvailable", true}});
      }}},
    {"ReleaseAnActiveSpare",
     "an active spare is released",
     {[](Json& controllers) { activateSpareFor(controllers[0], 4); },
      [](Json& controllers) { releaseSpare(controllers[0]); }}},
    {"PullADriveThatLostAPath",
     "a drive that lost a path is pulled, and comes back",
     {[](Json& controllers) { driveOf(controllers[0], 1)["Paths"] = pathsOver({"2I"}); },
      [](Json& controllers) { pullDrive(controllers[0], 1); },
      [](Json& controllers) { controllers[0]["PhysicalDisks"].push_back(driveIn(1, 1, 1, "D1.1", kData)); }}},
    {"PullADriveThatMoved",
     "a drive that moved is pulled, and comes back",
     {[](Json& controllers) { moveDrive(driveOf(controllers[0], 1), 1, 12); },
      [](Json& controllers) { pullDrive(controllers[0], 1); },
      [](Json& controllers) { controllers[0]["PhysicalDisks"].push_back(driveIn(1, 1, 1, "D1.1", kData)); }}},
    {"MoveToANewEnclosure",
     "a drive moves to a new enclosure",
     {[](Json& controllers) { controllers[0]["Enclosures"].push_back(enclosureIn(2)); },
      [](Json& controllers) { moveDrive(driveOf(controllers[0], 1), 2, 1); }}},
    {"DriveBeforeItsEnclosure",
     "a drive comes before its enclosure",
     {[](Json& controllers) { controllers[0]["PhysicalDisks"].push_back(driveIn(2, 1, 9, "N1.9")); },
      [](Json& controllers) { controllers[0]["Enclosures"].push_back(enclosureIn(2)); }}},
    {"ThrowAfterTheFirstController",
     "the hardware throws after the first controller was followed",
     {[](Json& controllers) {
          // Both controllers change, and the second cannot be read to the end. The empty step that
          // follows changes nothing: its run finds the fault cleared and must make up for whatever
          // the failed run left undone, without doing twice what it had done.
          pullDrive(controllers[0], 3);
          controllers[0]["PhysicalDisks"].push_back(driveIn(1, 9, 9, "N1.9"));
          pullDrive(controllers[1], 3);
          controllers[1]["Faults"] = {{"getAllLogicalDisks", "throw"}};
      },
      [](Json& /*controllers*/) {}}},
    {"ThrowHalfWayThroughAController",
     "a trap throws half-way through a controller",
     {[](Json& controllers) {
          // The first controller gets a changed drive and a new one, the second a new enclosure
          // along with the fault. As above, the empty second step checks that a run without the
          // fault ends where a fresh load would.
          driveOf(controllers[0], 4)["Status"] = 3;
          controllers[0]["PhysicalDisks"].push_back(driveIn(1, 9, 9, "N1.9"));
          controllers[1]["Enclosures"].push_back(enclosureIn(2));
          controllers[1]["Faults"] = {{"getAllPhysicalDisks", "throw"}};
      },
      [](Json& /*controllers*/) {}}},
};

class Stories : public Follow, public ::testing::WithParamInterface<Story> {};

TEST_P(Stories, EndAsAFreshLoadWouldHaveIt) {
    const auto& story = GetParam();
    SCOPED_TRACE(story.about);
    broker().subscribe();
    // Loads the model on the untouched hardware. Otherwise the first step would be part of the
    // first load and nothing would be followed.
    run();
    for (std::size_t step = 0; step < story.steps.size(); ++step) {
        auto& controllers = host.description["Controllers"];
        story.steps[step](controllers);
        // Asked before `run()`, which clears the faults.
        const bool faulty = std::ranges::any_of(controllers, [](const Json& each) { return each.contains("Faults"); });
        host.save();
        // Checks both ways: a step with a fault must fail, and one without must not.
        ASSERT_EQ(run(), !faulty) << "step " << step + 1;
        if (!faulty) {
            // Thorough just after the last step: of three steps, 1 and 2 compare names and 3 also
            // the properties. After a fault there is no comparison, so a story with one needs a
            // later step without.
            EXPECT_EQ(differencesFromAFreshLoad(step + 1 == story.steps.size()), "") << "step " << step + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Follow, Stories, ::testing::ValuesIn(kStories),
                         [](const auto& story) { return std::string(story.param.name); });

TEST_F(Follow, ANewPathTakesTheLowestFreeIndexFromOne) {
    broker();
    run();
    drive(1, 1)["Paths"] = pathsOver({"2I"});  // it keeps the port of 1I at index 0
    host.save();
    run();
    // The path through 2I is new. Index 0 is still held for 1I, so it gets 1.
    EXPECT_THAT(targetPortKeys("D1.1"), ::testing::ElementsAre("M-D1.1:0", "M-D1.1:1"));
    // 3E is listed first, yet must not take an index that is held: 1I comes back to 0, 2I keeps 1,
    // and 3E gets 2.
    drive(1, 1)["Paths"] = pathsOver({"3E", "1I", "2I"});
    host.save();
    run();
    EXPECT_THAT(targetPortKeys("D1.1"), ::testing::ElementsAre("M-D1.1:0", "M-D1.1:1", "M-D1.1:2"));
    // All three ports have a path again, so no port of a lost path is left to be excused.
    EXPECT_EQ(differencesFromAFreshLoad(), "");
}

}  // namespace
}  // namespace TVQ::Testing
