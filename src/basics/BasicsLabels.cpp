/*
 * Supplies the fixed texts the basics screen lays out: the groups of value fields, each with a
 * German and a French label, and the unit label shown before every field. BasicsGroups builds its
 * list once as a function-local static and returns a reference, so the screen can look group
 * labels up by position whenever the language changes.
 */
#include "basics/BasicsLabels.h"

namespace qem {

const std::vector<BasicsGroup>& BasicsGroups() {
    using F = BasicsField;
    // The order here is the screen's layout: each group becomes one grid row and its fields run
    // left to right. kvs1, kvs3 and dp each stand alone in their group because the screen checks a
    // group's first field to add extra widgets beside it.
    static const std::vector<BasicsGroup> groups{
        {{"Nenntemperaturen", "Temp. nominales"}, {F::Tvn, F::Trn}},
        {{"Standorthöhe", "Altitude"}, {F::h}},
        {{"Estrichüberdeckung", "Dalle au dessus du tube"}, {F::Su, F::LamU}},
        {{"Zusätzlicher Widerstand", "Résistance supplémentaire"}, {F::dRa}},
        {{"Flächenausnutzung", "Utilisation de surface"}, {F::Fa0, F::Fa300, F::Faq}},
        {{"Rohr", "Tube"}, {F::Di, F::De, F::LamR, F::k}},
        {{"Flüssigkeit", "Fluide"}, {F::rho, F::c, F::eta}},
        {{"Voreinstellorgan / Verteiler", "Valve préréglage/Distributeur"}, {F::kvs1}},
        {{"Absperrorgan", "Valve d'arrêt"}, {F::kvs2}},
        {{"Drittes Stellorgan", "Troisième valve"}, {F::kvs3}},
        {{"Verteiler-Druckdifferenz", "Distributeur, différence de p"}, {F::dp}},
    };
    return groups;
}

std::string_view BasicsUnitLabel(BasicsField f) {
    using F = BasicsField;
    switch (f) {
        case F::Tvn: return "Tv [°C]";
        case F::Trn: return "Tr [°C]";
        case F::h: return " h [m]";
        case F::Su: return " Su [mm]";
        case F::LamU: return "la u [W/mK]";
        case F::dRa: return "dRa[m2K/W]";
        case F::Fa0: return "Fa0";
        case F::Fa300: return "Fa300";
        case F::Faq: return "Faq";
        case F::Di: return " Di [mm]";
        case F::De: return " De [mm]";
        case F::LamR: return "la r [W/mK]";
        case F::k: return "k [mm]";
        case F::rho: return "rho [kg/m3]";
        case F::c: return " c [J/kgK]";
        case F::eta: return " eta [Pa s]";
        case F::kvs1: return "kvs1 [m3/h]";
        case F::kvs2: return "kvs2 [m3/h]";
        case F::kvs3: return "kvs3 [m3/h]";
        case F::dp: return "dp [Pa]";
    }
    // Reached only for a value outside the enumeration, since every enumerator has its own case
    // above.
    return "";
}

}  // namespace qem
