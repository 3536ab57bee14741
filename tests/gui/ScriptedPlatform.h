/*
 * Gives tests a Platform that answers from scripted queues and records every interaction.
 * Questions and file dialogs take from the front of their queues and record each request. Font,
 * printer, clipboard, folders and clock return the public fields as set.
 */
#pragma once
// A platform whose answers, chosen files, clipboard and clock the test sets.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace qem::test {

class ScriptedPlatform : public Platform {
public:
    explicit ScriptedPlatform(std::string folder) : folder_(std::move(folder)) {}

    std::deque<Answer> answers;           // next answers to questions (No when empty)
    std::vector<Question> asked;
    std::vector<std::string> messages;
    std::deque<std::optional<std::string>> chosenFiles;  // open and save dialogs (cancel when empty)
    std::vector<FileDialogRequest> fileRequests;
    std::optional<FontChoice> font;
    std::string clipboard;
    bool printerConfirmed = false;
    // A fixed clock keeps times and dates written by the code under test predictable.
    LocalDateTime clock{2024, 3, 1, 9, 5, 0};

    Answer ask(const Question& q) override {
        asked.push_back(q);
        // An empty queue answers No, so a question the test did not script acts as declined.
        if (answers.empty()) return Answer::No;
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    void message(const std::string& text, const std::string&, Icon) override { messages.push_back(text); }
    // Open and save dialogs share one queue, so its entries must follow the order of the calls.
    std::optional<std::string> openFile(const FileDialogRequest& r) override { return next(r); }
    std::optional<std::string> saveFile(const FileDialogRequest& r) override { return next(r); }
    std::optional<FontChoice> chooseFont(const FontRequest&) override { return font; }
    bool choosePrinter(QPrinter&) override { return printerConfirmed; }
    std::string clipboardText() override { return clipboard; }
    void clearClipboard() override { clipboard.clear(); }
    std::string programFolder() override { return folder_; }
    std::string helpFolder() override { return folder_; }
    LocalDateTime now() override { return clock; }

private:
    std::optional<std::string> next(const FileDialogRequest& r) {
        // The request is recorded before the queue is checked, so cancelled dialogs show up too.
        fileRequests.push_back(r);
        if (chosenFiles.empty()) return std::nullopt;
        // A queued nullopt scripts an explicit cancel while later entries stay queued.
        auto f = chosenFiles.front();
        chosenFiles.pop_front();
        return f;
    }
    std::string folder_;
};

}  // namespace qem::test
