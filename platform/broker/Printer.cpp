#include "platform/broker/Printer.h"

#include <iomanip>
#include <iostream>

#include "platform/broker/Json.h"
#include "platform/util/Table.h"

namespace TVQ {
namespace {

using namespace CmpiCpp;
using nlohmann::ordered_json;

class JsonPrinter final : public Printer {
public:
    void path(const CmpiObjectPath& path) override { print({{"path", path.str()}}); }

    void instance(const CmpiInstance& instance) override {
        print({{"instance", instance.getPath().str()},
               {"class", instance.getClassName().str()},
               {"properties", toJson(instance.getProperties())}});
    }

    void indication(const CmpiInstance& indication) override {
        print({{"indication", indication.getClassName().str()}, {"properties", toJson(indication.getProperties())}});
    }

    void returnValue(const CmpiData& value) override { print({{"return", toJson(value)}}); }

    void status(const CmpiStatus& status) override {
        print({{"status", static_cast<int>(status.getRC())}, {"text", status.getMsg()}});
        std::cout.flush();
    }

private:
    static void print(const ordered_json& line) {
        // A status may quote input that is not UTF-8.
        std::cout << line.dump(-1, ' ', false, ordered_json::error_handler_t::replace) << '\n';
    }
};

constexpr Row<CMPIrc, const char*> kFailureNames[] = {
    {CMPI_RC_ERR_INVALID_NAMESPACE, "invalid namespace"}, {CMPI_RC_ERR_INVALID_PARAMETER, "invalid parameter"},
    {CMPI_RC_ERR_INVALID_CLASS, "invalid class"},         {CMPI_RC_ERR_NOT_FOUND, "not found"},
    {CMPI_RC_ERR_NOT_SUPPORTED, "not supported"},         {CMPI_RC_ERR_NO_SUCH_PROPERTY, "no such property"},
    {CMPI_RC_ERR_TYPE_MISMATCH, "type mismatch"},         {CMPI_RC_ERR_METHOD_NOT_FOUND, "method not found"},
    {CMPI_RC_ERR_INVALID_DATA_TYPE, "invalid data type"}, {CMPI_RC_ERROR_SYSTEM, "system error"},
};

class TextPrinter final : public Printer {
public:
    void path(const CmpiObjectPath& path) override { std::cout << path.str() << '\n'; }

    void instance(const CmpiInstance& instance) override { print(instance.getPath().str(), instance.getProperties()); }

    void indication(const CmpiInstance& indication) override {
        print("indication " + indication.getClassName().str(), indication.getProperties());
    }

    void returnValue(const CmpiData& value) override { std::cout << "returned " << textOf(value) << '\n'; }

    void status(const CmpiStatus& status) override {
        std::cout.flush();
        if (status.getRC() != CMPI_RC_OK) {
            const auto name = lookUp(kFailureNames, status.getRC()).value_or("failed");
            std::cerr << concat("tvq-broker: ", name, " (", status.str(), ")\n");
        }
    }

private:
    static std::string textOf(const CmpiData& value) {
        if (value.isNull()) {
            return "null";
        }
        if (value.isArray()) {
            return concat('[', join(value.getArray().elements, ", ", textOf), ']');
        }
        return value.getType() == CMPI_string ? toJson(value).dump() : value.str();
    }

    static void print(const std::string& heading, const NamedValues& properties) {
        std::size_t width = 0;
        for (const auto& property : properties) {
            width = std::max(width, property.name.str().size());
        }
        std::cout << heading << '\n' << std::left;
        for (const auto& [name, value] : properties) {
            std::cout << "    " << std::setw(static_cast<int>(width)) << name.str() << " = " << textOf(value) << '\n';
        }
        std::cout << '\n';
    }
};

}  // namespace

std::unique_ptr<Printer> makeJsonPrinter() {
    return std::make_unique<JsonPrinter>();
}

std::unique_ptr<Printer> makeTextPrinter() {
    return std::make_unique<TextPrinter>();
}

}  // namespace TVQ
