#pragma once
// JSON views of every file kind, shared by the batch tool's commands: `show`
// prints them as they are, `calc` prints the project object and adds its own
// keys (messages, warnings) to the same object.
//
// Singles are written with nine significant digits (enough to read back the
// same float), int16 values as integers, flags as true/false, texts as UTF-8.

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "JsonWriter.h"
#include "core/Project.h"

namespace qem::cli {

using Json = nlohmann::ordered_json;

// A single as a JSON number that reads back as the same float ("%.9g").
inline Json SingleJson(float value) { return std::isfinite(value) ? Json(SingleAsDouble(value)) : Json(nullptr); }

// What a command adds to the project object: members at the end of "basics",
// "results" and each room, and top-level members after "rooms".
struct ProjectJsonAdditions {
    std::function<void(JsonWriter& basics)> basics;
    std::function<void(JsonWriter& results)> results;
    std::function<void(JsonWriter& room, int R)> room;
    std::vector<std::pair<std::string, Json>> trailing;
};

// Writes the whole project as indented JSON and a line end, keys in the order
// of the batch tool's contract; `version` is the format version of the file
// read. Rooms listed: stored, present or carrying imported data. The text is
// the same as one document dumped with an indent of 2, written as it is formed.
void WriteProjectJson(std::ostream& out, const Project& p, int16_t language, int version,
                      const ProjectJsonAdditions& additions = {});

// Any JSON value as the commands print it: indented by 2, a line end after it.
void WriteJson(std::ostream& out, const Json& value);

// `show` of a heat-load import (the rooms the file gave, room 0 included, in
// file order), a catalogue and a valve table ("kind" first); `error`, when
// given, ends the object.
void WriteImportJson(std::ostream& out, const Project& p, int version, const std::vector<int>& roomsRead,
                     const std::optional<std::string>& error);
void WriteCatalogueFileJson(std::ostream& out, const RadiatorCatalog& c, const std::optional<std::string>& error);
void WriteValveFileJson(std::ostream& out, const PresettingValve& v, const std::optional<std::string>& error);
// `show` of a settings file ("kind" first).
Json SettingsToJson(const UserSettings& s);

}  // namespace qem::cli
