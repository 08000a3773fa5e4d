// tvq-registration SCHEMA_DIRECTORY OUTPUT_DIRECTORY: derives, for each provider of the schema, sfcb/LIBRARY.reg and
// pegasus/LIBRARY-registration.mof.
#include <fstream>
#include <iostream>

#include "platform/broker/Schema.h"
#include "platform/util/Table.h"

namespace TVQ {
namespace {

struct ProviderTypes {
    const char* sfcb;
    const char* pegasus;  // 2 instance, 3 association, 4 indication, 5 method
};

constexpr Row<ClassKind, ProviderTypes> kProviderTypes[] = {
    {ClassKind::Element, {"instance method", "2, 5"}},
    {ClassKind::Association, {"instance association", "2, 3"}},
    {ClassKind::Indication, {"indication", "4"}},
};

void writeSfcb(std::ostream& file, const RegisteredProvider& provider) {
    for (const auto* served : provider.classes) {
        file << '[' << served->name.str() << "]\n"
             << "   provider: " << provider.name << '\n'
             << "   location: " << provider.library << '\n'
             << "   type: " << lookUp(kProviderTypes, served->kind)->sfcb << '\n'
             << "   namespace: " << served->nameSpace.str() << '\n'
             << "   unload: never\n\n";
    }
}

std::string inQuotes(std::string_view text) {
    return concat('"', text, '"');
}

void writeInstance(std::ostream& file, const char* className,
                   std::initializer_list<Row<const char*, std::string>> properties) {
    file << "\ninstance of " << className << "\n{\n";
    for (const auto& [name, value] : properties) {
        file << "    " << name << " = " << value << ";\n";
    }
    file << "};\n";
}

void writePegasus(std::ostream& file, const RegisteredProvider& provider) {
    const auto name = inQuotes(provider.name);
    const auto moduleName = inQuotes(provider.name + "Module");
    file << "// Registers " << provider.name << " with OpenPegasus; load it into the interop namespace.\n";
    writeInstance(file, "PG_ProviderModule",
                  {
                      {"Name", moduleName},
                      {"Location", inQuotes(provider.library)},
                      {"Vendor", inQuotes("TVQ")},
                      {"Version", inQuotes(TVQ_VERSION)},
                      {"InterfaceType", inQuotes("CMPI")},
                      {"InterfaceVersion", inQuotes("2.0.0")},
                  });
    writeInstance(file, "PG_Provider", {{"ProviderModuleName", moduleName}, {"Name", name}});
    int capability = 0;
    for (const auto* served : provider.classes) {
        writeInstance(file, "PG_ProviderCapabilities",
                      {
                          {"ProviderModuleName", moduleName},
                          {"ProviderName", name},
                          {"CapabilityID", inQuotes(std::to_string(++capability))},
                          {"ClassName", inQuotes(served->name.str())},
                          {"Namespaces", concat('{', inQuotes(served->nameSpace.str()), '}')},
                          {"ProviderType", concat('{', lookUp(kProviderTypes, served->kind)->pegasus, '}')},
                          {"SupportedProperties", "NULL"},
                          {"SupportedMethods", "NULL"},
                      });
    }
}

template <class Writer>
void writeFile(const std::filesystem::path& path, Writer writer, const RegisteredProvider& provider) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path);
    writer(file, provider);
    if (!file.flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

void writeRegistration(const std::filesystem::path& schemaDirectory, const std::filesystem::path& output) {
    Schema schema;
    schema.addDirectory(schemaDirectory);
    for (const auto& provider : schema.providers()) {
        writeFile(output / "sfcb" / (provider.library + ".reg"), writeSfcb, provider);
        writeFile(output / "pegasus" / (provider.library + "-registration.mof"), writePegasus, provider);
    }
}

}  // namespace
}  // namespace TVQ

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tvq-registration SCHEMA_DIRECTORY OUTPUT_DIRECTORY\n";
        return 2;
    }
    try {
        TVQ::writeRegistration(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "tvq-registration: " << error.what() << '\n';
        return 1;
    }
}
