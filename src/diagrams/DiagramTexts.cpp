/*
 * Words the design views in German or French through Tr and formats their numbers. Each function
 * builds a new string from its arguments alone and keeps no state. Numbers are rounded half up to
 * a whole value or one decimal before NumberTextDouble formats them.
 */
#include "diagrams/DiagramTexts.h"

#include "core/Format.h"

namespace qem {

namespace {

// Tr yields a view; this copies it into an owned string.
std::string S(std::string_view v) { return std::string(v); }

// Adding 0.5 before flooring rounds half up: 12.5 gives 13 and -2.5 gives -2.
std::string Whole(double v) { return NumberTextDouble(Floor(v + 0.5)); }

// Rounds half up to one decimal: 3.16 gives floor(32.1) / 10 = 3.2.
std::string OneDecimal(double v) { return NumberTextDouble(Floor(v * 10 + 0.5) / 10); }

}  // namespace

report::DocumentInfo ChartDocumentInfo(const std::string& caption, const UserSettings& s, Language lang) {
    return {.title = caption, .author = report::DocumentAuthor(s), .subject = report::DocumentSubject(lang)};
}

std::string DesignViewName(DesignView v, Language lang) {
    switch (v) {
    case DesignView::RoomDiagram: return S(Tr(lang, "Kennlinien", "Courbes caractéristiques"));
    case DesignView::BuildingDiagram: return S(Tr(lang, "Gebäudediagramm", "Diagramme du bâtiment"));
    case DesignView::SpacingAssistant: return S(Tr(lang, "Verlegeabstand", "Pas de pose"));
    case DesignView::Hydraulics: return S(Tr(lang, "Hydraulik", "Hydraulique"));
    }
    // Reached only for a value outside the four enumerators, giving an empty name.
    return {};
}

std::string DesignViewCaption(DesignView v, const Project& p, int R, Language lang) {
    std::string c = std::string(versionLine) + "      " + DesignViewName(v, lang) + "      ";
    if (v == DesignView::RoomDiagram || v == DesignView::SpacingAssistant) {
        c += S(Tr(lang, "Raum ", "Local ")) + std::to_string(R);
        // Only an R within 1..kMaxRoom is looked up in p.room; any other R still shows its number,
        // without a designation.
        if (R >= 1 && R <= kMaxRoom && !p.room[R].Rbez.empty()) c += " " + p.room[R].Rbez;
    } else {
        c += p.name;
    }
    return c;
}

std::string AxisDeltaT(Language lang) {
    return S(Tr(lang, "Mittlere Übertemperatur ΔθH [K]", "Écart moyen de température ΔθH [K]"));
}

std::string AxisHeatFlux(Language lang) {
    return S(Tr(lang, "Wärmestromdichte q [W/m²]", "Densité de flux thermique q [W/m²]"));
}

std::string AxisPressure(Language lang) {
    return S(Tr(lang, "Druckverlust dpo [Pa]", "Perte de pression dpo [Pa]"));
}

std::string CurveLegend(const SpacingCurve& c, const Room& r) {
    std::string t = "W = " + std::to_string(c.W) + " mm";
    // A spacing that is both Wiz and Wrz gets both tags, "W = 100 mm (Wiz) (Wrz)". A spacing of 0
    // is never tagged.
    if (c.W == r.Wiz && r.Wiz > 0) t += " (Wiz)";
    if (c.W == r.Wrz && r.Wrz > 0) t += " (Wrz)";
    return t;
}

std::string LimitLegend(Language lang) {
    return S(Tr(lang, "Grenze Oberflächentemperatur", "Limite température de surface"));
}

std::string OperatingLegend(bool edge, Language lang) {
    return edge ? S(Tr(lang, "Betriebspunkt Randzone", "Point de fonctionnement zone périphérique"))
                : S(Tr(lang, "Betriebspunkt Innenzone", "Point de fonctionnement zone intérieure"));
}

std::string BeyondLimitLegend(Language lang) {
    return S(Tr(lang, "über der Grenze", "au-delà de la limite"));
}

std::string DistributorLegend(int16_t DisNo, const std::string& Dis, Language lang) {
    // A DisNo of 0 or below means no distributor; a named distributor shows its name, an unnamed
    // one its number.
    if (DisNo <= 0) return S(Tr(lang, "ohne Verteiler", "sans distributeur"));
    return S(Tr(lang, "Verteiler ", "Distributeur ")) + (Dis.empty() ? std::to_string(DisNo) : Dis);
}

std::string DistributorPressureLegend(float dp, Language lang) {
    return S(Tr(lang, "dp Verteiler ", "dp distributeur ")) + Whole(dp) + " Pa";
}

std::string OperatingPointText(const OperatingPoint& o, Language lang) {
    std::string t = S(Tr(lang, "Raum ", "Local ")) + std::to_string(o.R) + "  J " + std::to_string(o.J) + "  " +
                    (o.edge ? S(Tr(lang, "Randzone", "zone périphérique")) : S(Tr(lang, "Innenzone", "zone intérieure"))) +
                    "\nW = " + std::to_string(o.W) + " mm\nΔθH = " + OneDecimal(o.at.dT) + " K\nq = " +
                    OneDecimal(o.at.q) + " W/m²\nTF = " + std::to_string(o.TF) + " °C";
    // Only the inner zone has the room calculation's TFiz line.
    if (!o.edge) t += "\nTFiz = " + std::to_string(o.TFiz) + " °C";
    if (o.beyondLimit) t += "\n" + BeyondLimitLegend(lang);
    return t;
}

std::string CircuitBarText(const CircuitBar& b, Language lang) {
    return S(Tr(lang, "Raum ", "Local ")) + std::to_string(b.R) + "  J " + std::to_string(b.J) + "  Ci " +
           std::to_string(b.Ci) + "\ndpo = " + Whole(b.dpo) + " Pa\n" +
           S(Tr(lang, "Voreinstellung ", "Préréglage ")) + b.presetting;
}

std::string DistributorChoiceText(const DistributorHydraulics& h, Language lang) {
    return DistributorLegend(h.k, h.Dis, lang) + "  (" + std::to_string(h.bars.size()) + ")";
}

std::string FlaggedHeading(Language lang) {
    return S(Tr(lang, "Über der Grenze oder Leistung ungenügend:", "Au-delà de la limite ou puissance insuffisante :"));
}

std::vector<std::string> SpacingColumns(Language lang) {
    return {S(Tr(lang, "Zone", "Zone")),
            "W [mm]",
            "Øsup [W]",
            "Res [%]",
            "Lt [m]",
            "m' [kg/h]",
            "dpo [Pa]",
            "TFiz [°C]",
            S(Tr(lang, "Voreinst.", "Préréglage")),
            S(Tr(lang, "Meldungen", "Messages"))};
}

std::vector<std::string> SpacingCells(const SpacingTrial& t) {
    std::string messages = t.errorLine;
    // The notes follow the errors after " | ", without the separator when there are no errors. The
    // current spacing is marked with " *".
    if (!t.notesLine.empty()) messages += (messages.empty() ? "" : " | ") + t.notesLine;
    return {t.edge ? "Wrz" : "Wiz",
            std::to_string(t.W) + (t.current ? " *" : ""),
            Whole(t.Qsup),
            Whole(t.resPercent),
            std::to_string(t.Lt),
            OneDecimal(t.mdot),
            Whole(t.dpo),
            std::to_string(t.TFiz),
            t.presetting,
            messages};
}

std::string HelpLineText(Language lang) { return S(Tr(lang, " F1 = Hilfe", " F1 = Aide")); }
std::string ExportButtonText(Language lang) { return S(Tr(lang, "&Exportieren...", "&Exporter...")); }
std::string PrintButtonText(Language lang) { return S(Tr(lang, "&Drucken...", "&Imprimer...")); }
std::string ChooseButtonText(Language lang) { return S(Tr(lang, "Ü&bernehmen", "&Appliquer")); }

std::string ExportFilter(Language lang) {
    // Description and pattern alternate, separated by '|', for PNG, SVG and PDF in that order.
    return S(Tr(lang, "PNG-Bild  *.png|*.png|SVG-Grafik  *.svg|*.svg|PDF-Dokument  *.pdf|*.pdf",
                "Image PNG  *.png|*.png|Graphique SVG  *.svg|*.svg|Document PDF  *.pdf|*.pdf"));
}

}  // namespace qem
