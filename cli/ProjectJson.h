#pragma once
// JSON views of every file kind, shared by the batch tool's commands: `show`
// prints them as they are, `calc` prints the project object and adds its own
// keys (messages, warnings) to the same object.
//
// Singles are written with nine significant digits (enough to read back the
// same float), int16 values as integers, flags as true/false, texts as UTF-8.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Project.h"

namespace qem::cli {

using Json = nlohmann::ordered_json;

// A single as a JSON number that reads back as the same float ("%.9g").
Json SingleJson(float value);
inline Json FlagJson(Flag f) { return f != 0; }

// The whole project, keys in the order of the batch tool's contract; `version`
// is the format version of the file read. Rooms listed: stored, present or
// carrying imported data.
Json ProjectToJson(const Project& p, int16_t language, int version);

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
