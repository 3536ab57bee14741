/*
 * Turns exported files back into a Grid of text cells so tests can compare them. ReadCsv parses
 * the bytes itself. ReadXlsx pulls the shared strings and the first sheet out through Unzipped,
 * then places each cell at its reference with Attribute and XmlText.
 */
#pragma once
// Reads exports back as a spreadsheet program would: a CSV split at its
// separator with "," read as the decimal separator, an XLSX unzipped (with the
// `unzip` tool) and its first worksheet's cells taken from the XML.

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace qem::testing {

// Cells as text; numbers of an XLSX as written in the sheet XML ("0.1").
using Grid = std::vector<std::vector<std::string>>;

// A doubled quote inside quotes yields one quote. A row is stored only at CRLF, so a last line
// without one is dropped and a lone LF stays in the cell. Example: `a;"b;""c"""` + CRLF gives
// {"a", `b;"c"`}.
inline Grid ReadCsv(std::string bytes) {
    Grid g;
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) bytes.erase(0, 3);
    std::vector<std::string> row(1);
    bool quoted = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (quoted) {
            if (c == '"' && i + 1 < bytes.size() && bytes[i + 1] == '"') row.back() += bytes[++i];
            else if (c == '"') quoted = false;
            else row.back() += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ';') {
            row.emplace_back();
        } else if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            g.push_back(row);
            row.assign(1, "");
            ++i;
        } else {
            row.back() += c;
        }
    }
    return g;
}

// Names are passed in single quotes and unzip's errors are discarded; a failed command or a
// missing member yields an empty string.
inline std::string Unzipped(const std::string& zip, const std::string& member) {
    std::string out;
    const std::string cmd = "unzip -p '" + zip + "' '" + member + "' 2>/dev/null";
    if (FILE* f = popen(cmd.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
        pclose(f);
    }
    return out;
}

// "&amp;" is decoded last so that "&amp;lt;" ends as "&lt;" rather than "<".
inline std::string XmlText(std::string s) {
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [from, to] : entities)
        for (std::size_t at; (at = s.find(from)) != std::string::npos;) s.replace(at, std::string(from).size(), to);
    return s;
}

// The attribute `name` of the tag text `tag`.
inline std::string Attribute(const std::string& tag, const std::string& name) {
    // The leading space keeps "r" from matching the end of another attribute name. `start` skips
    // the space, the `="` and the name; a missing attribute gives an empty string.
    const std::size_t at = tag.find(" " + name + "=\"");
    if (at == std::string::npos) return {};
    const std::size_t start = at + name.size() + 3;
    return tag.substr(start, tag.find('"', start) - start);
}

inline Grid ReadXlsx(const std::string& path) {
    std::vector<std::string> shared;
    const std::string strings = Unzipped(path, "xl/sharedStrings.xml");
    // Each <si> concatenates all of its <t> runs. Its position in `shared` is the index that cells
    // of type "s" refer to.
    for (std::size_t at = 0; (at = strings.find("<si>", at)) != std::string::npos;) {
        const std::size_t end = strings.find("</si>", at);
        std::string text;
        for (std::size_t t = at; (t = strings.find("<t", t)) != std::string::npos && t < end;) {
            const std::size_t open = strings.find('>', t) + 1;
            const std::size_t close = strings.find("</t>", open);
            text += strings.substr(open, close - open);
            t = close;
        }
        shared.push_back(XmlText(text));
        at = end;
    }
    Grid g;
    const std::string sheet = Unzipped(path, "xl/worksheets/sheet1.xml");
    for (std::size_t at = 0; (at = sheet.find("<c ", at)) != std::string::npos;) {
        const std::size_t tagEnd = sheet.find('>', at);
        const std::string tag = sheet.substr(at, tagEnd - at + 1);
        const std::string ref = Attribute(tag, "r");
        int col = 0;
        std::size_t i = 0;
        // Column letters count in base 26 without a zero, e.g. "AB12" gives col 1 x 26 + 2 = 28
        // and row 12.
        for (; i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z'; ++i) col = col * 26 + (ref[i] - 'A' + 1);
        const int row = std::stoi(ref.substr(i));
        std::string value;
        // A self-closing `<c .../>` has no value, so its cell stays empty.
        if (tag[tag.size() - 2] != '/') {
            const std::size_t v = sheet.find("<v>", tagEnd);
            const std::size_t cEnd = sheet.find("</c>", tagEnd);
            if (v != std::string::npos && v < cEnd) value = sheet.substr(v + 3, sheet.find("</v>", v) - v - 3);
            if (Attribute(tag, "t") == "s") value = shared.at(std::stoul(value));
        }
        // The grid grows to each cell's reference, so skipped rows and cells remain empty strings.
        if (static_cast<int>(g.size()) < row) g.resize(static_cast<std::size_t>(row));
        auto& cells = g[static_cast<std::size_t>(row - 1)];
        if (static_cast<int>(cells.size()) < col) cells.resize(static_cast<std::size_t>(col));
        cells[static_cast<std::size_t>(col - 1)] = value;
        at = tagEnd;
    }
    return g;
}

}  // namespace qem::testing
