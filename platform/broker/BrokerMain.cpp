// tvq-broker: runs one command, or one for each line of standard input.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "platform/broker/Session.h"
#include "platform/broker/Syntax.h"
#include "platform/hardware/HostDescription.h"
#include "platform/logger/Logger.h"

namespace TVQ {
namespace {

constexpr int kExitCommandFailed = 1;
constexpr int kExitCannotStart = 2;

/// Teaches a parser the commands, and keeps what it last read.
class CommandReader {
public:
    explicit CommandReader(CLI::App& parser) {
        parser.require_subcommand(0, 1);
        for (const auto& command : Session::commands()) {
            auto* syntax = parser.add_subcommand(command.name, command.summary)->fallthrough();
            syntax->callback([this, &command] { _command = &command; });
            addOperands(*syntax, command.takes);
        }
    }

    bool hasCommand() const { return _command != nullptr; }
    void execute(Session& session) const { (session.*_command->run)(_operands); }

    void forget() {
        _command = nullptr;
        _operands = {};
    }

private:
    void addOperands(CLI::App& syntax, Command::Takes takes) {
        using Takes = Command::Takes;
        if (takes == Takes::Class) {
            syntax.add_option("CLASS", _operands.target, "[namespace:]Class")->required();
        } else if (takes != Takes::Nothing) {
            syntax.add_option("PATH", _operands.target, "[namespace:]Class.Key=\"value\",...")->required();
        }
        if (takes == Takes::PathAndMethod) {
            syntax.add_option("METHOD", _operands.method)->required();
            syntax.add_option("ARGUMENT", _operands.arguments, "NAME=VALUE, NAME:TYPE=VALUE or, for null, NAME:TYPE");
        } else if (takes == Takes::PathAndAssociatorFilter) {
            syntax.add_option("--assoc", _operands.assocClass, "The class of the association");
            syntax.add_option("--result", _operands.resultClass, "The class of the far end");
            syntax.add_option("--role", _operands.role, "The role of PATH");
            syntax.add_option("--result-role", _operands.resultRole, "The role of the far end");
        } else if (takes == Takes::PathAndReferenceFilter) {
            syntax.add_option("--assoc,--result", _operands.assocClass, "The class of the association");
            syntax.add_option("--role", _operands.role, "The role of PATH");
        }
    }

    const Command* _command = nullptr;
    Operands _operands;
};

void parseLine(CLI::App& parser, std::string_view line) {
    auto words = Syntax::splitWords(line);
    const auto isNamed = [&words](const Command& command) { return words.front() == command.name; };
    if (std::ranges::none_of(Session::commands(), isNamed)) {
        throw CmpiCpp::CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, "unknown command " + words.front());
    }
    std::ranges::reverse(words);  // the parser takes them from the back
    try {
        parser.parse(words);
    } catch (const CLI::ParseError& error) {
        throw CmpiCpp::CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, error.what());
    }
}

void runStandardInput(Session& session) {
    CLI::App parser;
    parser.set_help_flag();
    CommandReader reader(parser);
    for (std::string line; std::getline(std::cin, line);) {
        if (const auto text = trim(line); !text.empty() && !text.starts_with('#')) {
            session.run([&] {
                reader.forget();
                parseLine(parser, line);
                reader.execute(session);
            });
        }
    }
}

/// No description is a host without hardware, but a bad one is a mistake that should stop the user at once.
void checkDescription() {
    if (const auto path = hostDescriptionPath(); std::filesystem::exists(path)) {
        readHostDescription(path);
    }
}

int runProgram(int argc, char** argv) {
    CLI::App parser("Stands in for the object manager. Without a command it runs one for each line of standard input.",
                    "tvq-broker");
    const auto setRoot = [](const std::string& root) { setenv("TVQ_ROOT", root.c_str(), 1); };
    parser.add_option_function<std::string>("--root", setRoot, "The host's root, in place of $TVQ_ROOT")
        ->type_name("DIR");
    bool json = false;
    parser.add_flag("--json", json, "Print one JSON object a line");
    BrokerOptions options;
    parser.add_flag("--subscribed", options.subscribed,
                    "Take alerts from the start, for a subscriber of which the providers are not told");
    CommandReader reader(parser);
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return parser.exit(error) == EXIT_SUCCESS ? EXIT_SUCCESS : kExitCannotStart;
    }

    checkDescription();
    Session session(json ? makeJsonPrinter() : makeTextPrinter(), options);
    if (reader.hasCommand()) {
        session.run([&] { reader.execute(session); });
    } else {
        runStandardInput(session);
    }
    session.end();
    if (!std::cout.flush()) {
        std::cerr << "tvq-broker: cannot write to standard output\n";
        return kExitCommandFailed;
    }
    return session.anyFailed() ? kExitCommandFailed : EXIT_SUCCESS;
}

}  // namespace
}  // namespace TVQ

int main(int argc, char** argv) {
    Logger::nameLibrary("tvq-broker");
    std::ios::sync_with_stdio(false);
    try {
        return TVQ::runProgram(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "tvq-broker: " << error.what() << '\n';
        return TVQ::kExitCannotStart;
    }
}
