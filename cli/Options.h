#pragma once
// The one option parser of the batch tool's commands: each command names the
// options it accepts, the parser takes one file and the options in any order.

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Commands.h"
#include "core/Language.h"

namespace qem::cli {

struct OptionSpec {
    std::string_view name;   // "--save", "-o"
    bool takesValue = true;  // false: a switch such as "--optimise"
};

struct ParsedOptions {
    std::string file;                           // the one file argument
    std::map<std::string, std::string> values;  // switches hold an empty text; a repeated option keeps its last value

    bool has(std::string_view name) const { return values.count(std::string(name)) != 0; }
    std::string value(std::string_view name) const;  // empty when not given
};

// Parses `args` of `command` ("calc"). Returns an exit status when the command
// ends here: kDone after printing `usage` for --help, kUsage after a usage error
// (unknown option, missing value, no or more than one file) on standard error.
std::optional<int> ParseOptions(const Args& args, std::string_view command, const char* usage,
                                std::initializer_list<OptionSpec> accepted, ParsedOptions& out);

// Prints "qem-cli COMMAND: message" and the usage on standard error; returns kUsage.
int UsageError(std::string_view command, const std::string& message, const char* usage);

// "de" or "fr"; nullopt for anything else.
std::optional<Language> LanguageOption(const std::string& value);

}  // namespace qem::cli
