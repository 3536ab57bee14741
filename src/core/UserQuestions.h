#pragma once
// Questions and messages put to the user. Logic that must ask (delete rooms?
// overwrite? save changes?) talks to this interface; the desktop program answers
// it with message boxes, tests with a script.

#include <string>

namespace qem {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };
enum class Icon { None, Information, Warning, Critical, Question };

struct Question {
    std::string text;
    std::string title;
    Buttons buttons = Buttons::Ok;
    Answer defaultAnswer = Answer::Ok;  // the preselected button
    Icon icon = Icon::None;
};

class UserQuestions {
public:
    virtual ~UserQuestions() = default;
    virtual Answer ask(const Question& q) = 0;
};

}  // namespace qem
