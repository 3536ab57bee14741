#pragma once
// Undo and redo of the project, one step per commit (a field left, a zone row
// inserted, moved or deleted, rooms copied or deleted, an import, an
// optimisation, texts edited, a catalogue or valve table loaded).
//
// A step keeps only what its commit changed: the parts named by its scope are
// captured before the commit and compared after it. Whole room records are kept
// for the rooms a commit names; a commit that recalculates every room keeps the
// changed numbers of each room word by word, so a basics commit on 5000 rooms
// costs a few hundred bytes a room instead of a copy of the project.
//
// Undo puts back exactly the state before the step, redo exactly the state
// after it (inputs, results, flags, the building results). Project.changed
// follows the saved point: undoing or redoing onto it clears the flag, any
// other undo or redo sets it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Language.h"
#include "core/Project.h"

namespace qem {

// The parts a commit may change.
struct EditScope {
    std::vector<int> rooms;    // whole records of these rooms
    bool allRooms = false;     // whole records of every room that changed
    bool roomNumbers = false;  // the numbers (inputs and results, no texts, no imported data) of every room
    bool basics = false;       // the basics and the zone table
    bool catalogue = false;    // catalogue A
    bool valve = false;
    bool object = false;
    bool import = false;       // the imported building data and the project's name and path

    static EditScope Room(int R) { return EditScope{.rooms = {R}}; }
    // The basics and the zone table, and every room they recalculate.
    static EditScope Basics() { return EditScope{.roomNumbers = true, .basics = true}; }
    // An import or a load that may touch any part.
    static EditScope Everything() {
        return EditScope{.allRooms = true, .basics = true, .catalogue = true, .valve = true, .object = true,
                         .import = true};
    }
};

// What a step did, put into words in the user's language when it is undone or redone.
struct StepLabel {
    enum class Kind : int16_t {
        RoomField, BasicsField, ZoneRow, CopyRooms, DeleteRooms, Import, Optimisation, ObjectTexts,
        CatalogueLoad, ValveLoad, Edit,
    };
    Kind kind = Kind::Edit;
    int room = 0;          // room, zone row or first room
    int lastRoom = 0;      // last room of a range
    std::string field;     // caption of the field left
    std::string before, after;
};

// "Rückgängig: Raum 12, Øhl 1500 → 1200" / "Annulé : local 12, Øhl 1500 → 1200".
std::string HistoryLine(const StepLabel& label, bool redo, Language lang);
// Said when there is nothing to undo or redo.
std::string NothingToLine(bool redo, Language lang);

class ProjectHistory {
public:
    static constexpr std::size_t kMaxSteps = 256;

    // Runs `edit` as one step: the parts of `scope` are captured before and
    // compared after it. A commit that changed nothing leaves no step.
    // Returns whether a step was kept.
    bool record(Project& p, const EditScope& scope, const StepLabel& label, const std::function<void()>& edit);

    // The same in two halves, for a commit that is not one call.
    void begin(const Project& p, const EditScope& scope);
    bool commit(const Project& p, const StepLabel& label);
    bool pending() const { return pending_ != nullptr; }

    // The label of the step undone or redone; nullopt when there was none. A
    // capture begun for a field not yet left is taken again afterwards.
    std::optional<StepLabel> undo(Project& p);
    std::optional<StepLabel> redo(Project& p);
    bool canUndo() const { return position_ > 0; }
    bool canRedo() const { return position_ < steps_.size(); }

    // New, Open, a recovered autosave: an empty history, the project as saved.
    void clear();
    // The project was saved: undoing or redoing back to here marks it unchanged.
    void markSaved();

    std::size_t size() const { return steps_.size(); }
    // The memory the steps hold, in bytes.
    std::size_t bytes() const;

    struct Step;
    struct Capture;
    ProjectHistory();
    ~ProjectHistory();
    ProjectHistory(const ProjectHistory&) = delete;
    ProjectHistory& operator=(const ProjectHistory&) = delete;

private:
    void apply(Project& p, const Step& s, bool after) const;
    std::optional<StepLabel> step(Project& p, bool forward);

    std::vector<std::unique_ptr<Step>> steps_;
    std::size_t position_ = 0;          // steps before it are done
    std::optional<std::size_t> saved_ = 0;  // the position of the saved state, if still reachable
    std::unique_ptr<Capture> pending_;
};

// Ctrl+Z (redo false) or Ctrl+Y: the step of the workspace's project, and the
// line that says what was undone or redone in the user's language.
std::string StepProjectHistory(Workspace& ws, bool redo);

}  // namespace qem
