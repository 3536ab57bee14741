/*
 * Parses one command's arguments into a single file name and a map of option values. Only the
 * options that command lists are accepted, and they may come before or after the file. Every usage
 * error goes to standard error through UsageError. A returned status ends the command, and nullopt
 * lets it go on.
 */
#include "Options.h"

#include <cstdio>

namespace qem::cli {

std::string ParsedOptions::value(std::string_view name) const {
    const auto it = values.find(std::string(name));
    // A missing option gives an empty text, the same as a switch that was given, so callers use
    // has() to tell the two apart.
    return it == values.end() ? std::string() : it->second;
}

int UsageError(std::string_view command, const std::string& message, const char* usage) {
    std::fprintf(stderr, "qem-cli %.*s: %s\n\n%s", static_cast<int>(command.size()), command.data(), message.c_str(),
                 usage);
    return kUsage;
}

std::optional<int> ParseOptions(const Args& args, std::string_view command, const char* usage,
                                std::initializer_list<OptionSpec> accepted, ParsedOptions& out) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            std::fputs(usage, stdout);
            return kDone;
        }
        // "-" alone is a file name, as for most tools.
        if (a.size() < 2 || a[0] != '-') {
            if (!out.file.empty()) return UsageError(command, "more than one file given", usage);
            out.file = a;
            continue;
        }
        const OptionSpec* spec = nullptr;
        for (const OptionSpec& s : accepted)
            if (s.name == a) spec = &s;
        if (!spec) return UsageError(command, "unknown option '" + a + "'", usage);
        if (!spec->takesValue) {
            // A switch is stored with an empty value so that has() finds it.
            out.values[a].clear();
            continue;
        }
        // The next argument is taken as the value even when it starts with '-', so "-o --lang"
        // sets -o to "--lang".
        if (i + 1 >= args.size()) return UsageError(command, "option '" + a + "' needs a value", usage);
        out.values[a] = args[++i];
    }
    if (out.file.empty()) return UsageError(command, "no file given", usage);
    return std::nullopt;
}

std::optional<Language> LanguageOption(const std::string& value) {
    if (value == "de") return Language::German;
    if (value == "fr") return Language::French;
    return std::nullopt;
}

}  // namespace qem::cli
