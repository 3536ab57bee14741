#pragma once
// Answers questions from a script and records what was asked.

#include <deque>
#include <vector>

#include <gtest/gtest.h>

#include "core/UserQuestions.h"

class ScriptedQuestions : public qem::UserQuestions {
public:
    explicit ScriptedQuestions(std::deque<qem::Answer> script = {}) : answers(std::move(script)) {}

    qem::Answer ask(const qem::Question& q) override {
        asked.push_back(q);
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << q.text;
            return q.defaultAnswer;
        }
        const qem::Answer a = answers.front();
        answers.pop_front();
        return a;
    }

    std::deque<qem::Answer> answers;
    std::vector<qem::Question> asked;
};
