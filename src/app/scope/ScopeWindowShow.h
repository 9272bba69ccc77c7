#pragma once

#include <string>
#include <vector>

#include "ScopeWindowControls.h"
#include "scope/view/ScopeViewModel.h"
#include "scope/view/ScopeWindowUpdate.h"

namespace wavetrak {

// A scope window's controls showing what its models say. The controls are set without
// running their change handlers, and only where they differ, so a frame repaints no
// more than it changed.

// Refills the readouts, lists and choices the view model changed.
void ShowScopeChanges(const ScopeWindowControls& c, const ScopeViewModel& model,
                      ScopeChange changes);
// The captions and enabled states of the buttons an update sets.
void ShowButtons(const ScopeWindowControls& c, const ScopeWindowUpdate& update);
void ShowHistoryStrip(const ScopeWindowControls& c, const HistoryStrip& strip);
void ShowTrendState(const ScopeWindowControls& c, const TrendLogState& state);

// What the controls hold: the page shown, the notes memo's lines.
ScopePage ShownPage(const ScopeWindowControls& c);
std::vector<std::string> NotesLinesOf(const ScopeWindowControls& c);

}  // namespace wavetrak
