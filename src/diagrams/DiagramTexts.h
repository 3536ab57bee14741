#pragma once
// Captions, axis titles, legends and lines of the design views, in both
// languages, so that windows and the batch tool word them alike.

#include <string>

#include "core/Language.h"
#include "core/PageModel.h"
#include "core/Project.h"
#include "diagrams/CharacteristicDiagram.h"
#include "diagrams/HydraulicView.h"
#include "diagrams/SpacingAssistant.h"

namespace qem {

enum class DesignView { RoomDiagram, BuildingDiagram, SpacingAssistant, Hydraulics };

// The window caption: versionLine, the view's name, and the room or project.
std::string DesignViewCaption(DesignView v, const Project& p, int R, Language lang);
// What an exported chart says about itself: the window caption as title,
// the settings' author, the program's subject.
report::DocumentInfo ChartDocumentInfo(const std::string& caption, const UserSettings& s, Language lang);
// The view's own name ("Kennlinien" / "Courbes caractéristiques" ...).
std::string DesignViewName(DesignView v, Language lang);

std::string AxisDeltaT(Language lang);  // ΔθH [K]
std::string AxisHeatFlux(Language lang);  // q [W/m²]
std::string AxisPressure(Language lang);  // dpo [Pa]
std::string CurveLegend(const SpacingCurve& c, const Room& r);
std::string LimitLegend(Language lang);
std::string OperatingLegend(bool edge, Language lang);
std::string BeyondLimitLegend(Language lang);
std::string DistributorLegend(int16_t DisNo, const std::string& Dis, Language lang);
std::string DistributorPressureLegend(float dp, Language lang);
// The hover text of an operating point.
std::string OperatingPointText(const OperatingPoint& o, Language lang);
// The hover text of a hydraulic bar.
std::string CircuitBarText(const CircuitBar& b, Language lang);
std::string DistributorChoiceText(const DistributorHydraulics& h, Language lang);
std::string FlaggedHeading(Language lang);

// The spacing assistant's column headings and the cells of one line.
std::vector<std::string> SpacingColumns(Language lang);
std::vector<std::string> SpacingCells(const SpacingTrial& t);

std::string HelpLineText(Language lang);     // " F1 = Hilfe"
std::string ExportButtonText(Language lang);  // "Exportieren..."
std::string PrintButtonText(Language lang);
std::string ExportFilter(Language lang);      // PNG, SVG, PDF for the save dialog
std::string ChooseButtonText(Language lang);

}  // namespace qem
