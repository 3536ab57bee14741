#include "building/RoomOverview.h"

#include <cmath>

#include "core/Format.h"
#include "core/FormatAppend.h"
#include "core/Text.h"
#include "engine/Presetting.h"
#include "engine/RoomCalculation.h"

namespace qem {
namespace {

std::string FF(float v, int w, int d) { return FormatFixed(v, w, d); }

const RadiatorType* CatalogueType(const Project& p, int ra) {
    return ra >= 1 && ra <= kMaxType ? &p.catalogA.type[ra] : nullptr;
}

// The lines are built by appending to one string each: a full project has
// tens of thousands of them, and the window rebuilds them on every activation.
void AppendRadiatorField(std::string& f, const Project& p, const RadiatorSlot& s) {
    if (s.x >= 2) {
        AppendWhole(f, s.x, 2);
        f += 'x';
    } else {
        f.append(3, ' ');
    }
    AppendWhole(f, s.Ra, 3);
    const RadiatorType* t = CatalogueType(p, s.Ra);
    if (t && t->Le == 1) {
        AppendFixed(f, s.L, 5, 2);
    } else {
        AppendFixed(f, s.L, 4, 0);
        f += ' ';
    }
}

void AppendGroupLineRest(std::string& s, const Project& p, int R, int j) {
    const Room& rm = p.room[R];
    const CircuitGroup& g = rm.group[j];
    const Basics& bs = p.basics;
    if (rm.Qsup == 0)
        s += " .";
    else
        AppendWhole(s, g.Ci, 2);
    if (bs.Di > 0) {
        AppendWhole(s, g.Lal, 5);
        AppendWhole(s, g.Lt, 4);
    } else {
        s += "    .   .";
    }
    if (g.slot[0].Ra < 1)
        s += "   ... ... ";
    else
        AppendRadiatorField(s, p, g.slot[0]);
    const float inner = g.a * g.b;
    const float edge = g.arz * g.brz;
    if (rm.Wiz < 1)
        s += "   .";
    else
        AppendFixed(s, inner, 4, 0);
    const float innerOnly = inner - edge;
    if (rm.Wiz > 0 && static_cast<double>(innerOnly) > 0.1)
        AppendWhole(s, rm.Wiz, 4);
    else
        s += " ...";
    if (rm.Wrz > 0 && edge > 0)
        AppendWhole(s, rm.Wrz, 4);
    else
        s += " ...";
    AppendFixed(s, g.mdot, 4, 0);
    if (bs.Di > 0)
        AppendFixed(s, g.dpo, 6, 0);
    else
        s.append(6, ' ');
    s += "  ";
    if (bs.Di > 0 && bs.dp > 0 && g.kv1 > 0) {
        if (!p.valve.fabrikat.empty()) {
            AppendPadRight(s, VOREIN(p, R, j), 8);
        } else {
            s += "kv";
            AppendFixed(s, g.kv1, 5, 2);
            s += ' ';
        }
    } else {
        s += "...     ";
    }
    if (rm.Qsup == 0) {
        s += " ...  ";
    } else {
        AppendFixed(s, g.Tv, 3, 0);
        s += '/';
        AppendFixed(s, g.Tr, 2, 0);
    }
}

std::string RoomNo(int R) { return SignedNumberText(R); }

Question OkCancel(std::string text, std::string title, Icon icon = Icon::None) {
    Question q;
    q.text = std::move(text);
    q.title = std::move(title);
    q.buttons = Buttons::OkCancel;
    q.defaultAnswer = Answer::Cancel;
    q.icon = icon;
    return q;
}

void ClearBoxes(OverviewBoxes& boxes, OverviewOkResult& r) {
    boxes = OverviewBoxes{};
    r.boxesCleared = true;
}

void DeleteRooms(Project& p, OverviewBoxes& boxes, UserQuestions& ui, Language lang, OverviewOkResult& r) {
    r.action = OverviewAction::Delete;
    const std::string title(Tr(lang, "Löschen Räume", "Supprimer des locaux"));
    const int R0 = boxes.R0, R1 = boxes.R1;
    const std::string text = lang == Language::German
                                 ? "Löschen von R=" + RoomNo(R0) + " bis R=" + RoomNo(R1) + " ?"
                                 : "Supprimer de R=" + RoomNo(R0) + " jusqu'à R=" + RoomNo(R1) + " ?";
    if (ui.ask(OkCancel(text, title)) == Answer::Ok) {
        if (R1 != R0) {
            const std::string warn(Tr(lang, "Sie löschen mehrere Räume !", "Vous supprimez plusieurs locaux !"));
            if (ui.ask(OkCancel(warn, title, Icon::Critical)) != Answer::Ok) return;
        }
        // R1 may stand above 5000 only if typed so; the boxes clamp it, this keeps the table safe.
        for (int R = R0; R <= R1 && R <= kMaxRoom; ++R) {
            CopVar(p, R, 0);
            const RoomCalcOutcome outcome = NcalcRa(p, R, lang);
            if (outcome.arithmeticFailure) {
                Question q;
                q.text = *outcome.arithmeticFailure;
                q.title = versionLine;
                q.icon = Icon::Critical;
                ui.ask(q);
            }
        }
        r.rebuildList = true;
    }
    ClearBoxes(boxes, r);
}

void CopyRooms(Project& p, OverviewBoxes& boxes, UserQuestions& ui, Language lang, OverviewOkResult& r) {
    r.action = OverviewAction::Copy;
    const std::string title(Tr(lang, "Kopieren Räume", "Copier des locaux"));
    const int R0 = boxes.R0, R1 = boxes.R1, R0neu = boxes.R0neu;
    const int last = R0neu + R1 - R0;
    if (last > kMaxRoom || (R0neu >= R0 && R0neu <= R1) || (last >= R0 && last <= R1)) {
        Question q;
        q.text = Tr(lang, "Unmögliche Eingabe", "Entrée impossible");
        q.title = title;
        ui.ask(q);
        return;
    }
    const std::string text =
        lang == Language::German
            ? "Kopieren von R=" + RoomNo(R0) + " bis R=" + RoomNo(R1) + "    " + "Kopie(n) von R=" + RoomNo(R0neu) +
                  " bis R=" + RoomNo(last)
            : "Copier de R=" + RoomNo(R0) + " jusqu'à R=" + RoomNo(R1) + "    " + "Copie(s) de R=" + RoomNo(R0neu) +
                  " jusqu'à R=" + RoomNo(last);
    if (ui.ask(OkCancel(text, title)) == Answer::Ok) {
        for (int T = R0neu; T <= last; ++T) {
            if (RoomOccupied(p, T)) {
                const std::string ask = lang == Language::German
                                            ? "Bereits belegte Raumnummer R=" + RoomNo(T) + ". Ueberschreiben ?"
                                            : "Numéro du local occupé R=" + RoomNo(T) + ". Continuer ?";
                if (ui.ask(OkCancel(ask, title)) != Answer::Ok) break;
            }
            CopVar(p, T, T + R0 - R0neu);
        }
        r.rebuildList = true;
    }
    ClearBoxes(boxes, r);
}

}  // namespace

OverviewTexts RoomOverviewTexts(const Project& p, Language lang) {
    OverviewTexts t;
    t.title = std::string(versionLine) +
              std::string(Tr(lang, "      Räume-Verzeichnis      ", "      Liste des locaux      ")) + p.name;
    t.header1 = Tr(lang,
                   " R     Raum                   Ti   Øhl   RB  Dis   Ci  Lal  Lt  _Ra_____   AF    W     m'   dpo  "
                   " Pre     Tv/Tr  Res   Ød   Øu  Bemerkung",
                   " R     Local                  Ti   Øhl   RB  Dis   Ci  Lal  Lt  _Ra_____   AF    W     m'   dpo  "
                   " Pre     Tv/Tr  Res   Ød   Øu  Remarque");
    t.header2 =
        "                              °C     W m2K/W             m   m             m2   mm   kg/h    Pa         "
        "     °C    %    W    W";
    t.labelR0 = "R0";
    t.labelR1 = "R1";
    t.labelR0neu = Tr(lang, " R0 neu", "R0nouv");
    t.helpLine = Tr(lang,
                    " F1 = Hilfe      Raum wählen: R0 + OK      Räume löschen: R0...R1 + OK      Räume kopieren: "
                    "R0...R1 + R0neu + OK",
                    " F1 = Aide      Choisir local: R0 + OK      Supprimer locaux: R0...R1 + OK      Copier locaux: "
                    "R0...R1 + R0nouv + OK");
    return t;
}

std::vector<std::string> RoomOverviewLines(const Project& p) {
    std::vector<std::string> lines;
    lines.reserve(1024);
    std::string designation;  // one buffer for all rooms, not a text per room
    for (int R = 1; R <= kMaxRoom; ++R) {
        if (!p.roomPresent(R)) continue;
        const Room& rm = p.room[R];
        const int groups = rm.Jmax < 0 ? 0 : (rm.Jmax > kGroups ? kGroups : rm.Jmax);
        std::string number;
        AppendWhole(number, R, 4);
        for (int j = 0; j < groups; ++j) {
            std::string line;
            line.reserve(128 + (j == 0 ? rm.BemR.size() : 0));
            line += number;
            if (j == 0) {
                line += rm.calcOk == 0 ? " - " : "   ";
                designation.assign(rm.Rbez);
                designation += " .....................";
                AppendPadRight(line, designation, 22);
                AppendWhole(line, rm.Ti, 3);
                AppendFixed(line, rm.Qhl, 6, 0);
                if (rm.Wiz < 1 && rm.Ltl == 0)
                    line += "   .  ";
                else
                    AppendFixed(line, rm.RB, 6, 2);
                if (rm.Qsup == 0) {
                    line += " ...   ";
                } else {
                    line += ' ';
                    AppendPadRight(line, rm.Dis, 6);
                }
            } else {
                line.append(47, ' ');
            }
            AppendGroupLineRest(line, p, R, j);
            if (j == 0) {
                if (rm.Qnet == 0)
                    line.append(5, ' ');
                else
                    AppendFixed(line, (rm.Qsup - rm.Qnet) / rm.Qnet * 100.0f, 5, 0);
                AppendFixed(line, rm.Qd, 5, 0);
                AppendFixed(line, rm.Qu, 5, 0);
                line += "  ";
                line += rm.BemR;
            }
            lines.push_back(std::move(line));
            const RadiatorSlot& second = rm.group[j].slot[1];
            if (second.Ra > 0) {
                std::string extra;
                extra.reserve(80);
                extra += number;
                extra.append(58, ' ');
                AppendRadiatorField(extra, p, second);
                lines.push_back(std::move(extra));
            }
        }
    }
    return lines;
}

std::string RoomOverviewTotals(const Project& p) {
    const BuildingResults& br = p.results;
    return FF(br.nRooms, 4, 0) + FF(p.zone[0].Qhl_z, 34, 0) + FF(br.nCircuits, 15, 0) + FF(br.LtSum, 9, 0) +
           FF(br.AFsum, 15, 0) + FF(br.mdotSum, 12, 0) + FF(br.dpoMax, 6, 0) + FF(br.TvMean, 13, 0) + "/" +
           FF(br.TrMean, 2, 0);
}

int RoomOfListLine(const std::string& line) {
    const double v = LeadingNumber(TextLeft(line, 4));
    if (!(v >= 0.5 && v < kMaxRoom + 0.5)) return 0;
    return RoundInt(v);
}

BoxInput ReadOverviewBox(OverviewBox box, const std::string& typed) {
    BoxInput in;
    const double v = LeadingNumber(typed);
    // Numbers beyond int16 are out of range as well; they must not overflow the rounding.
    const double rounded = std::fabs(v) > 32767 ? v : static_cast<double>(RoundInt(v));
    const bool tooLarge = box == OverviewBox::R0 ? rounded > kMaxRoom : std::fabs(rounded) > kMaxRoom;
    if (tooLarge) {
        in.value = kMaxRoom;
        in.replaced = true;
        in.text = "5000";
    } else if (rounded < -32768) {
        // Only R0 can get here (the others clamp by absolute value); no room lies below 0.
        in.value = 0;
    } else {
        in.value = static_cast<int16_t>(rounded);
    }
    return in;
}

bool RoomOccupied(const Project& p, int R) {
    const Room& rm = p.room[R];
    return rm.Qsup != 0 || rm.Qd > 0 || rm.Ltl > 0;
}

OverviewOkResult OverviewOk(Project& p, OverviewBoxes& boxes, int selectedRoom, UserQuestions& ui, Language lang) {
    OverviewOkResult r;
    if (boxes.R1 == 0 && boxes.R0neu == 0) {
        r.action = OverviewAction::Open;
        const int room = boxes.R0 != 0 ? boxes.R0 : selectedRoom;
        // A negative R0 names no room; the editor then stays where it was.
        r.openRoom = room >= 0 && room <= kMaxRoom ? room : 0;
        boxes.R0 = 0;
        r.r0Cleared = true;
        return r;
    }
    if (boxes.R0 > 0 && boxes.R1 >= boxes.R0) {
        if (boxes.R0neu == 0)
            DeleteRooms(p, boxes, ui, lang, r);
        else if (boxes.R0neu > 0)
            CopyRooms(p, boxes, ui, lang, r);
    }
    return r;
}

}  // namespace qem
