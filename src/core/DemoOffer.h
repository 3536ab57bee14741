#pragma once
// The demo projects beside the program, one per language, and the offer to
// open one on the very first start. The first start is told by the list of
// recent projects: it does not exist before anything was opened or saved, and
// the offer writes it (empty), so it is made once per installation.

#include <string>

#include "core/Language.h"
#include "core/UserQuestions.h"

namespace qem {

// "Demo.dq" / "Démo.dq" (UTF-8; Windows-1252 holds the "é" as well).
std::string DemoProjectName(Language lang);

// Open the demo project? Yes/No, No preselected.
Question DemoOfferQuestion(Language lang);

// True when the start is to offer the demo: nothing was opened from the
// command line, no autosave was offered, the program has no list of recent
// projects yet and the demo of that language is there.
bool OfferDemoAtStart(bool projectOnCommandLine, bool recoveryOffered, bool recentListExists, bool demoExists);

}  // namespace qem
