#pragma once

#include <span>

#include "platform/broker/Broker.h"
#include "platform/broker/Printer.h"

namespace TVQ {

/// What follows a command's name.
struct Operands {
    std::string target;  // a class or a path
    std::string method;
    std::vector<std::string> arguments;
    std::string assocClass;
    std::string resultClass;
    std::string role;
    std::string resultRole;
};

class Session;

struct Command {
    enum class Takes { Nothing, Class, Path, PathAndAssociatorFilter, PathAndReferenceFilter, PathAndMethod };

    const char* name;
    Takes takes;
    const char* summary;
    void (Session::*run)(const Operands&);
};

/// The program's commands, run on one broker.
class Session {
public:
    explicit Session(std::unique_ptr<Printer> printer, const BrokerOptions& options = {})
        : _printer(std::move(printer)), _broker(options) {}

    static std::span<const Command> commands();

    /// Runs one command, then prints the indications delivered meanwhile and the status: that which `command` throws,
    /// or OK.
    void run(const std::function<void()>& command);

    /// Shuts the broker down, and prints what the providers deliver on their way out.
    void end();

    bool anyFailed() const { return _anyFailed; }

private:
    void names(const Operands& operands);
    void instances(const Operands& operands);
    void dump(const Operands& operands);
    void get(const Operands& operands);
    void associators(const Operands& operands);
    void associatorNames(const Operands& operands);
    void references(const Operands& operands);
    void referenceNames(const Operands& operands);
    void call(const Operands& operands);
    void subscribe(const Operands& operands);
    void unsubscribe(const Operands& operands);
    void work(const Operands& operands);

    void print(const std::vector<Broker::Path>& paths);
    void print(const std::vector<Broker::Instance>& instances);
    void printReturn(const CmpiCpp::CmpiData& value);
    void printIndications();

    std::unique_ptr<Printer> _printer;
    Broker _broker;
    bool _anyFailed = false;
};

}  // namespace TVQ
