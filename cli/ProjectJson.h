#pragma once
// JSON views of every file kind, shared by the batch tool's commands: `show`
// prints them as they are, `calc` prints the project object and adds its own
// keys (messages, warnings) to the same object.
//
// Singles are written with nine significant digits (enough to read back the
// same float), int16 values as integers, flags as true/false, texts as UTF-8.

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Project.h"

namespace qem::cli {

using Json = nlohmann::ordered_json;

// A single as a JSON number that reads back as the same float ("%.9g").
Json SingleJson(float value);
inline Json FlagJson(Flag f) { return f != 0; }

// What a command adds to the project object: keys at the end of "basics",
// "results" and each room, and top-level keys after "rooms".
struct ProjectJsonAdditions {
    std::function<void(Json& basics)> basics;
    std::function<void(Json& results)> results;
    std::function<void(Json& room, int R)> room;
    std::vector<std::pair<std::string, Json>> trailing;
};

// Writes the whole project as indented JSON and a line end, keys in the order
// of the batch tool's contract; `version` is the format version of the file
// read. Rooms listed: stored, present or carrying imported data. The rooms are
// formed and written one at a time, so that memory stays near the project's
// own size; the text is the same as one document dumped with an indent of 2.
void WriteProjectJson(std::ostream& out, const Project& p, int16_t language, int version,
                      const ProjectJsonAdditions& additions = {});

// Any JSON value as the commands print it: indented by 2, a line end after it.
void WriteJson(std::ostream& out, const Json& value);

// Pieces of the project object, for commands that rebuild parts of it.
Json CatalogueToJson(const RadiatorCatalog& c);  // {"fabrikat", "types"}
Json ValveToJson(const PresettingValve& v);     // {"fabrikat", "kvs", "byMassFlow", "steps"}
Json RoomToJson(const Project& p, int R);

// `show` of a heat-load import: the rooms the file gave (room 0 included), in file order.
Json ImportToJson(const Project& p, int version, const std::vector<int>& roomsRead);
// `show` of a catalogue, a valve table and a settings file ("kind" first).
Json CatalogueFileToJson(const RadiatorCatalog& c);
Json ValveFileToJson(const PresettingValve& v);
Json SettingsToJson(const UserSettings& s);

}  // namespace qem::cli
