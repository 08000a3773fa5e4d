/*
 * Turns each command into calls on one broker and sends what comes back to one printer. `run`
 * wraps a command: a thrown `CmpiStatus` becomes the status printed at the end, after any waiting
 * indications. The handlers for names, instances and dump print each result as the broker hands it
 * over, while the association commands collect a whole list before they print it. `end` comes
 * last, since it shuts the broker down.
 */
#include "platform/broker/Session.h"

namespace TVQ {
namespace {

using CmpiCpp::CmpiStatus;

Broker::Filter filterOf(const Operands& operands) {
    // The values go by position, so their order must match that of `Broker::Filter`. An operand
    // that was not given is an empty string.
    return {operands.assocClass, operands.resultClass, operands.role, operands.resultRole};
}

}  // namespace

std::span<const Command> Session::commands() {
    using Takes = Command::Takes;
    // The table stands inside a member function because the handlers it points to are private. It
    // is static, so the returned span stays valid.
    static constexpr Command kCommands[] = {
        {"names", Takes::Class, "List the paths of a class, and of those that extend it", &Session::names},
        {"instances", Takes::Class, "Show the instances of a class, and of those that extend it", &Session::instances},
        {"dump", Takes::Nothing, "Show every instance of every class", &Session::dump},
        {"get", Takes::Path, "Show one instance", &Session::get},
        {"associators", Takes::PathAndAssociatorFilter, "Show what is associated with an instance",
         &Session::associators},
        {"associator-names", Takes::PathAndAssociatorFilter, "List the paths of the same", &Session::associatorNames},
        {"references", Takes::PathAndReferenceFilter, "Show the associations of an instance", &Session::references},
        {"reference-names", Takes::PathAndReferenceFilter, "List the paths of the same", &Session::referenceNames},
        {"call", Takes::PathAndMethod, "Call a method of an instance or a class", &Session::call},
        {"subscribe", Takes::Nothing, "Switch indications on", &Session::subscribe},
        {"unsubscribe", Takes::Nothing, "Switch indications off", &Session::unsubscribe},
        {"work", Takes::Nothing, "Have each provider do its periodic work once", &Session::work},
    };
    return kCommands;
}

// Only a `CmpiStatus` is caught. Any other exception leaves at once, with neither indications nor
// a status printed.
void Session::run(const std::function<void()>& command) {
    CmpiStatus status(CMPI_RC_OK);
    try {
        command();
    } catch (const CmpiStatus& failure) {
        status = failure;
        // Stays set for the rest of the session, even if later commands succeed.
        _anyFailed = true;
    }
    // Comes before the status, so that the status closes the command's output.
    printIndications();
    _printer->status(status);
}

void Session::end() {
    // Must precede the printing, or indications that providers deliver during shutdown would not
    // be seen.
    _broker.shutdown();
    printIndications();
}

void Session::names(const Operands& operands) {
    // The target goes to the broker as text. The commands that take a path parse it here first.
    _broker.streamNames(operands.target, [this](const Broker::Path& path) { _printer->path(path); });
}

void Session::instances(const Operands& operands) {
    _broker.streamInstances(operands.target, [this](const Broker::Instance& found) { _printer->instance(found); });
}

// Needs no operands, but takes them to fit the function pointer in `Command`.
void Session::dump(const Operands& /*operands*/) {
    _broker.streamDump([this](const Broker::Instance& found) { _printer->instance(found); });
}

void Session::get(const Operands& operands) {
    // The path is parsed and the instance fetched before the printer is called, so a failure in
    // either prints no instance.
    _printer->instance(_broker.get(_broker.parsePath(operands.target)));
}

void Session::associators(const Operands& operands) {
    print(_broker.associators(_broker.parsePath(operands.target), filterOf(operands)));
}

void Session::associatorNames(const Operands& operands) {
    print(_broker.associatorNames(_broker.parsePath(operands.target), filterOf(operands)));
}

void Session::references(const Operands& operands) {
    print(_broker.references(_broker.parsePath(operands.target), filterOf(operands)));
}

void Session::referenceNames(const Operands& operands) {
    print(_broker.referenceNames(_broker.parsePath(operands.target), filterOf(operands)));
}

void Session::call(const Operands& operands) {
    const auto target = _broker.parsePath(operands.target);
    // The arguments are read after the path because the path and the method go into reading them.
    const auto arguments = _broker.parseArguments(target, operands.method, operands.arguments);
    printReturn(_broker.call(target, operands.method, arguments));
}

void Session::subscribe(const Operands& /*operands*/) {
    _broker.subscribe();
}

void Session::unsubscribe(const Operands& /*operands*/) {
    _broker.unsubscribe();
}

void Session::work(const Operands& /*operands*/) {
    // Each value is printed as it arrives, with the indications that came before it, and not at
    // the end of the whole round.
    _broker.work([this](const CmpiCpp::CmpiData& value) { printReturn(value); });
}

void Session::print(const std::vector<Broker::Path>& paths) {
    // An empty list prints nothing, which leaves the status as the only sign that the command ran.
    for (const auto& path : paths) {
        _printer->path(path);
    }
}

void Session::print(const std::vector<Broker::Instance>& instances) {
    for (const auto& instance : instances) {
        _printer->instance(instance);
    }
}

void Session::printReturn(const CmpiCpp::CmpiData& value) {
    // Indications raised during the call come out ahead of its return value. `run` asks again
    // afterwards, for those that arrive later.
    printIndications();
    _printer->returnValue(value);
}

void Session::printIndications() {
    for (const auto& indication : _broker.takeIndications()) {
        _printer->indication(indication);
    }
}

}  // namespace TVQ
