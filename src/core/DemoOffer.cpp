/*
 * Builds the first-start demo offer: the demo file name for each language, a Yes/No question that
 * names that file, and the test for whether the start shows the offer.
 */
#include "core/DemoOffer.h"

#include "core/Project.h"

namespace qem {

std::string DemoProjectName(Language lang) { return std::string(Tr(lang, "Demo.dq", "Démo.dq")); }

Question DemoOfferQuestion(Language lang) {
    Question q;
    q.title = std::string(versionLine) + std::string(Tr(lang, "      Willkommen", "      Bienvenue"));
    // The file name is spliced in through DemoProjectName, so the question always names the same
    // file the start looks for.
    q.text = std::string(Tr(lang,
                            "Willkommen bei QEM.\n\nDas Beispielprojekt " ,
                            "Bienvenue dans QEM.\n\nOuvrir le projet exemple ")) +
             DemoProjectName(lang) +
             std::string(Tr(lang,
                            " öffnen?  Es zeigt ein Einfamilienhaus mit vier Räumen an einem Verteiler.",
                            " ?  Il montre une maison individuelle de quatre locaux sur un distributeur."));
    q.buttons = Buttons::YesNo;
    q.defaultAnswer = Answer::No;
    q.icon = Icon::Question;
    return q;
}

bool OfferDemoAtStart(bool projectOnCommandLine, bool recoveryOffered, bool recentListExists, bool demoExists) {
    // Any one of the first three flags set, or a missing demo, suppresses the offer.
    return !projectOnCommandLine && !recoveryOffered && !recentListExists && demoExists;
}

}  // namespace qem
