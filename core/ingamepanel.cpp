// The in-game panel: the action buttons, the hot spots and the status pictures.
#include "core/ingamepanel.h"

#include "core/central.h"
#include "core/controller.h"

namespace central {
namespace {

TPanelIds theids = defaultpanelids();
PanelLinks thelinks;

}  // namespace

TPanelIds defaultpanelids() {
  TPanelIds p;
  for (int n = 1; n <= 54; ++n) p.hotspot[n] = 51 + n;
  for (int k = 1; k <= 5; ++k) p.gametypepic[k] = 10 + k;
  for (int k = 10; k <= 12; ++k) p.gametypepic[k] = 6 + k;
  p.markerpic[1] = 9;
  p.markerpic[2] = 10;
  const int first[] = {1, 2, 4, 7, 19, 24, 12};
  for (int n = 1; n <= 7; ++n) p.rowfirst[n] = first[n - 1];
  p.eighthbutton = 11;
  p.info = 34;
  for (int k = 1; k <= 4; ++k) p.raisepanel[k] = 29 + k;
  return p;
}

TPanelIds& panelids() { return theids; }
PanelLinks& panellinks() { return thelinks; }

void resetpanel() {
  theids = defaultpanelids();
  thelinks = PanelLinks{};
}

void TCG::updatehud(bool /*noshow*/, bool /*refreshonly*/) {
  mousemoved = 0;
  hudtime = ticks();
}

}  // namespace central
