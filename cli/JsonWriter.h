#pragma once
// JSON written straight into a buffer and on to a stream, member by member, in
// the layout of a document dumped with an indent of 2 (as `Json::dump(2)`
// prints it): the batch tool prints projects of thousands of rooms, and
// building the document first cost most of its time.
//
// Singles are written as SingleJson gives them: nine significant digits, read
// back as a double and printed as the JSON library prints a double.

#include <array>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace qem::cli {

// A single as the double that its "%.9g" text reads back as: nine significant
// digits, enough to read back the same float, and no digits beyond them.
double SingleAsDouble(float value);

class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out);
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;
    ~JsonWriter();

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // The name of the next member of the open object.
    void key(std::string_view name);

    // Values: after key() in an object, or as the next element of an array.
    void text(std::string_view s);
    void integer(long v);
    void single(float v);  // null when not finite
    void flag(bool f);
    void null();
    void json(const nlohmann::ordered_json& value);  // a value formed elsewhere

    // key() and a value in one.
    void member(std::string_view name, std::string_view s) { key(name), text(s); }
    void member(std::string_view name, const char* s) { key(name), text(s); }
    void member(std::string_view name, const std::string& s) { key(name), text(s); }
    void member(std::string_view name, int16_t v) { key(name), integer(v); }
    void member(std::string_view name, int v) { key(name), integer(v); }
    void member(std::string_view name, float v) { key(name), single(v); }

    // Ends the document with a line end and hands everything to the stream.
    void finish();

private:
    void beforeValue();
    void newLine(std::size_t depth);
    // Writes a line end and the indent of `depth` at `at`, which has room for
    // the indent plus kBlanks; returns the end.
    static char* lineStart(char* at, std::size_t depth);
    static constexpr std::array<char, 32> kBlanks = [] {
        std::array<char, 32> b{};
        b.fill(' ');
        return b;
    }();
    void quoted(std::string_view s);
    void put(std::string_view s);
    // Room for n more characters at at_, the buffer handed on first if needed.
    char* room(std::size_t n) {
        if (static_cast<std::size_t>(end_ - at_) < n) spill(n);
        return at_;
    }
    void spill(std::size_t need = 0);

    struct Level {
        bool object;
        bool empty;
    };
    std::ostream& out_;
    std::unique_ptr<char[]> buffer_;
    char* at_ = nullptr;
    char* end_ = nullptr;
    std::vector<Level> levels_;
    bool afterKey_ = false;
    class SingleTexts;
    std::unique_ptr<SingleTexts> singles_;
};

}  // namespace qem::cli
