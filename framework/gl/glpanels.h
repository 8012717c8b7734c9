#pragma once
// Where the current GL origin lies on the virtual screen, for the panels that are drawn at
// it (TKVXApplication::drawpanel in framework/gl/glpanels.cpp).

namespace korvex {

// The current model-view origin as a point of the text and panel space (virtual units, x
// right and y down from the view's top-left corner): the point of that space that appears
// on the screen where the origin does. False without a viewport.
bool panelorigin(double& x, double& y);

}  // namespace korvex
